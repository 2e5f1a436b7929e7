// The words in which the 13 timer modes are written, for one timer in one evaluation: its trigger and reset groups,
// its clock, its elapsed time and its output. Time is in seconds since the program started, on the monotonic clock,
// read afresh at each start and each advance, so a timer neither drifts after days nor jumps when the PC's clock is
// set.
#pragma once

#include "shell/start_moment.h"
#include "simulation/scan_state.h"

class TimerWords {
public:
    explicit TimerWords(int timer)
        : t_(timer),
          trigger_(DrivingGroup(kTriggerMap, timer)),
          reset_(DrivingGroup(kResetMap, timer)),
          state(gintTimerState[timer]),
          elapsed(gsngTimerElapsed[timer]),
          baseChanged(gblnTimerBaseChanged[timer]),
          presetChanged(gblnTimerPresetChanged[timer]),
          rearm(gintTimerRearm[timer]),
          released(gintTimerReleased[timer]) {}

    bool HasTrigger() const { return IsGroupNumber(trigger_); }
    // A timer without a trigger coil never sees its trigger on.
    bool TriggerOn() const { return IsGroupOn(trigger_); }
    bool RisingEdge() const { return IsRisingEdge(trigger_); }
    bool Reset() const { return IsGroupOn(reset_); }

    void Start() const { gsngTimerStart[t_] = Now(); }
    void Advance(double preset) const {
        const double running = Now() - gsngTimerStart[t_];
        elapsed = running >= preset ? preset : running;
    }
    bool Reached(double preset) const { return elapsed >= preset; }
    // Modes L and M time only until their elapsed time passes a preset that was lowered under it.
    void AdvanceUnlessPast(double preset) const {
        if (!(elapsed > preset)) Advance(preset);
    }

    // One timed phase of a flasher: the output as the phase has it, and at its preset the next phase, timed anew.
    void RunPhase(bool on, double preset, std::int16_t next) const {
        Output(on);
        Advance(preset);
        if (Reached(preset)) {
            state = next;
            Start();
        }
    }

    void Output(bool on) const { SetElementState(ElementKind::T, t_, on); }
    bool OutputOn() const { return IsElementOn(ElementKind::T, t_); }
    void ClearFlags() const { baseChanged = presetChanged = false; }

    double P1() const { return gsngTimerPreset1[t_]; }
    double P2() const { return gsngTimerPreset2[t_]; }

    static double Now() { return SecondsSinceStart(); }

private:
    static constexpr int kTriggerMap = CoilMapIndex(ElementKind::T, CoilFunction::Trigger);
    static constexpr int kResetMap = CoilMapIndex(ElementKind::T, CoilFunction::Reset);

    int t_;
    Entry trigger_;
    Entry reset_;

public:
    std::int16_t& state;
    double& elapsed;
    bool& baseChanged;
    bool& presetChanged;
    bool& rearm;
    bool& released;
};

// State 0 of modes C and D: the trigger starts the timer, after a re-arm only on a new rising edge.
inline void StartOnTriggerOrEdge(const TimerWords& w) {
    if (!w.rearm) {
        if (w.TriggerOn()) {
            w.state = 1;
            w.Start();
        }
    } else if (w.RisingEdge()) {
        w.state = 1;
        w.Start();
        w.rearm = false;
    }
    w.Output(false);
    w.elapsed = 0;
    w.ClearFlags();
}

// A new time base stops the timer, and it waits for a new rising edge.
inline bool StopOnNewBase(const TimerWords& w) {
    if (!w.baseChanged) return false;
    w.baseChanged = false;
    w.state = 0;
    w.rearm = true;
    return true;
}

// A new time base stops the timer, and it starts again on the trigger's level.
inline bool IdleOnNewBase(const TimerWords& w) {
    if (!w.baseChanged) return false;
    w.baseChanged = false;
    w.state = 0;
    w.rearm = false;
    return true;
}

// A held reset puts the timer in state 3, its time at zero.
inline void GoToResetState(const TimerWords& w) {
    w.state = 3;
    w.elapsed = 0;
}

// State 3 of the flashers E and F and the pulses H and I: the output stays off until the trigger goes off, and a
// held reset keeps the time at zero.
inline void WaitInResetState(const TimerWords& w) {
    if (!w.TriggerOn()) w.state = 0;
    if (w.Reset()) w.elapsed = 0;
    w.Output(false);
}
