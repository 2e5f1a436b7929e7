// The checker's rules on the cells themselves and on the links between them.
#include "core/checker_rules.h"

namespace {

// Shared by bad contacts, connections and coils; the place and column of the row tell them apart.
constexpr int kInvalidCellCode = 29;

bool IsEmpty(Cell cell) {
    return cell == kEmptyCell;
}

// A connection cell is kEmptyCell plus its wires, so the valid codes form one unbroken range from
// no wire to all of them.
bool IsValidConnection(Cell cell) {
    return cell >= kEmptyCell && cell <= kEmptyCell + Wire::All;
}

bool IsValidContact(Cell element, Cell operand) {
    // The two cells must agree: an empty element with a filled operand is invalid, and so is a
    // joining link in only one of them.
    if (element == kEmptyCell) return operand == kEmptyCell;
    if (element == kJoiningLink) return operand == kJoiningLink;
    const auto kind = KindOfCode(element);
    // The order matters: the kind is dereferenced only after it is known to exist, and the operand
    // is then judged within that kind's own range.
    return kind && InfoOf(*kind).contact && OperandOf(operand, *kind).has_value();
}

// Which functions each kind of coil can have.
bool IsValidCoilFunction(ElementKind kind, CoilFunction function) {
    // The functions allowed for T, C and X are the ones that kCoilMapKinds lists for them. A pair
    // added here but not there would get no map from CoilMapOf.
    switch (kind) {
        case ElementKind::T: return function == CoilFunction::Trigger || function == CoilFunction::Reset;
        case ElementKind::C:
            return function == CoilFunction::Count || function == CoilFunction::Reset ||
                   function == CoilFunction::Direction;
        case ElementKind::X: return function == CoilFunction::Direct || function == CoilFunction::Reset;
        default:
            return function == CoilFunction::Direct || function == CoilFunction::Pulse ||
                   function == CoilFunction::Set || function == CoilFunction::Reset;
    }
}

bool IsValidCoil(int line) {
    const Cell function = CoilFunctionAt(line), element = CoilElementAt(line), operand = CoilOperandAt(line);
    // With both cells empty the line has no coil, and then the operand must be empty too. If only
    // one is empty, the full test below decides.
    if (function == kEmptyCell && element == kEmptyCell) return operand == kEmptyCell;
    const auto kind = KindOfCode(element);
    // The element must be exactly the open code; another code of the same kind is no coil. The
    // cast is only compared with known functions, so a senseless function cell simply matches
    // none.
    return kind && element == OpenCode(*kind) && InfoOf(*kind).coil && OperandOf(operand, *kind) &&
           IsValidCoilFunction(*kind, static_cast<CoilFunction>(function));
}

void ReportInvalid(int line, ErrorPlace place, int column) {
    Report(kInvalidCellCode, line + 1, place, column,
           Say("Invalid element or value in this cell", "Elemento ou valor inválido nesta célula"));
}

// The cell to the right of a connection: the next contact, or the coil for the last column.
Cell RightOf(int line, int slot) {
    // For the coil, the function cell alone stands for whether something is there.
    return slot < 3 ? ContactAt(line, slot + 1) : CoilFunctionAt(line);
}

// Goes line by line and, within a line, from left to right, which gives each rule's rows the same
// order.
void ForEachConnection(const std::function<void(int line, int slot, Cell connection)>& visit) {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) visit(line, slot, ConnectionAt(line, slot));
    }
}

void CheckRungEnds() {
    bool noInput = false, noOutput = false;
    for (int slot = 1; slot <= 3; ++slot) {
        for (int line = 0; line < kLineCount; ++line) {
            const Cell cell = ConnectionAt(line, slot);
            // A skipped cell changes neither flag; the next connection without an Up wire sets
            // both anew.
            if (IsEmpty(cell) || !IsValidConnection(cell)) continue;
            // No Up wire means that a group starts here, so both ends count as missing until a
            // wire is found.
            if (!HasWire(cell, Wire::Up)) noInput = noOutput = true;
            if (HasWire(cell, Wire::Left)) noInput = false;
            if (HasWire(cell, Wire::Right)) noOutput = false;
            // The group goes on below, so judgement waits for its last line, which is also the
            // line that the rows name.
            if (HasWire(cell, Wire::Down)) continue;
            if (noInput) Report(27, line + 1, ErrorPlace::Connection, slot, "Rung without input");
            if (noOutput) Report(28, line + 1, ErrorPlace::Connection, slot, "Rung without output");
        }
    }
}

}  // namespace

