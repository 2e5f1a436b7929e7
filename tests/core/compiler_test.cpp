// The compiler: the tables it builds for small ladders, its numbered messages, and for generated programs the coils
// that its networks switch on, against an independent trace of current through the drawn wires.
#include "core/compiler.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>

#include "core/compiled_network.h"
#include "core/error_list.h"
#include "core/ladder_scan.h"
#include "core/run_state.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/qt_print.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

// The ladder, the compiled network and the element states are globals, so each test begins with a
// cleared ladder. A test draws cells with Load, Put or PutContact, calls CompileProgram and then
// reads gCompiledNetwork or the messages that RecordingUser kept.
class Compiler : public testing::Test {
protected:
    void SetUp() override { ClearLadderData(); }
    TempHome home;
    RecordingUser user;
};

// The message list is checked between the two calls, so the single text at the end can come only
// from CompileProgram and not from the block count.
TEST_F(Compiler, EmptyProgram) {
    EXPECT_FALSE(FindNumBlocksUsed());
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_FALSE(CompileProgram());
    EXPECT_EQ(user.Texts(), QStringList{"Error Number: 50\nThere is no program to run."});
}

TEST_F(Compiler, OneStraightLine) {
    Load({Rung("I1").And("I2").And("/I3").Coil("Q2")});
    ASSERT_TRUE(CompileProgram());
    const CompiledNetwork& net = gCompiledNetwork;
    EXPECT_EQ(net.rungCount, 1);
    EXPECT_EQ(net.or1.count, 1);
    EXPECT_EQ(net.or1.inputs[0], 1);
    EXPECT_EQ(net.or1.term[0], 0);  // I1
    EXPECT_EQ(net.and1.count, 1);
    // AND terms lie in pairs, the feeding OR group first and the state index second, so term[1] is
    // the contact of the first pair.
    EXPECT_EQ(net.and1.term[1], 1);  // I2
    EXPECT_EQ(net.or2.count, 1);
    EXPECT_EQ(net.and2.count, 1);
    EXPECT_EQ(net.and2.term[1], 8 + 2);  // I3 normally closed
    EXPECT_EQ(net.or3.count, 1);
    // A coil map is indexed by the operand less one and gives the or3 group that drives the coil.
    // Q2 is entry 1 and has group 0; Q1, entry 0, has no coil in this ladder.
    EXPECT_EQ((*CoilMapOf(ElementKind::Q, CoilFunction::Direct))[1], 0);
    EXPECT_EQ((*CoilMapOf(ElementKind::Q, CoilFunction::Direct))[0], kNotDriven);
    EXPECT_TRUE(QFile::exists(home.File("x.txt")));
}

void Put(int line, int column, Cell value) {
    gintLadderCells[CellIndex(line, column)] = value;
}

// Slots count from 1. Slot 1 takes columns 0 and 1 with its connection in column 2, slot 2 takes 3
// and 4 with its connection in 5, slot 3 takes 6 and 7 with its connection in 8; the coil's
// function, element and operand follow in 9 to 11.
void PutContact(int line, int slot, const std::string& name) {
    const NamedElement element = ElementNamed(name);
    Put(line, kContactColumns[slot - 1], element.element);
    Put(line, kContactColumns[slot - 1] + 1, element.operand);
}

constexpr Cell kLeftRight = kEmptyCell + Wire::Left + Wire::Right;

TEST_F(Compiler, ParallelContactsInColumnOne) {
    const std::vector<std::pair<Cell, Cell>> wirings{{137, 135}, {141, 131}, {141, 135}};
    for (const auto& [first, second] : wirings) {
        ClearLadderData();
        // The line whose column-1 connection carries the wire to the right goes on to the coil.
        const int through = first == 137 ? 1 : 0;
        PutContact(0, 1, "I1");
        PutContact(1, 1, "I2");
        Put(0, 2, first);
        Put(1, 2, second);
        PutContact(through, 2, "-");
        PutContact(through, 3, "-");
        Put(through, 5, kLeftRight);
        Put(through, 8, kLeftRight);
        Put(through, 9, Code(CoilFunction::Direct));
        Put(through, 10, OpenCode(ElementKind::Q));
        Put(through, 11, OperandCode(1));
        ASSERT_TRUE(CompileProgram()) << first << " " << user.Texts().join("/").toStdString();
        EXPECT_EQ(gCompiledNetwork.or1.count, 1);
        EXPECT_EQ(gCompiledNetwork.or1.inputs[0], 2);
        EXPECT_EQ(gCompiledNetwork.or1.line[0], second == 135 ? 1 : 0) << first << " " << second;
    }
}

