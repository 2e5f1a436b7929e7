#include "simulation/ui/device_link.h"

#include "comm/device_probe.h"
#include "comm/device_requests.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"

namespace {

// The family of devices that can serve as remote inputs and outputs.
constexpr auto kSimulationProductFamily = "05";

}  // namespace

const RemoteIo& DeviceLinkIo() {
    static const RemoteIo io{
        .checkExtModules = CheckDeviceExtModules,
        .enterSimulationMode = EnterDeviceSimMode,
        .watchesErrorFlag = IsFirmwareLevelAbove2,
        .readErrorFlag = ReadDeviceErrorFlag,
        .openPort = OpenCommPort,
        .closePort = CloseCommPort,
        .readInputs = ReadDeviceInputs,
        .readAnalogValues = ReadAnalogInputs,
        .writeOutputs = WriteDeviceOutputs,
        .stopDevice = StopDeviceRun,
        .lastRequestFailed = []() -> bool& { return gblnCommFailed; },
    };
    return io;
}

bool ReachDeviceForSimulation() {
    if (!ReachDevice([] { return CheckCommPort() && ConfirmLeaveRunMode(); })) return false;
    bool suitable = false;
    if (OpenCommPort()) suitable = CheckDeviceModel() && gstrDeviceName.startsWith(kSimulationProductFamily);
    CloseCommPort();
    return suitable;
}
