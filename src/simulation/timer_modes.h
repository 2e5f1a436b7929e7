// The 16 timers of a simulation: once a scan, each used timer runs the state machine of its mode (A to M, stored as
// 0 to 12), driven by its trigger and reset coils and timed by the monotonic clock.
#pragma once

// The modes as the user sees them, by their stored number.
enum class TimerMode {
    OnDelay = 0,             // A
    OffDelay,                // B
    FixedPulse,              // C
    FlasherUntilReset,       // D
    FlasherOnFirst,          // E
    FlasherOffFirst,         // F
    DelayedPulse,            // G
    Pulse,                   // H
    PulseCutShort,           // I
    PulseAfterRelease,       // J
    PulseAfterReleaseAgain,  // K
    OnAndOffDelay,           // L
    PulseAtBothEdges,        // M
};

// Step 9 of the scan.
void EvaluateTimers();

void EvaluateTimerModeA(int t);
void EvaluateTimerModeB(int t);
void EvaluateTimerModeC(int t);
void EvaluateTimerModeD(int t);
void EvaluateTimerModeE(int t);
void EvaluateTimerModeF(int t);
void EvaluateTimerModeG(int t);
void EvaluateTimerModeH(int t);
void EvaluateTimerModeI(int t);
void EvaluateTimerModeJ(int t);
void EvaluateTimerModeK(int t);
void EvaluateTimerModeL(int t);
void EvaluateTimerModeM(int t);

// The timing phase of mode A: on at its preset while the trigger holds.
void UpdateOnDelayTimer(int t);
