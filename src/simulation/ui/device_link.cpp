/*
 * Gives a run its communication services as a table of functions, and bundles the checks made
 * before it into one function that is passed to ReachDevice.
 */
#include "simulation/ui/device_link.h"

#include "comm/device_probe.h"
#include "comm/device_requests.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"

const RemoteIo& DeviceLinkIo() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. lastRequestFailed returns the flag by reference, so a caller can also clear it.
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
    const auto gates = [] {
        if (!ConfirmLeaveRunMode() || !CheckCommPort()) return false;
        gblnCommFailed = false;
        // A port that does not open has been reported; the probe would only report it again.
        if (!OpenCommPort()) return false;
        const bool model = CheckDeviceModel();
        // Closed before the result is examined, so no return below leaves the port open.
        CloseCommPort();
        if (!model) return false;
        if (!gstrDeviceName.isEmpty() && !IsServedDevice(gstrDeviceName)) {
            ShowNotSupported();
            return false;
        }
        return true;
    };
    return ReachDevice(gates);
}
