#include "core/device_image.h"

#include <QFile>
#include <QFileInfo>

#include "core/ladder_program.h"
#include "core/message_items.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

// The image bytes of one record, with its multi-byte fields in the chosen order.
class RecordWriter {
public:
    RecordWriter(DeviceProgramImage& image, int offset, bool bigEndian)
        : image_(image), offset_(offset), bigEndian_(bigEndian) {}

    void Put8(int at, int value) { image_[offset_ + at] = static_cast<Byte>(value); }
    void Put16(int at, int value) { PutWide(at, value, 2); }
    void Put32(int at, std::int64_t value) { PutWide(at, value, 4); }

private:
    void PutWide(int at, std::int64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian_ ? width - 1 - i : i);
            image_[offset_ + at + i] = static_cast<Byte>(value >> shift);
        }
    }

    DeviceProgramImage& image_;
    int offset_;
    bool bigEndian_;
};

class RecordReader {
public:
    RecordReader(const DeviceProgramImage& image, int offset, bool bigEndian)
        : image_(image), offset_(offset), bigEndian_(bigEndian) {}

    Byte Get8(int at) const { return image_[offset_ + at]; }
    std::uint32_t Get16(int at) const { return GetWide(at, 2); }
    std::uint32_t Get32(int at) const { return GetWide(at, 4); }

private:
    std::uint32_t GetWide(int at, int width) const {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian_ ? width - 1 - i : i);
            value |= static_cast<std::uint32_t>(image_[offset_ + at + i]) << shift;
        }
        return value;
    }

    const DeviceProgramImage& image_;
    int offset_;
    bool bigEndian_;
};

constexpr int kTimerRecord = 7;
constexpr int kCounterRecord = 5;
constexpr int kTimeSwitchRecord = 7;
constexpr int kAnalogRecord = 6;
constexpr int kCompareRecord = 7;
constexpr Byte kFlagBits = BlockFlag::Used | BlockFlag::Locked;
constexpr Byte kDeviceRetentive = 4;
constexpr Byte kDeviceReference = 8;
constexpr Byte kDeviceBlank = 128;

[[noreturn]] void FailInvalid(const QString& what) {
    throw Failure(QString("The program cannot be sent to the device: %1 holds an invalid value.").arg(what));
}

int Digit(Byte value, const QString& what) {
    if (value > 9) FailInvalid(what);
    return value;
}

// The digits, most significant first, as one number.
template <typename Row>
std::int64_t DigitsValue(const Row& row, int first, int count, const QString& what) {
    std::int64_t value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + Digit(row[first + i], what);
    return value;
}

template <typename Row>
void PutDigits(Row& row, int first, int count, std::uint32_t value) {
    for (int i = count - 1; i >= 0; --i, value /= 10) row[first + i] = static_cast<Byte>(value % 10);
}

bool HasTwoPresets(int mode) {
    return mode >= 3 && mode <= 6;
}

Byte SwapNibbles(Byte value) {
    return static_cast<Byte>((value << 4) | (value >> 4));
}

// Seconds with tenths as tenths; minutes and seconds, or hours and minutes, as high and low byte.
int TimeValue(const BlockRow<TimerField::Count>& row, int first, int base, const QString& what) {
    const int a = Digit(row[first], what), b = Digit(row[first + 1], what);
    const int c = Digit(row[first + 2], what), d = Digit(row[first + 3], what);
    if (base == static_cast<int>(TimeBase::Seconds)) return a * 1000 + b * 100 + c * 10 + d;
    if (base > static_cast<int>(TimeBase::HoursMinutes)) FailInvalid(what);
    return (a * 10 + b) * 256 + (c * 10 + d);
}

void PutTimeDigits(BlockRow<TimerField::Count>& row, int first, int base, std::uint32_t value) {
    if (base == static_cast<int>(TimeBase::Seconds)) {
        PutDigits(row, first, 4, value);
        return;
    }
    const std::uint32_t high = (value >> 8) & 0xFF, low = value & 0xFF;
    row[first] = static_cast<Byte>(high / 10 % 10);
    row[first + 1] = static_cast<Byte>(high % 10);
    row[first + 2] = static_cast<Byte>(low / 10 % 10);
    row[first + 3] = static_cast<Byte>(low % 10);
}

QString BlockName(const char* letter, int index) {
    return QString("%1%2").arg(letter).arg(index + 1);
}

