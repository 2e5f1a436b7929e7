// The function diagram of each timer mode as a small table of signal edges: when the trigger, the reset and the
// output rise and fall, and which spans are a set time. One painter draws all 13 from it; the examples follow the
// points of each mode's description, side by side.
#pragma once

#include <array>
#include <vector>

#include "blocks/block_rows.h"

// The set time that a marked span shows: t for a one-preset mode, t on and t off for the others.
enum class SetTime { T, On, Off };

struct MarkedSpan {
    double from;
    double to;
    SetTime label;
};

// A signal that starts low and changes at each listed instant, in the diagram's time units.
using Edges = std::vector<double>;

struct TimingDiagram {
    double length;  // time units across the picture
    Edges trigger;
    Edges reset;
    Edges output;
    std::vector<MarkedSpan> spans;
};

const TimingDiagram& DiagramOf(int mode);

// Whether the signal is high just after the instant.
bool IsHighAfter(const Edges& edges, double instant);

// Every instant at which a signal changes or a set time ends, sorted and without repeats: where the picture draws
// its guide lines.
std::vector<double> GuideInstants(const TimingDiagram& diagram);
