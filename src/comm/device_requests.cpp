/*
 * Builds single requests to the device, sends each as one exchange and turns the reply bytes into
 * values. The device's own files go through WriteSingleFrame and ReadSingleFrame, the standard
 * Modbus functions through RequestFrame and ModbusQuery with gbytModbusId as the address.
 * Functions with a try block show an exception and return a failure value; ReportSlaveId,
 * ReadHoldingRegisters and WriteHoldingRegisters let it through to the caller.
 */
#include "comm/device_requests.h"

#include <QDateTime>
#include <QLocale>

#include "comm/comm_events.h"
#include "comm/file_transfer.h"
#include "comm/modbus_link.h"
#include "comm/request_frame.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

void Warn(const std::exception& fault) {
    ShowFailure(fault, Icon::Warning);
}

}  // namespace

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
        if (!OpenCommPort()) return false;  // reported, and gblnCommFailed tells the run to end
        const auto reply = ReadSingleFrame(DeviceFile::ErrorFlag);
        CloseCommPort();
        // The flag comes in the block-number byte of the reply, not in its data. False covers a
        // failed read as well as a flag of 0.
        return reply && ReplyByte(*reply, BlockFrame::Block) != 0;
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

std::optional<std::array<std::uint8_t, 3>> ReadDeviceDateTime(DeviceFile file) {
    try {
        const auto reply = ReadSingleFrame(file);
        if (!reply) return std::nullopt;
        return std::array{ReplyByte(*reply, 6), ReplyByte(*reply, 7), ReplyByte(*reply, 8)};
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
            // Two digits are kept, so 2024 goes out as 24; FormatDeviceDate adds the 2000 back.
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

// Joins the fields with slashes whatever separator the pattern has. With yyyy-MM-dd, y is at 0, M
// at 5 and d at 8, so day 5, month 3, year 24 gives 2024/03/05. The search is case-sensitive,
// which keeps the month's M apart from a small m.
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
    // The sort must be stable: fields missing from the pattern share one place and have to keep
    // their order in the array.
    std::ranges::stable_sort(fields, {}, &Field::place);
    return fields[0].text + '/' + fields[1].text + '/' + fields[2].text;
}

std::optional<QByteArray> ReadDiscreteInputs(int start, int count, int byteCount) {
    try {
        // The port stays open after a successful read, ready for the caller's next request.
        if (!OpenCommPort()) return std::nullopt;
        QByteArray request = RequestFrame({gbytModbusId, 2, HighOf(start), LowOf(start), HighOf(count), LowOf(count)});
        QByteArray reply;
        if (!ModbusQuery(request, reply)) return std::nullopt;
        // Address, function and byte count come before the data and the CRC after it, so five
        // input bytes need a reply of at least 10.
        if (reply.size() < 3 + byteCount + 2) throw Failure(QStringLiteral("The reply of the device is too short."));
        return reply.mid(3, byteCount);
    } catch (const std::exception& fault) {
        Warn(fault);
        return std::nullopt;
    }
}

// Each module has two channels, so a bad value at index 5 names module B (5 / 2 = 2). On false,
// values may already hold the channels before the bad one.
bool ReadAnalogRegisters(std::array<std::int16_t, 8>& values) {
    static constexpr std::array kModuleTexts{Text::WrongAdcBase, Text::WrongAdcModuleA, Text::WrongAdcModuleB,
                                             Text::WrongAdcModuleC};
    constexpr int kFirstRegister = 64;
    try {
        QByteArray request = RequestFrame({gbytModbusId, 4, 0, kFirstRegister, 0, static_cast<int>(values.size())});
        QByteArray reply;
        if (!ModbusQuery(request, reply)) return false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int high = ReplyByte(reply, 3 + 2 * static_cast<int>(i));
            const int low = ReplyByte(reply, 4 + 2 * static_cast<int>(i));
            if (high >= 0x80) throw Failure(QStringLiteral("Overflow"));  // no 16-bit value of a channel
            const int value = high << 8 | low;
            // The largest reading has ten bits: 0x03 0xFF is 1023 and passes, 0x04 0x00 is 1024
            // and is refused.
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

// The caller packs the coils eight to a byte, the first in bit 0, so 16 coils take 2 bytes. Count
// and size are not compared here.
bool WriteCoils(int start, int count, const QByteArray& bytes) {
    try {
        QByteArray request = RequestFrame({gbytModbusId, 15, HighOf(start), LowOf(start), HighOf(count), LowOf(count),
                                           static_cast<int>(bytes.size())},
                                          bytes);
        QByteArray reply;
        return ModbusQuery(request, reply);
    } catch (const std::exception& fault) {
        Warn(fault);
        return false;
    }
}

// The count is what the device claims; the caller must compare it with the size of the reply
// before indexing by it.
int ReportSlaveId(QByteArray& reply) {
    QByteArray request = RequestFrame({gbytModbusId, 17});
    if (!ModbusQuery(request, reply)) return 0;
    return ReplyByte(reply, 2);
}

// Fails in two ways: nullopt when the exchange fails, a Failure when the reply is shorter than
// asked. Callers need a handler as well as a test.
std::optional<std::vector<std::uint16_t>> ReadHoldingRegisters(int start, int count) {
    QByteArray request = RequestFrame({gbytModbusId, 3, HighOf(start), LowOf(start), HighOf(count), LowOf(count)});
    QByteArray reply;
    if (!ModbusQuery(request, reply)) return std::nullopt;
    if (reply.size() < 3 + 2 * count + 2) throw Failure(QStringLiteral("The reply of the device is too short."));
    std::vector<std::uint16_t> values(count);
    for (int i = 0; i < count; ++i) {
        // The high byte comes first: 0x07 0xE8 becomes 2024.
        values[i] = static_cast<std::uint16_t>(ReplyByte(reply, 3 + 2 * i) << 8 | ReplyByte(reply, 4 + 2 * i));
    }
    return values;
}

// The byte count has a single byte in the frame, so no more than 127 registers can be described;
// the thirteen daylight-saving registers give 26.
bool WriteHoldingRegisters(int start, const std::vector<std::uint16_t>& values) {
    const int count = static_cast<int>(values.size());
    QByteArray data;
    for (const std::uint16_t value : values) {
        data.append(static_cast<char>(HighOf(value)));
        data.append(static_cast<char>(LowOf(value)));
    }
    QByteArray request =
        RequestFrame({gbytModbusId, 16, HighOf(start), LowOf(start), HighOf(count), LowOf(count), 2 * count}, data);
    QByteArray reply;
    return ModbusQuery(request, reply);
}