TEST_F(Compiler, ParallelCoilsShareTheirGroup) {
    Load({Rung("I1").Coil("Q1")});
    gintLadderCells[CellIndex(0, 8)] = kEmptyCell + Wire::Left + Wire::Right + Wire::Down;
    // There is no Left wire here, so the second coil can get its current only from the line above
    // and has to share that line's or3 group.
    gintLadderCells[CellIndex(1, 8)] = kEmptyCell + Wire::Up + Wire::Right;
    gintLadderCells[CellIndex(1, 9)] = Code(CoilFunction::Direct);
    gintLadderCells[CellIndex(1, 10)] = OpenCode(ElementKind::M);
    gintLadderCells[CellIndex(1, 11)] = OperandCode(3);
    ASSERT_TRUE(CompileProgram());
    EXPECT_EQ((*CoilMapOf(ElementKind::Q, CoilFunction::Direct))[0],
              (*CoilMapOf(ElementKind::M, CoilFunction::Direct))[2]);
}

TEST_F(Compiler, JoiningLinkAndEmptyContactIndexes) {
    Load({Rung("I5").And("-").Coil("Q1")});
    EXPECT_EQ(GetImageIndex(CellIndex(0, 3)), kLinkStateIndex);
    // An empty contact gives 0, which is also the index of I1, so the index alone does not tell
    // the two apart.
    EXPECT_EQ(GetImageIndex(CellIndex(5, 0)), 0);
    EXPECT_EQ(GetImageIndex(CellIndex(0, 0)), 4);
}

TEST_F(Compiler, NumberedMessages) {
    struct Case {
        std::function<void()> setUp;
        QString message;
    };
    const std::vector<Case> cases{
        {[] { Put(3, 6, 129); }, "Error Number: 99\nImproper connection in one of the column of line 4"},
        {[] {
             PutContact(0, 1, "I1");
             Put(0, 2, kEmptyCell + Wire::Left + Wire::Down);
             PutContact(1, 1, "I2");
         },
         "Error Number: 51\nThere are insufficient contacts in column 1."},
        {[] {
             PutContact(0, 1, "I1");
             Put(0, 2, kEmptyCell + Wire::Left + Wire::Down);
             PutContact(0, 2, "I2");
             PutContact(1, 1, "I3");
             Put(1, 2, kEmptyCell + Wire::Left + Wire::Up + Wire::Right);
         },
         "Error Number: 1\n Left-down, left-up, up-down, or left-up-down  connection is at line 1"},
        {[] {
             PutContact(0, 1, "I1");
             Put(0, 2, kEmptyCell + Wire::Left + Wire::Right + Wire::Down);
             PutContact(0, 2, "I2");
             Put(0, 5, kEmptyCell + Wire::Left + Wire::Down);
             PutContact(0, 3, "-");
             Put(1, 2, kEmptyCell + Wire::Up + Wire::Right);
             PutContact(1, 2, "I3");
             Put(1, 5, kEmptyCell + Wire::Left + Wire::Up + Wire::Right);
         },
         "Error Number: 10\n Left-down, left-up, up-down, or left-up-down connection is there at line 1"},
    };
    for (const Case& c : cases) {
        ClearLadderData();
        c.setUp();
        user.Clear();
        EXPECT_FALSE(CompileProgram());
        EXPECT_EQ(user.Texts(), QStringList{c.message});
    }
}

TEST_F(Compiler, GateCountsOnlyErrorRows) {
    Load({Rung("I1").Coil("Q1")});
    gErrorRows.clear();
    // With false the row is a note that does not close the gate; without the argument the row
    // counts as an error.
    AddErrorRow({.text = "just a note"}, false);
    EXPECT_FALSE(HasProgramErrors());
    AddErrorRow({.text = "a real fault"});
    EXPECT_TRUE(HasProgramErrors());
    EXPECT_EQ(user.Texts().back(),
              "Few errors have been noticed while compiling the program. Please verify the program "
              "before proceeding.");
    gErrorRows.clear();
}

