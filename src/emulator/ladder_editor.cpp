// The ladder editor's keys while moving and while choosing an element, its number or a coil function; and the
// keys of the ladder view in RUN.
#include "emulator/ladder_editor.h"

#include "emulator/display.h"
#include "emulator/ladder_lines.h"
#include "emulator/scan.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

enum EditState : uint8_t { kMoving = 0, kChoosing = 1, kDrawingWires = 2 };

// Cursor stops while moving and while choosing.
constexpr bool kStops[2][kLineCells] = {
    {true, false, false, true, false, false, true, false, false, false, true, false},
    {true, true, false, true, true, false, true, true, false, true, true, true},
};

DeviceState& D() {
    return gDevice;
}

int Line() {
    return D().editedLine;
}

uint8_t& At(int cell) {
    return LadderCell(Line(), cell);
}

bool IsStop(uint8_t state, int column) {
    return state <= kChoosing && kStops[state][column];
}

void MoveColumn(bool right) {
    DeviceState& d = D();
    int column = d.startColumn;
    for (;;) {
        column += right ? 1 : -1;
        if (column >= kLineCells) {
            d.gbytEditState = kMoving;
            MoveLineDown(true);
            column = 0;
            break;
        }
        if (column < 0) {
            d.gbytEditState = kMoving;
            MoveLineUp(true);
            column = LadderColumn::kCoilElement;
            break;
        }
        if (!IsStop(kMoving, column) && !IsStop(kChoosing, column)) d.gbytEditState = kMoving;
        if (IsStop(d.gbytEditState, column)) break;
    }
    d.gbytColumn = static_cast<uint8_t>(column);
    d.startColumn =
        static_cast<uint8_t>(right && column == LadderColumn::kCoilFunction ? LadderColumn::kCoilElement : column);
}

// The connection cell left of an element column.
int ConnectionLeftOf(int column) {
    return column == LadderColumn::kCoilElement ? 8 : column - 1;
}

// Joins the line leftwards up to the element before, or to column 2.
void JoinLeft(int column) {
    int cell = ConnectionLeftOf(column);
    for (; cell >= 2; --cell) {
        uint8_t& value = At(cell);
        if (!IsConnectionCode(value)) return;
        value |= kJoiningLink;
        if (cell == 2) break;
    }
    // Nothing stands before column 2, so it feeds the line from its right wire alone; a wire up or down that
    // joins it to a branch stays.
    if (cell == 2 && At(1) == kEmptyCell) At(2) = static_cast<uint8_t>((At(2) & ~Wire::kFromLeft) | Wire::kToRight);
}

void StartChoosing() {
    DeviceState& d = D();
    const int column = d.gbytColumn;
    uint8_t& element = At(column);
    uint8_t offered = kRowI;
    if (column == LadderColumn::kCoilElement && !IsRealElement(element)) {
        offered = kRowQ;
        At(LadderColumn::kCoilFunction) = 0;
    }
    if (IsRealElement(element)) {
        offered = element;
    } else {
        element = offered;
        At(column + 1) = 1;
    }
    d.offeredRow = offered;
    if (column != 0) JoinLeft(column);
    d.gbytEditState = kChoosing;
}

void StartWires() {
    DeviceState& d = D();
    const int column = d.gbytColumn;
    const int connection = ConnectionLeftOf(column);
    const bool left = At(connection - 2) != kEmptyCell;
    const bool right = At(connection == 8 ? LadderColumn::kCoilElement : connection + 1) != kEmptyCell;
    uint8_t& cell = At(connection);
    if (!IsConnectionCode(cell)) cell = kEmptyCell;
    cell |= static_cast<uint8_t>((left ? Wire::kFromLeft : 0) | (right ? Wire::kToRight : 0));
    d.gbytColumn = static_cast<uint8_t>(connection);
    d.startColumn = d.gbytColumn;
    d.gbytEditState = kDrawingWires;
}

void DeleteAtCursor() {
    DeviceState& d = D();
    const int column = d.gbytColumn;
    if (column == 0 && IsEmptyLine(Line())) {
        DeleteLine(Line());
        return;
    }
    At(column) = kEmptyCell;
    At(column + 1) = kEmptyCell;
    if (column == LadderColumn::kCoilElement) At(LadderColumn::kCoilFunction) = kNoCoil;
    if (column != 0) {
        uint8_t& left = At(ConnectionLeftOf(column));
        if (IsConnectionCode(left)) left &= static_cast<uint8_t>(~Wire::kToRight);
    }
    if (column != LadderColumn::kCoilElement) {
        uint8_t& right = At(column + 2);
        if (IsConnectionCode(right)) right &= static_cast<uint8_t>(~Wire::kFromLeft);
    }
}

void OkWhileMoving() {
    const int column = D().gbytColumn;
    if (column == 0) {
        if (!IsEmptyLine(LadderColumn::kLastLine)) {
            ShowNotice(Notice::kLineOverflow, 1000);
        } else {
            InsertLine(Line());
        }
    } else if (column == 3 || column == 6 || column == LadderColumn::kCoilElement) {
        StartWires();
    }
}

