// The compiled ladder: which contacts are joined in parallel (OR groups) and which follow in series (AND terms),
// column by column, and which final OR group drives each coil. The PC scan evaluates these tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/element_kinds.h"
#include "core/ladder_cells.h"

using Entry = std::int16_t;

// A coil map entry that no group drives.
inline constexpr Entry kNotDriven = 255;

// One of the 27 coil maps: the coils of one kind and one function.
struct CoilMapKind {
    ElementKind element;
    CoilFunction function;
    const char* label;  // in the dump; empty for maps that it leaves out
};

inline constexpr std::array kCoilMapKinds{
    CoilMapKind{ElementKind::Q, CoilFunction::Direct, "QD"},    CoilMapKind{ElementKind::Q, CoilFunction::Pulse, "QP"},
    CoilMapKind{ElementKind::Q, CoilFunction::Set, "QS"},       CoilMapKind{ElementKind::Q, CoilFunction::Reset, "QR"},
    CoilMapKind{ElementKind::U, CoilFunction::Direct, ""},      CoilMapKind{ElementKind::U, CoilFunction::Pulse, ""},
    CoilMapKind{ElementKind::U, CoilFunction::Set, ""},         CoilMapKind{ElementKind::U, CoilFunction::Reset, ""},
    CoilMapKind{ElementKind::V, CoilFunction::Direct, ""},      CoilMapKind{ElementKind::V, CoilFunction::Pulse, ""},
    CoilMapKind{ElementKind::V, CoilFunction::Set, ""},         CoilMapKind{ElementKind::V, CoilFunction::Reset, ""},
    CoilMapKind{ElementKind::W, CoilFunction::Direct, ""},      CoilMapKind{ElementKind::W, CoilFunction::Pulse, ""},
    CoilMapKind{ElementKind::W, CoilFunction::Set, ""},         CoilMapKind{ElementKind::W, CoilFunction::Reset, ""},
    CoilMapKind{ElementKind::M, CoilFunction::Direct, "MD"},    CoilMapKind{ElementKind::M, CoilFunction::Pulse, "MP"},
    CoilMapKind{ElementKind::M, CoilFunction::Set, "MS"},       CoilMapKind{ElementKind::M, CoilFunction::Reset, "MR"},
    CoilMapKind{ElementKind::T, CoilFunction::Trigger, "TT"},   CoilMapKind{ElementKind::T, CoilFunction::Reset, "RT"},
    CoilMapKind{ElementKind::X, CoilFunction::Direct, ""},      CoilMapKind{ElementKind::X, CoilFunction::Reset, ""},
    CoilMapKind{ElementKind::C, CoilFunction::Count, "CC"},     CoilMapKind{ElementKind::C, CoilFunction::Reset, "RC"},
    CoilMapKind{ElementKind::C, CoilFunction::Direction, "DC"},
};
inline constexpr int kCoilMapCount = static_cast<int>(kCoilMapKinds.size());
inline constexpr int kLongestCoilMap = 64;

// The OR groups over one connection column: their terms one after the other, how many each has, and the line whose
// connection carries each group's output to the right.
struct OrGroups {
    std::array<Entry, kLineCount> term{};
    std::array<Entry, kLineCount> inputs{};
    std::array<Entry, kLineCount> line{};
    Entry count = 0;
};

// AND terms: entry 2k is the OR group that feeds term k, entry 2k + 1 the state index of its contact.
struct AndTerms {
    std::array<Entry, 2 * kLineCount> term{};
    std::array<Entry, kLineCount> line{};
    Entry count = 0;
};

struct CompiledNetwork {
    Entry rungCount = 0;
    std::array<Entry, kLineCount> rungFirst{};
    std::array<Entry, kLineCount> rungLast{};

    OrGroups or1;
    AndTerms and1;
    OrGroups or2;
    AndTerms and2;
    OrGroups or3;  // each group is the whole condition of the coils it feeds

    std::array<std::array<Entry, kLongestCoilMap>, kCoilMapCount> coilMaps{};
};

inline CompiledNetwork gCompiledNetwork;

// The map of a coil kind and function, as long as the kind's count; nothing for a combination that has none.
std::optional<std::span<Entry>> CoilMapOf(ElementKind element, CoilFunction function);

// Sets every coil map entry to kNotDriven.
void ResetCoilMaps();
