/*
 * Walks the ladder's contacts and coils and answers where an element is named. LadderIndex reads
 * the cells once, in its constructor, and its queries then look only at the gathered entries. It
 * does not see later edits, so build a new one after the cells change.
 */
#include "core/ladder_scan.h"

// Empty slots are visited as well, so the visitor has to filter them.
void ForEachContact(const std::function<void(const Slot&, Cell element, Cell operand)>& visit) {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) visit({line, slot}, ContactAt(line, slot), ContactOperandAt(line, slot));
    }
}

bool IsCoilOf(int line, ElementKind kind, int number) {
    return CoilElementAt(line) == OpenCode(kind) && CoilOperandAt(line) == OperandCode(number);
}

namespace {

// A function's position here is its place in Entry::coils, so the length must stay equal to
// kFunctions.
constexpr std::array<CoilFunction, 8> kIndexedFunctions{
    CoilFunction::None,  CoilFunction::Direct,  CoilFunction::Pulse, CoilFunction::Set,
    CoilFunction::Reset, CoilFunction::Trigger, CoilFunction::Count, CoilFunction::Direction};

}  // namespace

// Trigger gives 5. A code not in the list shares slot 0 with None, so such a coil is still
// counted, and CountCoils for None includes it.
int LadderIndex::FunctionSlot(Cell function) {
    for (int slot = 1; slot < kFunctions; ++slot) {
        if (Code(kIndexedFunctions[slot]) == function) return slot;
    }
    return 0;
}

// Guards each access to entries_, which has 64 places a kind, so no kind's count may exceed 64.
bool LadderIndex::InRange(ElementKind kind, int number) const {
    return number >= 1 && number <= InfoOf(kind).count;
}

LadderIndex::LadderIndex() {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) {
            const auto kind = KindOfCode(ContactAt(line, slot));
            const int number = ContactOperandAt(line, slot) - kOperandBase;
            if (!kind || !InRange(*kind, number)) continue;
            auto& first = entries_[static_cast<int>(*kind)][number - 1].firstContact;
            // Lines and slots are walked in rising order, so keeping the first hit gives the
            // topmost line and, within it, the lowest slot.
            if (!first) first = Slot{line, slot};
        }
        const Cell element = CoilElementAt(line);
        const auto kind = KindOfCode(element);
        const int number = CoilOperandAt(line) - kOperandBase;
        if (!kind || !InRange(*kind, number)) continue;
        Entry& entry = entries_[static_cast<int>(*kind)][number - 1];
        // Set for any coil code of the kind, while only the normally-open code is counted below.
        // IsNamed can therefore be true where HasCoil is false.
        entry.namedByCoil = true;
        if (element == OpenCode(*kind)) entry.coils[FunctionSlot(CoilFunctionAt(line))]++;
    }
}

int LadderIndex::CountCoils(ElementKind kind, int number, CoilFunction function) const {
    if (!InRange(kind, number)) return 0;
    return entries_[static_cast<int>(kind)][number - 1].coils[FunctionSlot(Code(function))];
}

// Adds no filter by function: a coil in slot 0 is enough.
bool LadderIndex::HasCoil(ElementKind kind, int number) const {
    if (!InRange(kind, number)) return false;
    const auto& coils = entries_[static_cast<int>(kind)][number - 1].coils;
    return std::any_of(coils.begin(), coils.end(), [](std::uint8_t count) { return count > 0; });
}

// Empty both for a number out of range and for an element that no contact names, even if a coil
// does.
std::optional<Slot> LadderIndex::FirstContactNaming(ElementKind kind, int number) const {
    if (!InRange(kind, number)) return std::nullopt;
    return entries_[static_cast<int>(kind)][number - 1].firstContact;
}

bool LadderIndex::IsNamed(ElementKind kind, int number) const {
    if (!InRange(kind, number)) return false;
    const Entry& entry = entries_[static_cast<int>(kind)][number - 1];
    return entry.firstContact || entry.namedByCoil;
}
