// Where the message editor's cursor may stand: never inside the value of an embedded item, whose first cell it may
// reach to select the item; and how far an item reaches when the row holds items the editor did not write.
#include "messages/message_editor.h"

namespace {

constexpr Byte kMarker = kItemMarker;
constexpr int kLastColumn = kMessageRowLength - 1;
constexpr int kLastRow = kMessageRows - 1;

// The cells an item covers with its value, by its kind digit and its fourth cell; 0 for no kind.
int ValueCellsOf(Byte kindDigit, Byte fourth) {
    const auto item = SpelledItem(static_cast<char>(kindDigit), static_cast<char>(fourth));
    return item ? ValueWidth(*item) : 0;
}

}  // namespace

void MessageEditor::MoveCursor(int column, int row) {
    if (column < 0 || column > kLastColumn || row < 0 || row > kLastRow) return;
    if (CanPlaceCursor(column, row)) {
        cursor_ = {.row = row, .column = column};
    } else {
        CanPlaceCursor(cursor_.column, cursor_.row);
    }
}

// Refuses a cell inside an item's value; its first cell is allowed and enables Delete embedded data.
bool MessageEditor::CanPlaceCursor(int column, int row) {
    bool refused = false;
    for (int i = 0; i + 3 < kMessageRowLength; ++i) {
        const int start = CellIndexOf(row, i);
        if (cells_[start].code != kMarker) continue;
        if (column == i) {
            deleteEnabled_ = true;
            return true;
        }
        const int valueCells = ValueCellsOf(cells_[start + 1].code, cells_[start + 3].code);
        if (column > i && column < i + valueCells) refused = true;
    }
    deleteEnabled_ = false;
    return !refused;
}

void MessageEditor::PlaceCursorAtStart() {
    cursor_ = {};
    const auto ordinary = std::ranges::find_if(cells_, [](const MessageCell& cell) { return !cell.item; });
    if (ordinary == cells_.end()) return;
    const int index = static_cast<int>(ordinary - cells_.begin());
    MoveCursor(index % kMessageRowLength, index / kMessageRowLength);
}

int MessageEditor::FreeOverlayOfRow(int row) const {
    if (!overlays_[2 * row].shown) return 2 * row;
    return overlays_[2 * row + 1].shown ? -1 : 2 * row + 1;
}

// An item whose cells run past the row's end or into another item's marker cannot be deleted by its width alone.
bool MessageEditor::IsRowConsistent(int column, int row) const {
    for (int j = column; j < kMessageRowLength; ++j) {
        const int start = CellIndexOf(row, j);
        if (cells_[start].code != kMarker) continue;
        const Byte kind = j + 1 < kMessageRowLength ? cells_[start + 1].code : kBlank;
        const Byte fourth = j + 3 < kMessageRowLength ? cells_[start + 3].code : kBlank;
        // Here a kind 7 that is no date counts as a time.
        const auto item = SpelledItem(static_cast<char>(kind), fourth == '0' ? '0' : '1');
        const int width = item ? item->width : 0;
        if (j + width > kMessageRowLength) return false;
        for (int k = 4; k < width; ++k) {
            if (cells_[start + k].code == kMarker) return false;
        }
    }
    return true;
}

int MessageEditor::CountToNextItem(int column, int row) const {
    int c = column + 1;
    while (c < kMessageRowLength && cells_[CellIndexOf(row, c)].code != kMarker) ++c;
    return c - column;
}
