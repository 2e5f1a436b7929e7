// The desktop's request to end the program (SIGTERM at log-off or shut-down, SIGINT from a terminal), turned into a
// call from the message loop, where the program can ask its questions and save as at any other close.
#pragma once

#include <functional>

// Once per process. The call runs on the GUI thread, once for each request.
void OnTerminationRequest(std::function<void()> close);

// Whether a request has come since the program started.
bool TerminationRequested();
