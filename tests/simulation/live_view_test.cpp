// The colours of the live view: contacts by their element, coils by the group that drives them, and the editor
// cursor's cell in colours of its own.
#include "simulation/live_view.h"

#include "scan_fixture.h"
#include "simulation/ui/live_ladder.h"

namespace {

using LiveView = ScanTest;
constexpr int kNoCursor = -1;

TEST_F(LiveView, ElementStatesByCode) {
    Load({Rung("I1").Coil("Q1")});
    Start();
    SwitchOn({"I1"});
    RunScan();
    EXPECT_EQ(GetElementState(73, 0), 1);            // I1
    EXPECT_EQ(GetElementState(99, 0), 0);            // /I1
    EXPECT_EQ(GetElementState(99, 1), 1);            // /I2, off, so closed
    EXPECT_EQ(GetElementState(81, 0), 1);            // Q1
    EXPECT_EQ(GetElementState(kJoiningLink, 0), 0);  // the scan holds it at 1, but it is never shown lit
    EXPECT_EQ(GetElementState(kEmptyCell, 0), 0);
    EXPECT_EQ(GetElementState(73, 8), 0);  // no I9
}

TEST_F(LiveView, ColoursContactsAndCoils) {
    Load({Rung("I1").And("/I2").Coil("Q1"), Rung("I3").Coil("C3", CoilFunction::Count),
          Rung("I4").Coil("C3", CoilFunction::Reset)});
    gintLadderCells[CellIndex(4, 0)] = OpenCode(ElementKind::I);  // a line without a coil
    gintLadderCells[CellIndex(4, 1)] = OperandCode(5);
    Start();
    SwitchOn({"I1", "I4"});
    RunScan();
    const LiveColours view = ComputeLiveColours(0, kNoCursor);
    EXPECT_EQ(view.contacts[0], LiveColour::On);              // I1
    EXPECT_EQ(view.contacts[1], LiveColour::On);              // /I2 with I2 off
    EXPECT_EQ(view.contacts[2], LiveColour::ContactOff);      // a joining link
    EXPECT_EQ(view.coils[0], LiveColour::On);                 // Q1
    EXPECT_EQ(view.coils[1], LiveColour::CoilOff);            // count coil, I3 off
    EXPECT_EQ(view.coils[2], LiveColour::On);                 // a reset coil lights with its condition
    EXPECT_EQ(view.coils[4], LiveColour::CoilOff);            // no coil
    EXPECT_EQ(view.contacts[3 * 5], LiveColour::ContactOff);  // an empty line
}

TEST_F(LiveView, CursorCellKeepsItsOwnColours) {
    Load({Rung("I1").And("I2").Coil("Q1")});
    Start();
    const int cursor = CellIndex(0, 3);  // contact 2 of line 1
    RunScan();
    EXPECT_EQ(ComputeLiveColours(0, cursor).contacts[1], LiveColour::CursorOff);
    SwitchOn({"I2"});
    RunScan();
    EXPECT_EQ(ComputeLiveColours(0, cursor).contacts[1], LiveColour::CursorOn);
    SwitchOff({"I2"});
    RunScan();
    EXPECT_EQ(ComputeLiveColours(0, cursor).contacts[1], LiveColour::CursorOff);
    SwitchOn({"I1", "I2"});
    RunScan();
    EXPECT_EQ(ComputeLiveColours(0, CellIndex(0, kCoilElementColumn)).coils[0], LiveColour::CursorOn);
    EXPECT_EQ(ComputeLiveColours(0, kNoCursor).coils[0], LiveColour::On);
}

TEST_F(LiveView, ScrolledViewShowsItsOwnLines) {
    std::vector<Rung> rungs;
    rungs.reserve(12);
    for (int k = 0; k < 12; ++k) rungs.push_back(Rung(k == 11 ? "I1" : "I2").Coil("M" + std::to_string(k + 1)));
    Load(rungs);
    Start();
    SwitchOn({"I1"});
    RunScan();
    const int cursor = CellIndex(11, 0);
    const LiveColours top = ComputeLiveColours(0, cursor);
    for (const auto colour : top.contacts) EXPECT_NE(colour, LiveColour::CursorOn);  // line 12 is not in view
    const LiveColours scrolled = ComputeLiveColours(2, cursor);
    EXPECT_EQ(scrolled.contacts[27], LiveColour::CursorOn);  // line 12 is the last visible one
    EXPECT_EQ(scrolled.coils[9], LiveColour::On);
}

}  // namespace
