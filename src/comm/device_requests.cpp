#include "comm/device_requests.h"

#include <QDateTime>
#include <QLocale>

#include "comm/comm_events.h"
#include "comm/modbus_link.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

std::uint8_t ByteAt(const QByteArray& frame, int index) {
    if (index < 0 || index >= frame.size()) throw Failure(QStringLiteral("The reply of the device is too short."));
    return static_cast<std::uint8_t>(frame[index]);
}

// A request with room for its CRC.
QByteArray Request(std::initializer_list<int> bytes, const QByteArray& data = {}) {
    QByteArray frame;
    frame.reserve(static_cast<qsizetype>(bytes.size()) + data.size() + 2);
    for (const int byte : bytes) frame.append(static_cast<char>(byte));
    frame.append(data);
    frame.append(2, '\0');
    return frame;
}

int High(int word) {
    return (word >> 8) & 0xFF;
}
int Low(int word) {
    return word & 0xFF;
}

QByteArray FileRequest(FileFunction function, DeviceFile file, TransferType type, int block = 0,
                       const QByteArray& data = {}) {
    return Request({gbytModbusId, static_cast<int>(function), static_cast<int>(type), static_cast<int>(file), block,
                    static_cast<int>(data.size())},
                   data);
}

// The block count of a file that travels in blocks, 0 on failure.
int RequestFileBlockCount(DeviceFile file) {
    QByteArray request = FileRequest(FileFunction::Read, file, TransferType::Single);
    QByteArray reply;
    if (!ModbusQuery(request, reply)) return 0;
    return reply.size() >= 7 ? ByteAt(reply, BlockFrame::Block) : 0;
}

struct FileBlock {
    QByteArray data;
    bool isLast = false;  // the device marks the file's last block
};

// The block, or nothing when the reply is no block of this file with this number.
std::optional<FileBlock> RequestFileBlock(TransferType type, DeviceFile file, int expectedBlock) {
    QByteArray request = FileRequest(FileFunction::Read, file, type);
    QByteArray reply;
    if (!ModbusQuery(request, reply) || reply.size() < BlockFrame::Overhead) return std::nullopt;
    const int count = ByteAt(reply, BlockFrame::Count);
    if (count == 0 || count > kFileBlockSize || reply.size() != BlockFrame::Overhead + count) return std::nullopt;
    // The device keeps its own place in the file, so a repeated request can skip a block.
    if (ByteAt(reply, BlockFrame::File) != static_cast<int>(file) ||
        ByteAt(reply, BlockFrame::Block) != expectedBlock) {
        return std::nullopt;
    }
    return FileBlock{.data = reply.mid(BlockFrame::Data, count),
                     .isLast = ByteAt(reply, BlockFrame::Type) == static_cast<int>(TransferType::Last)};
}

void Warn(const std::exception& fault) {
    ShowFailure(fault, Icon::Warning);
}

}  // namespace

QByteArray ReadDeviceFile(DeviceFile file) {
    const int blocks = RequestFileBlockCount(file);
    if (blocks <= 0 || blocks > kLargestBlockCount) return {};
    const int capacity = blocks * kFileBlockSize;
    InitProgress(0, capacity);
    QByteArray data;
    data.reserve(capacity);
    for (int index = 0;; ++index) {
        const auto block = RequestFileBlock(index == 0 ? TransferType::First : TransferType::Middle, file, index + 1);
        StepProgress(block ? static_cast<int>(block->data.size()) : 0);
        if (!block || data.size() + block->data.size() > capacity) return {};
        data.append(block->data);
        if (index + 1 == blocks || block->isLast) return data;
        if (gblnCommAbort) return {};
    }
}

bool SendFileBlock(DeviceFile file, const QByteArray& bytes, int count, int offset, TransferType type, int block) {
    QByteArray request = FileRequest(FileFunction::Write, file, type, block, bytes.mid(offset, count));
    QByteArray reply;
    return ModbusQuery(request, reply, kFrameGap, BlockWrite::Yes);
}

bool WriteDeviceFile(DeviceFile file, const QByteArray& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int blocks = length / kFileBlockSize + 1;
    int block = 1;
    int count = std::min(length, kFileBlockSize);
    TransferType type = TransferType::First;
    while (true) {
        if (!SendFileBlock(file, bytes, count, (block - 1) * kFileBlockSize, type, block)) return false;
        StepProgress(count);
        if (block >= 2 && gblnCommAbort) return false;
        if (++block > blocks) return true;
        count = block < blocks ? kFileBlockSize : length % kFileBlockSize;
        type = block < blocks ? TransferType::Middle : TransferType::Last;
    }
}

std::optional<QByteArray> ReadSingleFrame(DeviceFile file, const QByteArray& data, std::chrono::milliseconds gap) {
    QByteArray request = FileRequest(FileFunction::Read, file, TransferType::Single, 0, data);
    QByteArray reply;
    if (!ModbusQuery(request, reply, gap)) return std::nullopt;
    return reply;
}

bool WriteSingleFrame(DeviceFile file, const QByteArray& data) {
    QByteArray request = FileRequest(FileFunction::Write, file, TransferType::Single, 0, data);
    QByteArray reply;
    return ModbusQuery(request, reply);
}

