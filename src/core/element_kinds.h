// What the program knows about each kind of element. The checker, the compiler, the device image, find, the toolbox,
// the comments and the printouts all read this one table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/ladder_cells.h"

// In the order of the comment blocks of the program file.
enum class ElementKind { I, J, K, L, Q, U, V, W, M, T, C, A, P, TimeSwitch, Z, X };
inline constexpr int kElementKindCount = 16;

struct ElementKindInfo {
    ElementKind kind;
    std::string_view letter;  // as texts name an element: "T" for T1; the time switch has a symbol instead
    Cell normallyOpen;
    Cell normallyClosed;
    int count;  // operands 1..count
    bool contact;
    bool coil;
    int stateBase;        // the normally-open range in the simulation's state image
    int closedStateBase;  // the normally-closed range, which holds the complement
    int deviceIndex;      // the device's own number of the normally-open code; normally closed is one more
};

inline constexpr Cell kTimeSwitchOpen = 146;
inline constexpr Cell kTimeSwitchClosed = 156;

inline constexpr std::array kElementKinds{
    ElementKindInfo{ElementKind::I, "I", 73, 99, 8, true, false, 0, 8, 0},
    ElementKindInfo{ElementKind::J, "J", 74, 100, 8, true, false, 16, 24, 2},
    ElementKindInfo{ElementKind::K, "K", 75, 101, 8, true, false, 32, 40, 4},
    ElementKindInfo{ElementKind::L, "L", 76, 102, 8, true, false, 48, 56, 6},
    ElementKindInfo{ElementKind::Q, "Q", 81, 107, 4, true, true, 176, 180, 22},
    ElementKindInfo{ElementKind::U, "U", 85, 111, 4, true, true, 184, 188, 24},
    ElementKindInfo{ElementKind::V, "V", 86, 112, 4, true, true, 192, 196, 26},
    ElementKindInfo{ElementKind::W, "W", 87, 113, 4, true, true, 200, 204, 28},
    ElementKindInfo{ElementKind::M, "M", 77, 103, 64, true, true, 312, 376, 20},
    ElementKindInfo{ElementKind::T, "T", 84, 110, 16, true, true, 72, 88, 10},
    ElementKindInfo{ElementKind::C, "C", 67, 93, 16, true, true, 104, 120, 12},
    ElementKindInfo{ElementKind::A, "A", 65, 91, 12, true, false, 256, 268, 16},
    ElementKindInfo{ElementKind::P, "P", 80, 106, 16, true, false, 280, 296, 18},
    ElementKindInfo{ElementKind::TimeSwitch, "", kTimeSwitchOpen, kTimeSwitchClosed, 16, true, false, 136, 152, 14},
    ElementKindInfo{ElementKind::Z, "Z", 90, 116, 4, true, false, 64, 68, 8},
    ElementKindInfo{ElementKind::X, "X", 88, 114, 16, false, true, 208, 224, 30},
};

constexpr const ElementKindInfo& InfoOf(ElementKind kind) {
    return kElementKinds[static_cast<int>(kind)];
}

constexpr Cell OpenCode(ElementKind kind) {
    return InfoOf(kind).normallyOpen;
}

constexpr Cell ClosedCode(ElementKind kind) {
    return InfoOf(kind).normallyClosed;
}

// The kind of an element code, normally open or closed; nothing for an empty cell, a joining link or a bad code.
constexpr std::optional<ElementKind> KindOfCode(Cell code) {
    for (const ElementKindInfo& info : kElementKinds) {
        if (code == info.normallyOpen || code == info.normallyClosed) return info.kind;
    }
    return std::nullopt;
}

constexpr bool IsClosedCode(Cell code) {
    const auto kind = KindOfCode(code);
    return kind && code == ClosedCode(*kind);
}

constexpr bool IsKind(Cell code, ElementKind kind) {
    return code == OpenCode(kind) || code == ClosedCode(kind);
}

// The 0-based operand index of an operand cell, when it names an element of the kind.
constexpr std::optional<int> OperandOf(Cell operandCode, ElementKind kind) {
    const int index = OperandIndex(operandCode);
    if (index < 0 || index >= InfoOf(kind).count) return std::nullopt;
    return index;
}
