/*
 * Evaluates the used analog functions of the DC model and switches their outputs.
 * EvaluateAnalogFunctions unpacks each parameter row, and CompareAnalog turns the two values into
 * an outcome. Keep writes nothing, so the output's state from the previous scan serves as the
 * memory of the band.
 */
#include "simulation/analog_functions.h"

#include "simulation/scan_state.h"

namespace {

AnalogOutcome OnWhen(bool on, bool off) {
    if (on) return AnalogOutcome::TurnOn;
    if (off) return AnalogOutcome::TurnOff;
    return AnalogOutcome::Keep;
}

// Equal values at either end of the range cannot be on the far side of each other, so a strict comparison is off.
bool AtAnEnd(int f1, int f2) {
    return f1 == f2 && (f1 == 0 || f1 == kLargestAnalogValue);
}

int AnalogOperand(int channel) {
    // The mask wraps the channel into the array, which works because the count of eight is a power
    // of two.
    return gintAnalogInputs[channel & (kAnalogInputCount - 1)];
}

}  // namespace

AnalogOutcome CompareAnalog(int op, int f1, int f2) {
    const int d = f1 - f2;
    switch (static_cast<Comparison>(op)) {
        case Comparison::Greater: return OnWhen(f1 > f2, f1 < f2 || AtAnEnd(f1, f2));
        case Comparison::Less: return OnWhen(f1<f2, f1> f2 || AtAnEnd(f1, f2));
        // A difference of -1 matches neither condition: against 500 the output turns on at 500,
        // keeps its state at 499 and turns off at 498.
        case Comparison::GreaterOrEqual: return OnWhen(d >= 0, d <= -2);
        case Comparison::LessOrEqual: return OnWhen(d <= 0, d >= 2);
        case Comparison::Equal: return OnWhen(d == 0, d <= -2 || d >= 2);
        case Comparison::NotEqual: return OnWhen(d <= -2 || d >= 2, d == 0);
    }
    return AnalogOutcome::Keep;
}

void EvaluateAnalogFunctions() {
    if (!IsDcModel()) return;
    for (int a = 0; a < kAnalogCount; ++a) {
        const auto& row = gbytAnalogParams[a];
        if (!(row[AnalogField::Flags] & BlockFlag::Used)) continue;
        const int operands = row[AnalogField::Operands];
        // Bits 1-3 hold the first operand and bits 4-7 the second: 0x34 gives 2 and 3.
        const int first = (operands >> 1) & 7;
        const int second = (operands >> 4) & 15;
        const int f1 = AnalogOperand(first);
        const int f2 = second < kReferenceOperand
                           ? AnalogOperand(second)
                           : row[AnalogField::ReferenceHigh] * 256 + row[AnalogField::ReferenceLow];
        switch (CompareAnalog(row[AnalogField::Operator], f1, f2)) {
            case AnalogOutcome::TurnOn: SetElementState(ElementKind::A, a, true); break;
            case AnalogOutcome::TurnOff: SetElementState(ElementKind::A, a, false); break;
            case AnalogOutcome::Keep: break;
        }
    }
}
