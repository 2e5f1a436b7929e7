/*
 * Answers one request at a time from the relay's own state. Answer sorts by function code: for
 * 100, 101 and 17 it checks address and CRC itself and has the reply body built here, while other
 * codes travel over a socket pair through libmodbus, which works on the register mapping. The body
 * builders leave out the CRC, and Answer adds it. A file transfer spans several calls: the read
 * position and the write buffer persist between them, so the order of requests matters.
 */
#include "relay/relay_device.h"

#include <fcntl.h>
#include <modbus/modbus.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int kBlock = 240;
constexpr int kCoils = 16;
constexpr int kDiscreteInputs = 40;
// Addresses start at 0, so the last one is 306, the end of a read of 13 registers from 294.
constexpr int kHoldingRegisters = 307;
constexpr int kInputRegisters = 72;
constexpr int kLastLibraryAddress = 247;

// The cast keeps 0xFE at 254 where a signed char would give -2. An index past the end reads as 0,
// so a short request acts as if it were padded with zeros.
std::uint8_t At(const QByteArray& bytes, int index) {
    return index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : 0;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) bytes.append(static_cast<char>(value));
    return bytes;
}

// Ends only when read finds nothing more and fails, so the descriptor must be non-blocking, as
// pair_[0] is.
void Drain(int fd) {
    char scratch[512];
    while (read(fd, scratch, sizeof scratch) > 0) {
    }
}

}  // namespace

std::uint16_t RelayCrc(const QByteArray& bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

// For FE 64 00 06 00 00 the CRC is 0x0C84, and the frame ends in 84 0C.
QByteArray WithRelayCrc(QByteArray frame) {
    const std::uint16_t crc = RelayCrc(frame);
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

RelayDevice::RelayDevice() : image(4066, '\0') {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair_) != 0) throw std::runtime_error("no socket pair");
    fcntl(pair_[0], F_SETFL, O_NONBLOCK);
    // The device name is only a placeholder that is not opened: the context supplies the RTU
    // framing, and its bytes go through the socket set in the next line.
    modbus_ = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    modbus_set_socket(modbus_, pair_[1]);
    modbus_set_response_timeout(modbus_, 0, 2000);
    modbus_set_byte_timeout(modbus_, 0, 2000);
    mapping_ = modbus_mapping_new(kCoils, kDiscreteInputs, kHoldingRegisters, kInputRegisters);
}

// modbus_free does not close the socket, so both ends are closed here.
RelayDevice::~RelayDevice() {
    modbus_mapping_free(mapping_);
    modbus_free(modbus_);
    close(pair_[0]);
    close(pair_[1]);
}

int RelayDevice::RequestLength(const QByteArray& start) {
    if (start.size() < 2) return 0;
    switch (At(start, 1)) {
        case 100:
        // Six header bytes, the data and two CRC bytes. Writes of coils and registers have a
        // header of seven: 05 0F 00 00 00 10 02 gives 9 + 2 = 11.
        case 101: return start.size() < 6 ? 0 : 8 + At(start, 5);
        case 2:
        case 3:
        case 4: return 8;
        case 15:
        case 16: return start.size() < 7 ? 0 : 9 + At(start, 6);
        case 17: return 4;
        default: return -1;
    }
}

std::optional<QByteArray> RelayDevice::Answer(const QByteArray& request) {
    if (request.size() < 4) return std::nullopt;
    const std::uint8_t function = At(request, 1);
    if (function != 100 && function != 101 && function != 17) {
        const QByteArray reply = AnswerStandard(request);
        if (reply.isEmpty()) return std::nullopt;
        return reply;
    }
    // Our own functions: a frame for another address or with a bad CRC gets no answer, as on a real line.
    if (At(request, 0) != modbusId) return std::nullopt;
    const QByteArray body = request.left(request.size() - 2);
    if (WithRelayCrc(body) != request) return std::nullopt;
    if (function == 17) return WithRelayCrc(AnswerSlaveId());
    return WithRelayCrc(function == 100 ? AnswerFileRead(body) : AnswerFileWrite(body));
}

