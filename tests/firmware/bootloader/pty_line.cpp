/*
 * Runs the far end of a pseudo-terminal within the Qt event loop: a notifier reports incoming
 * bytes, which are drained and handed to the callback, and replies are written straight to the
 * descriptor. Both ends stay open here, so the line can also look into the near end's input queue
 * and tell whether the program has taken its bytes. A far descriptor of -1 means hung up, and
 * sending or asking for bytes in flight then does nothing.
 */
#include "bootloader/pty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

int BytesWaitingAt(int descriptor) {
    int count = 0;
    return ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
}

}  // namespace

PtyLine::PtyLine(int comNumber) {
    // Raw mode from the start keeps the terminal from echoing or translating bytes, which would
    // spoil binary frames.
    termios raw{};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B9600);
    if (openpty(&far_, &near_, nullptr, &raw, nullptr) != 0) throw std::runtime_error("no pseudo-terminal");
    // Receive reads until nothing is left; on a blocking descriptor its last read would hang the
    // event loop.
    fcntl(far_, F_SETFL, fcntl(far_, F_GETFL) | O_NONBLOCK);
    nearEnd_ = QString::fromLocal8Bit(ttyname(near_));
    comVariable_ = QByteArray("ZORSOFT_COM") + QByteArray::number(comNumber);
    qputenv(comVariable_.constData(), nearEnd_.toLocal8Bit());
    notifier_ = std::make_unique<QSocketNotifier>(far_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Receive(); });
}

PtyLine::~PtyLine() {
    qunsetenv(comVariable_.constData());
    // The notifier goes first, since it must not watch a descriptor that is already closed.
    notifier_.reset();
    if (far_ >= 0) close(far_);
    close(near_);
}

void PtyLine::Receive() {
    char buffer[4096];
    QByteArray bytes;
    for (ssize_t count; far_ >= 0 && (count = read(far_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
    if (!bytes.isEmpty() && receive_) receive_(bytes);
}

void PtyLine::Send(const QByteArray& bytes) {
    if (far_ < 0 || bytes.isEmpty()) return;
    // Bytes of an earlier reply may still wait there, so arrival is measured as growth: with 4
    // waiting and 10 sent, the loop below ends at 14.
    const int before = BytesWaitingAt(near_);
    if (write(far_, bytes.constData(), bytes.size()) != bytes.size() || !waitForArrival_) return;
    // The kernel moves the bytes across in its own time; the program must find all of them at its next look.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (BytesWaitingAt(near_) < before + bytes.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

bool PtyLine::BytesInFlight(std::chrono::milliseconds grace) const {
    if (far_ < 0) return false;
    if (BytesWaitingAt(near_) > 0) return true;
    pollfd request{.fd = far_, .events = POLLIN, .revents = 0};
    // Poll also returns for a hangup or an error, and only POLLIN means that there are bytes to
    // read.
    return poll(&request, 1, static_cast<int>(grace.count())) > 0 && (request.revents & POLLIN);
}

void PtyLine::Hangup() {
    notifier_.reset();
    close(far_);
    far_ = -1;
}
