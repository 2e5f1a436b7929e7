/*
 * Advances the counters and then compares them, both from parameter rows whose Used flag is set.
 * Counters take their orders from the coil groups, so the networks must have been evaluated in the
 * same scan. The compare counters read gsngCounterValue after that and thus see the new counts.
 */
#include "simulation/counter_blocks.h"

#include "simulation/analog_functions.h"
#include "simulation/scan_state.h"

namespace {

constexpr int kCountMap = CoilMapIndex(ElementKind::C, CoilFunction::Count);
constexpr int kResetMap = CoilMapIndex(ElementKind::C, CoilFunction::Reset);
constexpr int kDirectionMap = CoilMapIndex(ElementKind::C, CoilFunction::Direction);

// Bits 4-6 of a compare counter's flags.
constexpr int kOperatorShift = 4;
constexpr int kOperatorMask = 7;

// The value stays within 0 to kLargestCount: counting down stops at 0, and a step past 99999 is
// set back to 99999.
void Count(int counter) {
    std::int32_t& value = gsngCounterValue[counter];
    if (IsGroupOn(DrivingGroup(kDirectionMap, counter))) {
        if (value > 0) --value;
    } else if (++value > kLargestCount) {
        value = kLargestCount;
    }
}

bool Compares(int op, std::int32_t f1, std::int32_t f2) {
    switch (static_cast<Comparison>(op)) {
        case Comparison::Greater: return f1 > f2;
        case Comparison::Less: return f1 < f2;
        case Comparison::GreaterOrEqual: return f1 >= f2;
        case Comparison::LessOrEqual: return f1 <= f2;
        case Comparison::Equal: return f1 == f2;
        case Comparison::NotEqual: return f1 != f2;
    }
    // The three operator bits can also hold 6 or 7, which name no comparison and leave the output
    // off.
    return false;
}

std::int32_t ConstantOf(const BlockRow<CompareField::Count>& row) {
    std::int32_t constant = 0;
    // The digits are stored highest first: 0, 1, 2, 5, 0 gives 1250.
    for (int digit = 0; digit < 5; ++digit) constant = constant * 10 + row[CompareField::Constant + digit];
    return constant;
}

}  // namespace

void EvaluateCounterBlocks() {
    for (int c = 0; c < kCounterCount; ++c) {
        if (!(gbytCounterParams[c][CounterField::Flags] & BlockFlag::Used)) continue;
        // Reset wins over counting. A count edge that arrives during a reset is lost, since the
        // next scan no longer sees it as an edge.
        if (IsGroupOn(DrivingGroup(kResetMap, c))) {
            gsngCounterValue[c] = 0;
            SetElementState(ElementKind::C, c, false);
            continue;
        }
        if (IsRisingEdge(DrivingGroup(kCountMap, c))) Count(c);
        // With a preset of 0 the output is on whenever the counter is not being reset.
        SetElementState(ElementKind::C, c, gsngCounterValue[c] >= gsngCounterPreset[c]);
    }
}

void EvaluateCompareCounters() {
    for (int p = 0; p < kCompareCount; ++p) {
        const auto& row = gbytCompareParams[p];
        const Byte flags = row[CompareField::Flags];
        if (!(flags & BlockFlag::Used)) continue;
        const Byte counters = row[CompareField::Counters];
        // The low four bits pick the first counter, the high four the second: 0x52 compares entry
        // 2 with entry 5.
        const std::int32_t f1 = gsngCounterValue[counters & 0x0F];
        const std::int32_t f2 = (flags & BlockFlag::WithConstant) ? ConstantOf(row) : gsngCounterValue[counters >> 4];
        SetElementState(ElementKind::P, p, Compares((flags >> kOperatorShift) & kOperatorMask, f1, f2));
    }
}
