/*
 * Turns rungs described by element names into codes in the program's global cell array, and preset
 * numbers into digit bytes of the timer and counter rows. A Rung only collects names while it is
 * built; names are looked up when Load calls WriteAt, so a bad name throws there, after the old
 * program has been cleared. WriteAt places contacts and wires line by line, and Load stacks the
 * rungs by their line counts.
 */
#include "support/ladder_builder.h"

#include <stdexcept>

namespace {

// Wires are merged into the cell, so the main line and several branches can meet in one. An empty
// cell gives zero in the subtraction and so adds nothing of its own.
void AddWire(int line, int slot, Cell wire) {
    Cell& cell = gintLadderCells[CellIndex(line, kConnectionColumns[slot - 1])];
    cell = static_cast<Cell>(kEmptyCell | (cell - kEmptyCell) | wire);
}

void PutContact(int line, int slot, const NamedElement& element) {
    gintLadderCells[CellIndex(line, kContactColumns[slot - 1])] = element.element;
    gintLadderCells[CellIndex(line, kContactColumns[slot - 1] + 1)] = element.operand;
}

// A vertical wire in the connection column from the line down to the other.
void JoinDown(int from, int to, int slot) {
    for (int line = from; line < to; ++line) {
        AddWire(line, slot, Wire::Down);
        AddWire(line + 1, slot, Wire::Up);
    }
}

}  // namespace

NamedElement ElementNamed(const std::string& name) {
    if (name == "-") return {kJoiningLink, kJoiningLink};
    // "/T12" gives closed, letter "T" and number 12.
    const bool closed = name.starts_with('/');
    const std::string plain = closed ? name.substr(1) : name;
    const size_t digits = plain.find_first_of("0123456789");
    if (digits == std::string::npos) throw std::invalid_argument("no number in " + name);
    const std::string letter = plain.substr(0, digits);
    const int number = std::stoi(plain.substr(digits));
    for (const ElementKindInfo& info : kElementKinds) {
        const bool matches = letter == info.letter || (letter == "RTC" && info.kind == ElementKind::TimeSwitch);
        if (!matches) continue;
        return {closed ? info.normallyClosed : info.normallyOpen, OperandCode(number)};
    }
    throw std::invalid_argument("no element " + name);
}

Rung::Rung(const std::string& firstContact) : contacts_{firstContact} {}

Rung& Rung::And(const std::string& contact) {
    contacts_.push_back(contact);
    return *this;
}

Rung& Rung::Or(int slot, const std::string& contact) {
    branches_.emplace_back(slot, contact);
    return *this;
}

Rung& Rung::Coil(const std::string& name, CoilFunction function) {
    coil_ = name;
    function_ = function;
    return *this;
}

void Rung::WriteAt(int line) const {
    for (int slot = 1; slot <= 3; ++slot) {
        const bool given = slot <= std::ssize(contacts_);
        PutContact(line, slot, given ? ElementNamed(contacts_[slot - 1]) : ElementNamed("-"));
        AddWire(line, slot, Wire::Left | Wire::Right);
    }
    if (!coil_.empty()) {
        const NamedElement coil = ElementNamed(coil_);
        gintLadderCells[CellIndex(line, kCoilFunctionColumn)] = Code(function_);
        gintLadderCells[CellIndex(line, kCoilElementColumn)] = coil.element;
        gintLadderCells[CellIndex(line, kCoilOperandColumn)] = coil.operand;
    }
    int branchLine = line;
    // A branch below others is joined through their lines up to the main line. Slot 1 has no
    // connection column before it, so it is joined on its right side only.
    for (const auto& [slot, contact] : branches_) {
        ++branchLine;
        PutContact(branchLine, slot, ElementNamed(contact));
        AddWire(branchLine, slot, Wire::Left);
        JoinDown(line, branchLine, slot);
        if (slot > 1) {
            AddWire(branchLine, slot - 1, Wire::Right);
            JoinDown(line, branchLine, slot - 1);
        }
    }
}

void Load(std::initializer_list<Rung> rungs) {
    Load(std::vector<Rung>(rungs));
}

void Load(const std::vector<Rung>& rungs) {
    ClearLadderData();
    int line = 0;
    for (const Rung& rung : rungs) {
        rung.WriteAt(line);
        line += rung.LineCount();
    }
}

void SetTimer(int number, int mode, int presetDigits, TimeBase base) {
    auto& row = gbytTimerParams.at(number - 1);
    row[TimerField::Mode] = static_cast<Byte>(mode);
    // Only the low half is replaced; the high half holds the second preset's base.
    row[TimerField::TimeBases] = static_cast<Byte>((row[TimerField::TimeBases] & 0xF0) | static_cast<Byte>(base));
    // The last digit goes in last: 130 becomes 0, 1, 3, 0, which is 1:30 in minutes and seconds.
    for (int i = 3; i >= 0; --i, presetDigits /= 10) row[TimerField::Preset1 + i] = presetDigits % 10;
}

void SetCounter(int number, int preset, bool retentive) {
    auto& row = gbytCounterParams.at(number - 1);
    for (int i = 4; i >= 0; --i, preset /= 10) row[CounterField::Preset + i] = preset % 10;
    // The flag is only ever set here; passing false leaves an earlier one standing.
    if (retentive) row[CounterField::Flags] |= BlockFlag::Retentive;
}
