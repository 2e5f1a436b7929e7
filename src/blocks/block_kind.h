// The five kinds of function block that have a dialog, what tells them apart, and the block of each kind that its
// dialog shows. The dialogs, the Parameters window and the editor's properties command read this one table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/element_kinds.h"
#include "platform/help_topic.h"
#include "shell/text_id.h"

enum class BlockKind { Timer, Counter, Compare, Analog, TimeSwitch };
inline constexpr int kBlockKindCount = 5;

struct BlockKindInfo {
    BlockKind kind;
    ElementKind element;      // its contacts, coils and comments
    std::string_view prefix;  // of the block selector's items: "T" gives "T1" .. "T16"
    int count;
    Text caption;
    Text savePrompt;  // followed directly by the block's number and " ?"
    HelpTopic help;
    bool hasCoil;  // a coil of the kind also counts as a use
};

inline constexpr std::array kBlockKinds{
    BlockKindInfo{BlockKind::Timer, ElementKind::T, "T", 16, Text::Timers, Text::SaveTimer, HelpTopic::Timers, true},
    BlockKindInfo{BlockKind::Counter, ElementKind::C, "C", 16, Text::CountersTitle, Text::SaveCounter,
                  HelpTopic::Counters, true},
    BlockKindInfo{BlockKind::Compare, ElementKind::P, "P", 16, Text::CompareCounters, Text::SaveCompareFunction,
                  HelpTopic::CompareCounters, false},
    BlockKindInfo{BlockKind::Analog, ElementKind::A, "A", 12, Text::AnalogFunctions, Text::SaveAnalogFunction,
                  HelpTopic::AnalogFunctions, false},
    BlockKindInfo{BlockKind::TimeSwitch, ElementKind::TimeSwitch, "Clock - ", 16, Text::TimeSwitchesRtc,
                  Text::SaveClock, HelpTopic::TimeSwitches, false},
};

constexpr const BlockKindInfo& InfoOf(BlockKind kind) {
    return kBlockKinds[static_cast<int>(kind)];
}

// The block (0-based) that the kind's dialog shows: the openers set it, the block selector changes it.
inline int gintCurTimer = 0;
inline int gintCurCounter = 0;
inline int gintCurCompare = 0;
inline int gintCurAnalog = 0;
inline int gintCurTimeSwitch = 0;

int& CurrentBlock(BlockKind kind);

// The kind whose dialog a contact or coil of the element opens; nothing for elements without one.
std::optional<BlockKind> BlockKindOf(ElementKind element);

// Whether a contact of any of the 250 lines names the block, or, for timers and counters, a coil of it does. It
// reads the ladder as it is now, not the used bit.
bool IsNamedInLadder(BlockKind kind, int block);

// Whether a line has a coil of the block with the function (a timer's trigger, a counter's direction).
bool HasCoil(ElementKind element, int block, CoilFunction function);

// While a simulation runs: this scan's state of the line that drives the block's coil with the function, or nothing
// when no line drives it.
std::optional<bool> DrivenCoilState(ElementKind element, CoilFunction function, int block);
