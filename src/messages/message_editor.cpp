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

// The cells an item covers with its value, by its kind digit and its fourth cell; 0 for no kind.
int ValueCellsOf(Byte kindDigit, Byte fourth) {
    switch (DigitOf(kindDigit)) {
        case static_cast<int>(ItemKind::Counter):
        case static_cast<int>(ItemKind::Timer): return 5;
        case static_cast<int>(ItemKind::Analog): return 4;
        case static_cast<int>(ItemKind::DateTime):
            if (fourth == '0') return 8;
            return fourth == '1' ? 5 : 0;
        default: return 0;
    }
}

}  // namespace

void MessageEditor::Load(int message) {
    message_ = std::clamp(message, 0, kMessageCount - 1);
    auto& stored = gbytSoftMessageText[message_];
    std::ranges::replace(stored, kNoCharacter, kBlank);
    LoadedMessage loaded = LoadCells(stored);
    cells_ = loaded.cells;
    overlays_ = {};
    selectedOverlay_ = 0;
    deleteEnabled_ = false;
    modified_ = false;
    ctrlMark_ = false;
    clearAllEnabled_ = std::ranges::any_of(cells_, [](const MessageCell& cell) { return cell.HoldsCharacter(); });
    for (const LoadedItem& item : loaded.items) {
        const int row = item.position / kMessageRowLength;
        const int overlay = FreeOverlayOfRow(row);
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
    gbytSoftMessageText[message_] = StoreCells(cells_);
    if (modified_) gblnProgramModified = true;
}

bool MessageEditor::KeyDown(EditorKey key, bool ctrlOnly) {
    ctrlMark_ = ctrlOnly;
    if (gblnSimRunning) return false;
    const bool consumed = key != EditorKey::Other;
    BlinkOff();
    if (cells_[cursor_.Index()].item) return consumed;
    switch (key) {
        case EditorKey::Backspace:
            if (deleteEnabled_) break;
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
    if (!inGrid) return;
    if (cells_[target.Index()].item) target = cursor_;
    MoveCursor(target.column, target.row);
}

bool MessageEditor::Type(Byte code) {
    if (gblnSimRunning) return false;
    if (ctrlMark_) return true;
    if (code == kMarker || code == kEnterCode || code == kBackspaceCode || code > kHighestTypedCode) return false;
    BlinkOff();
    if (cells_[cursor_.Index()].item) {
        if (cursor_.column >= 1) --cursor_.column;
        BlinkOn();
        return true;
    }
    cells_[cursor_.Index()] = {.code = code == kBlank ? kNoCharacter : code, .item = false};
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
    cursor_.row = overlay / 2;
}

void MessageEditor::ClearAll() {
    BlinkOff();
    overlays_ = {};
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
    const auto [row, column] = cursor_;
    int overlay = FreeOverlayOfRow(row);
    if (overlay < 0) overlay = 2 * row + 1;
    PlaceToken(cells_, token, column, row, room.width);
    const int start = cursor_.Index();
    const auto kind = static_cast<ItemKind>(DigitOf(cells_[start + 1].code));
    const int number = 10 * DigitOf(cells_[start + 2].code) + DigitOf(cells_[start + 3].code);
    const Byte field = static_cast<Byte>(DigitOf(cells_[start + (kind == ItemKind::DateTime ? 3 : 4)].code));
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
    width = std::clamp(width, 1, kMessageRowLength - start);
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
    if (cells_[index].item) return CellColour::Item;
    return index == cursor_.Index() && cursorLit_ ? CellColour::CursorBlink : CellColour::Ordinary;
}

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
        int width = 0;
        switch (DigitOf(kind)) {
            case static_cast<int>(ItemKind::Counter): width = 6; break;
            case static_cast<int>(ItemKind::DateTime): width = fourth == '0' ? 8 : 5; break;
            case static_cast<int>(ItemKind::Timer):
            case static_cast<int>(ItemKind::Analog): width = 5; break;
            default: break;
        }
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

void MessageEditor::UnselectOverlays() {
    for (ItemOverlay& overlay : overlays_) overlay.selected = false;
}

void MessageEditor::BlinkOff() {
    blinking_ = false;
    cursorLit_ = false;
}
