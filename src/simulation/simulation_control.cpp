#include "simulation/simulation_control.h"

#include "core/checker.h"
#include "core/compiler.h"
#include "core/program_events.h"
#include "platform/clock.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "simulation/device_simulation.h"
#include "simulation/pc_scan.h"
#include "simulation/simulated_io.h"
#include "simulation/start_state.h"

namespace {

// The longest sleep of one pass while no event waits.
constexpr Duration kLongestPassSleep = 1ms;

// Set from the moment the windows were arranged until they have been restored.
bool windowsArranged = false;
// The device of the running simulation, from the moment it handed over its inputs and outputs until it was stopped.
const RemoteIo* handedOver = nullptr;

void ReleaseDevice() {
    const RemoteIo* device = std::exchange(handedOver, nullptr);
    if (!device) return;
    device->closePort();
    // A device that stopped answering would only fail again and say so a second time.
    if (!device->lastRequestFailed()) device->stopDevice();
    device->lastRequestFailed() = false;
}

void ReportDeviceError() {
    ShowMessage(GetText(Text::CommunicationErrorOnDevice), Icon::Warning);
}

// One pass with the device; false ends the run.
bool RunDevicePass(const RemoteIo& device, bool watchesErrors) {
    if (watchesErrors && device.readErrorFlag()) {
        ReportDeviceError();
        return false;
    }
    if (device.lastRequestFailed()) return false;
    if (!device.readInputs() || !device.readAnalogValues()) return false;
    if (RunLadderScan(InputSource::Device) != ScanResult::GoOn) return false;
    return device.writeOutputs();
}

// The run with the device, from its preparation until a pass fails or the user stops it; the caller ends it.
void RunWithDevice(const RemoteIo& device) {
    if (!device.checkExtModules() || !PrepareSimulation() || !device.enterSimulationMode()) return;
    handedOver = &device;
    // A request that fails has told the user, and the run ends at that step.
    const bool watchesErrors = device.watchesErrorFlag();
    if (device.lastRequestFailed()) return;
    if (watchesErrors && device.readErrorFlag()) {
        ReportDeviceError();
        return;
    }
    if (device.lastRequestFailed() || !device.openPort()) return;
    while (gblnSimRunning) {
        PumpMessages(kLongestPassSleep);
        if (!gblnSimRunning || !RunDevicePass(device, watchesErrors)) break;
    }
}

}  // namespace

bool PrepareSimulation() {
    // The error list may be older than the last edit; the gate reads a fresh one.
    CheckProgram();
    emit TheProgramEvents().ProgramChecked();
    if (HasProgramErrors()) return false;

    windowsArranged = true;
    ClearSimulatedIo();
    InitSimulationState();
    emit TheSimulationEvents().SimulationStarted();
    UpdateBlockUsage();
    ComputeTimerPresets();
    ComputeCounterPresets();
    return CompileProgram();
}

void EndSimulation() {
    try {
        ReleaseDevice();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
    }
    gblnSimRunning = false;
    gblnSimWithDevice = false;
    ClearAnalogValues();
    if (!windowsArranged) return;
    windowsArranged = false;
    emit TheSimulationEvents().SimulationEnded();
}

void SimulateWithPC() {
    if (gblnSimRunning) return;
    gblnSimRunning = true;
    gblnCommAbort = false;
    gblnSimWithDevice = false;
    try {
        if (PrepareSimulation()) {
            while (gblnSimRunning) {
                PumpMessages(kLongestPassSleep);
                if (!gblnSimRunning) break;
                if (RunLadderScan(InputSource::SimulatedIo) != ScanResult::GoOn) break;
            }
        }
        EndSimulation();
    } catch (const std::exception& fault) {
        EndSimulation();
        ShowFailure(fault);
    }
}

void SimulateWithDevice(const RemoteIo& device) {
    if (gblnSimRunning) return;
    gblnSimRunning = true;
    gblnCommAbort = false;
    // Set from the start, so that the simulated-I/O window opens with its rows disabled.
    gblnSimWithDevice = true;
    try {
        RunWithDevice(device);
        EndSimulation();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
        EndSimulation();
    }
}
