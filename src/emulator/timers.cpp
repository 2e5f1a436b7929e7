// The 16 timers in their 13 modes. A timer's trigger and reset are the rung bits that the last ladder pass left in
// its state byte; its time is the RUN millisecond clock.
#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

// Bits of a timer's state byte beside the output.
constexpr uint8_t kTriggerRung = 1, kResetRung = 2, kTriggered = 4, kTiming = 8;
// Coil-use bits: a trigger coil and a reset coil exist.
constexpr uint8_t kTriggerCoil = 1, kResetCoil = 2;
constexpr uint8_t kSecondPhase = 1;
constexpr int kLastMode = 12;

// One timer's view for a single pass. The references write straight into the device state, while
// now and preset are copies. The preset stays 0 until the trigger has been handled, because a
// trigger can change which preset applies.
struct Timer {
    TimerRecord& record;
    TimerRun& run;
    uint8_t& s;
    uint8_t& c;
    uint32_t now;
    uint16_t preset;

    void On() { SwitchOn(s); }
    void Off() { SwitchOff(s); }
    bool Reached() const { return run.elapsed >= preset; }
    void Restart() {
        run.start = now;
        run.elapsed = 0;
    }
};

// Modes that start again after a reset while the trigger rung is still on. The others stay unarmed
// until Trigger has seen the rung off.
bool ArmsOnReset(uint8_t mode) {
    return mode <= 3 || mode == 9 || mode == 10;
}

bool OnAtTrigger(uint8_t mode) {
    return (mode >= 1 && mode <= 4) || mode == 7 || mode == 8;
}

void Reset(Timer& t, uint8_t mode) {
    t.s |= StateBit::kOff;
    t.run.elapsed = 0;
    t.run.flags &= static_cast<uint8_t>(~(TimerFlag::kEdge | TimerFlag::kReleased | TimerFlag::kLatch));
    t.run.phase = 0;
    // Mode 12 acts on both edges, so a trigger that stays on across the reset is remembered and
    // its release afterwards starts a pulse.
    if (mode == 12 && (t.s & kTriggerRung)) {
        t.run.flags |= TimerFlag::kTriggerOn;
    } else {
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kTriggerOn);
    }
    t.s &= static_cast<uint8_t>(~(StateBit::kOn | kTiming | kTriggered));
    if (ArmsOnReset(mode)) {
        t.c |= CoilUse::kArmed;
    } else {
        t.c &= static_cast<uint8_t>(~CoilUse::kArmed);
    }
}

// Turns the rung's level into edges. kArmed lets a rung that stays on count once, and kTriggerOn
// lets its release be reported once as kReleased; kEdge marks either change.
void Trigger(Timer& t, uint8_t mode) {
    if ((t.s & kTriggerRung) && (t.c & CoilUse::kArmed)) {
        // A new edge while kTriggered is set leaves the running time and the output alone; the
        // mode learns of it only from the flags below.
        if (!(t.s & kTriggered)) {
            t.s |= kTriggered | kTiming;
            t.Restart();
            SwitchTo(t.s, OnAtTrigger(mode));
            // Modes 3 and 4 begin with the output on, which is the part timed by preset 2.
            if (mode == 3 || mode == 4) t.run.phase |= kSecondPhase;
            if (mode == 6) t.run.phase = 0;
            // These modes time from the release, so the count waits for it.
            if (mode == 1 || mode == 9 || mode == 10) t.s &= static_cast<uint8_t>(~kTiming);
        }
        t.c &= static_cast<uint8_t>(~CoilUse::kArmed);
        t.run.flags |= TimerFlag::kEdge | TimerFlag::kTriggerOn;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
    } else if (!(t.s & kTriggerRung)) {
        t.c |= CoilUse::kArmed;
        if (t.run.flags & TimerFlag::kTriggerOn) {
            t.run.flags &= static_cast<uint8_t>(~TimerFlag::kTriggerOn);
            t.run.flags |= TimerFlag::kEdge | TimerFlag::kReleased;
        }
    }
}

// Elapsed time in the unit and packing of the preset being timed.
void Advance(Timer& t, uint8_t base) {
    if (!(t.s & kTiming) || t.run.elapsed >= t.preset) return;
    const uint32_t d = t.now - t.run.start;
    uint32_t units = 0;
    switch (base) {
        case kTenths: t.run.elapsed = static_cast<uint16_t>(d / 100 > 0xFFFF ? 0xFFFF : d / 100); return;
        case kMinutesSeconds: units = static_cast<uint16_t>(d / 1000); break;
        case kHoursMinutes: units = static_cast<uint16_t>(d / 60000); break;
        default: return;
    }
    // The larger unit goes into the high byte: 125 s is 2 min 5 s, stored as 2 * 256 + 5 = 517.
    // Packed this way, elapsed time and preset still compare as plain numbers.
    t.run.elapsed = static_cast<uint16_t>((units / 60 % 256) << 8 | units % 60);
}