void PackTimeSwitches(DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kTimeSwitchCount; ++i) {
        const auto& row = gbytTimeSwitchParams[i];
        RecordWriter record(image, ImageOffset::TimeSwitches + i * kTimeSwitchRecord, bigEndian);
        record.Put8(0, row[TimeSwitchField::Flags] & kFlagBits);
        record.Put8(1, row[TimeSwitchField::FirstDay]);
        record.Put8(2, row[TimeSwitchField::LastDay]);
        record.Put16(3, row[TimeSwitchField::OnHour] * 256 + row[TimeSwitchField::OnMinute]);
        record.Put16(5, row[TimeSwitchField::OffHour] * 256 + row[TimeSwitchField::OffMinute]);
    }
}

void PackCompareCounters(DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kCompareCount; ++i) {
        const auto& row = gbytCompareParams[i];
        RecordWriter record(image, ImageOffset::Compares + i * kCompareRecord, bigEndian);
        record.Put8(0, row[CompareField::Flags] & ~0x04);
        record.Put8(1, (row[CompareField::Counters] & 0x0F) + 1);
        record.Put8(2, (row[CompareField::Counters] >> 4) + 1);
        record.Put32(3, DigitsValue(row, CompareField::Constant, 5, BlockName("P", i)));
    }
}

void PackLadderCells(DeviceProgramImage& image) {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = gintLadderCells[index];
        const int column = index % kCellsPerLine;
        int byte = cell;
        if (column == kCoilFunctionColumn) {
            byte = ToDeviceCoilFunction(cell, gintLadderCells[index + 1]);
        } else if (column == kCoilElementColumn || !(IsOperandColumn(column) || IsConnectionColumn(column))) {
            byte = ToDeviceElementIndex(cell);
        } else if (IsOperandColumn(column) && cell > kOperandBase) {
            byte = cell - kOperandBase;
        }
        if (byte < 0 || byte > 255) FailInvalid(QString("line %1").arg(index / kCellsPerLine + 1));
        image[ImageOffset::Cells + index] = static_cast<Byte>(byte);
    }
}

void PackTimers(DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kTimerCount; ++i) {
        const auto& row = gbytTimerParams[i];
        const QString name = BlockName("T", i);
        const Byte bases = row[TimerField::TimeBases];
        const int mode = row[TimerField::Mode];
        int first = TimeValue(row, TimerField::Preset1, bases & 0x0F, name);
        int second = HasTwoPresets(mode) ? TimeValue(row, TimerField::Preset2, bases >> 4, name) : 0;
        RecordWriter record(image, ImageOffset::Timers + i * kTimerRecord, bigEndian);
        record.Put8(0, row[TimerField::Flags] & kFlagBits);
        record.Put8(1, HasTwoPresets(mode) ? SwapNibbles(bases) : bases);
        record.Put8(2, mode);
        if (HasTwoPresets(mode)) std::swap(first, second);
        record.Put16(3, first);
        record.Put16(5, second);
    }
}

void PackCounters(DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kCounterCount; ++i) {
        const auto& row = gbytCounterParams[i];
        RecordWriter record(image, ImageOffset::Counters + i * kCounterRecord, bigEndian);
        const Byte flags = row[CounterField::Flags];
        record.Put8(0, (flags & kFlagBits) | ((flags & BlockFlag::Retentive) ? kDeviceRetentive : 0));
        record.Put32(1, DigitsValue(row, CounterField::Preset, 5, BlockName("C", i)));
    }
}

void PackAnalogFunctions(DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kAnalogCount; ++i) {
        const auto& row = gbytAnalogParams[i];
        RecordWriter record(image, ImageOffset::Analogs + i * kAnalogRecord, bigEndian);
        const Byte operands = row[AnalogField::Operands];
        const bool withReference = (operands >> 4) == kReferenceOperand;
        record.Put8(0, (row[AnalogField::Flags] & kFlagBits) | (withReference ? kDeviceReference : 0));
        record.Put8(1, ((operands >> 1) & 0x07) + 1);
        record.Put8(2, withReference ? 1 : ((operands >> 4) & 0x07) + 1);
        record.Put8(3, row[AnalogField::Operator]);
        record.Put16(4, row[AnalogField::ReferenceHigh] * 256 + row[AnalogField::ReferenceLow]);
    }
}

