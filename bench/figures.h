// Runs the benchmarks chosen on the command line and prints each measured figure beside its target.
#pragma once

// Returns the number of figures that miss their target.
int RunBenchmarksAgainstTargets();
