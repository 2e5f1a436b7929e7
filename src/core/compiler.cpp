#include "core/compiler.h"

#include "core/compiled_network.h"
#include "core/error_list.h"
#include "core/ladder_scan.h"
#include "core/run_state.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/texts.h"

namespace {

CompiledNetwork& Net() {
    return gCompiledNetwork;
}

// A stage that cannot build: its numbered message has been shown and the compile ends.
struct StageFailed {};

[[noreturn]] void Fail(int number, const QString& text) {
    ShowMessage(QString("Error Number: %1\n%2").arg(number).arg(text), Icon::Warning);
    throw StageFailed{};
}

[[noreturn]] void FailAtLine(int number, const QString& text, int line) {
    Fail(number, text + QString::number(line + 1));
}

template <typename Array>
void Put(Array& table, int index, Entry value) {
    if (index < 0 || index >= std::ssize(table)) throw Failure("Subscript out of range");
    table[index] = value;
}

Cell ConnectionIn(int line, int cellColumn) {
    return gintLadderCells[CellIndex(line, cellColumn)];
}

bool HasAnyWire(int line, Cell wire) {
    for (int slot = 1; slot <= 3; ++slot) {
        if (HasWire(ConnectionAt(line, slot), wire)) return true;
    }
    return false;
}

void CheckImproperConnections() {
    for (int index = 0; index < kCellCount; ++index) {
        if (IsImproperConnection(gintLadderCells[index])) {
            FailAtLine(99, GetText(Text::ImproperConnectionInLine), index / kCellsPerLine);
        }
    }
}

// A rung runs from a line without an up wire to the first line without a down wire; empty lines do not split it.
int BuildRungList() {
    CompiledNetwork& net = Net();
    net.rungCount = 0;
    bool open = false;
    for (int line = 0; line < kLineCount; ++line) {
        if (IsLineEmpty(line)) continue;
        if (!open) {
            if (HasAnyWire(line, Wire::Up)) continue;
            net.rungFirst[net.rungCount] = static_cast<Entry>(line);
            open = true;
        }
        if (!HasAnyWire(line, Wire::Down)) {
            net.rungLast[net.rungCount] = static_cast<Entry>(line);
            ++net.rungCount;
            open = false;
        }
    }
    return net.rungCount;
}

// The terms that a line gives an OR stage: its column-1 contact, or the AND terms of the stage before on that line.
std::vector<Entry> TermsOfLine(int stage, int line) {
    if (stage == 1) return {static_cast<Entry>(GetImageIndex(CellIndex(line, kContactColumns[0])))};
    const AndTerms& terms = stage == 2 ? Net().and1 : Net().and2;
    std::vector<Entry> found;
    for (int k = 0; k < terms.count; ++k) {
        if (terms.line[k] == line) found.push_back(static_cast<Entry>(k));
    }
    return found;
}

void BuildOrGroups(int stage, OrGroups& groups) {
    groups = OrGroups{};
    const int column = kConnectionColumns[stage - 1];
    int g = 0, position = 0;
    const auto append = [&](int line) {
        const std::vector<Entry> terms = TermsOfLine(stage, line);
        for (const Entry term : terms) Put(groups.term, position++, term);
        return !terms.empty();
    };
    for (int rung = 0; rung < Net().rungCount; ++rung) {
        int n = 0;
        bool continued = false;
        for (int line = Net().rungFirst[rung]; line <= Net().rungLast[rung]; ++line) {
            const Cell v = ConnectionIn(line, column);
            const auto close = [&](bool recordsLine) {
                const bool appended = append(line);
                Put(groups.inputs, g, static_cast<Entry>(n + 1));
                if (recordsLine) Put(groups.line, g, static_cast<Entry>(line));
                ++g;
                if (stage == 1 || appended) {
                    n = 0;
                    continued = false;
                }
            };
            switch (v - kEmptyCell) {
                case 0:
                    n = 0;
                    continued = false;
                    break;
                case Wire::Left | Wire::Up: close(false); break;
                case Wire::Left | Wire::Right:
                case Wire::Left | Wire::Up | Wire::Right: close(true); break;
                case Wire::Up | Wire::Right:
                    if (continued) {
                        Put(groups.line, g, static_cast<Entry>(line));
                        Put(groups.inputs, g, static_cast<Entry>(n));
                        ++g;
                        continued = false;
                    }
                    n = 0;
                    break;
                case Wire::Left | Wire::Down:
                case Wire::Left | Wire::Up | Wire::Down:
                    append(line);
                    ++n;
                    continued = true;
                    break;
                case Wire::Right | Wire::Down:
                    Put(groups.line, g, static_cast<Entry>(line));
                    n = 0;
                    continued = false;
                    break;
                case Wire::Left | Wire::Right | Wire::Down:
                case Wire::All:
                    append(line);
                    ++n;
                    continued = true;
                    Put(groups.line, g, static_cast<Entry>(line));
                    break;
                case Wire::Up | Wire::Right | Wire::Down: Put(groups.line, g, static_cast<Entry>(line)); break;
                default: break;
            }
        }
    }
    groups.count = static_cast<Entry>(g);
}

// The lowest-numbered group of the stage whose output is carried to the right at the line.
std::optional<int> GroupAt(const OrGroups& groups, int line, int column) {
    if (!HasWire(ConnectionIn(line, column), Wire::Right)) return std::nullopt;
    for (int g = 0; g < groups.count; ++g) {
        if (groups.line[g] == line) return g;
    }
    return std::nullopt;
}

std::optional<int> SearchUp(const OrGroups& groups, int line, int first, int column) {
    for (int j = line; j >= first; --j) {
        if (const auto g = GroupAt(groups, j, column)) return g;
    }
    return std::nullopt;
}

std::optional<int> SearchDown(const OrGroups& groups, int line, int last, int column) {
    for (int j = line; j <= last; ++j) {
        if (const auto g = GroupAt(groups, j, column)) return g;
    }
    return std::nullopt;
}

// Up along the wire while each line is joined to the one above, then down to the end of the rung.
std::optional<int> SearchAlongWire(const OrGroups& groups, int line, int first, int last, int column) {
    for (int j = line; j >= first; --j) {
        if (const auto g = GroupAt(groups, j, column)) return g;
        if (!HasWire(ConnectionIn(j, column), Wire::Up)) break;
    }
    return SearchDown(groups, line, last, column);
}

void BuildAndTerms(int stage, const OrGroups& feeding, AndTerms& terms) {
    terms = AndTerms{};
    const int contactColumn = kContactColumns[stage];
    const int column = kConnectionColumns[stage - 1];
    const int lateral = stage == 1 ? 1 : 10;  // the number of the left-right and no-right-link messages
    for (int rung = 0; rung < Net().rungCount; ++rung) {
        const int first = Net().rungFirst[rung], last = Net().rungLast[rung];
        for (int line = first; line <= last; ++line) {
            const int cell = CellIndex(line, contactColumn);
            if (gintLadderCells[cell] == kEmptyCell) continue;
            std::optional<int> group;
            switch (ConnectionIn(line, column) - kEmptyCell) {
                case Wire::Left | Wire::Right:
                    for (int g = 0; g < feeding.count && !group; ++g) {
                        if (feeding.line[g] == line) group = g;
                    }
                    if (!group) FailAtLine(lateral, GetText(Text::LeftRightMissingAtLine), line);
                    break;
                case Wire::Up | Wire::Right:
                case Wire::Left | Wire::Up | Wire::Right:
                    group = SearchUp(feeding, line, first, column);
                    if (!group)
                        FailAtLine(1, GetText(Text::UpRightLink) + GetText(Text::ConnectionMissingAtLine), line);
                    break;
                case Wire::Right | Wire::Down:
                case Wire::Left | Wire::Right | Wire::Down:
                    group = SearchDown(feeding, line, last, column);
                    if (!group) {
                        FailAtLine(1, GetText(Text::DownRightLink) + GetText(Text::ConnectionMissingAtLine), line);
                    }
                    break;
                case Wire::Up | Wire::Right | Wire::Down:
                case Wire::All:
                    group = SearchAlongWire(feeding, line, first, last, column);
                    if (!group) {
                        FailAtLine(1, GetText(Text::UpDownRightLink) + GetText(Text::ConnectionMissingAtLine), line);
                    }
                    break;
                case Wire::Left | Wire::Up:
                case Wire::Left | Wire::Down:
                case Wire::Up | Wire::Down:
                case Wire::Left | Wire::Up | Wire::Down:
                    FailAtLine(lateral,
                               GetText(Text::NoRightLink) +
                                   GetText(stage == 1 ? Text::ConnectionAtLine : Text::ConnectionThereAtLine),
                               line);
                default: continue;
            }
            Put(terms.term, 2 * terms.count, static_cast<Entry>(*group));
            Put(terms.term, 2 * terms.count + 1, static_cast<Entry>(GetImageIndex(cell)));
            Put(terms.line, terms.count, static_cast<Entry>(line));
            ++terms.count;
        }
    }
}

// Up along the coil column's wire, then down to the end of the program.
std::optional<int> CoilGroupOf(int line) {
    const int column = kConnectionColumns[2];
    for (int j = line; j >= 0; --j) {
        if (const auto g = GroupAt(Net().or3, j, column)) return g;
        if (!HasWire(ConnectionIn(j, column), Wire::Up)) break;
    }
    return SearchDown(Net().or3, line, kLineCount - 1, column);
}

void BuildCoilMaps() {
    ResetCoilMaps();
    for (int line = 0; line < kLineCount; ++line) {
        if (!HasWire(ConnectionAt(line, 3), Wire::Right)) continue;
        const auto group = CoilGroupOf(line);
        const auto kind = KindOfCode(CoilElementAt(line));
        if (!group || !kind || CoilElementAt(line) != OpenCode(*kind)) continue;
        const auto map = CoilMapOf(*kind, static_cast<CoilFunction>(CoilFunctionAt(line)));
        if (!map) continue;
        const int index = OperandIndex(CoilOperandAt(line));
        if (index < 0 || index >= std::ssize(*map)) {
            throw Failure(QString("The coil of line %1 has a number outside its range.").arg(line + 1));
        }
        (*map)[index] = static_cast<Entry>(*group);
    }
}

}  // namespace

