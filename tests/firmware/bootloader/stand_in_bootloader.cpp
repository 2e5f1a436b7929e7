/*
 * Plays the relay as a state machine over a byte stream. Received bytes collect in pending_,
 * FrameLength finds where a frame ends, Classify names the request, Answer changes the device and
 * builds the correct reply, and Reply spoils or delays that reply before it goes to the line.
 * inBootloader decides which of two protocols the bytes are read as, and helloed_ keeps the
 * bootloader silent until it has been greeted. Requests are recorded before they are answered, so
 * those that get no reply count too.
 */
#include "bootloader/stand_in_bootloader.h"

#include <algorithm>

#include "relay/relay_device.h"

namespace {

constexpr std::uint8_t kHandshakeEcho = 0x5A;  // the byte that a device which knows this software sends back
constexpr std::uint8_t kErased = 0xFF;
constexpr std::uint8_t kOldFirmware = 0x3C;  // what the flash holds before the first erase

std::uint8_t At(const QByteArray& frame, int index) {
    return static_cast<std::uint8_t>(frame[index]);
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

template <typename Set>
bool IsIn(std::uint8_t value, const Set& set) {
    return std::ranges::find(set, value) != std::end(set);
}

bool IsOneOf(std::uint8_t value, std::initializer_list<int> set) {
    return IsIn(value, set);
}

// Grouped by how the frame length is found: header and read commands have six bytes, while a write
// command adds its data to those six.
constexpr std::array kHeaderCommands{1, 13, 14, 23, 24, 35, 36, 37};
constexpr std::array kReadCommands{7, 33, 34, 40, 41};
constexpr std::array kWriteCommands{4, 28, 29, 38, 39};

}  // namespace

// Computes the last two bytes anew from those before them and compares the whole frame. Fewer than
// four bytes never pass.
bool HasGoodCrc(const QByteArray& frame) {
    return frame.size() >= 4 && WithRelayCrc(frame.left(frame.size() - 2)) == frame;
}

// Type 1 uses flash_[0] alone and type 2 uses flash_[1] to flash_[4]; the others stay empty. The
// flash starts with old content so that a forgotten erase shows: writing 0x55 over 0x3C leaves
// 0x14, but over an erased 0xFF it leaves 0x55.
StandInBootloader::StandInBootloader(int comNumber, int bootType, std::uint8_t modbusId)
    : line_(comNumber), bootType_(bootType), id_(modbusId) {
    if (bootType == 1) {
        flash_[0].assign(65536, kOldFirmware);
    } else {
        for (const int region : {1, 2}) flash_[region].assign(2048, kOldFirmware);
        for (const int region : {3, 4}) flash_[region].assign(32768, kOldFirmware);
    }
    line_.OnReceive([this](const QByteArray& bytes) { Receive(bytes); });
}

// The result has 2 × 2048 + 2 × 32768 = 69632 bytes, as many as the 544 × 128 payload bytes of a
// type-2 file, so the two can be compared directly.
std::string StandInBootloader::Type2Flash() const {
    std::string all;
    for (const int region : {1, 2, 3, 4}) all.append(flash_[region].begin(), flash_[region].end());
    return all;
}

// The end is exclusive, and both bounds must lie within the 65536 bytes of a type-1 device.
std::string StandInBootloader::Type1Flash(int from, int to) const {
    return std::string(flash_[0].begin() + from, flash_[0].begin() + to);
}

int StandInBootloader::Count(Request request) const {
    return static_cast<int>(std::ranges::count(requests_, request));
}

// Has three outcomes: no value means that more bytes are needed to tell, 0 means that this device
// does not know the frame, and a positive number is the full length with CRC. A write command
// shows its data count in byte 3, so 128 bytes of data make a frame of 134.
std::optional<int> StandInBootloader::FrameLength() const {
    if (pending_.isEmpty()) return std::nullopt;
    const std::uint8_t first = At(pending_, 0);
    if (!inBootloader) {
        if (first != id_ || pending_.size() < 2) return first != id_ ? 0 : std::optional<int>();
        switch (At(pending_, 1)) {
            case 100: return pending_.size() < 4 ? std::optional<int>() : At(pending_, 3) == 14 ? 9 : 8;
            case 101: return 8;
            case 17: return 4;
            default: return 0;
        }
    }
    if (IsIn(first, kHeaderCommands) || IsIn(first, kReadCommands)) return 6;
    if (first == 45) return 10;
    if (IsIn(first, kWriteCommands)) return pending_.size() < 4 ? std::optional<int>() : 6 + At(pending_, 3);
    return 0;
}

void StandInBootloader::Receive(const QByteArray& bytes) {
    pending_ += bytes;
    // The length is worked out anew for each frame, because answering one may switch between
    // application and bootloader, and the bytes behind it are then read by the other protocol.
    for (auto length = FrameLength(); length; length = FrameLength()) {
        if (*length > 0 && pending_.size() < *length) return;
        if (*length == 0 || !HasGoodCrc(pending_.left(*length))) {
            pending_.clear();  // not for this device, or damaged: a real one waits for the line to fall silent
            return;
        }
        const QByteArray frame = pending_.left(*length);
        pending_.remove(0, *length);
        const auto request = Classify(frame);
        if (!request) continue;
        // Must come before Reply, which compares the count including this request with the
        // occurrence that a fault waits for.
        requests_.push_back(*request);
        if (const auto reply = Answer(*request, frame)) Reply(*request, *reply, frame.size());
    }
}

std::optional<Request> StandInBootloader::Classify(const QByteArray& frame) const {
    if (!inBootloader) {
        switch (At(frame, 1)) {
            case 100: return At(frame, 3) == 14 ? Request::Probe : Request::DeviceInfo;
            case 101: return Request::EnterBootloader;
            // FrameLength lets only functions 100, 101 and 17 through, so what remains is 17.
            default: return Request::SlaveId;
        }
    }
    const std::uint8_t command = At(frame, 0);
    if (command == 13) return Request::Reboot;
    if (command == 14) return Request::Hello;
    if (command == 35) return Request::QueryBootType;
    if (command == 45) return Request::CheckBoot;
    if (IsIn(command, kReadCommands)) return Request::Read;
    if (IsIn(command, kWriteCommands)) return Request::Write;
    // The commands left over are 1, 23, 24, 36 and 37, which erase a region.
    return Request::Erase;
}

// Success is a zero status with the command repeated, such as 0, 37; a refusal is 0x80 with the
// result code in place of the command.
QByteArray StandInBootloader::Acknowledge(std::uint8_t command, bool refused, std::uint8_t result) const {
    return WithRelayCrc(Bytes({refused ? 0x80 : 0, refused ? result : command}));
}

// Gives null for a command of the other bootloader type, which the callers turn into a refusal.
// Row 0 of the table stands for flash_[1], so command 29, found in row 2, leads to region 3.
std::vector<std::uint8_t>* StandInBootloader::RegionOf(std::uint8_t command) {
    if (bootType_ == 1) return IsOneOf(command, {1, 4, 7}) ? &flash_[0] : nullptr;
    // Erase, write and read command of regions 1 to 4.
    static constexpr std::array<std::array<int, 3>, 4> kRegionCommands{
        {{37, 39, 41}, {36, 38, 40}, {24, 29, 34}, {23, 28, 33}}};
    for (int region = 0; region < 4; ++region) {
        if (std::ranges::find(kRegionCommands[region], command) != kRegionCommands[region].end())
            return &flash_[region + 1];
    }
    return nullptr;
}

std::optional<QByteArray> StandInBootloader::Answer(Request request, const QByteArray& frame) {
    const std::uint8_t command = At(frame, 0);
    switch (request) {
        case Request::DeviceInfo: {
            // The version is padded to nine characters but not shortened. A longer one would make
            // the reply longer than the 14 bytes announced before it.
            QByteArray reply = Bytes({id_, 100, 0, 1, 0, 14}) + QByteArray::fromStdString(version).leftJustified(9);
            return WithRelayCrc(reply + Bytes({0, bootType_ == 2 ? 1 : 0, 0, 0, 0}));
        }
        case Request::EnterBootloader:
            // The reply is the same whether or not the key is held. Without the key the device
            // stays in its application, and the program finds out only from later requests.
            if (okKeyHeld) {
                inBootloader = true;
                helloed_ = false;
            }
            return WithRelayCrc(frame.left(6));
        case Request::Probe:
            // 228 is 100 with the Modbus error bit 0x80 set, followed by exception code 1.
            return WithRelayCrc(supportsProbe ? Bytes({id_, 100, 0, 14, 0, 1, kHandshakeEcho}) : Bytes({id_, 228, 1}));
        case Request::SlaveId: {
            QByteArray data = QByteArray("051234567").leftJustified(46, '\0');
            data[44] = static_cast<char>(deviceTypeCharacter);  // reply byte 47
            return WithRelayCrc(Bytes({id_, 17, 46}) + data);
        }
        case Request::Hello: helloed_ = true; return Acknowledge(command);
        default: break;
    }
    // Everything below needs a Hello since the bootloader was last entered by request; until then
    // the commands are recorded but get no reply.
    if (!helloed_) return std::nullopt;
    switch (request) {
        case Request::QueryBootType:
            if (bootType_ == 1 && !type1KnowsBootTypeQuery) return std::nullopt;
            // Type 1 answers this query with a refusal and type 2 with a plain acknowledgement;
            // that is how the two are told apart.
            return Acknowledge(command, bootType_ == 1);
        case Request::CheckBoot: {
            const bool refused = IsOneOf(compatibilityResult, {16, 19, 21, 22});
            return WithRelayCrc(Bytes({refused ? 0x80 : 0, compatibilityResult}));
        }
        case Request::Reboot: inBootloader = false; return Acknowledge(command);
        case Request::Erase: {
            auto* region = RegionOf(command);
            if (!region) return Acknowledge(command, true);
            // On type 1 the first 1024 bytes survive an erase, while a type-2 region is cleared
            // whole.
            std::fill(region->begin() + (bootType_ == 1 ? 1024 : 0), region->end(), kErased);
            return Acknowledge(command);
        }
        case Request::Write:
        case Request::Read: {
            auto* region = RegionOf(command);
            // The address is little-endian, so the bytes 34 12 hex mean 1234 hex. A range may end
            // exactly at the end of the region: on type 1, 128 bytes at 65408 are accepted and at
            // 65409 refused.
            const int address = At(frame, 1) | At(frame, 2) << 8;
            const int count = At(frame, 3);
            if (!region || address + count > std::ssize(*region)) return Acknowledge(command, true);
            if (request == Request::Read) {
                QByteArray reply = Bytes({0, count});
                for (int i = 0; i < count; ++i) reply += static_cast<char>((*region)[address + i]);
                return WithRelayCrc(reply);
            }
            // Flash only clears bits: what was not erased comes out wrong.
            for (int i = 0; i < count; ++i) (*region)[address + i] &= At(frame, 4 + i);
            return Acknowledge(command);
        }
        default: return std::nullopt;
    }
}

// Applies the first fault that fits the request and is not used up; with occurrence 3 and times 2
// it strikes the third and fourth request of that kind. Most faults compute the CRC again, so that
// the program has to notice the content and not just a bad checksum. At 9600 baud, a 134-byte
// write and its 4-byte reply delay the answer by 138 × 10 / 9600 s, about 144 ms.
void StandInBootloader::Reply(Request request, QByteArray reply, int requestLength) {
    for (Misbehaviour& misbehaviour : misbehaviours_) {
        if (misbehaviour.request != request || misbehaviour.times == 0 || Count(request) < misbehaviour.occurrence)
            continue;
        --misbehaviour.times;
        switch (misbehaviour.fault) {
            case Fault::Silent: return;
            case Fault::BadCrc: reply[reply.size() - 1] = static_cast<char>(At(reply, reply.size() - 1) ^ 0x01); break;
            case Fault::Refuse: {
                // The application's Modbus replies carry it in the function byte, the bootloader's in the status.
                const int status = request <= Request::SlaveId ? 1 : 0;
                reply[status] = static_cast<char>(At(reply, status) | 0x80);
                reply = WithRelayCrc(reply.left(reply.size() - 2));
                break;
            }
            case Fault::WrongData:
                // Changes the first data byte of a read reply; an acknowledgement of four bytes
                // has no data, so its status is changed.
                reply[reply.size() > 4 ? 2 : 0] = static_cast<char>(At(reply, reply.size() > 4 ? 2 : 0) ^ 0x10);
                reply = WithRelayCrc(reply.left(reply.size() - 2));
                break;
            case Fault::Overlong:
                // The count says 250, but the original data and 250 more bytes follow: after a
                // read of 128 there are 378.
                reply = WithRelayCrc(Bytes({0, 250}) + reply.mid(2, reply.size() - 4) + QByteArray(250, '\x77'));
                break;
            case Fault::Short: {
                const int half = At(reply, 1) / 2;
                reply = WithRelayCrc(Bytes({0, half}) + reply.mid(2, half));
                break;
            }
            case Fault::NoData: reply = WithRelayCrc(Bytes({0, 0})); break;
            case Fault::OtherAddress:
                reply[0] = static_cast<char>(id_ + 1);
                reply = WithRelayCrc(reply.left(reply.size() - 2));
                break;
            case Fault::Noise: reply = Bytes({0x42}); break;
            case Fault::Cut: reply = reply.left(reply.size() / 2); break;
            case Fault::Hangup: line_.Hangup(); return;
            case Fault::Stop:
                if (stop_) stop_();
                return;
        }
        break;
    }
    // Replies that a fault withholds have returned before this and are not counted, nor are their
    // requests.
    wireBytes_ += requestLength + reply.size();
    if (baud_ <= 0) {
        Send(reply);
        return;
    }
    // Ten bits a byte: the request had to arrive whole, and the reply takes as long to leave.
    const auto wire = std::chrono::microseconds(10'000'000LL * (requestLength + reply.size()) / baud_);
    auto timer = std::make_unique<Timer>([this, reply] { Send(reply); });
    timer->StartOnce(wire);
    // Finished timers are removed here and not in their own callback, where a timer would destroy
    // itself while running.
    std::erase_if(paced_, [](const auto& done) { return !done->IsRunning(); });
    paced_.push_back(std::move(timer));
}

void StandInBootloader::Send(const QByteArray& bytes) {
    line_.Send(bytes);
}
