/*
 * Looks elements up by scanning gintLadderCells for a category's open or closed code, with the
 * operand code read from the cell right after it. FindSearch carries a search from click to click:
 * its position is the editor's cursor, which GoToCell moves to each hit, while firstHit_ only
 * marks where the search began and so when it is complete.
 */
#include "editor/find_element.h"

#include <array>

#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "platform/user.h"
#include "shell/texts.h"

namespace {

constexpr FindCategory Category(const char* name, ElementKind kind) {
    return {name, OpenCode(kind), ClosedCode(kind), InfoOf(kind).count};
}

constexpr std::array kCategories{
    Category("A", ElementKind::A), Category("C", ElementKind::C),
    Category("I", ElementKind::I), Category("J", ElementKind::J),
    Category("K", ElementKind::K), Category("L", ElementKind::L),
    Category("M", ElementKind::M), Category("P", ElementKind::P),
    Category("Q", ElementKind::Q), Category("RTC", ElementKind::TimeSwitch),
    Category("T", ElementKind::T), Category("U", ElementKind::U),
    Category("V", ElementKind::V), Category("W", ElementKind::W),
    Category("Z", ElementKind::Z), Category("X", ElementKind::X),
};

// Looks past the cursor first and, with no hit there, from cell 0 again. The second pass covers
// the whole program, so a sole match under the cursor is found once more.
int Search(const FindRequest& request) {
    const int hit = FindElement(request.category, request.numberCode, true, gintEditorCursor[0] + 1);
    return hit >= 0 ? hit : FindElement(request.category, request.numberCode, true, 0);
}

}  // namespace

std::span<const FindCategory> FindCategories() {
    return kCategories;
}

const FindCategory* FindCategoryNamed(const QString& name) {
    for (const FindCategory& category : kCategories) {
        if (name == QLatin1String(category.name)) return &category;
    }
    return nullptr;
}

int FindElement(const QString& name, Cell numberCode, bool forward, int startIndex) {
    const FindCategory* category = FindCategoryNamed(name);
    if (!category) return -1;
    // A match also reads index + 1, so the very last cell cannot start one.
    const int last = kCellCount - 2;
    const auto matches = [&](int index) {
        const Cell code = gintLadderCells[index];
        if (code != category->normallyOpen && code != category->normallyClosed) return false;
        return numberCode == kAnyOperand || gintLadderCells[index + 1] == numberCode;
    };
    if (forward) {
        for (int index = std::max(startIndex, 0); index <= last; ++index) {
            if (matches(index)) return index;
        }
    } else {
        for (int index = std::min(startIndex, last); index >= 0; --index) {
            if (matches(index)) return index;
        }
    }
    return -1;
}

bool FindAndShowElement(const QString& name, Cell numberCode, bool forward, int startIndex) {
    // The -1 of a failed search goes straight into GoToCell, which answers false for it.
    return GoToCell(FindElement(name, numberCode, forward, startIndex));
}

std::optional<Text> ProblemOfFindInput(const QString& category, const QString& digits) {
    const FindCategory* found = FindCategoryNamed(category);
    if (!found) return Text::SelectCategory;
    // toInt yields 0 for empty or non-numeric text, so such input fails the same test as a number
    // below 1.
    const int number = digits.toInt();
    if (number <= 0 || number > found->largestNumber) return Text::InvalidNumberForCategory;
    return std::nullopt;
}

FindSearch::Outcome FindSearch::FindNext(const QString& category, const QString& digits) {
    // While a search runs, both arguments are ignored and request_ stays in force.
    if (!IsRunning()) {
        if (const auto problem = ProblemOfFindInput(category, digits)) {
            ShowMessage(GetText(*problem), *problem == Text::SelectCategory ? Icon::Information : Icon::Warning);
            return Outcome::Refused;
        }
        request_ = {category, OperandCode(digits.toInt())};
    }
    const int hit = Search(request_);
    if (hit < 0) {
        firstHit_ = -1;
        ShowMessage(GetText(Text::NotFound), Icon::Information);
        return Outcome::NotFound;
    }
    GoToCell(hit);
    if (!IsRunning()) {
        firstHit_ = hit;
        return Outcome::Found;
    }
    // A sole match is Found on the first click and WrappedToFirst on the second. Clearing
    // firstHit_ makes the click after that validate and start anew.
    if (hit == firstHit_) {
        firstHit_ = -1;
        ShowMessage(GetText(Text::SearchedWholeDocument), Icon::Information);
        return Outcome::WrappedToFirst;
    }
    return Outcome::Found;
}
