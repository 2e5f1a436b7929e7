// The 12 analog functions of a simulation: each compares analog value F1 with a second value or its reference and
// switches with a band of one step around equality, so that a value that hovers at the limit does not chatter.
#pragma once

// The comparison operators, by their stored index.
enum class Comparison { Greater = 0, Less = 1, GreaterOrEqual = 2, LessOrEqual = 3, Equal = 4, NotEqual = 5 };

// What one comparison of an analog function does to its output.
enum class AnalogOutcome { TurnOn, TurnOff, Keep };

// The rule for two values 0-1023 and an operator 0-5; any other operator keeps the output.
AnalogOutcome CompareAnalog(int op, int f1, int f2);

// Step 5 of the scan: the used analog functions, on the DC-supplied model only.
void EvaluateAnalogFunctions();
