/*
 * The category, the module and the relay page together decide which element a toolbox row stands
 * for: ToolKind takes the kind from the category table and ToolElementIndex turns the row into a
 * number. Labels, used marks and comments are all derived from these two. Changing one of the
 * three choices drops the chosen tool, because the same row then means another element. A chosen
 * row leaves its code and operand in gintToolElement, with gintSelTool telling that a tool is
 * waiting to be placed.
 */
#include "editor/toolbox_model.h"

#include <array>

#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/comments_draft.h"
#include "editor/editor_view.h"
#include "platform/code_page.h"

namespace {

using K = ElementKind;

// clang-format off
constexpr std::array kToolCategories{
    ToolCategoryInfo{ToolCategory::Inputs, "Inputs", Text::Inputs, {K::I, K::J, K::K, K::L}, true, HelpTopic::Inputs, nullptr},
    ToolCategoryInfo{ToolCategory::Outputs, "Vodiz Outputs", Text::Outputs, {K::Q, K::U, K::V, K::W}, true, HelpTopic::Outputs, nullptr},
    ToolCategoryInfo{ToolCategory::AuxiliaryRelays, "Auxilury Vodiz", Text::AuxiliaryRelays, {K::M, K::M, K::M, K::M}, false, HelpTopic::AuxiliaryRelays, nullptr},
    ToolCategoryInfo{ToolCategory::Counters, "Counters", Text::CountersTitle, {K::C, K::C, K::C, K::C}, false, HelpTopic::Counters, nullptr},
    ToolCategoryInfo{ToolCategory::Timers, "Timers", Text::Timers, {K::T, K::T, K::T, K::T}, false, HelpTopic::Timers, nullptr},
    ToolCategoryInfo{ToolCategory::TimeSwitches, "Real Time Clock", Text::TimeSwitchesRtc, {K::TimeSwitch, K::TimeSwitch, K::TimeSwitch, K::TimeSwitch}, false, HelpTopic::TimeSwitches, nullptr},
    ToolCategoryInfo{ToolCategory::CompareCounters, "Compare Counters", Text::CompareCounters, {K::P, K::P, K::P, K::P}, false, HelpTopic::CompareCounters, nullptr},
    ToolCategoryInfo{ToolCategory::AnalogFunctions, "Analog Functions", Text::AnalogFunctions, {K::A, K::A, K::A, K::A}, false, HelpTopic::AnalogFunctions,
                     "It is not Recommended to use an analog input and its associated digital input in the same program."},
    ToolCategoryInfo{ToolCategory::Messages, "Text Display", Text::SoftTextMessage, {K::X, K::X, K::X, K::X}, false, HelpTopic::SoftTextMessages, nullptr},
    ToolCategoryInfo{ToolCategory::ZKeys, "Z Keys", Text::ZKeys, {K::Z, K::Z, K::Z, K::Z}, false, HelpTopic::ZKeys,
                     "Two or more Z-keys cannot be used in series directly or indirectly."},
};
// clang-format on

constexpr int kOlderOperandBase = 48;

bool RowExists(int row) {
    return row >= 0 && row < ToolRowCount();
}

}  // namespace

std::span<const ToolCategoryInfo> ToolCategories() {
    return kToolCategories;
}

// Searches by value because the table is in toolbar order, not enum order: Outputs has the value 3
// but stands second. A category without an entry, such as 6, gets the Inputs entry, so the
// reference is valid for any value.
const ToolCategoryInfo& InfoOf(ToolCategory category) {
    for (const ToolCategoryInfo& info : kToolCategories) {
        if (info.category == category) return info;
    }
    return kToolCategories.front();
}

ElementKind ToolKind() {
    return InfoOf(gintIOCategory).kinds[std::clamp(gintIOModule, 0, 3)];
}

// Limits the list to kToolRows even when the kind has more elements; for relays the page reaches
// the others.
int ToolRowCount() {
    return std::min(InfoOf(ToolKind()).count, kToolRows);
}

// Only relays are paged: row 2 on page 3 is 2 + 16 x 3 = 50, shown as M-51. For other kinds the
// page is kept but has no effect.
int ToolElementIndex(int row) {
    return row + (ToolKind() == ElementKind::M ? kToolRows * gintRelayPage : 0);
}

