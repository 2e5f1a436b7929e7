/*
 * Runs one pass of the compiled program over the shared state image. The networks turn element
 * states into coil groups, the counters, compare counters and timers follow, and DriveCoils then
 * writes the groups back to relays and outputs. Edges come from comparing the groups with those
 * saved from the pass before, so the order inside RunLadderScan matters. A damaged table raises a
 * Failure, which is shown there and ends the run.
 */
#include "simulation/pc_scan.h"

#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "simulation/analog_functions.h"
#include "simulation/counter_blocks.h"
#include "simulation/scan_state.h"
#include "simulation/simulated_io.h"
#include "simulation/time_switches.h"
#include "simulation/timer_modes.h"

namespace {

// A compiled table names a state entry, a group or a term that does not exist: the tables are damaged.
[[noreturn]] void FailOnTable() {
    throw Failure("The compiled program refers to an entry that does not exist. Check the program and start again.");
}

// Checked access to a table or state array: an index outside it throws instead of reading past the
// end.
template <typename Array>
auto Read(const Array& array, int index) {
    if (index < 0 || index >= std::ssize(array)) FailOnTable();
    return array[index];
}

template <typename Array>
auto& Write(Array& array, int index) {
    if (index < 0 || index >= std::ssize(array)) FailOnTable();
    return array[index];
}

// The limit of kLineCount also covers the stages' result arrays, which are indexed directly up to
// this count.
int CountOf(Entry count) {
    if (count < 0 || count > kLineCount) FailOnTable();
    return count;
}

// An OR stage: each group ors its inputs, which are read through the stage's term list.
template <typename Source>
void EvaluateOrStage(const OrGroups& groups, std::array<std::int16_t, kLineCount>& result, const Source& source) {
    // Runs on across the groups: if group 0 has 2 inputs and group 1 has 3, they read terms 0-1
    // and 2-4.
    int k = 0;
    for (int g = 0, count = CountOf(groups.count); g < count; ++g) {
        // Starts from the entry as it stands, so the caller must have cleared the array; otherwise
        // a group that was once on would stay on.
        std::int16_t on = result[g];
        for (int input = 0, inputs = Read(groups.inputs, g); input < inputs; ++input) {
            on = static_cast<std::int16_t>(on | Read(source, Read(groups.term, k++)));
        }
        result[g] = on;
    }
}

// Each term joins one contact with one group of the OR stage before it. Results are assigned, not
// ored, so the entries in use need no clearing.
void EvaluateAndStage(const AndTerms& terms, const std::array<std::int16_t, kLineCount>& feeding,
                      std::array<std::int16_t, kLineCount>& result) {
    for (int j = 0, count = CountOf(terms.count); j < count; ++j) {
        // Terms are stored in pairs, group first: term 3 has its group at 6 and its contact at 7.
        const int group = Read(terms.term, 2 * j);
        const int contact = Read(terms.term, 2 * j + 1);
        result[j] = static_cast<std::int16_t>(Read(gintElementState, contact) & Read(feeding, group));
    }
}

void ReadSimulatedInputs() {
    for (int row = 0; row < kModuleRowCount; ++row) {
        for (int n = 0; n < kInputsPerRow; ++n) {
            SetElementState(kInputRowKinds[row], n, gblnSimulatedInputs[row * kInputsPerRow + n]);
        }
    }
}

// The four coil maps of one element kind, by function.
struct CoilMaps {
    int direct, pulse, set, reset;
};

constexpr CoilMaps MapsOf(ElementKind kind) {
    return {CoilMapIndex(kind, CoilFunction::Direct), CoilMapIndex(kind, CoilFunction::Pulse),
            CoilMapIndex(kind, CoilFunction::Set), CoilMapIndex(kind, CoilFunction::Reset)};
}

// Reset wins over set, set over a direct coil, a direct coil over a pulse coil.
void DriveElement(ElementKind kind, int n, const CoilMaps& maps, bool isOutput) {
    const Entry direct = DrivingGroup(maps.direct, n);
    const Entry pulse = DrivingGroup(maps.pulse, n);
    const Entry set = DrivingGroup(maps.set, n);
    const Entry reset = DrivingGroup(maps.reset, n);
    if (!IsGroupNumber(direct) && !IsGroupNumber(pulse) && !IsGroupNumber(set) && !IsGroupNumber(reset)) {
        // An output without a coil is forced off, while a relay without one keeps its state.
        if (isOutput) SetElementState(kind, n, false);
        return;
    }
    if (IsGroupOn(reset)) {
        SetElementState(kind, n, false);
    } else if (IsGroupOn(set)) {
        // Nothing switches the element off when the set group goes off again: without a direct
        // coil it stays on until a reset or a pulse.
        SetElementState(kind, n, true);
    } else if (IsGroupNumber(direct)) {
        // A direct coil decides even while its group is off, so a pulse coil on the same element
        // then has no effect.
        SetElementState(kind, n, IsGroupOn(direct));
    } else if (IsRisingEdge(pulse)) {
        // Each rising edge toggles the element; a group that stays on does not toggle it again.
        SetElementState(kind, n, !IsElementOn(kind, n));
    }
}

}  // namespace