void MovingKey(uint8_t key) {
    switch (key) {
        case kKeyRight: MoveColumn(true); break;
        case kKeyLeft: MoveColumn(false); break;
        case kKeyUp: MoveLineUp(true); break;
        case kKeyDown: MoveLineDown(true); break;
        case kKeyAlt: StartChoosing(); break;
        case kKeyOk: OkWhileMoving(); break;
        case kKeyDel: DeleteAtCursor(); break;
        default: break;
    }
}

// The next element row allowed where the cursor is, wrapping between the last row and the first.
uint8_t StepElement(uint8_t row, bool up, bool coil) {
    int r = IsRealElement(row) ? row : 0;
    for (int tries = 0; tries < kElementRows; ++tries) {
        r = (r + (up ? 1 : kElementRows - 1)) % kElementRows;
        const uint8_t allowed = kElementTable[r].allowed;
        if (allowed == Allowed::kBoth || allowed == (coil ? Allowed::kCoil : Allowed::kContact)) break;
    }
    return static_cast<uint8_t>(r);
}

void ChangeChoice(bool up) {
    DeviceState& d = D();
    const int column = d.gbytColumn;
    if (column == 0 || column == 3 || column == 6 || column == LadderColumn::kCoilElement) {
        const bool coil = column == LadderColumn::kCoilElement;
        d.offeredRow = StepElement(At(column), up, coil);
        At(column) = d.offeredRow;
        At(column + 1) = 1;
        if (coil) At(LadderColumn::kCoilFunction) = 0;
    } else if (column == LadderColumn::kCoilFunction) {
        const uint8_t element = At(LadderColumn::kCoilElement);
        if (!IsRealElement(element) || kElementTable[element].coilFunctions == 0) return;
        const int count = kElementTable[element].coilFunctions;
        uint8_t& function = At(column);
        const int now = function < count ? function : 0;
        function = static_cast<uint8_t>(up ? (now + 1) % count : (now + count - 1) % count);
    } else {
        const uint8_t element = At(column - 1);
        if (!IsRealElement(element)) return;
        const int count = kElementTable[element].count;
        uint8_t& number = At(column);
        const int now = number >= 1 && number <= count ? number : 1;
        number = static_cast<uint8_t>(up ? now % count + 1 : (now + count - 2) % count + 1);
    }
}

void OpenBlockScreen() {
    DeviceState& d = D();
    const int column = d.gbytColumn;
    ComputeBlockUse();
    const uint8_t element = At(column - 1);
    if (!IsRealElement(element) || kElementTable[element].screenType == 0) {
        MoveColumn(true);
        return;
    }
    StopRunning();
    ParameterState& p = d.parameters;
    p.blockKindRow = static_cast<uint8_t>(element & ~1);
    p.shownBlock = At(column);
    p.savedEditorRow = d.gbytItem;
    p.savedEditorColumn = static_cast<uint8_t>(column - 1);
    p.screenFlags = 0;
    p.browseFlags = 0;
    d.gbytEditState = kMoving;
    d.returnScreen = kNoScreen;
    d.gbytScreenType = kElementTable[element].screenType;
    d.currentScreen = kParameterHost;
}

void ChoosingKey(uint8_t key) {
    const int column = D().gbytColumn;
    switch (key) {
        case kKeyUp: ChangeChoice(true); break;
        case kKeyDown: ChangeChoice(false); break;
        case kKeyRight: MoveColumn(true); break;
        case kKeyLeft: MoveColumn(false); break;
        case kKeyAlt:
            if (column == 1 || column == 4 || column == 7) {
                OpenBlockScreen();
            } else {
                MoveColumn(true);
            }
            break;
        default: break;
    }
}

void RunViewKey(uint8_t key) {
    DeviceState& d = D();
    switch (key) {
        case kKeyUp: MoveLineUp(true); break;
        case kKeyDown: MoveLineDown(true); break;
        case kKeyAlt:
            d.gbytZKeyMode = 1;
            d.gbytZKeyHold = 10;
            d.previousScreen = kLadderRunView;
            d.parameters.screenFlags = 0;
            break;
        default: break;
    }
}

}  // namespace

void LeaveLadderEditor() {
    DeviceState& d = D();
    GoToScreen(CurrentScreen().parent);
    d.gbytEditState = kMoving;
    d.gbytColumn = 0;
    d.gbytItem = IsRunning() ? 3 : 0;
    d.gbytCheckBusy = 0;
    d.editorOpen = 0;
    d.parameters.screenFlags &= static_cast<uint8_t>(~ScreenFlag::kSetUp);
    ClearLadderView();
}

void HandleLadderKey(uint8_t action) {
    DeviceState& d = D();
    if (d.gbytKeyTaken || action < kLadderKeys || action >= kLadderKeys + kKeys) return;
    const uint8_t key = static_cast<uint8_t>(action - kLadderKeys);
    d.gbytKeyTaken = 255;
    if (key == kKeyEsc) {
        LeaveLadderEditor();
        return;
    }
    if (d.currentScreen == kLadderRunView) {
        RunViewKey(key);
        return;
    }
    switch (d.gbytEditState) {
        case kMoving: MovingKey(key); break;
        case kChoosing: ChoosingKey(key); break;
        case kDrawingWires: DrawWireKey(key); break;
        default: d.gbytEditState = kMoving; break;
    }
}

}  // namespace devemu
