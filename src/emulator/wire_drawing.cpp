// Drawing wires in the ladder editor: the cursor stands on a connection cell and the keys lay wires to the right,
// to the left, up and down, joining empty contacts with links; DEL takes the wires of a cell and of the cells that
// only passed them on.
#include "emulator/display.h"
#include "emulator/ladder_lines.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

constexpr uint8_t kMoving = 0;
constexpr int kFirstConnection = 2;
constexpr int kLastConnection = 8;
constexpr uint8_t kVerticalOnly = kEmptyCell | Wire::kUp | Wire::kDown;

uint8_t& At(int line, int cell) {
    return LadderCell(line, cell);
}

int Line() {
    return gDevice.editedLine;
}

// The element columns beside a connection cell.
int ElementLeftOf(int connection) {
    return connection - 2;
}
int ElementRightOf(int connection) {
    return connection == kLastConnection ? 10 : connection + 1;
}

void AddWires(uint8_t& cell, uint8_t wires) {
    if (!IsConnectionCode(cell)) cell = kEmptyCell;
    cell |= wires;
}

bool IsFreeContact(uint8_t cell) {
    return cell == kEmptyCell || cell == kJoiningLink;
}

void EndAt(int column) {
    gDevice.gbytEditState = kMoving;
    gDevice.gbytColumn = static_cast<uint8_t>(column);
    gDevice.startColumn = gDevice.gbytColumn;
}

void MoveTo(int column) {
    gDevice.gbytColumn = static_cast<uint8_t>(column);
    gDevice.startColumn = gDevice.gbytColumn;
}

void WireRight(int c) {
    const int line = Line();
    if (c == kLastConnection) {
        EndAt(10);
        return;
    }
    AddWires(At(line, c), Wire::kToRight);
    const int contact = c + 1;
    if (!IsFreeContact(At(line, contact))) {
        EndAt(contact);
        return;
    }
    At(line, contact) = kJoiningLink;
    At(line, contact + 1) = kJoiningLink;
    const int next = c + 3;
    const bool after = At(line, ElementRightOf(next)) != kEmptyCell;
    AddWires(At(line, next), static_cast<uint8_t>(Wire::kFromLeft | (after ? Wire::kToRight : 0)));
    MoveTo(next);
}

void WireLeft(int c) {
    const int line = Line();
    if (c == kFirstConnection) {
        EndAt(0);
        return;
    }
    AddWires(At(line, c), Wire::kFromLeft);
    const int contact = c - 2;
    if (!IsFreeContact(At(line, contact))) {
        EndAt(contact);
        return;
    }
    At(line, contact) = kJoiningLink;
    At(line, contact + 1) = kJoiningLink;
    const int before = c - 3;
    const bool element = At(line, ElementLeftOf(before)) != kEmptyCell;
    AddWires(At(line, before), static_cast<uint8_t>(Wire::kToRight | (element ? Wire::kFromLeft : 0)));
    MoveTo(before);
}

void WireVertical(int c, bool up) {
    const int line = Line();
    if (up ? line == 0 : line == LadderColumn::kLastLine) return;
    AddWires(At(line, c), up ? Wire::kUp : Wire::kDown);
    if (up) {
        MoveLineUp(false);
    } else {
        MoveLineDown(false);
    }
    const int other = Line();
    const bool left = At(other, ElementLeftOf(c)) != kEmptyCell;
    const bool right = At(other, ElementRightOf(c)) != kEmptyCell;
    AddWires(At(other, c), static_cast<uint8_t>((up ? Wire::kDown : Wire::kUp) | (left ? Wire::kFromLeft : 0) |
                                                (right ? Wire::kToRight : 0)));
}

// Removes a wire from a cell; true when the cell only passed it on (and so loses its other wire as well).
bool TakeWire(uint8_t& cell, uint8_t wire, uint8_t passThrough) {
    if (!IsConnectionCode(cell)) return false;
    const bool onlyPassed = cell == passThrough;
    cell &= static_cast<uint8_t>(~wire);
    if (onlyPassed) cell = kEmptyCell;
    return onlyPassed;
}

void DeleteWires(int c) {
    const int line = Line();
    const uint8_t wires = At(line, c);
    if (!IsConnectionCode(wires)) return;
    At(line, c) = kEmptyCell;
    if (wires & Wire::kToRight) {
        for (int next = c + 3; next <= kLastConnection && At(line, next - 2) == kJoiningLink; next += 3) {
            At(line, next - 2) = At(line, next - 1) = kEmptyCell;
            if (!TakeWire(At(line, next), Wire::kFromLeft, kJoiningLink)) break;
        }
    }
    if (wires & Wire::kFromLeft) {
        for (int before = c - 3; before >= kFirstConnection && At(line, before + 1) == kJoiningLink; before -= 3) {
            At(line, before + 1) = At(line, before + 2) = kEmptyCell;
            if (!TakeWire(At(line, before), Wire::kToRight, kJoiningLink)) break;
        }
    }
    if (wires & Wire::kUp) {
        for (int l = line - 1; l >= 0; --l) {
            if (!TakeWire(At(l, c), Wire::kDown, kVerticalOnly)) break;
        }
    }
    if (wires & Wire::kDown) {
        for (int l = line + 1; l < kLadderLines; ++l) {
            if (!TakeWire(At(l, c), Wire::kUp, kVerticalOnly)) break;
        }
    }
}

}  // namespace

void DrawWireKey(uint8_t key) {
    const int c = gDevice.gbytColumn;
    if (c != 2 && c != 5 && c != kLastConnection) {
        gDevice.gbytEditState = kMoving;
        return;
    }
    switch (key) {
        case kKeyRight: WireRight(c); break;
        case kKeyLeft: WireLeft(c); break;
        case kKeyUp: WireVertical(c, true); break;
        case kKeyDown: WireVertical(c, false); break;
        case kKeyOk: EndAt(ElementRightOf(c)); break;
        case kKeyDel: DeleteWires(c); break;
        default: break;
    }
}

}  // namespace devemu
