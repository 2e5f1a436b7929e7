// Modes H to M: the pulses, the pulses after a release, the on-and-off delay and the pulse at both edges.
#include "simulation/timer_modes.h"
#include "simulation/timer_words.h"

namespace {

// Modes H and I; a pulse that is cut short ends when the trigger goes off.
void EvaluatePulse(int t, bool cutShort) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (w.TriggerOn()) {
                w.state = 1;
                w.Start();
                w.elapsed = 0;
            }
            if (w.Reset()) w.elapsed = 0;
            w.Output(false);
            w.ClearFlags();
            break;
        case 1:
            if (IdleOnNewBase(w)) break;
            w.Output(true);
            w.Advance(w.P1());
            if (w.Reached(w.P1())) w.state = 2;
            if (cutShort && !w.TriggerOn()) w.state = 0;
            if (w.Reset()) GoToResetState(w);
            break;
        case 2:
            w.Output(false);
            // A trigger still held after the pulse keeps the timer here, so the next pulse needs a
            // release and a new press.
            if (!w.TriggerOn()) w.state = 0;
            if (w.Reset()) GoToResetState(w);
            w.ClearFlags();
            w.elapsed = w.P1();
            break;
        case 3: WaitInResetState(w); break;
        default: break;
    }
}

// Modes J and K: the pulse begins when the trigger is released. In J a press during the pulse is ignored; in K it
// switches the output off, and the pulse begins again at the next release.
void EvaluatePulseAfterRelease(int t, bool pressRestarts) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (w.TriggerOn()) {
                w.state = 1;
                if (pressRestarts) w.Start();
            }
            w.Output(false);
            w.ClearFlags();
            w.released = false;
            break;
        case 1:
            if (IdleOnNewBase(w)) return;
            // While this branch is taken, each scan sets the start anew, so the pulse is timed
            // from the last scan that saw the trigger on. In mode J, released marks that the pulse
            // has begun and closes this branch to later presses; in mode K any press comes here.
            if (w.TriggerOn() && (pressRestarts || !w.released)) {
                w.Output(false);
                w.Start();
            } else {
                w.elapsed = 0;
                w.Output(true);
                w.Advance(w.P1());
                if (!pressRestarts) w.released = true;
                if (w.Reached(w.P1())) w.state = 2;
            }
            if (w.Reset()) {
                w.state = 0;
                w.elapsed = 0;
            }
            break;
        case 2:
            w.Output(false);
            // The trigger's level counts, not its edge. In mode J a press made during the pulse
            // and still held at its end therefore leads through state 0 to state 1, and its
            // release gives another pulse.
            if (w.TriggerOn()) w.state = 0;
            if (w.Reset()) {
                w.state = 0;
                w.elapsed = 0;
            }
            w.ClearFlags();
            w.elapsed = w.P1();
            break;
        default: break;
    }
}

// State 0 of modes L and M.
void StartOnTrigger(const TimerWords& w) {
    // Without a trigger coil the output is left untouched and only the time is cleared.
    if (w.HasTrigger()) {
        if (w.TriggerOn()) {
            w.Start();
            w.state = 1;
        }
        w.Output(false);
    }
    w.elapsed = 0;
}

}  // namespace

void EvaluateTimerModeH(int t) {
    EvaluatePulse(t, false);
}

void EvaluateTimerModeI(int t) {
    EvaluatePulse(t, true);
}

void EvaluateTimerModeJ(int t) {
    EvaluatePulseAfterRelease(t, false);
}

void EvaluateTimerModeK(int t) {
    EvaluatePulseAfterRelease(t, true);
}

void EvaluateTimerModeL(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0: StartOnTrigger(w); return;
        case 1:
            if (IdleOnNewBase(w)) return;
            if (w.TriggerOn()) {
                w.AdvanceUnlessPast(w.P1());
                // The output itself records that the on delay is over, and the release branch
                // below reads it: if it is on, the off delay starts; if not, the press was too
                // short and the timer goes idle.
                if (w.Reached(w.P1())) w.Output(true);
            } else {
                if (w.OutputOn()) {
                    w.Start();
                    w.state = 2;
                } else {
                    w.state = 0;
                }
                w.elapsed = 0;
            }
            break;
        case 2:
            w.AdvanceUnlessPast(w.P1());
            if (w.Reached(w.P1())) w.Output(false);
            if (w.TriggerOn()) {
                // After the off delay the timer rests in this state with its output off, and a
                // press starts a new on delay. If the output is still on, the timer stays here and
                // the clock restarts in each scan while the trigger holds. With a preset of 5 s, a
                // press 3 s into the off delay thus keeps the output on until 5 s after the next
                // release.
                if (!w.OutputOn()) w.state = 1;
                w.Start();
                w.elapsed = 0;
            }
            break;
        case 3:
            if (!w.TriggerOn()) {
                if (!w.Reset()) {
                    w.Start();
                    w.elapsed = 0;
                }
                w.state = 0;
                w.Output(false);
            }
            return;
        default: return;
    }
    if (w.Reset()) GoToResetState(w);
}

void EvaluateTimerModeM(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0: StartOnTrigger(w); return;
        case 1:
            if (IdleOnNewBase(w)) return;
            // Switched on in every evaluation and taken back below once the time is up, so the end
            // of the pulse needs no state of its own.
            w.Output(true);
            if (w.TriggerOn()) {
                w.AdvanceUnlessPast(w.P1());
                if (w.Reached(w.P1())) w.Output(false);
            } else {
                // The release times a pulse of its own, even if the first one still runs: with a
                // preset of 5 s, a press at 0 s and a release at 2 s keep the output on until
                // about 7 s.
                w.Start();
                w.elapsed = 0;
                w.state = 2;
            }
            break;
        case 2:
            if (w.baseChanged) {
                w.state = 0;
                w.baseChanged = false;
                return;
            }
            w.Output(true);
            w.AdvanceUnlessPast(w.P1());
            if (w.Reached(w.P1())) w.Output(false);
            // The press is handled by state 0 in the next scan, which switches the output off for
            // that scan and starts the clock; state 1 then switches it on.
            if (w.TriggerOn()) w.state = 0;
            break;
        case 3:
            if (!w.TriggerOn()) {
                // After a reset, the release still starts the second pulse, unless the reset is
                // held at that moment.
                if (w.Reset()) {
                    w.state = 0;
                } else {
                    w.Start();
                    w.state = 2;
                }
            }
            w.Output(false);
            return;
        default: return;
    }
    if (w.Reset()) GoToResetState(w);
}
