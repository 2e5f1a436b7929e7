// Modes D, E and F: the flashers, until a reset or while the trigger holds.
#include "simulation/timer_modes.h"
#include "simulation/timer_words.h"

namespace {

// Modes E and F: the two phases of the flasher while the trigger holds.
void EvaluateFlasher(int t, int firstPhase) {
    const TimerWords w(t);
    switch (w.state) {
        case 0:
            if (w.TriggerOn()) {
                w.state = static_cast<std::int16_t>(firstPhase);
                w.Start();
            }
            w.Output(false);
            w.elapsed = 0;
            w.ClearFlags();
            return;
        case 1:
            if (IdleOnNewBase(w)) return;
            w.RunPhase(true, w.P1(), 2);
            break;
        case 2: w.RunPhase(false, w.P2(), 1); break;
        case 3: WaitInResetState(w); return;
        default: return;
    }
    if (!w.TriggerOn()) w.state = 0;
    if (w.Reset()) GoToResetState(w);
}

}  // namespace

void EvaluateTimerModeD(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0: StartOnTriggerOrEdge(w); break;
        case 1:
            if (StopOnNewBase(w)) break;
            w.RunPhase(true, w.P1(), 2);
            break;
        case 2:
            if (StopOnNewBase(w)) break;
            w.RunPhase(false, w.P2(), 1);
            break;
        default: break;
    }
    if (w.Reset()) w.state = 0;
}

void EvaluateTimerModeE(int t) {
    EvaluateFlasher(t, 1);
}

void EvaluateTimerModeF(int t) {
    EvaluateFlasher(t, 2);
}
