/*
 * Moves the settings between their global variables and the text of Config.ini. Loading first
 * resets the globals and then scans the content afresh for each key, so a key that is absent
 * leaves its default in force. Saving fills one fixed layout, whose order matters on the way back,
 * because a lookup takes the first item that holds the key. Baud rate, parity and stop bits go
 * through one table that reset, load and save share.
 */
#include "shell/settings.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <span>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/text_items.h"
#include "shell/texts.h"

namespace {

constexpr auto kFileName = "Config.ini";
constexpr qint64 kLargestFile = 1 << 20;

// Other programs may read this file too, so its comments and the repeated last block stay as they are.
constexpr auto kLayout = R"(// Comments are written like this

// This is a header do not delete this line
[APPLICATION SETTINGS]

// Language Dialog box option
// 0 - If language dialog box is not shown at first run
// 1 - If language dialog box is shown at first run
LanguageDlg:= %1

// Language Option
// 0 - English
// 900 - Portuguese
// 1800 - Polish
Language:= %2

// Endian Option
// 0 - Little endian
// 1 - Big endian
Endian:= %3

// Modbus ID option
// Modbus ID from 1 to 254
ModbusID:= %4

// Communication Port number
// 128 - USB to serial interface cable is used.
// 1 - 20 Serial communication Port
Port:= %5

)"
                         "// First Time USB Driver Installation Setting \n"
                         "// 0 - Driver are not Install First Time \n"
                         "// 1 - Drivers are Install On First Run \n"
                         R"(Value:= %6

// Baud Rate
BaudRate:= %7
StrBaudRate:= %8

// Parity
Parity:= %9
StrParity:= %10

// StopBit
StopBit:= %11
StrStopBit:= %12

// StopBit
StopBit:= %11
StrStopBit:= %12

)";

// The value of the first item that holds the key anywhere, in lower case.
std::optional<std::string> FindIniValue(std::string_view content, const QByteArray& key) {
    const QByteArray wanted = key.toLower();
    for (ItemReader reader(content); !reader.AtEnd();) {
        const QByteArray item = QByteArray::fromStdString(reader.ReadText()).trimmed().toLower();
        // Trimming has taken the blank after the ":=" of an empty value.
        if (item.startsWith("//") || !(item + ' ').contains(wanted)) continue;
        // The value starts three characters after the start of ":=", which counts on one blank
        // there: "port:= 5" gives "5". An empty value gives an empty text, not nullopt.
        return item.mid(item.indexOf(":=") + 3).toStdString();
    }
    return std::nullopt;
}

// The type of the default sets the accepted range: with a byte, 300 throws a Failure. A key that
// is present without a number gives 0, not the default.
template <typename Integer>
Integer ReadNumber(std::string_view content, const QByteArray& key, Integer defaultValue) {
    const auto value = FindIniValue(content, key);
    return value ? ItemReader::ToInteger<Integer>(*value) : defaultValue;
}

// The stored texts that a serial port can be set with; the values come in lower case.
bool IsBaudText(std::string_view text) {
    return !text.empty() && text.size() <= 7 && text.front() != '0' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsParityText(std::string_view text) {
    return text == "n" || text == "none" || text == "e" || text == "even" || text == "o" || text == "odd";
}

bool IsStopBitsText(std::string_view text) {
    return text == "1" || text == "2";
}

// The index and text are references to the globals, so even a const row writes through to them.
// With "Str" in front, the key also finds the stored text.
struct LineSetting {
    const char* key;
    std::span<const std::string_view> choices;
    bool (*isUsable)(std::string_view text);
    std::uint8_t& index;
    std::string& text;
};

// The order has to match the markers %7 to %12 of the layout, which SaveConfig fills pair by pair.
const std::array kLineSettings{
    LineSetting{"BaudRate:= ", kBaudRates, IsBaudText, gbytBaudIndex, gstrBaudText},
    LineSetting{"Parity:= ", kParities, IsParityText, gbytParityIndex, gstrParityText},
    LineSetting{"StopBit:= ", kStopBits, IsStopBitsText, gbytStopBitsIndex, gstrStopBitsText},
};

// Sets index and text together or leaves both as they were. With "BaudRate:= 1" and "StrBaudRate:=
// fast" the index becomes 1 and the text falls back to "4800" from the list; a usable text is kept
// even where it differs from the list, such as 19200.
void ReadLineSetting(std::string_view content, const LineSetting& setting) {
    int index = -1;
    try {
        // The key also occurs inside its "Str" twin, so the plain line has to stand first in the
        // file.
        index = ReadNumber(content, setting.key, 0);
    } catch (const Failure&) {
        // A number this large is outside the list like any other.
    }
    if (index < 0 || index >= std::ssize(setting.choices)) return;

    const std::string text = FindIniValue(content, QByteArray("Str") + setting.key).value_or("");
    setting.index = static_cast<std::uint8_t>(index);
    setting.text = setting.isUsable(text) ? text : std::string(setting.choices[index]);
}

// A number that does not fit leaves this function as a Failure, and the settings after it keep
// their reset values. The line settings catch their own.
void ReadConfig(std::string_view content) {
    if (!FindIniValue(content, "[APPLICATION SETTINGS]")) return;

    gintCommPort = ReadNumber(content, "Port:=", gintCommPort);
    gblnBigEndian = ReadNumber(content, "Endian:=", 1) != 0;
    gbytModbusId = std::max<std::uint8_t>(ReadNumber(content, "ModbusID:=", gbytModbusId), 1);
    SetLanguage(Language{ReadNumber<std::int16_t>(content, "Language:=", 0)});
    gbytLanguageDlg = ReadNumber(content, "LanguageDlg:=", gbytLanguageDlg);
    gintUsbDriverValue = ReadNumber(content, "Value:= ", gintUsbDriverValue);
    for (const LineSetting& setting : kLineSettings) ReadLineSetting(content, setting);
}

}  // namespace

void ResetConfig() {
    gintCommPort = 1;
    gbytModbusId = kDefaultModbusId;
    gblnBigEndian = true;
    gbytLanguageDlg = 0;
    gintUsbDriverValue = 0;
    SetLanguage(Language::English);
    for (const LineSetting& setting : kLineSettings) {
        setting.index = 0;
        setting.text = setting.choices.front();
    }
}

void LoadConfig() {
    ResetConfig();
    // A missing file is a first start, which is no fault to report.
    const QString path = DataFile(kFileName);
    if (!QFile::exists(path)) return;
    try {
        ReadConfig(ReadWholeFile(path, kLargestFile));
    } catch (const Failure& fault) {
        ShowFailure(fault);
    }
}

void SaveConfig() {
    // Each arg fills the lowest-numbered marker left, wherever it occurs, so the calls must follow
    // the numbering, and one pair fills both StopBit blocks.
    QString content = QString(kLayout)
                          .arg(gbytLanguageDlg)
                          .arg(static_cast<int>(gintLangOffset))
                          .arg(gblnBigEndian ? 1 : 0)
                          .arg(gbytModbusId)
                          .arg(gintCommPort)
                          .arg(gintUsbDriverValue);
    for (const LineSetting& setting : kLineSettings) {
        content = content.arg(setting.index).arg(QString::fromStdString(setting.text));
    }
    try {
        WriteWholeFile(DataFile(kFileName), content.replace("\n", "\r\n").toStdString());
    } catch (const Failure& fault) {
        ShowFailure(fault);
    }
    // This stands outside the try, so listeners are told even when the file could not be written.
    emit TheSettingsEvents().ConfigSaved();
}

SettingsEvents& TheSettingsEvents() {
    static SettingsEvents events;
    return events;
}
