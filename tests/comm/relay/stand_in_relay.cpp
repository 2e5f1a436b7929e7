/*
 * Plays the device on the master end of a pseudo-terminal and lets faults spoil chosen replies.
 * Bytes that arrive gather in received_, TakeFrames cuts complete requests out of them, device_
 * answers, and Reply applies the fault set for that reply number before Send writes the bytes or
 * queues them for SendPaced. Silence, pacing, delays and noise run on timers, so the event loop
 * has to turn for them to happen. Vanish closes both ends and sets the descriptors to -1, the
 * value that the sending methods test before they write.
 */
#include "relay/stand_in_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <stdexcept>

namespace {

// Filled by the constructor and emptied by the destructor. A relay that has vanished stays listed
// but counts as zero bytes, since its descriptors are -1.
std::vector<StandInRelay*> relays;

// A line without a request in it for this long is noise, and is forgotten.
constexpr Duration kSilence = 5ms;
constexpr Duration kPaceTick = 2ms;
constexpr Duration kStreamInterval = 5ms;
// Bytes that nobody takes in this many passes wait for a port that is closed.
constexpr int kPassesWithoutReader = 3;
constexpr int kLongestDelivery = 10000;

// FIONREAD only counts: the bytes stay in the buffer for their real reader.
qint64 Waiting(int fd) {
    if (fd < 0) return 0;
    pollfd probe{.fd = fd, .events = POLLIN, .revents = 0};
    poll(&probe, 1, 0);  // moves what is on its way into the buffer
    int count = 0;
    ioctl(fd, FIONREAD, &count);
    return count;
}

// Ten bits a byte: 8 bytes at 9600 baud take 80 / 9600 s, about 8.3 ms. The baud rate must not be
// 0 here; Send leaves before this call in that case.
Duration WireTime(qint64 bytes, int baud) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(10.0 * bytes / baud));
}

}  // namespace

StandInRelay::StandInRelay()
    : silence_([this] { received_.clear(); }),
      pacer_([this] { SendPaced(); }),
      delayed_([this] { Send(std::exchange(delayedReply_, {})); }),
      streamer_([this] { StreamNoise(); }) {
    // Non-blocking, so that the read loop in OnReadable ends when the buffer is empty instead of
    // hanging the test.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    const QString device = QString::fromLatin1(ptsname(master_));
    portPath_ = folder_.filePath(QStringLiteral("line"));
    if (!QFile::link(device, portPath_)) throw std::runtime_error("no name for the pseudo-terminal");
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Raw mode keeps the terminal from echoing, translating line ends or holding bytes back until
    // a line is complete, which would spoil binary frames.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnReadable(); });
    relays.push_back(this);
}

StandInRelay::~StandInRelay() {
    std::erase(relays, this);
    Vanish();
}

qint64 StandInRelay::BytesOnAnyLine() {
    qint64 total = 0;
    for (const StandInRelay* relay : relays) total += relay->BytesWaiting();
    return total;
}

// Bytes that move reset the count of unchanged passes. With 8 bytes stuck, the first pass compares
// 8 with -1 and the next three find no change, so the fourth pass returns.
void StandInRelay::DeliverBytesOnLines() {
    qint64 previous = -1;
    int unchanged = 0;
    for (int pass = 0; pass < kLongestDelivery; ++pass) {
        QCoreApplication::processEvents();
        const qint64 waiting = BytesOnAnyLine();
        if (waiting == 0) return;
        unchanged = waiting == previous ? unchanged + 1 : 0;
        if (unchanged >= kPassesWithoutReader) return;
        previous = waiting;
    }
}

// The master end holds requests the relay has not read yet, the slave end replies the program has
// not read yet.
qint64 StandInRelay::BytesWaiting() const {
    return Waiting(master_) + Waiting(slave_);
}

void StandInRelay::OnReadable() {
    char buffer[1024];
    ssize_t got = 0;
    while (master_ >= 0 && (got = read(master_, buffer, sizeof buffer)) > 0) received_.append(buffer, got);
    TakeFrames();
    if (!received_.isEmpty()) silence_.StartOnce(kSilence);
}

// A length of 0 means that the request cannot be measured yet, a negative one that it is none. An
// incomplete request stays in received_ for the next read, and several that arrive together are
// answered in order.
void StandInRelay::TakeFrames() {
    while (!received_.isEmpty()) {
        const int length = RelayDevice::RequestLength(received_);
        if (length < 0) {
            received_.clear();  // noise
            return;
        }
        if (length == 0 || received_.size() < length) return;
        const QByteArray request = received_.left(length);
        received_.remove(0, length);
        requests_.push_back(request);
        streaming_ = false;
        if (const auto reply = device_.Answer(request)) Reply(*reply);
    }
}

