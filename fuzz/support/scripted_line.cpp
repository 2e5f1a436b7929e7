/*
 * Plays the device at one end of a pseudo-terminal while the program opens the other as its port.
 * Start installs a responder and makes the object the clock; from then on Pump does the work,
 * first letting the program and the responder exchange bytes, then moving time forward. Answer
 * carries one exchange, and the flag for remaining replies tells Pump whether waiting for a late
 * request is worthwhile.
 */
#include "scripted_line.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "comm/modbus_link.h"

namespace {

// The wait before a long jump of time: a request that the program has written reaches this end within it.
constexpr auto kArrivalGrace = std::chrono::milliseconds(20);
constexpr Duration kLongJump = 500ms;
constexpr int kLongestDrain = 1000;

int BytesWaitingAt(int descriptor) {
    int count = 0;
    return ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
}

}  // namespace

// The length is cut to what the input still holds, so any input parses. For 00 05 41 42 the length
// is min(5, 4 - 0 - 2) = 2 and the reply is 41 42. A single byte left at the end is ignored.
std::vector<QByteArray> ParseReplyScript(std::span<const std::uint8_t> input) {
    std::vector<QByteArray> replies;
    for (std::size_t at = 0; at + 2 <= input.size();) {
        const bool appendCrc = input[at] & 1;
        const std::size_t length = std::min<std::size_t>(input[at + 1], input.size() - at - 2);
        QByteArray reply(reinterpret_cast<const char*>(input.data() + at + 2), static_cast<qsizetype>(length));
        if (appendCrc) {
            reply.append(2, '\0');
            AppendCrc(reply);
        }
        replies.push_back(reply);
        at += 2 + length;
    }
    return replies;
}

QByteArray ScriptedReply(const QByteArray& reply, bool appendCrc) {
    QByteArray bytes;
    bytes.append(static_cast<char>(appendCrc ? 1 : 0));
    bytes.append(static_cast<char>(reply.size()));
    bytes.append(reply);
    return bytes;
}

ScriptedLine::ScriptedLine() {
    termios raw{};
    cfmakeraw(&raw);
    cfsetspeed(&raw, B9600);
    if (openpty(&far_, &near_, nullptr, &raw, nullptr) != 0) std::abort();
    // Without this, the loops that read until nothing is left would block on an empty line.
    fcntl(far_, F_SETFL, fcntl(far_, F_GETFL) | O_NONBLOCK);
    qputenv("ZORSOFT_COM1", ttyname(near_));
}

ScriptedLine::~ScriptedLine() {
    Finish();
    close(far_);
    close(near_);
}

void ScriptedLine::Start(std::vector<QByteArray> replies) {
    const bool any = !replies.empty();
    Start([this, replies = std::move(replies), next = std::size_t{0}](const QByteArray&) mutable {
        if (next >= replies.size()) return std::optional<QByteArray>();
        // Cleared as the last reply goes out, so later jumps of time skip the grace wait.
        repliesLeft_ = next + 1 < replies.size();
        return std::optional<QByteArray>(replies[next++]);
    });
    // The other overload has just set this to true, so an empty script must correct it afterwards.
    repliesLeft_ = any;
}

void ScriptedLine::Start(Responder responder) {
    responder_ = std::move(responder);
    repliesLeft_ = true;
    // Leftovers of the previous input must not be taken for a request or a reply of the next one.
    tcflush(near_, TCIOFLUSH);
    char buffer[4096];
    while (read(far_, buffer, sizeof buffer) > 0) {
    }
    SetClock(this);
}

void ScriptedLine::Finish() {
    SetClock(nullptr);
}

LocalTime ScriptedLine::Now() const {
    // Fixed even while Pump advances the time, so the date does not vary between runs.
    return {.year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 8, .minute = 0, .second = 0};
}

int ScriptedLine::WaitingAtProgram() const {
    return BytesWaitingAt(near_);
}

bool ScriptedLine::Answer(std::chrono::milliseconds grace) {
    pollfd request{.fd = far_, .events = POLLIN, .revents = 0};
    if (poll(&request, 1, static_cast<int>(grace.count())) <= 0) return false;
    char buffer[4096];
    QByteArray received;
    // Requests that arrived together reach the responder as one block.
    for (ssize_t count; (count = read(far_, buffer, sizeof buffer)) > 0;) received.append(buffer, count);
    if (received.isEmpty() || !responder_) return false;
    const std::optional<QByteArray> answer = responder_(received);
    if (!answer || answer->isEmpty()) return false;  // a silent device
    const QByteArray& reply = *answer;
    const int before = WaitingAtProgram();
    if (write(far_, reply.constData(), reply.size()) != reply.size()) return false;
    // The kernel moves the bytes across in its own time; the program must find all of them at its next look.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (WaitingAtProgram() < before + reply.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return true;
}

// One call fires at most one timer. With a zero sleep it only exchanges what is pending and leaves
// the time alone.
void ScriptedLine::Pump(Duration longestSleep) {
    // Bytes that nobody takes in a few passes wait for a port that is closed.
    for (int pass = 0, unchanged = 0, before = -1; pass < kLongestDrain && unchanged < 3; ++pass) {
        QCoreApplication::processEvents();
        if (Answer(std::chrono::milliseconds(0))) continue;
        const int waiting = WaitingAtProgram();
        if (waiting == 0) break;
        // With 7 bytes stuck, the first pass records 7 and the next three count 1, 2, 3, which
        // ends the loop.
        unchanged = waiting == before ? unchanged + 1 : 0;
        before = waiting;
    }
    if (longestSleep <= 0ms) return;
    const auto next = due_.NextAt();
    // At 1000 ms with a sleep of 800 ms, a timer due at 1600 ms gives the target 1600, and one due
    // at 1900 ms gives 1800.
    const Duration target = next && *next <= now_ + longestSleep ? *next : now_ + longestSleep;
    // Before a time-out passes, a request still on its way gets its answer.
    if (target - now_ >= kLongJump && repliesLeft_ && Answer(kArrivalGrace)) return;
    now_ = target;
    if (next == target) due_.FireNext();
}
