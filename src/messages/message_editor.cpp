/*
 * Holds the editing state of one message between Load and Store; keys, clicks and inserted tokens
 * change only the cells, the overlays and the cursor. Cells are the truth about an item, while its
 * overlay only labels it and offers it for selection, so inserting and deleting must update both.
 * Actions that move the cursor switch the blink off first and on again afterwards. KeyDown has to
 * run before Type for the same key press, because it leaves the Ctrl mark that Type reads.
 */
#include "messages/message_editor.h"

#include "messages/item_captions.h"
#include "shell/run_flags.h"

namespace {

constexpr Byte kMarker = kItemMarker;
constexpr Byte kHighestTypedCode = 128;
constexpr Byte kEnterCode = 13;
constexpr Byte kBackspaceCode = 8;
constexpr int kLastColumn = kMessageRowLength - 1;
constexpr int kLastRow = kMessageRows - 1;

int DigitOf(Byte code) {
    return code >= '0' && code <= '9' ? code - '0' : 0;
}

}  // namespace

void MessageEditor::Load(int message) {
    message_ = std::clamp(message, 0, kMessageCount - 1);
    auto& stored = gbytSoftMessageText[message_];
    // Works on the program's own message, so the blanks are there even if Store is never called.
    // It does not count as an edit: modified_ is cleared below.
    RepairEmptyPositions(stored);
    LoadedMessage loaded = LoadCells(stored);
    cells_ = loaded.cells;
    // Must be emptied before the loop, as FreeOverlayOfRow looks for unused overlays in each
    // item's row.
    overlays_ = {};
    selectedOverlay_ = 0;
    deleteEnabled_ = false;
    modified_ = false;
    ctrlMark_ = false;
    clearAllEnabled_ = std::ranges::any_of(cells_, [](const MessageCell& cell) { return cell.HoldsCharacter(); });
    for (const LoadedItem& item : loaded.items) {
        const int row = item.position / kMessageRowLength;
        const int overlay = FreeOverlayOfRow(row);
        // A row has two overlays. A further item gets no label, but its cells are still item cells
        // and are stored as such.
        if (overlay < 0) continue;
        overlays_[overlay] = {.shown = true,
                              .column = item.position % kMessageRowLength,
                              .width = item.width,
                              .caption = LoadedItemCaption(item.item),
                              .selected = false};
    }
    PlaceCursorAtStart();
    BlinkOn();
}

void MessageEditor::Store() const {
    // The cells are written back even without an edit; only the program's modified flag depends on
    // one.
    gbytSoftMessageText[message_] = StoreCells(cells_);
    if (modified_) gblnProgramModified = true;
}

bool MessageEditor::KeyDown(EditorKey key, bool ctrlOnly) {
    // Set before the simulation test, so the mark follows each key press and cannot linger from an
    // earlier one.
    ctrlMark_ = ctrlOnly;
    if (gblnSimRunning) return false;
    const bool consumed = key != EditorKey::Other;
    BlinkOff();
    // On an item cell no key edits or moves anything, and the blink stays off. Known keys still
    // count as used, so the window does not act on them.
    if (cells_[cursor_.Index()].item) return consumed;
    switch (key) {
        case EditorKey::Backspace:
            // While an item can be deleted, Backspace and Delete leave the characters alone.
            if (deleteEnabled_) break;
            // Backspace empties the cell under the cursor and then steps left, rather than
            // removing the character before it.
            cells_[cursor_.Index()].code = kNoCharacter;
            MoveCursor(cursor_.column - 1, cursor_.row);
            clearAllEnabled_ = true;
            modified_ = true;
            break;
        case EditorKey::Delete:
            if (deleteEnabled_) break;
            cells_[cursor_.Index()].code = kNoCharacter;
            modified_ = true;
            break;
        case EditorKey::Enter: MoveCursor(0, cursor_.row + 1); break;
        case EditorKey::Left:
        case EditorKey::Up:
        case EditorKey::Right:
        case EditorKey::Down: MoveKeyed(key); break;
        case EditorKey::Other: break;
    }
    BlinkOn();
    return consumed;
}

