// The replies of any content of the running application and of both kinds of bootloader. The first byte chooses the
// exchange: a whole firmware update of a small type-1 or a type-2 file, with or without verifying, or one of the
// bootloader's commands alone; the rest is the script of replies. They pass through the firmware link's frame and
// reply checks and the readers of the update's steps.
#include "firmware/bootloader_requests.h"
#include "firmware/firmware_update.h"
#include "firmware_sources.h"
#include "fuzz_setup.h"
#include "scripted_line.h"
#include "shell/settings.h"

namespace {

void RunExchange(BootloaderLink& link, std::uint8_t choice) {
    std::array<std::uint8_t, 600> buffer{};
    QByteArray reply;
    switch (choice % 10) {
        case 0:
        case 1: FirmwareUpdate(link, ChosenFirmware(false)).RunFirmwareUpdate(choice % 2 == 1); break;
        case 2:
        case 3: FirmwareUpdate(link, ChosenFirmware(true)).RunFirmwareUpdate(choice % 2 == 1); break;
        case 4:
            BCL_SendReadDeviceInfoQry(link);
            BCL_ReadSlaveId(link, reply);
            BLC_Device_Compatibility(link);
            break;
        case 5:
            BCL_SendEnterBootQry(link);
            BCL_SendHelloCmd(link);
            BCL_QueryBootType(link);
            break;
        case 6:
            BCL_Device_Compatibility_CheckBoot(link, {0, 1, 2, 3});
            BCL_EraseType2(link);
            break;
        case 7:
            BCL_SendEraseCmd(link, BootCommand::EraseProgram);
            BCL_SendRebootCmd(link);
            break;
        case 8: BCL_ReadRegion(link, BootCommand::ReadBlock, buffer, kImageStart, kType1Block); break;
        case 9: BCL_ReadRegion(link, BootCommand::ReadRegion3, buffer, 0, kType2Block); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    if (size == 0) return 0;
    ChosenFirmware(false);
    ChosenFirmware(true);
    static ScriptedLine line;
    ResetConfig();
    gintCommPort = 1;
    line.Start(ParseReplyScript({data + 1, size - 1}));
    {
        BootloaderLink link;
        if (link.OpenFirmwarePort()) RunExchange(link, data[0]);
        link.CloseFirmwarePort();
    }
    line.Finish();
    return 0;
}
