// The device's program check and its scan of the ladder, straight from the program image.
#include "emulator/scan.h"

#include "device_fixture.h"
#include "emulator/screens.h"

namespace devemu::testing {
namespace {

class Scan : public DeviceTest {
protected:
    // Powers up with the program and starts RUN as RUN > CONTINUE does.
    void Run() {
        WriteImageAndPowerUp();
        ASSERT_EQ(CheckDeviceProgram(), 0);
        Device().gbytModeFlags |= ModeFlag::kRun;
        SyncRunFlags();
    }
    void ScanOnce() { RunScan(); }
};

TEST_F(Scan, AnOutputFollowsItsInputInTheSameScan) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    Run();
    SetInputs(1);
    ScanOnce();
    EXPECT_TRUE(OutputOn(1));
    EXPECT_EQ(OutputByte(0), 1);
    SetInputs(0);
    ScanOnce();
    EXPECT_FALSE(OutputOn(1));
}

TEST_F(Scan, ANormallyClosedContactConductsWhileItsInputIsOff) {
    SetLine(0, ContactToCoil(kRowI + 1, 2, kDirectCoil, kRowQ, 2));
    Run();
    ScanOnce();
    EXPECT_TRUE(OutputOn(2));
    SetInputs(2);
    ScanOnce();
    EXPECT_FALSE(OutputOn(2));
}

TEST_F(Scan, ContactsInSeriesAndLinesJoinedDownAreAndAndOr) {
    // Line 1: I1 AND I2 to Q1. Lines 2-3: (I3 OR I4) to Q2, joined by a wire down in column 1.
    SetLine(0, Series({{kRowI, 1}, {kRowI, 2}}, kDirectCoil, kRowQ, 1));
    Rung upper = ContactToCoil(kRowI, 3, kDirectCoil, kRowQ, 2);
    upper.cells[2] = kEmptyCell | 1 | 4 | 8;
    Rung lower = ContactToCoil(kRowI, 4, kNoCoil, kEmptyCell, kEmptyCell);
    lower.cells[2] = kEmptyCell | 1 | 2;
    for (int cell = 3; cell < 12; ++cell) lower.cells[cell] = kEmptyCell;
    SetLine(1, upper);
    SetLine(2, lower);
    Run();
    const struct {
        uint8_t inputs;
        bool q1, q2;
    } cases[] = {{0, false, false}, {1, false, false}, {3, true, false},
                 {4, false, true},  {8, false, true},  {12, false, true}};
    for (const auto& c : cases) {
        SetInputs(c.inputs);
        ScanOnce();
        EXPECT_EQ(OutputOn(1), c.q1) << int(c.inputs);
        EXPECT_EQ(OutputOn(2), c.q2) << int(c.inputs);
    }
}

TEST_F(Scan, APulseCoilTogglesOncePerRisingEdge) {
    SetLine(0, ContactToCoil(kRowI, 1, kPulseCoil, kRowQ, 1));
    Run();
    const uint8_t inputs[] = {0, 1, 1, 0, 1, 0};
    const bool expected[] = {false, true, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        SetInputs(inputs[i]);
        ScanOnce();
        EXPECT_EQ(OutputOn(1), expected[i]) << "scan " << i;
    }
}

TEST_F(Scan, ResetWinsOverSet) {
    SetLine(0, ContactToCoil(kRowI, 1, kSetCoil, kRowM, 5));
    SetLine(1, ContactToCoil(kRowI, 2, kResetCoil, kRowM, 5));
    SetLine(2, ContactToCoil(kRowM, 5, kDirectCoil, kRowQ, 1));
    Run();
    SetInputs(1);
    ScanOnce();
    ScanOnce();
    EXPECT_TRUE(ElementOn(kRowM, 5));
    SetInputs(0);
    ScanOnce();
    EXPECT_TRUE(ElementOn(kRowM, 5)) << "a set relay stays on";
    SetInputs(3);
    ScanOnce();
    ScanOnce();
    EXPECT_FALSE(ElementOn(kRowM, 5));
    EXPECT_FALSE(OutputOn(1));
}

TEST_F(Scan, ARelayFollowsOneScanLaterAndItsOutputInTheSameScanAsTheRelay) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowM, 1));
    SetLine(1, ContactToCoil(kRowM, 1, kDirectCoil, kRowQ, 3));
    Run();
    SetInputs(1);
    ScanOnce();
    EXPECT_FALSE(ElementOn(kRowM, 1));
    EXPECT_FALSE(OutputOn(3));
    ScanOnce();
    EXPECT_TRUE(ElementOn(kRowM, 1));
    EXPECT_TRUE(OutputOn(3));
}

TEST_F(Scan, ExtensionOutputsGoToTheirModulesByte) {
    SetLine(0, ContactToCoil(kRowJ, 8, kDirectCoil, kRowW, 4));
    Run();
    SetInputByte(1, 0x80);
    ScanOnce();
    EXPECT_EQ(OutputByte(3), 8);
    EXPECT_EQ(OutputByte(0), 0);
}