void MessageEditor::MoveKeyed(EditorKey key) {
    CursorPlace target = cursor_;
    if (key == EditorKey::Left) --target.column;
    if (key == EditorKey::Right) ++target.column;
    if (key == EditorKey::Up) --target.row;
    if (key == EditorKey::Down) ++target.row;
    const bool inGrid = target.column >= 0 && target.column <= kLastColumn && target.row >= 0 && target.row <= kLastRow;
    // Arrow keys do not wrap: Right in column 11 stays put, whereas typing there goes on in the
    // next row.
    if (!inGrid) return;
    // A neighbour that belongs to an item is not entered; MoveCursor then gets the present place
    // again.
    if (cells_[target.Index()].item) target = cursor_;
    MoveCursor(target.column, target.row);
}

bool MessageEditor::Type(Byte code) {
    if (gblnSimRunning) return false;
    // Swallows the character of a Ctrl combination, reporting it as used without writing it.
    if (ctrlMark_) return true;
    // The marker cannot be typed, so a backquote cell with the item flag comes from Insert or
    // LoadCells alone.
    if (code == kMarker || code == kEnterCode || code == kBackspaceCode || code > kHighestTypedCode) return false;
    BlinkOff();
    if (cells_[cursor_.Index()].item) {
        // Nothing is written over an item. The cursor backs up one cell, staying in its row, and
        // the character is lost.
        if (cursor_.column >= 1) --cursor_.column;
        BlinkOn();
        return true;
    }
    cells_[cursor_.Index()] = {.code = code == kBlank ? kNoCharacter : code, .item = false};
    // Counts through the whole message, so index 11 leads to 12, which is row 1, column 0. At
    // index 35 or in front of an item the cursor stays, and the next character replaces this one.
    const int next = cursor_.Index() + 1;
    if (next < kMessageLength && !cells_[next].item) {
        cursor_ = {.row = next / kMessageRowLength, .column = next % kMessageRowLength};
    }
    BlinkOn();
    clearAllEnabled_ = true;
    modified_ = true;
    return true;
}

void MessageEditor::ClickCell(int index) {
    if (index < 0 || index >= kMessageLength || cells_[index].item) return;
    BlinkOff();
    // MoveCursor takes the column first: index 17 is column 5 of row 1.
    MoveCursor(index % kMessageRowLength, index / kMessageRowLength);
    BlinkOn();
    UnselectOverlays();
}

void MessageEditor::ClickOverlay(int overlay) {
    if (overlay < 0 || overlay >= kOverlayCount || !overlays_[overlay].shown) return;
    BlinkOff();
    UnselectOverlays();
    overlays_[overlay].selected = true;
    selectedOverlay_ = overlay;
    deleteEnabled_ = true;
    // Two overlays serve each row, so overlay 5 lies in row 2. The column stays as it was and the
    // blink stays off.
    cursor_.row = overlay / 2;
}

void MessageEditor::ClearAll() {
    BlinkOff();
    overlays_ = {};
    // Blanks and empty cells both count as free for CheckItemRoom, and both are stored as blanks.
    cells_.fill({.code = kBlank, .item = false});
    cursor_ = {};
    BlinkOn();
    deleteEnabled_ = false;
    clearAllEnabled_ = false;
    modified_ = true;
}

