// A Config.ini of any content, read at start-up, then written and read again as the settings dialogs do.
#include "fuzz_setup.h"
#include "platform/folders.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    WriteFuzzFile(DataFile(QStringLiteral("Config.ini")), data, size);
    ResetConfig();
    LoadConfig();
    SaveConfig();
    LoadConfig();
    return 0;
}