// Blanks go as 128, and item numbers count from 0 on the device.
void PackMessageTexts(DeviceProgramImage& image) {
    for (int m = 0; m < kMessageCount; ++m) {
        Byte* out = &image[ImageOffset::Messages + m * kMessageLength];
        std::ranges::copy(gbytSoftMessageText[m], out);
        for (int p = 0; p < kMessageLength; ++p) {
            if (out[p] == kItemMarker && p + 2 < kMessageLength) {
                const MessageItem item = ItemAt(gbytSoftMessageText[m], p);
                if (item.Is(ItemKind::Timer) || item.Is(ItemKind::Counter) || item.Is(ItemKind::Analog)) {
                    out[p + 2] = static_cast<Byte>(item.number - 1);
                }
                p += 3;  // kind, number and field are no characters
            }
        }
        for (int p = 0; p < kMessageLength; ++p) {
            if (out[p] == kBlank) out[p] = kDeviceBlank;
        }
    }
}

// The positions of the number bytes that count from 0 in the image, and whether the message can be decoded at all.
bool FindItemNumbers(const Byte* message, std::array<bool, kMessageLength>& isNumber) {
    isNumber.fill(false);
    for (int p = 0; p < kMessageLength; ++p) {
        if (message[p] != kItemMarker) continue;
        if (p + 1 >= kMessageLength) return false;
        const Byte kind = message[p + 1];
        const bool numbered = kind == static_cast<Byte>(ItemKind::Timer) ||
                              kind == static_cast<Byte>(ItemKind::Counter) ||
                              kind == static_cast<Byte>(ItemKind::Analog);
        if (numbered) {
            if (p + 2 >= kMessageLength || message[p + 2] == 255) return false;
            isNumber[p + 2] = true;
        }
        p += 3;
    }
    return true;
}

void UnpackTimeSwitches(const DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kTimeSwitchCount; ++i) {
        auto& row = gbytTimeSwitchParams[i];
        const RecordReader record(image, ImageOffset::TimeSwitches + i * kTimeSwitchRecord, bigEndian);
        row[TimeSwitchField::Flags] = record.Get8(0) & kFlagBits;
        row[TimeSwitchField::FirstDay] = record.Get8(1);
        row[TimeSwitchField::LastDay] = record.Get8(2);
        row[TimeSwitchField::OnHour] = static_cast<Byte>(record.Get16(3) >> 8);
        row[TimeSwitchField::OnMinute] = static_cast<Byte>(record.Get16(3));
        row[TimeSwitchField::OffHour] = static_cast<Byte>(record.Get16(5) >> 8);
        row[TimeSwitchField::OffMinute] = static_cast<Byte>(record.Get16(5));
    }
}

void UnpackCompareCounters(const DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kCompareCount; ++i) {
        auto& row = gbytCompareParams[i];
        const RecordReader record(image, ImageOffset::Compares + i * kCompareRecord, bigEndian);
        const Byte flags = record.Get8(0);
        row[CompareField::Flags] = flags;
        PutDigits(row, CompareField::Constant, 5, record.Get32(3));
        const int first = (record.Get8(1) - 1) & 0x0F;
        const int second = (record.Get8(2) - 1) & 0x0F;
        row[CompareField::Counters] =
            static_cast<Byte>((flags & BlockFlag::WithConstant) ? first : second * 16 + first);
    }
}

void UnpackLadderCells(const DeviceProgramImage& image) {
    for (int index = 0; index < kCellCount; ++index) {
        const Byte byte = image[ImageOffset::Cells + index];
        const int column = index % kCellsPerLine;
        Cell cell = byte;
        if (column == kCoilFunctionColumn) {
            cell = FromDeviceCoilFunction(byte, image[ImageOffset::Cells + index + 1]);
        } else if (column == kCoilElementColumn || !(IsOperandColumn(column) || IsConnectionColumn(column))) {
            cell = FromDeviceElementIndex(byte);
        } else if (IsOperandColumn(column) && byte != kEmptyCell && byte != kJoiningLink) {
            cell = static_cast<Cell>(byte + kOperandBase);
        }
        gintLadderCells[index] = cell;
    }
}