TEST_F(Scan, ElementsOutOfRangeReadOpenAndWriteNothing) {
    SetLine(0, ContactToCoil(kRowI, 9, kDirectCoil, kRowQ, 1));      // I9 does not exist
    SetLine(1, ContactToCoil(77, 1, kDirectCoil, kRowQ, 2));         // no such element
    SetLine(2, ContactToCoil(kRowI + 1, 1, kDirectCoil, kRowQ, 7));  // Q7 does not exist
    SetLine(3, ContactToCoil(kRowI + 1, 1, 9, kRowQ, 4));            // no such coil function
    Run();
    const auto before = Device().stateTable;
    SetInputs(0xFF);
    ScanOnce();
    SetInputs(0);
    ScanOnce();
    EXPECT_EQ(Device().gbytOutputBytes[0], 0);
    for (int i = 176; i < 192; ++i) EXPECT_EQ(Device().stateTable[i], before[i]) << i;
}

struct CheckCase {
    const char* name;
    std::vector<Rung> lines;
    std::vector<std::pair<uint8_t, uint16_t>> errors;  // code, 0-based line
};

class ProgramCheck : public DeviceTest {};

TEST_F(ProgramCheck, FindingsOfTheDevicesCheck) {
    Rung fromLeftOnly = ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1);
    fromLeftOnly.cells[5] = kEmptyCell | 1;
    Rung downOnly = ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1);
    downOnly.cells[2] = kEmptyCell | 8;
    Rung gap = ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1);
    gap.cells[8] = kEmptyCell;
    const CheckCase cases[] = {
        {"empty", {}, {{kEmptyProgram, 0}}},
        {"good", {ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1)}, {}},
        {"a cell with only a wire from the left misses its right wire", {fromLeftOnly}, {{kOpenGroup, 0}}},
        {"a cell with only a wire down",
         {downOnly, ContactToCoil(kRowI, 2, kDirectCoil, kRowQ, 2)},
         {{kBadConnection, 0}}},
        {"an empty cell next to a coil", {gap}, {{kBadConnection, 0}}},
        {"a fifth error is never reported",
         {gap, gap, gap, gap, gap},
         {{kBadConnection, 0}, {kBadConnection, 1}, {kBadConnection, 2}, {kBadConnection, 3}}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program().ladder.fill(kEmptyCell);
        for (size_t i = 0; i < c.lines.size(); ++i) SetLine(static_cast<int>(i), c.lines[i]);
        WriteImageAndPowerUp();
        EXPECT_EQ(CheckDeviceProgram(), c.errors.empty() ? 0 : 1);
        ASSERT_EQ(Device().errorCount, c.errors.size());
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(Device().errors[i].code, c.errors[i].first);
            if (c.errors[i].first != kEmptyProgram) {
                EXPECT_EQ(Device().errors[i].line, c.errors[i].second);
            }
        }
    }
}

TEST_F(ProgramCheck, ShowErrorListsTheFindingsWithTheirLines) {
    Rung gap = ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1);
    gap.cells[2] = kEmptyCell | 8;
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    SetLine(1, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    SetLine(2, gap);
    SetLine(3, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    WriteImageAndPowerUp();
    CheckAndShowErrors();
    EXPECT_EQ(Device().currentScreen, kErrorList);
    EXPECT_EQ(Row(0), "Er-99/Ln-003");
    EXPECT_EQ(Device().topLine, 2);
}

TEST_F(ProgramCheck, CompactionMovesUsedLinesUp) {
    SetLine(0, ContactToCoil(kRowI, 1, kDirectCoil, kRowQ, 1));
    SetLine(4, ContactToCoil(kRowI, 2, kDirectCoil, kRowQ, 2));
    SetLine(8, ContactToCoil(kRowI, 3, kDirectCoil, kRowQ, 3));
    WriteImageAndPowerUp();
    CompactLadder();
    EXPECT_EQ(Device().gintUsedLines, 3);
    EXPECT_EQ(Device().gbytDeviceProgram.ladder[1 * 12 + 1], 2);
    EXPECT_EQ(Device().gbytDeviceProgram.ladder[2 * 12 + 1], 3);
    EXPECT_TRUE(IsEmptyLine(3));
}

TEST_F(ProgramCheck, BlockUseFollowsTheLadder) {
    SetLine(0, ContactToCoil(kRowP, 2, kDirectCoil, kRowQ, 1));
    Program().compares[1] = {.flags = 0, .firstCounter = 3, .secondCounter = 5, .constant = {}};
    WriteImageAndPowerUp();
    ComputeBlockUse();
    EXPECT_EQ(Device().gbytNoBlocksUsed, 0);
    EXPECT_TRUE(Device().gbytDeviceProgram.compares[1].flags & BlockFlag::kUsed);
    EXPECT_TRUE(Device().gbytDeviceProgram.counters[2].flags & BlockFlag::kUsed);
    EXPECT_TRUE(Device().gbytDeviceProgram.counters[4].flags & BlockFlag::kUsed);
    EXPECT_FALSE(Device().gbytDeviceProgram.counters[0].flags & BlockFlag::kUsed);
}

}  // namespace
}  // namespace devemu::testing
