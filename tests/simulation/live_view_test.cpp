// The colours of the live view: contacts by their element, coils by the group that drives them, and the editor
// cursor's cell in colours of its own.
#include "simulation/live_view.h"

#include "scan_fixture.h"

namespace {

class LiveViewTest : public ScanTest {
protected:
    static constexpr int kNoCursor = -1;
};

TEST_F(LiveViewTest, ElementStatesByCode) {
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

TEST_F(LiveViewTest, ColoursContactsAndCoils) {
    Load({Rung("I1").And("/I2").Coil("Q1"), Rung("I3").Coil("C3", CoilFunction::Count),
          Rung("I4").Coil("C3", CoilFunction::Reset)});
    gintLadderCells[CellIndex(4, 0)] = OpenCode(ElementKind::I);  // a line without a coil
    gintLadderCells[CellIndex(4, 1)] = OperandCode(5);
    Start();
    SwitchOn({"I1", "I4"});
    RunScan();
    const LiveView view = ComputeLiveView(0, kNoCursor);
    EXPECT_EQ(view.contacts[0], LiveColour::On);              // I1
    EXPECT_EQ(view.contacts[1], LiveColour::On);              // /I2 with I2 off
    EXPECT_EQ(view.contacts[2], LiveColour::ContactOff);      // a joining link
    EXPECT_EQ(view.coils[0], LiveColour::On);                 // Q1
    EXPECT_EQ(view.coils[1], LiveColour::CoilOff);            // count coil, I3 off
    EXPECT_EQ(view.coils[2], LiveColour::On);                 // a reset coil lights with its condition
    EXPECT_EQ(view.coils[4], LiveColour::CoilOff);            // no coil
    EXPECT_EQ(view.contacts[3 * 5], LiveColour::ContactOff);  // an empty line
}

TEST_F(LiveViewTest, CursorCellKeepsItsOwnColours) {
    Load({Rung("I1").And("I2").Coil("Q1")});
    Start();
    const int cursor = CellIndex(0, 3);  // contact 2 of line 1
    RunScan();
    EXPECT_EQ(ComputeLiveView(0, cursor).contacts[1], LiveColour::CursorOff);
    SwitchOn({"I2"});
    RunScan();
    EXPECT_EQ(ComputeLiveView(0, cursor).contacts[1], LiveColour::CursorOn);
    SwitchOn({"I1"});
    RunScan();
    EXPECT_EQ(ComputeLiveView(0, CellIndex(0, kCoilOperandColumn)).coils[0], LiveColour::CursorOn);
}

TEST_F(LiveViewTest, ScrolledViewShowsItsOwnLines) {
    std::vector<Rung> rungs;
    for (int k = 0; k < 12; ++k) rungs.push_back(Rung(k == 11 ? "I1" : "I2").Coil("M" + std::to_string(k + 1)));
    Load(rungs);
    Start();
    SwitchOn({"I1"});
    RunScan();
    const int cursor = CellIndex(11, 0);
    EXPECT_EQ(ComputeLiveView(0, cursor).contacts, IdleView().contacts);  // line 12 is not visible
    const LiveView scrolled = ComputeLiveView(2, cursor);
    EXPECT_EQ(scrolled.contacts[27], LiveColour::CursorOn);  // line 12 is the last visible one
    EXPECT_EQ(scrolled.coils[9], LiveColour::On);
}

TEST(GridPosToCellTable, MapsProgramCellsToVisibleCells) {
    const struct {
        int line, column, top;
        CellKind kind;
        int index;
    } cases[] = {
        {0, 0, 0, CellKind::Contact, 0},    {0, 1, 0, CellKind::Contact, 0},    {0, 2, 0, CellKind::Connection, 0},
        {0, 3, 0, CellKind::Contact, 1},    {0, 5, 0, CellKind::Connection, 1}, {0, 7, 0, CellKind::Contact, 2},
        {0, 8, 0, CellKind::Connection, 2}, {3, 9, 0, CellKind::Coil, 3},       {3, 11, 0, CellKind::Coil, 3},
        {12, 6, 5, CellKind::Contact, 23},  {249, 10, 240, CellKind::Coil, 9},
    };
    for (const auto& c : cases) {
        const VisibleCell cell = GridPosToCell(CellIndex(c.line, c.column), c.top);
        EXPECT_EQ(cell.kind, c.kind) << c.line << "," << c.column;
        EXPECT_EQ(cell.index, c.index) << c.line << "," << c.column;
    }
}

}  // namespace