void ClearTriggered(Timer& t) {
    t.s &= static_cast<uint8_t>(~(kTriggered | kTiming));
}

// The output comes on when the preset is reached with the trigger held, and goes off at the
// release. An earlier release clears kTriggered, so the output stays off.
void Mode0(Timer& t) {
    if (!(t.s & kTriggered)) return;
    if ((t.s & kTiming) && t.Reached()) {
        t.On();
        t.s &= static_cast<uint8_t>(~kTiming);
        // A pass can land beyond the preset, such as at 51 tenths for a preset of 50, so the exact
        // value is put back.
        t.run.elapsed = t.preset;
    }
    if (t.run.flags & TimerFlag::kReleased) {
        t.Off();
        ClearTriggered(t);
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
        t.run.elapsed = 0;
    }
}

// Trigger has switched the output on, and the preset runs from the release. A new trigger before
// the end clears kReleased and keeps the output on; the next release starts the full time again.
void Mode1(Timer& t) {
    if (!(t.run.flags & TimerFlag::kReleased)) return;
    if (t.s & kTriggered) {
        t.Restart();
        t.s &= static_cast<uint8_t>(~kTriggered);
        t.s |= kTiming;
    }
    if (t.Reached()) {
        t.Off();
        ClearTriggered(t);
        t.run.elapsed = 0;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
    }
}

// The pulse starts at the trigger and ends at the preset, in mode 8 also at the release. Modes 2
// and 7 act alike here and differ in ArmsOnReset. The latch makes the end happen once per pulse.
void ModePulse(Timer& t, uint8_t mode) {
    if (t.s & kTriggered) t.run.flags |= TimerFlag::kLatch;
    if (!(t.run.flags & TimerFlag::kLatch)) return;
    if (t.Reached() || (mode == 8 && (t.run.flags & TimerFlag::kReleased))) {
        t.Off();
        ClearTriggered(t);
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kLatch);
        t.run.elapsed = t.preset;
    }
}

// The output is off while preset 1 runs and on while preset 2 runs. Modes 3 to 5 repeat, 4 and 5
// only until the release; mode 6 runs through both presets once.
void ModeCyclic(Timer& t, uint8_t mode, uint16_t preset1, uint16_t preset2) {
    if ((mode == 4 || mode == 5) && (t.run.flags & TimerFlag::kReleased)) {
        t.Off();
        ClearTriggered(t);
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
        t.run.phase = 0;
        t.run.elapsed = 0;
    }
    if (!(t.s & kTiming)) return;
    bool changed = false;
    if (t.run.phase & kSecondPhase) {
        if (t.run.elapsed >= preset2) {
            t.run.phase = 0;
            if (mode == 6) ClearTriggered(t);
            changed = true;
        }
    } else if (t.run.elapsed >= preset1) {
        t.run.phase = kSecondPhase;
        // With kTriggered set again, a trigger during preset 2 cannot restart the run.
        if (mode == 6) t.s |= kTriggered;
        changed = true;
    } else if (mode == 6 && (t.run.flags & TimerFlag::kReleased)) {
        // With kTriggered clear, a new trigger during preset 1 starts the delay from zero.
        t.s &= static_cast<uint8_t>(~kTriggered);
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
    }
    if (changed) {
        // Rounding down to a whole tenth credits the late part of the pass to the new phase: a
        // change at 12345 ms counts from 12300.
        t.run.start = t.now - t.now % 100;
        t.run.elapsed = 0;
        Toggle(t.s);
    }
}

// The pulse starts at the release. Another release while it is latched does not extend it, and the
// end clears that release so that no further pulse follows from it.
void Mode9(Timer& t) {
    if ((t.run.flags & TimerFlag::kReleased) && !(t.run.flags & TimerFlag::kLatch)) {
        t.On();
        t.Restart();
        t.s |= kTiming;
        t.run.flags |= TimerFlag::kLatch;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
    }
    if ((t.run.flags & TimerFlag::kLatch) && t.Reached()) {
        t.Off();
        t.s &= static_cast<uint8_t>(~kTiming);
        t.run.flags &= static_cast<uint8_t>(~(TimerFlag::kLatch | TimerFlag::kReleased));
        t.run.elapsed = t.preset;
    }
}