// Each stage reads the results of the one before, so the five calls cannot change places. The last
// one fills gintCoilState, from which coils and counters are driven.
void EvaluateNetworks() {
    const CompiledNetwork& net = gCompiledNetwork;
    EvaluateOrStage(net.or1, gintOr1State, gintElementState);
    EvaluateAndStage(net.and1, gintOr1State, gintAnd1State);
    EvaluateOrStage(net.or2, gintOr2State, gintAnd1State);
    EvaluateAndStage(net.and2, gintOr2State, gintAnd2State);
    EvaluateOrStage(net.or3, gintCoilState, gintAnd2State);
}

void DriveCoils() {
    static constexpr CoilMaps kRelayMaps = MapsOf(ElementKind::M);
    for (int n = 0; n < InfoOf(ElementKind::M).count; ++n) DriveElement(ElementKind::M, n, kRelayMaps, false);
    for (const ElementKind kind : kOutputRowKinds) {
        const CoilMaps maps = MapsOf(kind);
        for (int n = 0; n < kOutputsPerRow; ++n) DriveElement(kind, n, maps, true);
    }
}

void UpdateOutputLamps() {
    for (int row = 0; row < kModuleRowCount; ++row) {
        for (int n = 0; n < kOutputsPerRow; ++n) {
            gblnOutputLamps[row * kOutputsPerRow + n] = IsElementOn(kOutputRowKinds[row], n);
        }
    }
}

ScanResult RunLadderScan(InputSource source) {
    try {
        // Must come before the clearing below: from a cleared copy, every group that is on would
        // look like a rising edge in each scan.
        gintCoilStatePrev = gintCoilState;
        gintOr1State.fill(0);
        gintOr2State.fill(0);
        gintCoilState.fill(0);
        // Held at 1, so that an AND term that names this entry passes its feeding group on
        // unchanged.
        gintElementState[kLinkStateIndex] = 1;
        if (source == InputSource::SimulatedIo) ReadSimulatedInputs();
        if (AnyTimeSwitchUsed()) {
            EvaluateTimeSwitches(CurrentLocalTime());
        } else {
            // Also sets the closed entries to 1, so that normally-closed contacts of unused time
            // switches conduct.
            for (int n = 0; n < kTimeSwitchCount; ++n) SetElementState(ElementKind::TimeSwitch, n, false);
        }
        EvaluateAnalogFunctions();
        EvaluateNetworks();
        // The counters read the groups just computed and compare them with the saved ones, so they
        // must follow the networks.
        EvaluateCounterBlocks();
        EvaluateCompareCounters();
        EvaluateTimers();
        DriveCoils();
        UpdateOutputLamps();
        // Emitted last, so that listeners find the states and lamps of the finished pass.
        emit TheSimulationEvents().ScanCompleted();
    } catch (const std::exception& fault) {
        // Values written before the fault stay as they are; the caller ends the run on Stop.
        ShowFailure(fault);
        return ScanResult::Stop;
    }
    return ScanResult::GoOn;
}
