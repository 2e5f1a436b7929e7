#include "core/ladder_file.h"

#include <QFileInfo>

#include <optional>

#include "core/ladder_program.h"
#include "core/program_events.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/text_items.h"
#include "shell/texts.h"
#include "shell/version.h"

namespace {

// Files with more text items than this hold compare counters, P comments and the long M comment block.
constexpr int kSmallFileItems = 693;

constexpr std::string_view kVersionTag = "VERSION";
constexpr std::string_view kVersionPrefix = "VERSION-";

// What the code page writes for a letter it lacks.
constexpr char kLostLetter = '?';

// A line comment keeps its line breaks in the file as this one character.
constexpr char kLineBreakMark = '\xFF';

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

template <typename Row>
void AppendRow(std::string& content, const Row& row, int fields) {
    for (int field = 0; field < fields; ++field) AppendNumberItem(content, row[field]);
    content += kLineEnd;
}

template <typename Table>
void AppendTable(std::string& content, const Table& table, int fields) {
    for (const auto& row : table) AppendRow(content, row, fields);
}

void AppendText(std::string& content, const QString& text) {
    AppendTextItem(content, ToCodePage(text));
}

int CountTextItems(std::string_view content) {
    ItemReader reader(content);
    int count = 0;
    for (; !reader.AtEnd(); ++count) reader.ReadText();
    return count;
}

// The layout that a file was written in, and the parts of it that depend on its size.
struct Layout {
    bool current = false;
    bool hasCompares = false;
    int mComments = 16;
};

Layout LayoutOf(std::string_view content) {
    Layout layout;
    layout.current = ItemReader(content).ReadText().find(kVersionTag) != std::string::npos;
    const int items = CountTextItems(content);
    layout.hasCompares = items > kSmallFileItems;
    if (layout.hasCompares) layout.mComments = layout.current ? 64 : 32;
    return layout;
}

template <typename Table>
void ReadTable(ItemReader& reader, Table& table, int fields) {
    for (auto& row : table) {
        for (int field = 0; field < fields; ++field) row[field] = reader.ReadNumber<Byte>();
    }
}

// Older counters have four preset digits; the preset keeps its value and gains a leading zero.
void ReadCounters(ItemReader& reader, bool current) {
    for (auto& row : gbytCounterParams) {
        const int fields = current ? CounterField::Count : CounterField::Count - 1;
        for (int field = 0; field < fields; ++field) row[field] = reader.ReadNumber<Byte>();
        if (!current) {
            std::copy_backward(row.begin() + 1, row.begin() + 5, row.end());
            row[CounterField::Preset] = 0;
        }
    }
}

// Older compare counters hold flags, four digits, the counters and the operator; the operator moves into the high
// nibble of the flags.
void ReadCompares(ItemReader& reader, bool current) {
    for (auto& row : gbytCompareParams) {
        for (auto& field : row) field = reader.ReadNumber<Byte>();
        if (!current) {
            row[CompareField::Flags] = static_cast<Byte>(row[CompareField::Flags] | (row[6] << 4));
            std::copy_backward(row.begin() + 1, row.begin() + 6, row.end());
            row[CompareField::Constant] = 0;
        }
    }
}

void ReadComments(ItemReader& reader, ElementKind kind, int count) {
    for (int index = 0; index < count; ++index) CommentOf(kind, index) = reader.ReadText();
}

void ReadAllComments(ItemReader& reader, const Layout& layout) {
    for (const ElementKindInfo& info : kElementKinds) {
        if (info.kind == ElementKind::P && !layout.hasCompares) continue;
        ReadComments(reader, info.kind, info.kind == ElementKind::M ? layout.mComments : info.count);
    }
}

// The name and path of the program that "def.txt" holds come back only while they lead to its file. They are held in
// the code page of the language chosen when the copy was written, which may have changed since: the path is read in
// each page, and comes back when exactly one reading names a file. "?" stands for a letter that the page lacked, so
// such a path may lead to another file. Otherwise the program comes back untitled, and its Save asks where.
void RestoreIdentity(const std::string& title, const std::string& path) {
    gstrProgramTitle = kUntitledTitle;
    gstrProgramPath.clear();
    if (path.find(kLostLetter) != std::string::npos) return;
    std::optional<CodePage> found;
    for (const CodePage page : kCodePages) {
        if (!QFileInfo(FromCodePage(path, page)).isFile()) continue;
        if (found && FromCodePage(path, *found) != FromCodePage(path, page)) return;
        found = page;
    }
    if (!found) return;
    gstrProgramTitle = FromCodePage(title, *found);
    gstrProgramPath = FromCodePage(path, *found);
}

}  // namespace

