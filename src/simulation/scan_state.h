// What the scan keeps between two passes beside the shared run-time values of core/run_state.h: the results of the
// OR and AND stages, the coil groups of the previous pass (for edges), the timers' own bookkeeping, and the helpers
// that read and write the state image.
#pragma once

#include <array>
#include <cstdint>

#include "core/compiled_network.h"
#include "core/run_state.h"

inline std::array<std::int16_t, kLineCount> gintOr1State{};
inline std::array<std::int16_t, kLineCount> gintAnd1State{};
inline std::array<std::int16_t, kLineCount> gintOr2State{};
inline std::array<std::int16_t, kLineCount> gintAnd2State{};
// gintCoilState as it was at the end of the previous scan.
inline std::array<std::int16_t, kLineCount> gintCoilStatePrev{};

// Timers: the monotonic time in seconds at which the running phase began; whether a new rising edge of the trigger
// is needed before the timer starts again (modes A, C, D); whether the trigger has been off since the start (G, J).
inline std::array<double, kTimerCount> gsngTimerStart{};
inline std::array<bool, kTimerCount> gintTimerRearm{};
inline std::array<bool, kTimerCount> gintTimerReleased{};

// Writes an element's normally-open entry and its complement together.
inline void SetElementState(ElementKind kind, int index, bool on) {
    const ElementKindInfo& info = InfoOf(kind);
    gintElementState[info.stateBase + index] = on ? 1 : 0;
    gintElementState[info.closedStateBase + index] = on ? 0 : 1;
}

inline bool IsElementOn(ElementKind kind, int index) {
    return gintElementState[InfoOf(kind).stateBase + index] == 1;
}

// The position of a kind and function in the 27 coil maps.
constexpr int CoilMapIndex(ElementKind element, CoilFunction function) {
    for (int map = 0; map < kCoilMapCount; ++map) {
        if (kCoilMapKinds[map].element == element && kCoilMapKinds[map].function == function) return map;
    }
    return -1;
}

// The group that drives coil number index (0-based) of the map, or kNotDriven.
inline Entry DrivingGroup(int map, int index) {
    return gCompiledNetwork.coilMaps[map][index];
}

inline bool IsGroupNumber(Entry group) {
    return group >= 0 && group < kLineCount;
}

// A coil exists and its condition is on in this scan.
inline bool IsGroupOn(Entry group) {
    return IsGroupNumber(group) && gintCoilState[group] == 1;
}

inline bool IsRisingEdge(Entry group) {
    return IsGroupNumber(group) && gintCoilState[group] == 1 && gintCoilStatePrev[group] == 0;
}
