// The one ladder program that is open: its cells, the parameter tables of its function blocks, its soft text
// messages, comments and footer, its model and its identity. Every window reads and writes these directly.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/element_kinds.h"
#include "core/ladder_cells.h"

using Byte = std::uint8_t;

inline std::array<Cell, kCellCount> gintLadderCells = [] {
    std::array<Cell, kCellCount> cells{};
    cells.fill(kEmptyCell);
    return cells;
}();

inline constexpr int kTimerCount = 16;
inline constexpr int kCounterCount = 16;
inline constexpr int kCompareCount = 16;
inline constexpr int kAnalogCount = 12;
inline constexpr int kTimeSwitchCount = 16;
inline constexpr int kMessageCount = 16;
inline constexpr int kMessageLength = 36;  // three rows of 12 characters
inline constexpr int kMessageRowLength = 12;

// Field 0 of every block: its flags.
struct BlockFlag {
    static constexpr Byte Used = 1;          // recomputed from the cells by UpdateBlockUsage, never edited
    static constexpr Byte Locked = 2;        // the block's values cannot be changed on the device
    static constexpr Byte WithConstant = 8;  // compare counters: compare with the constant, not a second counter
    static constexpr Byte Retentive = 16;    // counters: the count survives a new start
};

// A block's row of one byte a field; presets and constants take one byte a decimal digit, most significant first.
template <int Fields>
using BlockRow = std::array<Byte, Fields>;

struct TimerField {
    static constexpr int Flags = 0;
    static constexpr int TimeBases = 1;  // low nibble for preset 1, high nibble for preset 2
    static constexpr int Mode = 2;       // 0-12, shown as A to M
    static constexpr int Preset1 = 3;    // four digits
    static constexpr int Preset2 = 7;    // four digits; modes 3-6 only
    static constexpr int Count = 11;
};

// The units of a timer preset.
enum class TimeBase : Byte { Seconds = 0, MinutesSeconds = 1, HoursMinutes = 2 };

struct CounterField {
    static constexpr int Flags = 0;
    static constexpr int Preset = 1;  // five digits, 0-99999
    static constexpr int Count = 6;
};

struct CompareField {
    static constexpr int Flags = 0;     // also the operator, in the high nibble
    static constexpr int Constant = 1;  // five digits
    static constexpr int Counters = 6;  // low nibble the first counter, high nibble the second, 0-based
    static constexpr int Count = 7;
};

struct AnalogField {
    static constexpr int Flags = 0;
    static constexpr int ReferenceHigh = 1;
    static constexpr int ReferenceLow = 2;  // reference 0-1023 = high x 256 + low
    static constexpr int Operands = 3;      // bits 1-3 the first input, bits 4-7 the second (8 = the reference)
    static constexpr int Operator = 4;
    static constexpr int Spare = 5;  // carries nothing, and files do not store it
    static constexpr int Count = 6;
};
inline constexpr Byte kReferenceOperand = 8;

struct TimeSwitchField {
    static constexpr int Flags = 0;
    static constexpr int FirstDay = 1;  // 1 Monday to 7 Sunday; 0 before a day was chosen
    static constexpr int LastDay = 2;
    static constexpr int OnHour = 3;
    static constexpr int OnMinute = 4;
    static constexpr int OffHour = 5;
    static constexpr int OffMinute = 6;
    static constexpr int Count = 7;
};

// The comparison operators of compare counters and analog functions, by their stored index.
inline constexpr std::array<std::string_view, 6> kComparisonOperators{">", "<", ">=", "<=", "=", "<>"};

inline std::array<BlockRow<TimerField::Count>, kTimerCount> gbytTimerParams{};
inline std::array<BlockRow<CounterField::Count>, kCounterCount> gbytCounterParams{};
inline std::array<BlockRow<CompareField::Count>, kCompareCount> gbytCompareParams{};
inline std::array<BlockRow<AnalogField::Count>, kAnalogCount> gbytAnalogParams{};
inline std::array<BlockRow<TimeSwitchField::Count>, kTimeSwitchCount> gbytTimeSwitchParams{};

// Each byte a character of the code page; embedded data items begin with the byte 96.
inline std::array<std::array<Byte, kMessageLength>, kMessageCount> gbytSoftMessageText{};
inline std::array<Byte, kMessageCount> gbytSoftMessageUsed{};  // 1 when an X element names the message

// Comments are held as the code page's bytes, as the file has them. An element comment has at most 50 characters
// and no "," or "&".
inline constexpr int kLongestComment = 50;
inline constexpr int kLongestLineComment = 600;
inline constexpr int kFooterCount = 9;

struct FooterField {
    static constexpr int Project = 0;
    static constexpr int Author = 1;
    static constexpr int Version = 2;
    static constexpr int ApprovedBy = 3;
    static constexpr int Date = 4;
    static constexpr int PageNumber = 5;
};

// One list a kind, in the order of ElementKind, each as long as the kind's count.
inline std::array<std::vector<std::string>, kElementKindCount> gstrElementComments = [] {
    std::array<std::vector<std::string>, kElementKindCount> comments;
    for (const ElementKindInfo& info : kElementKinds) comments[static_cast<int>(info.kind)].resize(info.count);
    return comments;
}();
inline std::array<std::string, kLineCount> gstrLineComments;  // may span lines, with CR LF inside
inline std::array<std::string, kFooterCount> gstrFooter;

std::string& CommentOf(ElementKind kind, int index);

// The base unit: 0 the AC-supplied unit with eight digital inputs, 1 the DC-supplied unit with six digital and two
// analog inputs. Readers take 2 as 0 and 3 as 1.
inline constexpr std::int16_t kAcModel = 0;
inline constexpr std::int16_t kDcModel = 1;
inline std::int16_t gintPlcModel = kDcModel;
inline std::array<std::int16_t, 3> gintExtModules{};  // extension modules A, B, C: 1 fitted

bool IsAcModel();
bool IsDcModel();
bool IsModuleFitted(int module);

inline const QString kUntitledTitle = QStringLiteral("Untitled.k47");
inline QString gstrProgramTitle = kUntitledTitle;
inline QString gstrProgramPath;  // empty while untitled
inline bool gblnProgramModified = false;

// Empties the program in place. Model, modules, title, path and the modified flag stay.
void ClearLadderData();

// Makes the model a new untitled program, after a program file failed to read.
void ResetLadderProgram();

// Recomputes the used bit of every block and gbytSoftMessageUsed from the cells.
void UpdateBlockUsage();

// Rewrites the operands of the older encoding.
void ConvertLegacyCells();

// The lines up to and including the last line that is not empty.
int GetUsedLineCount();

bool IsLineEmpty(int line);

// A copy of the whole program, for operations that must change all of it or nothing.
struct ProgramSnapshot {
    std::array<Cell, kCellCount> cells;
    decltype(gbytTimerParams) timers;
    decltype(gbytCounterParams) counters;
    decltype(gbytCompareParams) compares;
    decltype(gbytAnalogParams) analogs;
    decltype(gbytTimeSwitchParams) timeSwitches;
    decltype(gbytSoftMessageText) messages;
    decltype(gstrElementComments) elementComments;
    decltype(gstrLineComments) lineComments;
    decltype(gstrFooter) footer;
    std::int16_t model;
    decltype(gintExtModules) modules;
    QString title;
    QString path;
};

ProgramSnapshot TakeSnapshot();
void RestoreSnapshot(const ProgramSnapshot& snapshot);
