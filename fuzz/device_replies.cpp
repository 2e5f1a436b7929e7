// The device's replies of any content, to the requests of a device operation: the first byte chooses the operation
// (a transfer either way, the settings, the password, the probe and model checks, the device's identity and clock,
// live inputs and outputs), the rest is the script of replies. They pass through the Modbus link's frame and reply
// checks, the file-block reader and the services that read what came.
#include "device_operations.h"
#include "fuzz_setup.h"
#include "scripted_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    if (size == 0) return 0;
    static ScriptedLine line;
    line.Start(ParseReplyScript({data + 1, size - 1}));
    RunDeviceOperation(data[0]);
    line.Finish();
    return 0;
}
