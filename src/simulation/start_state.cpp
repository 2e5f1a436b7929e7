/*
 * Wipes what an earlier run left in the element states, the coil maps and the block words. The
 * lamps come last because they show the cleared outputs.
 */
#include "simulation/start_state.h"

#include "simulation/pc_scan.h"
#include "simulation/scan_state.h"

void InitSimulationState() {
    ResetCoilMaps();
    for (const ElementKindInfo& info : kElementKinds) {
        for (int n = 0; n < info.count; ++n) SetElementState(info.kind, n, false);
    }
    for (int c = 0; c < kCounterCount; ++c) {
        // A counter with the Retentive bit set carries its value over from the run before; its
        // preset is cleared like the others.
        if (!(gbytCounterParams[c][CounterField::Flags] & BlockFlag::Retentive)) gsngCounterValue[c] = 0;
    }
    gsngCounterPreset.fill(0);
    gsngTimerPreset1.fill(0);
    gsngTimerPreset2.fill(0);
    gsngTimerStart.fill(0);
    gsngTimerElapsed.fill(0);
    gintTimerState.fill(0);
    gbytTimerPhase.fill(0);
    gblnTimerBaseChanged.fill(false);
    gblnTimerPresetChanged.fill(false);
    gintTimerRearm.fill(false);
    gintTimerReleased.fill(false);
    gintOr1State.fill(0);
    gintAnd1State.fill(0);
    gintOr2State.fill(0);
    gintAnd2State.fill(0);
    gintCoilState.fill(0);
    gintCoilStatePrev.fill(0);
    UpdateOutputLamps();
}