std::string FormatLadderFile() {
    std::string content;
    content.reserve(64 << 10);
    AppendTextItem(content, std::string(kVersionPrefix) + std::string(gstrAppVersion));
    AppendNumberItem(content, gintPlcModel);
    for (const auto module : gintExtModules) AppendNumberItem(content, module);
    content += kLineEnd;
    AppendText(content, gstrProgramTitle);
    AppendText(content, gstrProgramPath);

    for (int line = 0; line < kLineCount; ++line) {
        AppendRow(content, std::span(gintLadderCells).subspan(CellIndex(line, 0), kCellsPerLine), kCellsPerLine);
    }
    AppendTable(content, gbytTimeSwitchParams, TimeSwitchField::Count);
    AppendTable(content, gbytTimerParams, TimerField::Count);
    AppendTable(content, gbytCounterParams, CounterField::Count);
    AppendTable(content, gbytAnalogParams, AnalogField::Spare);
    AppendTable(content, gbytCompareParams, CompareField::Count);
    AppendTable(content, gbytSoftMessageText, kMessageLength);

    for (const auto& comments : gstrElementComments) {
        for (const std::string& comment : comments) AppendTextItem(content, comment);
    }
    for (const std::string& comment : gstrLineComments) {
        AppendTextItem(content, ReplaceAll(comment, kLineEnd, std::string_view(&kLineBreakMark, 1)));
    }
    for (const std::string& footer : gstrFooter) AppendTextItem(content, footer);
    return content;
}

bool WriteLadderFile(const QString& path) {
    try {
        WriteWholeFile(path, FormatLadderFile());
        return true;
    } catch (const std::exception& fault) {
        ShowMessage(DescriptionOf(fault));
        return false;
    }
}

void ParseLadderFile(const std::string& content, bool restoresIdentity) {
    const Layout layout = LayoutOf(content);
    ItemReader reader(content);
    if (layout.current) reader.ReadText();

    gintPlcModel = reader.ReadNumber<std::int16_t>();
    for (auto& module : gintExtModules) module = reader.ReadNumber<std::int16_t>();
    const std::string title = reader.ReadText();
    const std::string path = reader.ReadText();
    if (restoresIdentity) RestoreIdentity(title, path);

    for (Cell& cell : gintLadderCells) cell = reader.ReadNumber<Cell>();
    ReadTable(reader, gbytTimeSwitchParams, TimeSwitchField::Count);
    ReadTable(reader, gbytTimerParams, TimerField::Count);
    ReadCounters(reader, layout.current);
    ReadTable(reader, gbytAnalogParams, AnalogField::Spare);
    if (layout.hasCompares) ReadCompares(reader, layout.current);
    ReadTable(reader, gbytSoftMessageText, kMessageLength);

    ReadAllComments(reader, layout);
    for (std::string& comment : gstrLineComments) {
        comment = ReplaceAll(reader.ReadText(), std::string_view(&kLineBreakMark, 1), kLineEnd);
    }
    for (std::string& footer : gstrFooter) footer = reader.ReadText();
}

bool ReadLadderFile(const QString& path) {
    const ProgramSnapshot before = TakeSnapshot();
    try {
        const bool isExitCopy = QFileInfo(path) == QFileInfo(DataFile("def.txt"));
        ParseLadderFile(ReadWholeFile(path, kLargestLadderFile), isExitCopy);
        emit TheProgramEvents().ModelShown();
        return true;
    } catch (const std::exception&) {
        RestoreSnapshot(before);
        ShowMessage(GetText(Text::UnableToOpenFile) + path, Icon::Critical);
        return false;
    }
}

bool IsLadderFileSupported(const QString& path) {
    try {
        const std::string content = ReadWholeFile(path, kLargestLadderFile);
        const size_t end = content.find_first_of("\r\n");
        if (content.empty() || end == 0) return false;
        std::string line = content.substr(0, end);
        if (line.find(kVersionTag) == std::string::npos) return true;
        line = ReplaceAll(line, kVersionPrefix, "");
        return line.size() >= 3 && line[2] == '1';
    } catch (const std::exception&) {
        return false;
    }
}