// The top bit marks a refusal: function 100 (0x64) comes back as 0xE4.
QByteArray RelayDevice::Exception(std::uint8_t function, std::uint8_t code) const {
    return Bytes({modbusId, function | 0x80, code});
}

QByteArray RelayDevice::FileData(std::uint8_t file) const {
    if (file == 2) return image;
    if (file == 4) return QByteArray(reinterpret_cast<const char*>(settings.data()), 8);
    return {};
}

QByteArray RelayDevice::AnswerFileRead(const QByteArray& request) {
    const std::uint8_t type = At(request, 2);
    const std::uint8_t file = At(request, 3);
    const QByteArray head = Bytes({modbusId, 100, type, file});
    if (type == 0) {
        switch (file) {
            case 1: {
                QByteArray data = productCode.toLatin1().leftJustified(9, ' ', true);
                data.append(Bytes({1, 0, firmwareLevel, 0, 0}));
                return head + Bytes({0, static_cast<int>(data.size())}) + data;
            }
            case 2:
            case 4: {
                const auto size = FileData(file).size();
                // Rounds up: 4066 bytes make (4066 + 239) / 240 = 17 blocks, and an empty file
                // makes 0.
                return head + Bytes({static_cast<int>((size + kBlock - 1) / kBlock), 0});
            }
            case 5: return head + Bytes({0, 3, date[0], date[1], date[2]});
            case 6: return head + Bytes({0, 3, time[0], time[1], time[2]});
            case 13: return head + Bytes({errorFlag, 0});
            case 14:
                if (handshake == HandshakeAnswer::Exception) return Exception(100, 1);
                return head + Bytes({0, 1, handshake == HandshakeAnswer::Echo ? At(request, 6) : 0});
            default: return Exception(100, 2);
        }
    }
    if ((type != 4 && type != 1) || (file != 2 && file != 4)) return Exception(100, 3);
    // Type 4 or a change of file starts again at the first block; type 1 goes on with the next
    // one. A block number in the request is not looked at.
    if (type == 4 || readFile_ != file) {
        readFile_ = file;
        readBlock_ = 0;
    }
    ++readBlock_;  // also when the request is a repeat: the device cannot tell
    const QByteArray data = FileData(file);
    const int blocks = static_cast<int>((data.size() + kBlock - 1) / kBlock);
    if (readBlock_ > blocks) return Exception(100, 4);
    const QByteArray chunk = data.mid((readBlock_ - 1) * kBlock, kBlock);
    // Type 3 marks the last chunk: block 17 of 4066 bytes starts at 3840 and holds 226. One read
    // more is refused with code 4.
    const int replyType = readBlock_ == blocks ? 3 : type;
    return Bytes({modbusId, 100, replyType, file, readBlock_, static_cast<int>(chunk.size())}) + chunk;
}

QByteArray RelayDevice::AnswerFileWrite(const QByteArray& request) {
    const std::uint8_t type = At(request, 2);
    const std::uint8_t file = At(request, 3);
    const std::uint8_t block = At(request, 4);
    const QByteArray data = request.mid(6, At(request, 5));
    const QByteArray echo = request.left(6);
    if (type == 0) {
        switch (file) {
            case 5: std::copy_n(data.begin(), std::min<qsizetype>(3, data.size()), date.begin()); return echo;
            case 6: std::copy_n(data.begin(), std::min<qsizetype>(3, data.size()), time.begin()); return echo;
            case 8: simulationMode = true; return echo;
            case 9:
                if (data.isEmpty()) return Exception(101, 3);
                mode = At(data, 0);
                modeCommands.push_back(mode);
                return echo;
            default: return Exception(101, 2);
        }
    }
    if (file != 2 && file != 4) return Exception(101, 2);
    if (file == 2) writtenBlockTypes.push_back(type);
    if (type == 4) writeBuffer_.clear();
    // Block 17 goes to offset 3840, and block 0 counts as 1. The place follows from the number, so
    // a repeated block overwrites itself and does not lengthen the file.
    const int offset = (std::max<int>(block, 1) - 1) * kBlock;
    if (writeBuffer_.size() < offset + data.size()) writeBuffer_.resize(offset + data.size());
    writeBuffer_.replace(offset, data.size(), data);
    // Until a file is complete the old contents stay in force. A short first block is a whole
    // file, such as the 8 bytes of settings; a full one of 240 bytes waits for type 3.
    const bool complete = type == 3 || (type == 4 && data.size() < kBlock);
    if (complete) {
        if (file == 2) {
            image = writeBuffer_;
        } else if (writeBuffer_.size() == 8) {
            std::copy(writeBuffer_.begin(), writeBuffer_.end(), settings.begin());
        }
    }
    return echo;
}

