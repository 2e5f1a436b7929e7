// The flags through which a Stop command reaches a long operation. Such an operation is a loop that pumps messages, so
// the command runs inside it and can only leave a note.
#pragma once

// A simulation runs: editing is refused and the block dialogs open in their run mode.
inline bool gblnSimRunning = false;

// The running simulation uses the device as its inputs and outputs.
inline bool gblnSimWithDevice = false;

// The running exchange with the device is to end.
inline bool gblnCommAbort = false;

inline void RequestSimulationStop() {
    gblnCommAbort = true;
    gblnSimRunning = false;
}
