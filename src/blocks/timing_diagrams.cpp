#include "blocks/timing_diagrams.h"

#include <algorithm>

namespace {

// A one-preset set time is 4 units long; two-preset modes run 3 units on and 2 off (the delayed impulse 3 and 3),
// so an unequal cycle is seen as one.
const std::array<TimingDiagram, kTimerModeCount> kDiagrams{{
    // A On-delay: held longer than t; removed before t; reset while on, then the held trigger starts it again.
    {32,
     {1, 9, 11, 13, 16, 30},
     {23, 25},
     {5, 9, 20, 23, 29, 30},
     {{1, 5, SetTime::T}, {16, 20, SetTime::T}, {25, 29, SetTime::T}}},
    // B Off-delay: on with the trigger, off t after it falls; a new trigger while running starts again; reset.
    {34,
     {1, 3, 9, 11, 13, 15, 21, 28},
     {23, 25},
     {1, 7, 9, 19, 21, 23, 25, 32},
     {{3, 7, SetTime::T}, {15, 19, SetTime::T}, {28, 32, SetTime::T}}},
    // C Single pulse: t from the rising edge whatever the trigger does; reset, then the held trigger starts it.
    {25,
     {1, 2, 7, 8, 9, 10, 14, 22},
     {16, 17},
     {1, 5, 7, 11, 14, 16, 17, 21},
     {{1, 5, SetTime::T}, {7, 11, SetTime::T}, {17, 21, SetTime::T}}},
    // D On/off 1: cycles from the rising edge until reset, whatever the trigger does; a new trigger starts again.
    {25,
     {1, 3, 16, 17},
     {12, 14},
     {1, 4, 6, 9, 11, 12, 16, 19, 21, 24},
     {{1, 4, SetTime::On}, {4, 6, SetTime::Off}, {16, 19, SetTime::On}, {19, 21, SetTime::Off}}},
    // E On/off 2: cycles while the trigger is held; reset stops it until the next rising edge.
    {30,
     {1, 12, 14, 24, 26, 28},
     {16, 18},
     {1, 4, 6, 9, 11, 12, 14, 16, 26, 28},
     {{1, 4, SetTime::On}, {4, 6, SetTime::Off}}},
    // F Off/on 2: off first, then on, while the trigger is held; reset stops it until the next rising edge.
    {28,
     {1, 12, 14, 20, 22, 26},
     {17, 18},
     {3, 6, 8, 11, 16, 17, 24, 26},
     {{1, 3, SetTime::Off}, {3, 6, SetTime::On}, {14, 16, SetTime::Off}, {22, 24, SetTime::Off}}},
    // G Delayed impulse: off time, on time, stop; a new trigger in the off time starts again, in the on time not.
    {29,
     {1, 2, 9, 10, 11, 12, 15, 16, 19, 27},
     {23, 24},
     {4, 7, 14, 17, 22, 23},
     {{1, 4, SetTime::Off},
      {4, 7, SetTime::On},
      {11, 14, SetTime::Off},
      {14, 17, SetTime::On},
      {19, 22, SetTime::Off}}},
    // H Leading edge 1: t from the rising edge whatever the trigger does; after a reset only a new edge starts it.
    {22, {1, 2, 7, 8, 9, 10, 13, 20}, {15, 16}, {1, 5, 7, 11, 13, 15}, {{1, 5, SetTime::T}, {7, 11, SetTime::T}}},
    // I Leading edge 2: t from the rising edge, ended early when the trigger falls; reset waits for a new edge.
    {22, {1, 7, 9, 11, 13, 20}, {14, 15}, {1, 5, 9, 11, 13, 14}, {{1, 5, SetTime::T}}},
    // J Trailing edge 1: t from the falling edge whatever the trigger does; reset waits for a new falling edge.
    {23, {1, 3, 9, 10, 11, 12, 16, 17}, {18, 19}, {3, 7, 10, 14, 17, 18}, {{3, 7, SetTime::T}, {10, 14, SetTime::T}}},
    // K Trailing edge 2: t from the falling edge, ended when the trigger rises; the next falling edge starts again.
    {25,
     {1, 3, 9, 10, 12, 13, 19, 20},
     {21, 22},
     {3, 7, 10, 12, 13, 17, 20, 21},
     {{3, 7, SetTime::T}, {13, 17, SetTime::T}}},
    // L Signal off/on: on t after the rising edge, off t after the falling edge; too short a trigger gives nothing;
    // a new trigger while the off delay runs keeps it on; reset, and the held trigger does not start it.
    {32,
     {1, 7, 13, 15, 17, 22, 24, 30},
     {27, 28},
     {5, 11, 21, 27},
     {{1, 5, SetTime::T}, {7, 11, SetTime::T}, {17, 21, SetTime::T}}},
    // M Impulse on/off: t at the rising edge and t at the falling edge; a fall within t starts the second pulse at
    // once; after a reset the held trigger starts it again.
    {36,
     {1, 8, 14, 16, 22, 30},
     {24, 25},
     {1, 5, 8, 12, 14, 20, 22, 24, 25, 29, 30, 34},
     {{1, 5, SetTime::T}, {8, 12, SetTime::T}, {16, 20, SetTime::T}, {25, 29, SetTime::T}, {30, 34, SetTime::T}}},
}};

}  // namespace

const TimingDiagram& DiagramOf(int mode) {
    return kDiagrams.at(mode);
}

bool IsHighAfter(const Edges& edges, double instant) {
    return std::count_if(edges.begin(), edges.end(), [&](double edge) { return edge <= instant; }) % 2 == 1;
}

std::vector<double> GuideInstants(const TimingDiagram& diagram) {
    std::vector<double> instants;
    for (const Edges* edges : {&diagram.trigger, &diagram.reset, &diagram.output})
        instants.insert(instants.end(), edges->begin(), edges->end());
    for (const MarkedSpan& span : diagram.spans) instants.push_back(span.to);
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    return instants;
}
