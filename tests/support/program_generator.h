// A seeded generator of valid programs: rungs of every element kind with parallel branches in all three columns,
// block parameters within their ranges and messages with embedded items. The checker finds no error in them, the
// compiler compiles them, and the same seed always gives the same program.
#pragma once

#include <cstdint>

struct GeneratedProgram {
    int lines = 0;  // used lines
    int rungs = 0;
};

// Which elements the program may use.
enum class ProgramKinds {
    All,
    Relays,  // inputs, outputs and auxiliary relays only: a program whose outputs depend on its inputs alone
};

// Replaces the open program. Up to maxLines lines are used (at most 250).
GeneratedProgram GenerateProgram(std::uint32_t seed, int maxLines = 250, ProgramKinds kinds = ProgramKinds::All);
