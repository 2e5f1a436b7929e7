/*
 * Turns SIGTERM and SIGINT into a call from the Qt event loop: the handler writes one byte to a
 * pipe, and a socket notifier on its read end runs the callback.
 */
#include "platform/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

namespace {

int wakeUp[2] = {-1, -1};
bool requested = false;

// A signal handler may only write to a pipe; the message loop reads it.
void NoteRequest(int) {
    const char byte = 1;
    (void)!write(wakeUp[1], &byte, 1);
}

}  // namespace

void OnTerminationRequest(std::function<void()> close) {
    // A second call changes nothing. O_NONBLOCK lets the read loop below stop at an empty pipe and
    // keeps the handler from waiting on a full one.
    if (wakeUp[0] >= 0 || pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [close = std::move(close)] {
        char byte = 0;
        while (read(wakeUp[0], &byte, 1) == 1) {
        }
        // Set before the call, so that code run by close already sees the request.
        requested = true;
        close();
    });
    // The handlers go in last, when the pipe they write to exists.
    struct sigaction action {};
    action.sa_handler = NoteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool TerminationRequested() {
    return requested;
}
