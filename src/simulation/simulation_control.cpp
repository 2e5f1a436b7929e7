#include "simulation/simulation_control.h"

#include "core/checker.h"
#include "core/compiler.h"
#include "core/program_events.h"
#include "platform/clock.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "simulation/pc_scan.h"
#include "simulation/simulated_io.h"
#include "simulation/start_state.h"

namespace {

// The longest sleep of one pass while no event waits.
constexpr Duration kLongestPassSleep = 1ms;

// Set from the moment the windows were arranged until they have been restored.
bool windowsArranged = false;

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
        if (!PrepareSimulation()) {
            EndSimulation();
            return;
        }
        while (gblnSimRunning) {
            PumpMessages(kLongestPassSleep);
            if (!gblnSimRunning) break;
            if (RunLadderScan(InputSource::SimulatedIo) != ScanResult::GoOn) break;
        }
        EndSimulation();
    } catch (const std::exception& fault) {
        EndSimulation();
        ShowFailure(fault);
    }
}
