/*
 * Plays one numbered exchange with the device through the communication services, while the line
 * script started by the caller supplies the replies. The global settings and ladder program are
 * reset first, then the number picks the calls, and the port is closed after whichever case ran.
 * Results of the services are dropped, and the transfers report to a view that discards
 * everything.
 */
#include "device_operations.h"

#include "comm/device_clock.h"
#include "comm/device_io.h"
#include "comm/device_probe.h"
#include "comm/device_requests.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/transfer.h"
#include "core/device_image.h"
#include "core/ladder_program.h"
#include "shell/settings.h"
#include "support/program_generator.h"

namespace {

class QuietTransferView final : public TransferView {
public:
    void EnableTransferButtons(bool) override {}
    void SetStatus(const QString&) override {}
    void ShowProgressBar(bool) override {}
    void SetBusy(bool) override {}
};

}  // namespace

void RunDeviceOperation(std::uint8_t operation) {
    // Settings and program are globals that outlive the call, so without these resets one input
    // would affect the next. A program loaded by the caller is lost here.
    ResetConfig();
    gintCommPort = 1;
    ResetLadderProgram();
    QuietTransferView view;
    DeviceSettings settings{};
    std::array<std::int16_t, 8> analog{};
    // The remainder gives every byte a case: 29 % 12 = 5 reads the device information and firmware
    // level.
    switch (operation % kDeviceOperations) {
        case 0: TransferFromDevice(view); break;
        case 1:
            // Replaces the program just reset; the fixed seed keeps the transfer's content the
            // same for every input.
            GenerateProgram(2, 20);
            TransferToDevice(view);
            break;
        case 2: TransferDeviceSettings(settings, true); break;
        case 3: VerifyDevicePassword(); break;
        case 4:
            ProbeDevice();
            CheckDeviceModel();
            CheckDeviceExtModules();
            break;
        case 5:
            ReadDeviceInfo();
            GetFirmwareLevel();
            break;
        case 6: CheckFirmwareSupport(); break;
        case 7:
            ReadDeviceDateTime(DeviceFile::Date);
            ReadDeviceDateTime(DeviceFile::Time);
            break;
        case 8:
            OpenCommPort();
            ReadAnalogRegisters(analog);
            ReadDeviceInputs();
            break;
        case 9: {
            DstRules rules{};
            QDateTime moment;
            OpenCommPort();
            ReadDeviceClock(moment);
            ReadDstRules(rules);
            break;
        }
        case 10:
            OpenCommPort();
            EnterDeviceSimMode();
            ReadAnalogInputs();
            WriteDeviceOutputs();
            break;
        case 11:
            OpenCommPort();
            ReadDeviceErrorFlag();
            StartDeviceRun();
            break;
    }
    CloseCommPort();
}