InsertOutcome MessageEditor::Insert(std::string_view token) {
    BlinkOff();
    if (token.empty()) {
        BlinkOn();
        return InsertOutcome::Nothing;
    }
    const ItemRoom room = CheckItemRoom(cells_, token, cursor_.column, cursor_.row);
    if (room.verdict != RoomVerdict::Fits) {
        BlinkOn();
        return room.verdict == RoomVerdict::OverText ? InsertOutcome::OverText : InsertOutcome::TooLong;
    }
    // Copies the place, so row and column still mean the item's start after MoveCursor has changed
    // cursor_.
    const auto [row, column] = cursor_;
    int overlay = FreeOverlayOfRow(row);
    // With both overlays of the row in use the second is taken over: overlay 3 for row 1.
    if (overlay < 0) overlay = 2 * row + 1;
    PlaceToken(cells_, token, column, row, room.width);
    const int start = cursor_.Index();
    const auto kind = static_cast<ItemKind>(DigitOf(cells_[start + 1].code));
    const int number = 10 * DigitOf(cells_[start + 2].code) + DigitOf(cells_[start + 3].code);
    const Byte field = static_cast<Byte>(DigitOf(cells_[start + (kind == ItemKind::DateTime ? 3 : 4)].code));
    // The fourth character of an analog token is no digit and counts as 0, so channel 4 would read
    // as 40; its number comes from the third cell alone.
    const int shownNumber = kind == ItemKind::Analog ? DigitOf(cells_[start + 2].code) : number;
    UnselectOverlays();
    overlays_[overlay] = {.shown = true,
                          .column = column,
                          .width = room.width,
                          .caption = InsertedItemCaption(kind, shownNumber, field),
                          .selected = true};
    selectedOverlay_ = overlay;
    clearAllEnabled_ = true;
    modified_ = true;
    // The cursor goes to the cell after the item, else to the start of the next row, else in the
    // last row to the cell before it. Width 8 from column 3 leaves column 11 free; from column 4
    // it fills the row.
    if (column + room.width <= kLastColumn) {
        MoveCursor(column + room.width, row);
    } else if (row < kLastRow) {
        MoveCursor(0, row + 1);
    } else {
        MoveCursor(column - 1, row);
    }
    BlinkOn();
    return InsertOutcome::Inserted;
}

void MessageEditor::DeleteItem() {
    BlinkOff();
    const int overlay = DeletedItemOverlay();
    if (overlay < 0) {
        deleteEnabled_ = false;
        BlinkOn();
        return;
    }
    selectedOverlay_ = overlay;
    const int row = overlay / 2;
    const int start = overlays_[overlay].column;
    int width = IsRowConsistent(start, row) ? GetItemWidth(cells_, row, start) : CountToNextItem(start, row);
    // Clears at least the marker cell and never reaches into the next row: an item starting in
    // column 8 loses four cells at most.
    width = std::clamp(width, 1, kMessageRowLength - start);
    // Reset only now, since the start column was read from this overlay.
    overlays_[overlay] = {};
    for (int c = start; c < start + width; ++c) cells_[CellIndexOf(row, c)] = {.code = kNoCharacter, .item = false};
    cursor_ = {.row = row, .column = start};
    deleteEnabled_ = false;
    modified_ = true;
    BlinkOn();
}

// The selected overlay when an item lies under it; else the overlay of the item at whose first cell the cursor
// stands, which is what enabled the button.
int MessageEditor::DeletedItemOverlay() const {
    // An overlay counts only while it is shown and a marker still stands at its first cell, which
    // rules out a stale selectedOverlay_.
    const auto coversItem = [this](int overlay) {
        const ItemOverlay& o = overlays_[overlay];
        return o.shown && cells_[CellIndexOf(overlay / 2, o.column)].code == kMarker;
    };
    if (coversItem(selectedOverlay_)) return selectedOverlay_;
    for (const int overlay : {2 * cursor_.row, 2 * cursor_.row + 1}) {
        if (coversItem(overlay) && overlays_[overlay].column == cursor_.column) return overlay;
    }
    return -1;
}

void MessageEditor::BlinkTick() {
    if (gblnSimRunning || cells_[cursor_.Index()].item) return;
    cursorLit_ = !cursorLit_;
}

CellColour MessageEditor::ColourOf(int index) const {
    // Item cells keep their colour even with the cursor on them.
    if (cells_[index].item) return CellColour::Item;
    return index == cursor_.Index() && cursorLit_ ? CellColour::CursorBlink : CellColour::Ordinary;
}

void MessageEditor::UnselectOverlays() {
    // Clears the drawn state only; selectedOverlay_ keeps its index.
    for (ItemOverlay& overlay : overlays_) overlay.selected = false;
}

void MessageEditor::BlinkOff() {
    blinking_ = false;
    // The lit state belongs to whichever cell the cursor is on, so left set it would light the
    // next cell as soon as the cursor moves.
    cursorLit_ = false;
}