// If two faults name the same reply, the one injected first wins.
std::optional<Fault> StandInRelay::FaultAt(int reply) const {
    for (const Fault& fault : faults_) {
        if (fault.reply == reply) return fault;
    }
    return std::nullopt;
}

// The number goes up before the fault is looked up, so a dropped reply counts too: after a Drop at
// reply 2, the next reply is number 3.
void StandInRelay::Reply(QByteArray reply) {
    const auto fault = FaultAt(++replies_);
    if (onReply_) onReply_(replies_);
    if (!fault) {
        Send(reply);
        return;
    }
    switch (fault->kind) {
        case FaultKind::Drop: return;
        case FaultKind::Delay:
            delayedReply_ = reply;
            delayed_.StartOnce(fault->delay);
            return;
        // At least five bytes go out: a reply of 8 is cut to 5, one of 40 to 20.
        case FaultKind::Cut: Send(reply.left(std::max<qsizetype>(5, reply.size() / 2))); return;
        case FaultKind::Corrupt: reply[reply.size() - 1] = static_cast<char>(reply[reply.size() - 1] ^ 0x5A); break;
        // Address and function code stay, with the top bit of the code set as Modbus marks an
        // exception: 0x03 becomes 0x83.
        case FaultKind::Refuse: {
            QByteArray exception = reply.left(2);
            exception[1] = static_cast<char>(exception[1] | 0x80);
            exception.append('\x04');  // the device failed
            reply = WithRelayCrc(exception);
            break;
        }
        // The old CRC is cut off and a new one computed, so that the address is the only thing
        // wrong: 17 becomes 16.
        case FaultKind::OtherAddress: {
            QByteArray body = reply.left(reply.size() - 2);
            body[0] = static_cast<char>(body[0] ^ 0x01);
            reply = WithRelayCrc(body);
            break;
        }
        case FaultKind::Noise: reply = QByteArray("\x13\x37\xC0\xFF\xEE\x00\x42\x99\x17", 9); break;
        case FaultKind::Stream:
            streaming_ = true;
            StreamNoise();
            return;
        case FaultKind::Vanish: Vanish(); return;
    }
    Send(reply);
}

void StandInRelay::Send(const QByteArray& bytes) {
    if (master_ < 0 || bytes.isEmpty()) return;
    if (baud_ == 0) {
        if (write(master_, bytes.constData(), bytes.size()) != bytes.size()) return Vanish();
        bytesSent_ += bytes.size();
        return;
    }
    // The reply leaves after the request's own time on the wire, then byte by byte.
    const bool idle = outgoing_.isEmpty();
    outgoing_.append(bytes);
    // Only an idle line starts a new clock. Bytes added to a queue that is still going out keep
    // its start time and count.
    if (idle) {
        const qint64 requestBytes = requests_.empty() ? 0 : requests_.back().size();
        paceStart_ = MonotonicTime() + WireTime(requestBytes, baud_);
        pacedSent_ = 0;
        pacer_.StartOnce(WireTime(requestBytes, baud_));
    }
}

// Computes how many bytes should have left since paceStart_ and sends the difference, so a late
// tick catches up. At 9600 baud, 5 ms after the start, 4 bytes are due; if 2 have gone, 2 more go
// now.
void StandInRelay::SendPaced() {
    if (master_ < 0) return;
    const qint64 due = std::chrono::duration<double>(MonotonicTime() - paceStart_).count() * baud_ / 10.0;
    const qint64 count = std::min<qint64>(outgoing_.size(), std::max<qint64>(0, due - pacedSent_));
    if (count > 0) {
        if (write(master_, outgoing_.constData(), count) != count) return Vanish();
        outgoing_.remove(0, count);
        pacedSent_ += static_cast<int>(count);
        bytesSent_ += count;
    }
    if (!outgoing_.isEmpty()) pacer_.StartOnce(kPaceTick);
}

void StandInRelay::StreamNoise() {
    if (!streaming_ || master_ < 0) return;
    static const QByteArray kChunk("\xAA\x55\xAA\x55\xAA\x55\xAA\x55", 8);
    if (write(master_, kChunk.constData(), kChunk.size()) != kChunk.size()) return Vanish();
    streamer_.StartOnce(kStreamInterval);  // never silent for a frame gap, until the next request
}

// The notifier goes before its descriptor is closed, and the timers stop so that no queued reply
// follows. A second call, as from the destructor, finds -1 and closes nothing.
void StandInRelay::Vanish() {
    notifier_.reset();
    silence_.Stop();
    pacer_.Stop();
    delayed_.Stop();
    streamer_.Stop();
    QFile::remove(portPath_);
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    master_ = slave_ = -1;
}