bool WriteDeviceMode(DeviceMode mode) {
    try {
        return WriteSingleFrame(DeviceFile::Mode, QByteArray(1, static_cast<char>(mode)));
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

bool SendSimulationStart() {
    try {
        return WriteSingleFrame(DeviceFile::SimulationStart);
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::None);
        return false;
    }
}

bool ReadDeviceErrorFlag() {
    try {
        OpenCommPort();
        const auto reply = ReadSingleFrame(DeviceFile::ErrorFlag);
        CloseCommPort();
        return reply && ByteAt(*reply, BlockFrame::Block) != 0;
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

std::optional<std::array<std::uint8_t, 3>> ReadDeviceDateTime(DeviceFile file) {
    try {
        const auto reply = ReadSingleFrame(file);
        if (!reply) return std::nullopt;
        return std::array{ByteAt(*reply, 6), ByteAt(*reply, 7), ByteAt(*reply, 8)};
    } catch (const std::exception& fault) {
        Warn(fault);
        return std::nullopt;
    }
}

bool WriteDeviceDateTime(const QDateTime& moment, DeviceFile file) {
    try {
        QByteArray data(3, '\0');
        if (file == DeviceFile::Date) {
            data[0] = static_cast<char>(moment.date().day());
            data[1] = static_cast<char>(moment.date().month());
            data[2] = static_cast<char>(moment.date().year() % 100);
        } else {
            data[0] = static_cast<char>(moment.time().hour());
            data[1] = static_cast<char>(moment.time().minute());
            data[2] = static_cast<char>(moment.time().second());
        }
        return WriteSingleFrame(file, data);
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

QString FormatDeviceDate(int day, int month, int year) {
    return FormatDeviceDate(day, month, year, QLocale::system().dateFormat(QLocale::ShortFormat));
}

QString FormatDeviceDate(int day, int month, int year, const QString& shortDatePattern) {
    // Every locale writes the three fields in some order; the pattern's first letter of each tells which.
    struct Field {
        qsizetype place;
        QString text;
    };
    std::array<Field, 3> fields{
        Field{shortDatePattern.indexOf('d'), QStringLiteral("%1").arg(day, 2, 10, QChar('0'))},
        Field{shortDatePattern.indexOf('M'), QStringLiteral("%1").arg(month, 2, 10, QChar('0'))},
        Field{shortDatePattern.indexOf('y'), QString::number(2000 + year)},
    };
    for (Field& field : fields) {
        if (field.place < 0) field.place = shortDatePattern.size();  // a pattern without the field: day, month, year
    }
    std::ranges::stable_sort(fields, {}, &Field::place);
    return fields[0].text + '/' + fields[1].text + '/' + fields[2].text;
}

std::optional<QByteArray> ReadDiscreteInputs(int start, int count, int byteCount) {
    try {
        OpenCommPort();
        QByteArray request = Request({gbytModbusId, 2, High(start), Low(start), High(count), Low(count)});
        QByteArray reply;
        if (!ModbusQuery(request, reply)) return std::nullopt;
        if (reply.size() < 3 + byteCount + 2) throw Failure(QStringLiteral("The reply of the device is too short."));
        return reply.mid(3, byteCount);
    } catch (const std::exception& fault) {
        Warn(fault);
        return std::nullopt;
    }
}

bool ReadAnalogRegisters(std::array<std::int16_t, 8>& values) {
    static constexpr std::array kModuleTexts{Text::WrongAdcBase, Text::WrongAdcModuleA, Text::WrongAdcModuleB,
                                             Text::WrongAdcModuleC};
    constexpr int kFirstRegister = 64;
    try {
        QByteArray request = Request({gbytModbusId, 4, 0, kFirstRegister, 0, static_cast<int>(values.size())});
        QByteArray reply;
        if (!ModbusQuery(request, reply)) return false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int high = ByteAt(reply, 3 + 2 * static_cast<int>(i));
            const int low = ByteAt(reply, 4 + 2 * static_cast<int>(i));
            if (high >= 0x80) throw Failure(QStringLiteral("Overflow"));  // no 16-bit value of a channel
            const int value = high << 8 | low;
            if (value > 1023) {
                ShowMessage(GetText(kModuleTexts[i / 2]), Icon::Warning);
                return false;
            }
            values[i] = static_cast<std::int16_t>(value);
        }
        return true;
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

bool WriteCoils(int start, int count, const QByteArray& bytes) {
    try {
        QByteArray request = Request(
            {gbytModbusId, 15, High(start), Low(start), High(count), Low(count), static_cast<int>(bytes.size())},
            bytes);
        QByteArray reply;
        return ModbusQuery(request, reply);
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

int ReportSlaveId(QByteArray& reply) {
    QByteArray request = Request({gbytModbusId, 17});
    if (!ModbusQuery(request, reply)) return 0;
    return ByteAt(reply, 2);
}

std::optional<std::vector<std::uint16_t>> ReadHoldingRegisters(int start, int count) {
    QByteArray request = Request({gbytModbusId, 3, High(start), Low(start), High(count), Low(count)});
    QByteArray reply;
    if (!ModbusQuery(request, reply)) return std::nullopt;
    if (reply.size() < 3 + 2 * count + 2) throw Failure(QStringLiteral("The reply of the device is too short."));
    std::vector<std::uint16_t> values(count);
    for (int i = 0; i < count; ++i) {
        values[i] = static_cast<std::uint16_t>(ByteAt(reply, 3 + 2 * i) << 8 | ByteAt(reply, 4 + 2 * i));
    }
    return values;
}

bool WriteHoldingRegisters(int start, const std::vector<std::uint16_t>& values) {
    const int count = static_cast<int>(values.size());
    QByteArray data;
    for (const std::uint16_t value : values) {
        data.append(static_cast<char>(High(value)));
        data.append(static_cast<char>(Low(value)));
    }
    QByteArray request = Request({gbytModbusId, 16, High(start), Low(start), High(count), Low(count), 2 * count}, data);
    QByteArray reply;
    return ModbusQuery(request, reply);
}
