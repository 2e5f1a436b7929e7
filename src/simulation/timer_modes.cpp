// Modes A, B, C and G, and the evaluation of all 16 timers by their modes.
#include "simulation/timer_modes.h"

#include <array>

#include "simulation/timer_words.h"

namespace {

using Evaluator = void (*)(int);

// The stored mode number is the index, so the order here must stay that of TimerMode.
constexpr std::array<Evaluator, 13> kEvaluators{
    EvaluateTimerModeA, EvaluateTimerModeB, EvaluateTimerModeC, EvaluateTimerModeD, EvaluateTimerModeE,
    EvaluateTimerModeF, EvaluateTimerModeG, EvaluateTimerModeH, EvaluateTimerModeI, EvaluateTimerModeJ,
    EvaluateTimerModeK, EvaluateTimerModeL, EvaluateTimerModeM,
};

// The flashers and the delayed pulse show which preset runs; the others always show their one preset.
bool ShowsPhase(int mode) {
    return mode >= static_cast<int>(TimerMode::FlasherUntilReset) && mode <= static_cast<int>(TimerMode::DelayedPulse);
}

}  // namespace

void EvaluateTimers() {
    for (int t = 0; t < kTimerCount; ++t) {
        const auto& row = gbytTimerParams[t];
        if (!(row[TimerField::Flags] & BlockFlag::Used)) continue;
        const int mode = row[TimerField::Mode];
        // A mode number past the table has no evaluator, so the timer keeps its output and phase
        // as they are.
        if (mode >= std::ssize(kEvaluators)) continue;
        // Taken before the evaluator runs, so the phase is the state left by the previous
        // evaluation, and a change made now shows one scan later.
        gbytTimerPhase[t] = ShowsPhase(mode) ? static_cast<Byte>(gintTimerState[t]) : 0;
        kEvaluators[mode](t);
    }
}

// Runs only from state 1 of mode A. A trigger that goes off before the preset discards the delay;
// with a preset of 0 the output comes on at the first call.
void UpdateOnDelayTimer(int t) {
    const TimerWords w(t);
    if (w.TriggerOn()) {
        w.Advance(w.P1());
        if (w.Reached(w.P1())) {
            w.Output(true);
            w.state = 2;
        }
    } else {
        w.state = 0;
    }
}

void EvaluateTimerModeA(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (!w.HasTrigger()) {
                w.elapsed = 0;
                return;
            }
            if (w.RisingEdge()) w.rearm = false;
            // After a change of time base a trigger that is merely held does not start the timer;
            // it takes a new edge. An edge seen during a reset still clears rearm, so the held
            // trigger starts the timer once the reset goes off.
            if (w.TriggerOn() && !w.Reset() && (!w.rearm || w.RisingEdge())) {
                w.state = 1;
                w.Start();
            }
            w.Output(false);
            w.ClearFlags();
            w.elapsed = 0;
            break;
        case 1:
            if (w.baseChanged) {
                w.state = 0;
                w.elapsed = 0;
                w.baseChanged = false;
                w.rearm = true;
            } else if (w.presetChanged) {
                // A preset lowered below the time already run ends the delay at once: with 8 s
                // elapsed and a new preset of 5 s, the time is cut to 5 and the output comes on in
                // this scan. Otherwise the delay runs on from its old start.
                if (w.elapsed >= w.P1()) {
                    w.elapsed = w.P1();
                    UpdateOnDelayTimer(t);
                }
                w.presetChanged = false;
            } else if (w.Reset()) {
                w.state = 0;
            } else {
                UpdateOnDelayTimer(t);
            }
            break;
        case 2:
            // Only the state changes here; the output goes off when state 0 is evaluated in the
            // next scan.
            if (w.Reset() || !w.TriggerOn() || w.baseChanged) w.state = 0;
            w.ClearFlags();
            w.elapsed = w.P1();
            break;
        default: break;
    }
}

void EvaluateTimerModeB(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (!w.HasTrigger()) {
                w.elapsed = 0;
                return;
            }
            if (w.TriggerOn()) w.state = 1;
            w.Output(false);
            w.elapsed = 0;
            break;
        case 1:
            w.Output(true);
            if (w.TriggerOn()) {
                w.elapsed = 0;
            } else {
                // The delay counts from the first evaluation that finds the trigger off. State 2
                // leaves the output alone, so it stays on until state 3 switches it off.
                w.state = 2;
                w.Start();
            }
            break;
        case 2:
            if (w.baseChanged) {
                w.state = 0;
                w.baseChanged = false;
                break;
            }
            w.Advance(w.P1());
            if (w.Reached(w.P1())) w.state = 3;
            // Tested after the preset, so a trigger that returns in the very scan in which the
            // delay expires still keeps the output on.
            if (w.TriggerOn()) w.state = 1;
            break;
        case 3:
            if (w.TriggerOn()) w.state = 1;
            w.Output(false);
            w.elapsed = 0;
            break;
        default: break;
    }
    // Overrides the state chosen above, so while the reset holds, the timer keeps returning to
    // state 0, which holds the output off even with the trigger on.
    if (w.Reset()) w.state = 0;
}

void EvaluateTimerModeC(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0: StartOnTriggerOrEdge(w); break;
        case 1:
            if (StopOnNewBase(w)) break;
            w.Output(true);
            w.Advance(w.P1());
            // The trigger is not looked at during the pulse, so releasing it early does not
            // shorten the pulse. State 2 then waits for the release, so a held trigger gives one
            // pulse only.
            if (w.Reached(w.P1())) w.state = 2;
            break;
        case 2:
            w.Output(false);
            if (!w.TriggerOn()) w.state = 0;
            w.ClearFlags();
            w.elapsed = w.P1();
            break;
        default: break;
    }
    if (w.Reset()) w.state = 0;
}

// The states do not run in numeric order: the trigger leads to 2, the delay of preset 2, then to
// 1, the pulse of preset 1, then to 3, which waits for the release. With presets of 2 s and 3 s
// the output is on from about 3 s to 5 s after the trigger.
void EvaluateTimerModeG(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (w.TriggerOn()) {
                w.state = 2;
                w.Start();
            }
            w.Output(false);
            w.elapsed = 0;
            w.released = false;
            w.ClearFlags();
            return;
        case 1:
            if (IdleOnNewBase(w)) return;
            w.Advance(w.P1());
            if (w.Reached(w.P1())) {
                w.Output(false);
                w.elapsed = 0;
                w.state = 3;
                w.Start();
            }
            break;
        case 2:
            w.Advance(w.P2());
            if (w.Reached(w.P2())) {
                w.Output(true);
                w.state = 1;
                w.Start();
            }
            if (!w.TriggerOn()) w.released = true;
            // Releasing the trigger does not stop the delay, but pressing it again does: state 0
            // then starts the delay anew in the next scan.
            if (w.released && w.TriggerOn()) w.state = 0;
            break;
        case 3:
            if (!w.TriggerOn()) w.state = 0;
            w.Output(false);
            return;
        default: return;
    }
    if (w.Reset()) GoToResetState(w);
}