void UnpackTimers(const DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kTimerCount; ++i) {
        auto& row = gbytTimerParams[i];
        const RecordReader record(image, ImageOffset::Timers + i * kTimerRecord, bigEndian);
        const Byte mode = record.Get8(2);
        Byte bases = record.Get8(1);
        std::uint32_t first = record.Get16(3), second = record.Get16(5);
        if (HasTwoPresets(mode)) {
            std::swap(first, second);
            bases = SwapNibbles(bases);
        }
        row[TimerField::Flags] = record.Get8(0) & kFlagBits;
        row[TimerField::TimeBases] = bases;
        row[TimerField::Mode] = mode;
        PutTimeDigits(row, TimerField::Preset1, bases & 0x0F, first);
        // Outside the two-preset modes the second preset stays, so that a mode changed back keeps its time.
        if (HasTwoPresets(mode)) PutTimeDigits(row, TimerField::Preset2, bases >> 4, second);
    }
}

void UnpackCounters(const DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kCounterCount; ++i) {
        auto& row = gbytCounterParams[i];
        const RecordReader record(image, ImageOffset::Counters + i * kCounterRecord, bigEndian);
        const Byte flags = record.Get8(0);
        row[CounterField::Flags] = (flags & kFlagBits) | ((flags & kDeviceRetentive) ? BlockFlag::Retentive : 0);
        PutDigits(row, CounterField::Preset, 5, record.Get32(1));
    }
}

void UnpackAnalogFunctions(const DeviceProgramImage& image, bool bigEndian) {
    for (int i = 0; i < kAnalogCount; ++i) {
        auto& row = gbytAnalogParams[i];
        const RecordReader record(image, ImageOffset::Analogs + i * kAnalogRecord, bigEndian);
        const Byte flags = record.Get8(0);
        const auto operandOf = [](Byte value) { return (std::max<int>(value, 1) - 1) & 0x07; };
        const bool withReference = (flags & kDeviceReference) != 0;
        row[AnalogField::Flags] = flags & kFlagBits;
        row[AnalogField::Operands] = static_cast<Byte>(
            (withReference ? kReferenceOperand << 4 : operandOf(record.Get8(2)) << 4) | operandOf(record.Get8(1)) << 1);
        row[AnalogField::Operator] = record.Get8(3);
        const std::uint32_t reference = record.Get16(4);
        row[AnalogField::ReferenceHigh] = static_cast<Byte>(reference / 256);
        row[AnalogField::ReferenceLow] = static_cast<Byte>(reference % 256);
    }
}

void UnpackMessageTexts(const DeviceProgramImage& image) {
    for (int m = 0; m < kMessageCount; ++m) {
        const Byte* in = &image[ImageOffset::Messages + m * kMessageLength];
        std::array<bool, kMessageLength> isNumber{};
        FindItemNumbers(in, isNumber);
        for (int p = 0; p < kMessageLength; ++p) {
            Byte byte = in[p];
            if (byte == kDeviceBlank) byte = kBlank;
            if (isNumber[p]) byte = static_cast<Byte>(in[p] + 1);
            gbytSoftMessageText[m][p] = byte;
        }
    }
}

}  // namespace

Byte ToDeviceElementIndex(Cell code) {
    if (code == kEmptyCell || code == kJoiningLink) return static_cast<Byte>(code);
    const auto kind = KindOfCode(code);
    if (!kind) return 0;
    return static_cast<Byte>(InfoOf(*kind).deviceIndex + (IsClosedCode(code) ? 1 : 0));
}

Cell FromDeviceElementIndex(Byte index) {
    if (index == kEmptyCell || index == kJoiningLink) return index;
    for (const ElementKindInfo& info : kElementKinds) {
        if (index == info.deviceIndex) return info.normallyOpen;
        if (index == info.deviceIndex + 1) return info.normallyClosed;
    }
    return 0;
}

Byte ToDeviceCoilFunction(Cell function, Cell element) {
    switch (static_cast<CoilFunction>(function)) {
        case CoilFunction::Direct:
        case CoilFunction::Trigger:
        case CoilFunction::Count: return 0;
        case CoilFunction::Pulse:
        case CoilFunction::Direction: return 1;
        case CoilFunction::Set: return 2;
        case CoilFunction::Reset:
            if (element == OpenCode(ElementKind::T)) return 1;
            if (element == OpenCode(ElementKind::C)) return 2;
            return 3;
        case CoilFunction::None: return static_cast<Byte>(kEmptyCell);
    }
    return function == kJoiningLink ? static_cast<Byte>(kJoiningLink) : 0;
}

