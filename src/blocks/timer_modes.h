// The 13 timer modes as the timer dialog presents them: letter, name, number of presets, function diagram and the
// description the user reads. The simulation evaluates the modes; this is what the user is told about them.
#pragma once

#include <QString>

#include <array>
#include <string_view>

#include "blocks/block_rows.h"

inline constexpr int kLongestModePoints = 4;

struct TimerMode {
    std::string_view english;
    std::string_view otherLanguages;  // Portuguese, and Polish where the mode has no Polish name
    std::string_view polish;          // empty: the name of the other languages
    int presets;
    std::string_view diagram;  // the picture's name
    std::string_view title;
    std::array<std::string_view, kLongestModePoints> points;
};

extern const std::array<TimerMode, kTimerModeCount> kTimerModes;

// "A" for mode 0 to "M" for mode 12.
QString ModeLetter(int mode);

// The name in the current language.
QString ModeName(int mode);

// The title, an empty line, then each point after " - ", separated by empty lines; every line ends with CR LF.
QString ModeDescription(int mode);
