// The dialogs and file commands that the device rules call on: the windows above install them at start-up, tests put
// their own in place. Without one, the port settings are not asked for, the communication-error dialog counts as
// Cancel, the password prompt as cancelled and a save as refused; a new program only empties the model.
#pragma once

#include <functional>

struct CommDialogs {
    std::function<void()> portSettings;             // modal; may change the settings and save them
    std::function<void()> communicationError;       // modal; sets gblnCommRetry or gblnCommCancel, or scans
    std::function<void()> closeCommunicationError;  // Stop pressed while it is open
    std::function<int()> devicePassword;            // the number typed, -1 when cancelled
    // File > Save of the program before Device > PC replaces it: true when it was saved.
    std::function<bool()> saveProgram;
    // File > New without its questions: the editor shows an empty untitled program.
    std::function<void()> newProgram;
};

CommDialogs& TheCommDialogs();
