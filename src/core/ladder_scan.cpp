#include "core/ladder_scan.h"

void ForEachContact(const std::function<void(const Slot&, Cell element, Cell operand)>& visit) {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) visit({line, slot}, ContactAt(line, slot), ContactOperandAt(line, slot));
    }
}

bool IsCoilOf(int line, ElementKind kind, int number) {
    return CoilElementAt(line) == OpenCode(kind) && CoilOperandAt(line) == OperandCode(number);
}

int CountCoils(ElementKind kind, int number, CoilFunction function) {
    int count = 0;
    for (int line = 0; line < kLineCount; ++line) {
        if (IsCoilOf(line, kind, number) && CoilFunctionAt(line) == Code(function)) ++count;
    }
    return count;
}

bool HasCoil(ElementKind kind, int number) {
    for (int line = 0; line < kLineCount; ++line) {
        if (IsCoilOf(line, kind, number)) return true;
    }
    return false;
}

std::optional<Slot> FirstContactNaming(ElementKind kind, int number) {
    for (int line = 0; line < kLineCount; ++line) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (IsKind(ContactAt(line, slot), kind) && ContactOperandAt(line, slot) == OperandCode(number)) {
                return Slot{line, slot};
            }
        }
    }
    return std::nullopt;
}

bool IsNamedByContact(ElementKind kind, int number, bool orCoil) {
    if (FirstContactNaming(kind, number)) return true;
    if (!orCoil) return false;
    for (int line = 0; line < kLineCount; ++line) {
        if (IsKind(CoilElementAt(line), kind) && CoilOperandAt(line) == OperandCode(number)) return true;
    }
    return false;
}