// Tests the cells one by one, without regard to their neighbours. CheckProgram runs it before the
// other rules, so its rows lead the list.
void CheckCells() {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (!IsValidContact(ContactAt(line, slot), ContactOperandAt(line, slot))) {
                ReportInvalid(line, ErrorPlace::Contact, slot);
            }
            if (!IsValidConnection(ConnectionAt(line, slot))) ReportInvalid(line, ErrorPlace::Connection, slot);
        }
        if (!IsValidCoil(line)) ReportInvalid(line, ErrorPlace::Coil, 0);
    }
}

void CheckWiring() {
    for (int line = 0; line < kLineCount; ++line) {
        // The first contact column has no connection to its left, so a link there has nothing to
        // join.
        if (ContactAt(line, 1) == kJoiningLink && ContactOperandAt(line, 1) == kJoiningLink) {
            Report(18, line + 1, ErrorPlace::Contact, 1, Say("Improper Connection", "Conexão faltante"));
        }
    }
    ForEachConnection([](int line, int slot, Cell cell) {
        if (IsImproperConnection(cell)) {
            Report(18, line + 1, ErrorPlace::Connection, slot,
                   Say("Improper or missing Connection", "Conexão faltante ou imprópria"));
        }
    });
    ForEachConnection([](int line, int slot, Cell cell) {
        // Equality catches both faults in one test: a contact without a Left wire gives false ==
        // false, and a Left wire beside an empty contact gives true == true. The proper cases
        // differ and pass.
        if (IsEmpty(ContactAt(line, slot)) == HasWire(cell, Wire::Left)) {
            Report(1, line + 1, ErrorPlace::Connection, slot,
                   Say("Left connection missing", "Faltando a conexão da esquerda"));
        }
    });
    ForEachConnection([](int line, int slot, Cell cell) {
        // The same test towards the right. In column 3 the neighbour is the coil, so a coil
        // without a Right wire leading to it is reported here.
        if (IsEmpty(RightOf(line, slot)) == HasWire(cell, Wire::Right)) {
            Report(2, line + 1, ErrorPlace::Connection, slot,
                   Say("Right connection missing", "Faltando conexão da direita"));
        }
    });
    for (int slot = 1; slot <= 3; ++slot) {
        if (HasWire(ConnectionAt(0, slot), Wire::Up)) {
            Report(3, 1, ErrorPlace::Connection, slot,
                   Say("UP Connection not required", "Conexões cima não necessária"));
        }
    }
    for (int line = 1; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) {
            // An Up wire and the Down wire of the line above are two halves of one link, and both
            // or neither must be present.
            const bool up = HasWire(ConnectionAt(line, slot), Wire::Up);
            const bool aboveDown = HasWire(ConnectionAt(line - 1, slot), Wire::Down);
            if (up && !aboveDown) {
                Report(3, line + 1, ErrorPlace::Connection, slot,
                       Say("UP Connection open or not required", "Conexões cima aberta ou não necessária"));
            } else if (!up && aboveDown) {
                // The open half is on the line above. Its number counted from 1 equals this line's
                // index, so line is passed without adding 1.
                Report(4, line, ErrorPlace::Connection, slot,
                       Say("DOWN Connection open or not required", "Conexões baixo abertas ou não necessárias."));
            }
        }
    }
    for (int slot = 1; slot <= 3; ++slot) {
        // The loop above looks at Down wires only from the line below, so the last line needs a
        // test of its own.
        if (HasWire(ConnectionAt(kLineCount - 1, slot), Wire::Down)) {
            Report(4, kLineCount, ErrorPlace::Connection, slot,
                   Say("DOWN Connection not required", "Conexões baixo não necessárias."));
        }
    }
    CheckRungEnds();
}