// The networks evaluated as the scan reads them.
std::vector<int> EvaluateNetwork(const CompiledNetwork& net) {
    // The members of all groups lie one after another in term, so position runs on across groups.
    // With inputs {2, 1}, group 0 takes term[0] and term[1] and group 1 takes term[2]. A group
    // without members stays 0.
    const auto evaluateOr = [](const OrGroups& groups, const auto& termValue) {
        std::vector<int> results(groups.count);
        int position = 0;
        for (int g = 0; g < groups.count; ++g) {
            for (int t = 0; t < groups.inputs[g]; ++t) results[g] |= termValue(groups.term[position++]);
        }
        return results;
    };
    const auto evaluateAnd = [](const AndTerms& terms, const std::vector<int>& feeding) {
        std::vector<int> results(terms.count);
        for (int k = 0; k < terms.count; ++k) {
            results[k] = feeding[terms.term[2 * k]] & gintElementState[terms.term[2 * k + 1]];
        }
        return results;
    };
    // Each stage indexes the results of the one before, so the order is fixed. or1 reads the
    // element states directly, because the left side of column 1 is the live rail; the results of
    // or3 are numbered as the coil maps number them.
    const auto or1 = evaluateOr(net.or1, [](int index) { return int(gintElementState[index]); });
    const auto and1 = evaluateAnd(net.and1, or1);
    const auto or2 = evaluateOr(net.or2, [&](int k) { return and1[k]; });
    const auto and2 = evaluateAnd(net.and2, or2);
    return evaluateOr(net.or3, [&](int k) { return and2[k]; });
}

// Current from the left rail, column by column: a contact conducts into the bus of the connection on its right
// when it is closed and its left side is live; a bus is the connection cells joined by vertical wires.
bool TraceCoil(int coilLine) {
    // live[line][column - 1] tells whether the bus to the right of that contact column carries
    // current. Columns go from left to right because each reads the result of the previous one.
    std::array<std::array<bool, 3>, kLineCount> live{};
    for (int column = 1; column <= 3; ++column) {
        for (int line = 0; line < kLineCount;) {
            int end = line;
            // Two lines are joined only if the upper one has a Down wire and the lower one an Up
            // wire; one half alone ends the bus.
            while (end + 1 < kLineCount && HasWire(ConnectionAt(end, column), Wire::Down) &&
                   HasWire(ConnectionAt(end + 1, column), Wire::Up)) {
                ++end;
            }
            bool powered = false;
            for (int l = line; l <= end; ++l) {
                if (!HasWire(ConnectionAt(l, column), Wire::Left)) continue;
                const bool fed =
                    column == 1 || (HasWire(ConnectionAt(l, column - 1), Wire::Right) && live[l][column - 2]);
                const int cell = CellIndex(l, kContactColumns[column - 1]);
                powered = powered || (fed && gintElementState[GetImageIndex(cell)] != 0);
            }
            // The result is stored for every line of the bus, since a contact in the next column
            // may hang on a line whose own contact is open.
            for (int l = line; l <= end; ++l) live[l][column - 1] = powered;
            line = end + 1;
        }
    }
    return HasWire(ConnectionAt(coilLine, 3), Wire::Right) && live[coilLine][2];
}

void SetRandomState(std::mt19937& random) {
    gintElementState.fill(0);
    for (const ElementKindInfo& info : kElementKinds) {
        for (int n = 0; n < info.count; ++n) {
            const int value = std::uniform_int_distribution(0, 1)(random);
            gintElementState[info.stateBase + n] = static_cast<std::int16_t>(value);
            // The normally closed state is the opposite of the open one. If I3 is 1, index 2 holds
            // 1 and index 10 holds 0.
            gintElementState[info.closedStateBase + n] = static_cast<std::int16_t>(1 - value);
        }
    }
    // A joining link has to conduct in every trial, so this is set after the fill and is not
    // random.
    gintElementState[kLinkStateIndex] = 1;
}

TEST_F(Compiler, NetworksAgreeWithTheDrawnWires) {
    // The fixed seed repeats the same states on every run, so a reported program and line can be
    // reproduced.
    std::mt19937 random(99);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        GenerateProgram(seed, seed % 3 == 0 ? 250 : 40);
        ASSERT_TRUE(CompileProgram()) << "seed " << seed << ": " << user.Texts().join(" / ").toStdString();
        for (int trial = 0; trial < 8; ++trial) {
            SetRandomState(random);
            const std::vector<int> groups = EvaluateNetwork(gCompiledNetwork);
            for (int line = 0; line < kLineCount; ++line) {
                const auto kind = KindOfCode(CoilElementAt(line));
                if (!kind) continue;
                const auto map = CoilMapOf(*kind, static_cast<CoilFunction>(CoilFunctionAt(line)));
                ASSERT_TRUE(map);
                const Entry group = (*map)[OperandIndex(CoilOperandAt(line))];
                // This must stop the test before the next line, where kNotDriven would be used as
                // an index into groups.
                ASSERT_NE(group, kNotDriven) << "seed " << seed << " line " << line + 1;
                EXPECT_EQ(groups[group] != 0, TraceCoil(line)) << "seed " << seed << " line " << line + 1;
            }
        }
    }
}

}  // namespace
