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
            w.Output(true);
            w.Advance(w.P1());
            if (w.Reached(w.P1())) {
                w.state = 2;
                w.Start();
            }
            break;
        case 2:
            w.Output(false);
            w.Advance(w.P2());
            if (w.Reached(w.P2())) {
                w.state = 1;
                w.Start();
            }
            break;
        case 3:
            if (!w.TriggerOn()) w.state = 0;
            if (w.Reset()) w.elapsed = 0;
            w.Output(false);
            return;
        default: return;
    }
    if (!w.TriggerOn()) w.state = 0;
    if (w.Reset()) {
        w.state = 3;
        w.elapsed = 0;
    }
}

}  // namespace

void EvaluateTimerModeD(int t) {
    const TimerWords w(t);
    switch (w.state) {
        case 0: StartOnTriggerOrEdge(w); break;
        case 1:
            if (StopOnNewBase(w)) break;
            w.Output(true);
            w.Advance(w.P1());
            if (w.Reached(w.P1())) {
                w.state = 2;
                w.Start();
            }
            break;
        case 2:
            if (StopOnNewBase(w)) break;
            w.Output(false);
            w.Advance(w.P2());
            if (w.Reached(w.P2())) {
                w.state = 1;
                w.Start();
            }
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
