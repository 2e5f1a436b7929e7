// The 16 counters and the 16 compare counters of a simulation.
#pragma once

inline constexpr int kLargestCount = 99999;

// Step 7 of the scan: reset, count up or down on a rising edge of the count coil, output at the preset.
void EvaluateCounterBlocks();

// Step 8: each used compare counter compares a counter with a constant or with a second counter.
void EvaluateCompareCounters();