Cell FromDeviceCoilFunction(Byte value, Byte deviceElement) {
    const bool isTimer = deviceElement == InfoOf(ElementKind::T).deviceIndex;
    const bool isCounter = deviceElement == InfoOf(ElementKind::C).deviceIndex;
    switch (value) {
        case 0: return Code(isTimer ? CoilFunction::Trigger : isCounter ? CoilFunction::Count : CoilFunction::Direct);
        case 1: return Code(isCounter ? CoilFunction::Direction : isTimer ? CoilFunction::Reset : CoilFunction::Pulse);
        case 2: return Code(isCounter ? CoilFunction::Reset : CoilFunction::Set);
        case 3: return Code(CoilFunction::Reset);
        case kEmptyCell:
        case kJoiningLink: return value;
        default: return 0;
    }
}

DeviceProgramImage PackDeviceImage(bool bigEndian) {
    DeviceProgramImage image{};
    PackTimeSwitches(image, bigEndian);
    PackCompareCounters(image, bigEndian);
    PackLadderCells(image);
    PackTimers(image, bigEndian);
    PackCounters(image, bigEndian);
    PackAnalogFunctions(image, bigEndian);
    PackMessageTexts(image);
    return image;
}

DeviceProgramImage BuildDeviceImage(bool bigEndian, const QString& imageFilePath) {
    const DeviceProgramImage image = PackDeviceImage(bigEndian);
    std::string content;
    if (QFile::exists(imageFilePath)) content = ReadWholeFile(imageFilePath, 1 << 20);
    if (std::ssize(content) < ImageFileOffset::End) content.resize(ImageFileOffset::End, '\0');
    std::fill_n(content.begin(), ImageFileOffset::Program, '\0');
    Byte modules = 0;
    for (int module = 0; module < 3; ++module) {
        if (IsModuleFitted(module)) modules |= static_cast<Byte>(1 << module);
    }
    content[kSettingsModulesByte] = static_cast<char>(modules);
    std::ranges::copy(image, content.begin() + ImageFileOffset::Program);
    WriteWholeFile(imageFilePath, content, Flush::No);
    return image;
}

void DecodeDeviceImage(const DeviceProgramImage& image, bool bigEndian) {
    std::array<bool, kMessageLength> isNumber{};
    for (int m = 0; m < kMessageCount; ++m) {
        if (!FindItemNumbers(&image[ImageOffset::Messages + m * kMessageLength], isNumber)) {
            throw Failure(QString("Soft text message X%1 from the device is damaged.").arg(m + 1));
        }
    }
    UnpackTimeSwitches(image, bigEndian);
    UnpackCompareCounters(image, bigEndian);
    UnpackLadderCells(image);
    UnpackTimers(image, bigEndian);
    UnpackCounters(image, bigEndian);
    UnpackAnalogFunctions(image, bigEndian);
    UnpackMessageTexts(image);
}

void ReadDeviceImageFile(const QString& imageFilePath) {
    const std::string content = ReadWholeFile(imageFilePath, 1 << 20);
    if (std::ssize(content) < ImageFileOffset::End)
        throw Failure("The device image file is too short: " + imageFilePath);
    DeviceProgramImage image;
    std::copy_n(content.begin() + ImageFileOffset::Program, kDeviceImageSize, image.begin());
    DecodeDeviceImage(image, false);
    const auto modules = static_cast<Byte>(content[kSettingsModulesByte]);
    for (int module = 0; module < 3; ++module) gintExtModules[module] = (modules >> module) & 1;
}

void SwapSettingsPassword(DeviceSettings& settings, bool bigEndian) {
    if (bigEndian) std::swap(settings[0], settings[1]);
}

std::int32_t SwapWord(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((bits << 8) | (bits >> 8)));
}

std::int32_t SwapLong(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((bits << 24) | ((bits << 8) & 0x00FF0000) | ((bits >> 8) & 0x0000FF00) |
                                     (bits >> 24));
}

QString GetDeviceImagePath(const QString& programPath) {
    if (programPath.isEmpty()) return DataFile(QStringLiteral("LAD.LAD"));
    const QFileInfo beside(WithExtension(programPath, QStringLiteral(".LAD")));
    if (NewFileFaultIn(beside.absolutePath()) == WriteFault::FolderReadOnly) {
        return DataFile(beside.fileName());
    }
    return beside.filePath();
}