QByteArray RelayDevice::AnswerSlaveId() const {
    QByteArray data(48, ' ');
    data[0] = static_cast<char>(modbusId);
    data[1] = static_cast<char>(0xFF);
    data.replace(32, 9, productCode.toLatin1().leftJustified(9, ' ', true));
    data[44] = model;
    return Bytes({modbusId, 17, static_cast<int>(data.size())}) + data;
}

QByteArray RelayDevice::AnswerStandard(const QByteArray& request) {
    // libmodbus serves the addresses 1-247 only. For another address (the default 254) the relay checks address and
    // CRC itself and lets libmodbus answer the same request under an address it takes.
    QByteArray query = request;
    const bool readdressed = modbusId > kLastLibraryAddress;
    if (readdressed) {
        if (At(request, 0) != modbusId || WithRelayCrc(request.left(request.size() - 2)) != request) return {};
        query[0] = static_cast<char>(kLastLibraryAddress);
        // The address is covered by the CRC, so a changed address needs a new one; the reply is
        // turned back in the same way below.
        query = WithRelayCrc(query.left(query.size() - 2));
    }
    Drain(pair_[0]);
    // One thread serves both ends: the request has to be in the socket buffer before
    // modbus_receive, which would otherwise wait for it.
    if (write(pair_[0], query.constData(), query.size()) != query.size()) return {};
    modbus_set_slave(modbus_, readdressed ? kLastLibraryAddress : modbusId);
    std::uint8_t indication[MODBUS_RTU_MAX_ADU_LENGTH];
    const int length = modbus_receive(modbus_, indication);
    // 0 means a frame for another address, a negative value a bad CRC or a broken frame; both
    // become silence.
    if (length <= 0) {
        Drain(pair_[0]);
        return {};
    }
    modbus_reply(modbus_, indication, length, mapping_);
    QByteArray reply;
    char buffer[MODBUS_RTU_MAX_ADU_LENGTH];
    for (ssize_t got; (got = read(pair_[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, got);
    if (readdressed && reply.size() > 2) {
        reply[0] = static_cast<char>(modbusId);
        reply = WithRelayCrc(reply.left(reply.size() - 2));
    }
    return reply;
}

void RelayDevice::SetDiscreteInputs(const std::array<std::uint8_t, 5>& bytes) {
    // Lowest bit first: bit 0 of bytes[1] is input 8.
    for (int i = 0; i < kDiscreteInputs; ++i) mapping_->tab_input_bits[i] = bytes[i / 8] >> (i % 8) & 1;
}

std::array<std::uint8_t, 2> RelayDevice::Coils() const {
    std::array<std::uint8_t, 2> bytes{};
    // Coils 1, 8 and 10 switched on give {0x02, 0x05}.
    for (int i = 0; i < kCoils; ++i) bytes[i / 8] |= (mapping_->tab_bits[i] ? 1 : 0) << (i % 8);
    return bytes;
}

// The address is used as it comes and must be 0 to 71; for the holding registers below the range
// is 0 to 306.
void RelayDevice::SetInputRegister(int address, std::uint16_t value) {
    mapping_->tab_input_registers[address] = value;
}

std::uint16_t RelayDevice::HoldingRegister(int address) const {
    return mapping_->tab_registers[address];
}

void RelayDevice::SetHoldingRegister(int address, std::uint16_t value) {
    mapping_->tab_registers[address] = value;
}
