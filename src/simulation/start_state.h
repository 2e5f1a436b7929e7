// The state from which every simulation starts: every element off, no coil map, counters at 0 except retentive ones,
// timers idle, lamps off.
#pragma once

void InitSimulationState();