QString ToolRowLabel(int row) {
    const ElementKind kind = ToolKind();
    const QString letter = kind == ElementKind::TimeSwitch ? QString(QChar(0xD8)) : QString(InfoOf(kind).letter.data());
    return letter.left(1) + "-" + QString::number(ToolElementIndex(row) + 1);
}

// Scans the whole program for each call and stops at the first use. The row is checked first,
// since a row past the kind's count has no element.
bool IsToolRowUsed(int row) {
    if (!RowExists(row)) return false;
    const ElementKindInfo& info = InfoOf(ToolKind());
    const int number = ToolElementIndex(row) + 1;
    for (int line = 0; line < kLineCount; ++line) {
        for (const int column : kContactColumns) {
            const Cell code = gintLadderCells[CellIndex(line, column)];
            const Cell operand = gintLadderCells[CellIndex(line, column + 1)];
            // A contact may carry its operand on either base, so number 3 also matches 48 + 3 =
            // 51. The coil test below accepts kOperandBase alone.
            const bool named = operand == kOperandBase + number || operand == kOlderOperandBase + number;
            if ((code == info.normallyOpen || code == info.normallyClosed) && named) return true;
        }
        if (gintLadderCells[CellIndex(line, kCoilElementColumn)] == info.normallyOpen &&
            gintLadderCells[CellIndex(line, kCoilOperandColumn)] == kOperandBase + number) {
            return true;
        }
    }
    return false;
}

void SelectIOCategory(ToolCategory category) {
    gintIOCategory = category;
    // The module survives a change between Inputs and Outputs, so extension B's inputs lead to
    // extension B's outputs. Elsewhere it returns to the base unit, which also keeps
    // ToolPageOffered from asking for a module.
    if (!InfoOf(category).byModule) gintIOModule = 0;
    gintSelTool = kNoTool;
}

void SelectIOModule(int module) {
    gintSelTool = kNoTool;
    gintIOModule = std::clamp(module, 0, 3);
}

void SelectRelayPage(int page) {
    gintRelayPage = std::clamp(page, 0, kRelayPages - 1);
    gintSelTool = kNoTool;
}

void ChooseToolRow(int row) {
    if (!RowExists(row)) return;
    // The cell has to be repainted while gintSelKind still names it, hence before the kind is set
    // to None.
    DeselectPresentCell();
    gintSelKind = CellKind::None;
    gintSelTool = row;
    gintToolElement = {InfoOf(ToolKind()).normallyOpen, OperandCode(ToolElementIndex(row) + 1)};
}

void CancelToolSelection() {
    SaveCellSelection();
    gintSelTool = kNoTool;
    RestoreCellSelection();
}

QString ToolComment(int row) {
    if (!RowExists(row)) return {};
    return FromCodePage(CommentOf(ToolKind(), ToolElementIndex(row)));
}

bool SetToolComment(int row, const QString& text) {
    if (!RowExists(row)) return false;
    std::string stored = ToCodePage(KeepCommentRule(text));
    std::string& comment = CommentOf(ToolKind(), ToolElementIndex(row));
    // Compares after the filter and the conversion to the code page, so typing that leaves the
    // stored bytes the same neither marks the program modified nor redraws it.
    if (comment == stored) return false;
    comment = std::move(stored);
    gblnProgramModified = true;
    RefreshLadderView(Check::No);
    return true;
}

QString ModelInfoText() {
    return HasAnalogFunctions() ? "12-24 V DC - ZOR-M12DC" : "110-240 V AC - ZOR-M11AC";
}

bool HasAnalogFunctions() {
    return IsDcModel();
}

bool ToolPageOffered() {
    if (gintIOCategory == ToolCategory::AnalogFunctions && !HasAnalogFunctions()) return false;
    // Module 0 is the base unit and needs no fitting check; extensions 1-3 are numbered 0-2 for
    // IsModuleFitted.
    return !InfoOf(gintIOCategory).byModule || gintIOModule == 0 || IsModuleFitted(gintIOModule - 1);
}