int GetImageIndex(int cellIndex) {
    if (cellIndex < 0 || cellIndex + 1 >= kCellCount) return 0;
    const Cell element = gintLadderCells[cellIndex];
    if (element == kJoiningLink) return kLinkStateIndex;
    const auto kind = KindOfCode(element);
    if (!kind) return 0;
    const auto index = OperandOf(gintLadderCells[cellIndex + 1], *kind);
    if (!index) return 0;
    const ElementKindInfo& info = InfoOf(*kind);
    return (IsClosedCode(element) ? info.closedStateBase : info.stateBase) + *index;
}

bool BuildCompiledNetwork() {
    CompiledNetwork& net = Net();
    try {
        CheckImproperConnections();
        if (BuildRungList() == 0) Fail(50, GetText(Text::NoProgramToRun));
        BuildOrGroups(1, net.or1);
        if (net.or1.count == 0) Fail(51, GetText(Text::TooFewContactsInColumn1));
        BuildAndTerms(1, net.or1, net.and1);
        if (net.and1.count == 0) Fail(52, GetText(Text::ErrorInAndOperations));
        BuildOrGroups(2, net.or2);
        if (net.or2.count == 0) Fail(51, GetText(Text::TooFewContactsInColumn2));
        BuildAndTerms(2, net.or2, net.and2);
        if (net.and2.count == 0) Fail(54, GetText(Text::ErrorInAndOperations));
        BuildOrGroups(3, net.or3);
        if (net.or3.count == 0) Fail(55, GetText(Text::TooFewContactsInColumn2));
        BuildCoilMaps();
    } catch (const StageFailed&) {
        return false;
    } catch (const std::exception& fault) {
        ShowMessage(DescriptionOf(fault), Icon::Critical);
        return false;
    }
    return true;
}

bool CompileProgram() {
    const bool built = BuildCompiledNetwork();
    DumpCompiledNetworks();
    return built;
}

bool FindNumBlocksUsed() {
    if (BuildRungList() > 0) return true;
    DumpCompiledNetworks();
    return false;
}

bool HasProgramErrors() {
    bool errors = !CompileProgram();
    for (const ErrorRow& row : gErrorRows) errors = errors || row.isError;
    if (errors) ShowMessage(GetText(Text::ErrorsWhileCompiling) + GetText(Text::VerifyProgram), Icon::Information);
    return errors;
}