// Unlike in mode 9, a trigger that comes on cuts the pulse, and a release starts the time anew.
// Trigger never leaves kReleased and kTriggerOn set together, so the first two steps do not meet
// in one pass.
void Mode10(Timer& t) {
    if (t.run.flags & TimerFlag::kReleased) {
        t.Restart();
        t.On();
        t.s |= kTiming;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kReleased);
    }
    if (t.run.flags & TimerFlag::kTriggerOn) {
        t.Off();
        t.s &= static_cast<uint8_t>(~kTiming);
    }
    if ((t.s & kTiming) && t.Reached()) {
        t.Off();
        t.s &= static_cast<uint8_t>(~kTiming);
        t.run.elapsed = t.preset;
    }
}

// An edge of the trigger, on or off, starts the preset, and the output toggles when it is reached.
// An opposite edge before that cancels the wait: with a preset of 20 tenths, a trigger of 1.5 s
// changes nothing.
void Mode11(Timer& t) {
    if (t.run.flags & TimerFlag::kLatch) {
        const bool edge = t.run.flags & TimerFlag::kEdge;
        if (edge && !t.Reached()) {
            t.s &= static_cast<uint8_t>(~kTiming);
            t.run.elapsed = 0;
        } else if (t.Reached()) {
            Toggle(t.s);
            t.run.elapsed = t.preset;
        } else {
            return;
        }
        t.run.flags &= static_cast<uint8_t>(~(TimerFlag::kEdge | TimerFlag::kLatch));
    } else if (t.run.flags & TimerFlag::kEdge) {
        t.Restart();
        t.run.flags |= TimerFlag::kLatch;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kEdge);
        t.s |= kTiming;
    }
}

// Both edges start a pulse. The edge is tested first, so one that comes during a pulse restarts
// its time, and even a preset of 0 keeps the output on until the next pass.
void Mode12(Timer& t) {
    if (t.run.flags & TimerFlag::kEdge) {
        t.Restart();
        t.On();
        t.s |= kTiming;
        t.run.flags |= TimerFlag::kLatch;
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kEdge);
    } else if ((t.run.flags & TimerFlag::kLatch) && t.Reached()) {
        t.Off();
        t.run.flags &= static_cast<uint8_t>(~TimerFlag::kLatch);
        t.s &= static_cast<uint8_t>(~kTiming);
        t.run.elapsed = t.preset;
    }
}

}  // namespace

bool TimesSecondPreset(int timer) {
    const TimerRecord& record = gDevice.gbytDeviceProgram.timers[timer % kTimers];
    return record.HasTwoPresets() && (gDevice.timerRuns[timer % kTimers].phase & kSecondPhase);
}

void EvaluateDeviceTimers() {
    DeviceState& d = gDevice;
    for (int i = 0; i < kTimers; ++i) {
        TimerRecord& record = d.gbytDeviceProgram.timers[i];
        const uint8_t mode = record.mode;
        if (!(record.flags & BlockFlag::kUsed) || mode > kLastMode) continue;
        const int index = KindState(kRowT, i + 1);
        Timer t{record, d.timerRuns[i], d.stateTable[index], d.coilUse[index], d.glngRunMillis, 0};
        // Reset wins over the trigger, and nothing is timed while its rung is on.
        if ((t.c & kResetCoil) && (t.s & kResetRung)) {
            Reset(t, mode);
            continue;
        }
        // The order matters: the trigger can change the phase, the phase selects the preset and
        // time base, and Advance needs both before the mode tests for the end.
        if (t.c & kTriggerCoil) Trigger(t, mode);
        const bool second = TimesSecondPreset(i);
        const uint8_t base = record.TimeBaseOf(second);
        t.preset = second ? record.preset2.Get() : record.preset1.Get();
        if (d.gbytScreenType == kTimerType && d.parameters.shownBlock == i + 1) {
            d.parameters.timeBaseShown = base;
        }
        Advance(t, base);
        switch (mode) {
            case 0: Mode0(t); break;
            case 1: Mode1(t); break;
            case 2:
            case 7:
            case 8: ModePulse(t, mode); break;
            case 9: Mode9(t); break;
            case 10: Mode10(t); break;
            case 11: Mode11(t); break;
            case 12: Mode12(t); break;
            default: ModeCyclic(t, mode, record.preset1.Get(), record.preset2.Get()); break;
        }
    }
}

// Clears the run records only; the timers' bits in stateTable and coilUse stay as they are.
void ClearTimerRuns() {
    gDevice.timerRuns = {};
}

}  // namespace devemu
