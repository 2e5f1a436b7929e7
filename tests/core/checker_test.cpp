// The checker's rules, each with the rows it adds and their order, in English and Portuguese.
#include "core/checker.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/error_list.h"
#include "core/ladder_program.h"
#include "shell/texts.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/qt_print.h"

namespace {

// A row as the list shows it: line, place, text.
using Shown = std::array<QString, 3>;

// Turns the rows into the strings a user would see and keeps their order, so that one comparison
// covers place, wording and sequence.
std::vector<Shown> Rows() {
    std::vector<Shown> rows;
    rows.reserve(gErrorRows.size());
    for (const ErrorRow& row : gErrorRows) rows.push_back({LineText(row), PlaceText(row), row.report.text});
    return rows;
}

// Lines count from 1 as in the error list, columns from 0. A contact takes three columns, for its
// opening code, its operand and the wire after it, so connections 1, 2 and 3 are in columns 2, 5
// and 8. The coil follows in columns 9 to 11.
void Cell_(int line, int column, Cell value) {
    gintLadderCells[CellIndex(line - 1, column)] = value;
}

// setUp runs on an empty program, and rows is the complete list expected afterwards; an empty list
// means that the checker must find nothing.
struct RuleCase {
    const char* name;
    std::function<void()> setUp;
    std::vector<Shown> rows;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

class Checker : public testing::TestWithParam<RuleCase> {
protected:
    // The program, its parameters and the language are globals, so each case has to clear what the
    // one before it left.
    void SetUp() override {
        SetLanguage(Language::English);
        ResetLadderProgram();
        ClearLadderData();
    }
};

// The whole list is compared, so an extra row or a different order fails as well as a missing row.
TEST_P(Checker, FindsExactlyTheseRows) {
    GetParam().setUp();
    CheckProgram();
    EXPECT_EQ(Rows(), GetParam().rows);
}

const Cell kUpOnly = kEmptyCell + Wire::Up;

INSTANTIATE_TEST_SUITE_P(
    Rules, Checker,
    testing::Values(
        RuleCase{"EmptyProgram", [] {}, {}},
        RuleCase{"LoneUpWireOnLineOne",
                 [] { Cell_(1, 2, kUpOnly); },
                 {{"001", "Connection - 1", "Improper or missing Connection"},
                  {"001", "Connection - 1", "UP Connection not required"}}},
        RuleCase{"JoiningLinkFirst",
                 [] { Load({Rung("-").And("I2").Coil("Q1")}); },
                 {{"001", "Contact - 1", "Improper Connection"}}},
        RuleCase{"MissingLinks",
                 [] {
                     // Starts from a rung without errors and then breaks it: the wire at
                     // connection 2 loses its left half, and the coil's three cells are emptied.
                     // Each further row expected below follows from one of these two changes.
                     Load({Rung("I1").Coil("Q1")});
                     Cell_(1, 5, kEmptyCell + Wire::Right);  // contact 2 is a joining link, so the left wire is missing
                     Cell_(1, 9, kEmptyCell);
                     Cell_(1, 10, kEmptyCell);
                     Cell_(1, 11, kEmptyCell);
                 },
                 {{"001", "Connection - 2", "Improper or missing Connection"},
                  {"001", "Connection - 2", "Left connection missing"},
                  {"001", "Connection - 3", "Right connection missing"},
                  {"001", "Connection - 2", "Rung without input"}}},
        RuleCase{"OpenDownWire",
                 [] {
                     Load({Rung("I1").Coil("Q1")});
                     // Left and right stay joined, so the rung itself is whole; only the branch
                     // down leads to nothing.
                     Cell_(1, 2, kEmptyCell + Wire::Left + Wire::Right + Wire::Down);
                 },
                 {{"001", "Connection - 1", "DOWN Connection open or not required"}}},
        RuleCase{"RungWithoutOutput",
                 [] {
                     Cell_(5, 0, OpenCode(ElementKind::I));
                     Cell_(5, 1, OperandCode(1));
                     Cell_(5, 2, kEmptyCell + Wire::Left + Wire::Down);
                     Cell_(6, 2, kEmptyCell + Wire::Up + Wire::Left);
                     Cell_(6, 0, OpenCode(ElementKind::I));
                     Cell_(6, 1, OperandCode(2));
                 },
                 {{"006", "Connection - 1", "Rung without output"}}},
        RuleCase{"UndefinedCoilAtEveryContact",
                 [] {
                     Load({Rung("I1").Coil("M1"), Rung("I1").Coil("M2"), Rung("Q2").Coil("M3"), Rung("I1").Coil("M4"),
                           Rung("I1").Coil("M5"), Rung("I1").Coil("M6"), Rung("I3").And("/Q2").Coil("M7")});
                 },
                 {{"003", "Contact - 1", "Coil Q2 should be defined, since it is used as a contact"},
                  {"007", "Contact - 2", "Coil Q2 should be defined, since it is used as a contact"}}},
        RuleCase{"SetAlone",
                 [] { Load({Rung("I1").Coil("M5", CoilFunction::Set)}); },
                 {{"--", "--", "Coil M5 Set/ Reset Improper"}}},
        RuleCase{"SetAndReset",
                 [] {
                     // The two halves complete each other, so the complaint of the case with Set
                     // alone must not appear.
                     Load({Rung("I1").Coil("M5", CoilFunction::Set), Rung("I2").Coil("M5", CoilFunction::Reset)});
                 },
                 {}},
        RuleCase{"DirectAndSet",
                 [] {
                     // A direct coil and a Set coil for one marker clash even though each appears
                     // only once.
                     Load({Rung("I1").Coil("M5"), Rung("I2").Coil("M5", CoilFunction::Set)});
                 },
                 {{"--", "--", "Coil M5 is assigned in multiple ways"}}},
        RuleCase{"TwoPulses",
                 [] {
                     Load({Rung("I1").Coil("M5", CoilFunction::Pulse), Rung("I2").Coil("M5", CoilFunction::Pulse)});
                 },
                 {{"--", "--", "Coil M5 is assigned more than once"}}},
        RuleCase{"TimerWithOnlyAReset",
                 [] { Load({Rung("I1").Coil("T4", CoilFunction::Reset)}); },
                 {{"001", "--", "Timer - T4 must be used as contact."},
                  {"--", "--", "Timer T4 must have Trigger input in Coil column"}}},
        RuleCase{"TimerWithoutPreset",
                 [] {
                     // Trigger coil and contact are both there, so the missing preset is all that
                     // is left to find.
                     Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("T1").Coil("Q1")});
                 },
                 {{"001", "Coil", "Timer T1 must have non-zero Preset Time"}}},
        RuleCase{"TimerWithPresetAndTwoResets",
                 [] {
                     Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("T1").Coil("Q1"),
                           Rung("I2").Coil("T1", CoilFunction::Reset), Rung("I3").Coil("T1", CoilFunction::Reset)});
                     // Gives T1 a preset, so that the second Reset is the only fault left.
                     SetTimer(1, 0, 1);
                 },
                 {{"--", "--", "Timer T1 Reset is used more than then once"}}},
        RuleCase{"CounterContactWithoutCountCoil",
                 [] {
                     // C2 has a Reset coil, which does not stand in for the Count coil the rule
                     // asks for.
                     Load({Rung("C2").Coil("Q1"), Rung("I2").Coil("C2", CoilFunction::Reset)});
                 },
                 {{"001", "Contact - 1", "Counter C2 must have Count input in Coil column"}}},
        RuleCase{"CounterOnlyDirection",
                 [] { Load({Rung("I2").Coil("C9", CoilFunction::Direction)}); },
                 {{"001", "--", "Counter - C9 must be used as contact."},
                  {"--", "--", "Counter C9 must have Count input in Coil column"}}},
        RuleCase{"CompareSameCounterTwice",
                 [] {
                     Load({Rung("I1").Coil("C3", CoilFunction::Count), Rung("P2").Coil("Q1")});
                     gbytCompareParams[1][CompareField::Flags] = 0;
                     // Each half of the byte names a counter, counted from 0: 0x22 is C3 with C3.
                     // Index 1 is P2. C3 has its Count coil here, so only the row about equal
                     // parameters is due.
                     gbytCompareParams[1][CompareField::Counters] = 0x22;
                 },
                 {{"002", "Contact - 1", "Parameters of compare counter P2 must not be same"}}},
        RuleCase{"CompareWithoutCoils",
                 [] {
                     // The same parameters, now without a coil for C3. Both halves of the byte are
                     // checked on their own, so the row about Counter3 is expected twice.
                     Load({Rung("P2").Coil("Q1")});
                     gbytCompareParams[1][CompareField::Flags] = 0;
                     gbytCompareParams[1][CompareField::Counters] = 0x22;
                 },
                 {{"001", "Contact - 1", "Parameters of compare counter P2 must not be same"},
                  {"001", "--", "Parameters of compare counter P2, Counter3, must be defined in Coil column"},
                  {"001", "--", "Parameters of compare counter P2, Counter3, must be defined in Coil column"}}},
        RuleCase{"MessageItemPastItsRow",
                 [] {
                     // 96 opens an item, which takes five bytes in the cases below. From offset 9
                     // it would reach offset 13.
                     gbytSoftMessageText[0][9] = 96;
                     gbytSoftMessageText[0][10] = 1;
                 },
                 {{"--", "--", "Soft text message incompatibility error. Reconfigure Soft text message  X1"}}},
        RuleCase{"MarkerInTheLastBytes",
                 [] { gbytSoftMessageText[3][34] = 96; },
                 {{"--", "--", "Soft text message incompatibility error. Reconfigure Soft text message  X4"}}},
        RuleCase{"AnalogItemWithoutModule",
                 [] {
                     // The coil puts X1 to use. In the item, 96 is the marker and the third byte
                     // the number shown in the row: 3 gives V3.
                     Load({Rung("I1").Coil("X1")});
                     std::ranges::copy(std::array<Byte, 5>{96, 4, 3, 32, 32}, gbytSoftMessageText[0].begin());
                 },
                 {{"--", "--", "Soft Text Message  X1 contain  V3 Analog data."}}},
        RuleCase{"AnalogItemOnTheAcModel",
                 [] {
                     Load({Rung("I1").Coil("X1")});
                     // The same item on the other model. The text expected here has no full stop
                     // at its end, unlike the one above, so the two must not be merged.
                     gintPlcModel = kAcModel;
                     std::ranges::copy(std::array<Byte, 5>{96, 4, 3, 32, 32}, gbytSoftMessageText[0].begin());
                 },
                 {{"--", "--", "Soft Text Message  X1 contain  V3 Analog data"}}},
        RuleCase{"TimerItemOfAnUnnamedTimer",
                 [] {
                     // X2 is message index 1, and its item starts at offset 12. The third byte, 5,
                     // names T5, which no rung of this program uses.
                     Load({Rung("I1").Coil("X2")});
                     std::ranges::copy(std::array<Byte, 5>{96, 1, 5, 0, 32}, gbytSoftMessageText[1].begin() + 12);
                 },
                 {{"--", "--", "Soft Text Message  X2 contain  SP OFF data for Timer T5"}}},
        RuleCase{"ModuleNotFitted",
                 [] {
                     Load({Rung("I1").And("J2").Coil("V1"), Rung("K1").Coil("M1")});
                 },
                 {{"001", "Contact - 2", "Extension Module A should be selected in Configuration"},
                  {"002", "Contact - 1", "Extension Module B should be selected in Configuration"},
                  {"001", "Coil", "Extension Module B should be selected in Configuration"}}},
        RuleCase{"InputSevenOnTheDcModel",
                 [] { Load({Rung("I7").Coil("Q1")}); },
                 {{"001", "Contact - 1", "Digital inputs 7 and 8 are not available in this model"}}},
        RuleCase{"InputSevenOnTheAcModel",
                 [] {
                     Load({Rung("I7").Coil("Q1")});
                     // The rung is that of the case above; the model alone decides whether input 7
                     // exists.
                     gintPlcModel = kAcModel;
                 },
                 {}},
        RuleCase{"AnalogOnTheAcModel",
                 [] {
                     // A1 is refused as a contact because of the model, whatever its parameters
                     // hold.
                     Load({Rung("A1").Coil("Q1")});
                     gintPlcModel = kAcModel;
                 },
                 {{"001", "Contact - 1", "Analog functions are not permitted in this model"}}},
        RuleCase{"TimeSwitchWithoutDays",
                 [] { Load({Rung("RTC3").Coil("Q1")}); },
                 {{"--", "--", "At Least one Block of CLOCK - 3 must have days defined"}}},
        RuleCase{"AnalogSameOperands",
                 [] {
                     // A2 has its parameters at index 1, as the numbers in the names count from 1.
                     Load({Rung("A2").Coil("Q1")});
                     gbytAnalogParams[1][AnalogField::Operands] = 0x12;  // V2 with V2
                 },
                 {{"--", "--", "Parameters must not be same for Analog Function A2"}}},
        RuleCase{"SenselessCells",
                 [] {
                     // Overwrites only the operands, in column 1 for the contact and column 11 for
                     // the coil. The opening codes stay valid, so the row must come from the
                     // operand's value.
                     Load({Rung("I1").Coil("Q1")});
                     Cell_(1, 1, OperandCode(30));
                     Cell_(1, 11, OperandCode(9));
                 },
                 {{"001", "Contact - 1", "Invalid element or value in this cell"},
                  {"001", "Coil", "Invalid element or value in this cell"}}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// One rung with one fault, checked again after each change of language. Portuguese has its own
// words for both place and text, while Polish has to fall back to the English word for the place.
TEST(CheckerLanguage, PortugueseWordsAndEnglishForPolish) {
    ClearLadderData();
    Load({Rung("I7").Coil("Q1")});
    SetLanguage(Language::Portuguese);
    CheckProgram();
    // Ends the test if the list is empty, since the lines below read its first row.
    ASSERT_EQ(gErrorRows.size(), 1u);
    EXPECT_EQ(PlaceText(gErrorRows[0]), "Contato - 1");
    EXPECT_EQ(gErrorRows[0].report.text, " Entradas digitais - 7 e 8 não estão disponíveis neste modelo");
    SetLanguage(Language::Polish);
    CheckProgram();
    EXPECT_EQ(PlaceText(gErrorRows[0]), "Contact - 1");
    // The language is global; without this, later tests that do not set it would run in Polish.
    SetLanguage(Language::English);
}

// The transfer tests send generated programs, and one with errors would never reach the device. A
// failure here therefore points to the generator or the checker, not to the transfer.
TEST(CheckerGenerated, GeneratedProgramsAreValid) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        GenerateProgram(seed);
        CheckProgram();
        // Compares with an empty list instead of testing for emptiness, so that a failure prints
        // the rows found, and the seed tells which program to generate again.
        EXPECT_EQ(Rows(), std::vector<Shown>{}) << "seed " << seed;
    }
}

}  // namespace
