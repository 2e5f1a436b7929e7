// The settings that Config.ini keeps: the serial link, the device's address and byte order, and the language.
#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int16_t kNoCommPort = 0;
inline constexpr std::int16_t kUsbCable = -32768;  // the sign bit; the low bits hold the port found for the cable
inline constexpr std::uint8_t kDefaultModbusId = 254;

inline constexpr std::array<std::string_view, 4> kBaudRates{"9600", "4800", "2400", "1200"};
inline constexpr std::array<std::string_view, 3> kParities{"NONE", "EVEN", "ODD"};
inline constexpr std::array<std::string_view, 2> kStopBits{"1", "2"};

inline std::int16_t gintCommPort = 1;  // n is COMn
inline std::uint8_t gbytModbusId = kDefaultModbusId;
inline bool gblnBigEndian = true;  // the device takes 16- and 32-bit fields high byte first

// Each line setting is held twice: as its place in the list above, and as the text that the port is set from. A text
// read from the file is in lower case.
inline std::uint8_t gbytBaudIndex = 0;
inline std::uint8_t gbytParityIndex = 0;
inline std::uint8_t gbytStopBitsIndex = 0;
inline std::string gstrBaudText{kBaudRates[0]};
inline std::string gstrParityText{kParities[0]};
inline std::string gstrStopBitsText{kStopBits[0]};

inline std::uint8_t gbytLanguageDlg = 0;     // 0 until the user has chosen a language
inline std::int16_t gintUsbDriverValue = 0;  // 1 once the cable's set-up has been started

// The settings of a first start.
void ResetConfig();

// A fault, a missing file too, is shown, and the values read until then stay. A file without its header line
// counts as absent, without a word.
void LoadConfig();

// A fault is shown and leaves the old file whole.
void SaveConfig();

class SettingsEvents : public QObject {
    Q_OBJECT

signals:
    // SaveConfig ran, so the serial port is to take the line settings.
    void ConfigSaved();
};

SettingsEvents& TheSettingsEvents();
