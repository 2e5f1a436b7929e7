/*
 * Finds a coil kind's map by searching kCoilMapKinds, whose positions match those of
 * gCompiledNetwork.coilMaps, and marks the entries of every map as undriven.
 */
#include "core/compiled_network.h"

std::optional<std::span<Entry>> CoilMapOf(ElementKind element, CoilFunction function) {
    for (int map = 0; map < kCoilMapCount; ++map) {
        if (kCoilMapKinds[map].element == element && kCoilMapKinds[map].function == function) {
            return std::span(gCompiledNetwork.coilMaps[map]).first(InfoOf(element).count);
        }
    }
    return std::nullopt;
}

void ResetCoilMaps() {
    for (auto& map : gCompiledNetwork.coilMaps) map.fill(kNotDriven);
}
