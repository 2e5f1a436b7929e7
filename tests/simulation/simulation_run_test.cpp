// Whole runs with the PC through the windows: F5 on a main window, the simulated-I/O window's switches, Stop, and
// what a run leaves behind. The test clock moves 1 ms each pass, so a step planned on a Timer happens inside the
// loop at its exact moment.
#include <QCheckBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

#include "editor/ui/editor_window.h"
#include "scan_fixture.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "simulation/simulation_control.h"
#include "simulation/ui/output_lamp.h"
#include "simulation/ui/simulated_io_window.h"
#include "simulation/ui/simulation_windows.h"

namespace {

// A run takes place entirely inside PressF5, which returns only when the run is over. Tests
// therefore plan their steps with At first, let these store what they see in locals, and check the
// locals afterwards. A test whose program starts needs a step that ends the run, or PressF5 never
// returns.
class SimulationRun : public ScanTest {
protected:
    void SetUp() override {
        ScanTest::SetUp();
        owner = std::make_unique<QMainWindow>();
        new Commands(owner.get());
        ConnectSimulationWindows(*owner);
        owner->show();
    }

    // The steps hold references to locals of the test body, which are gone by now, so the timers
    // are destroyed before the window.
    void TearDown() override {
        steps.clear();
        owner.reset();
    }

    // Does the step at the moment, counted from now.
    void At(Duration moment, std::function<void()> step) {
        // The timer is kept in steps because one owned by this function alone would be destroyed
        // on return, before its moment came.
        auto timer = std::make_unique<Timer>(std::move(step));
        timer->StartOnce(moment);
        steps.push_back(std::move(timer));
    }

    void PressF5() { ActionOf(Command::SimulateWithPc)->trigger(); }

    std::unique_ptr<QMainWindow> owner;
    std::vector<std::unique_ptr<Timer>> steps;
};

TEST_F(SimulationRun, TickAnInputSeeTheLampAndStop) {
    Load({Rung("I1").Coil("Q1"), Rung("/I2").Coil("Q4")});
    // Each flag starts at the value that fails the test, so a step that never ran cannot pass
    // unnoticed.
    bool lampLit = false, ioWindowShown = false, stopEnabled = false, pairedTicked = false;
    At(10ms, [&] {
        ioWindowShown = RunningIoWindow() && RunningIoWindow()->isVisible();
        stopEnabled = ActionOf(Command::SimulationEnd)->isEnabled();
        QTest::mouseClick(RunningIoWindow()->InputSwitch(0), Qt::LeftButton);
        RunningIoWindow()->AnalogBar(0)->setValue(900);  // V1 ticks I7
    });
    At(20ms, [&] {
        // Lamp 3 is Q4, lit through /I2 because I2 is never ticked; lamp 0 is Q1, lit by the click
        // on I1.
        lampLit = RunningIoWindow()->Lamp(0)->IsLit() && RunningIoWindow()->Lamp(3)->IsLit();
        pairedTicked = RunningIoWindow()->InputSwitch(6)->isChecked();
        QTest::keyClick(RunningIoWindow(), Qt::Key_F5, Qt::ShiftModifier);
    });
    PressF5();
    EXPECT_TRUE(ioWindowShown);
    EXPECT_TRUE(stopEnabled);
    EXPECT_TRUE(lampLit);
    EXPECT_TRUE(pairedTicked);
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_EQ(RunningIoWindow(), nullptr);
    // Neither the 900 set on the bar nor the tick it gave I7 outlives the run.
    EXPECT_EQ(gintAnalogInputs[0], 0);
    EXPECT_FALSE(gblnSimulatedInputs[6]);
    EXPECT_TRUE(ActionOf(Command::SimulateWithPc)->isEnabled());
    EXPECT_FALSE(ActionOf(Command::SimulationEnd)->isEnabled());
    EXPECT_TRUE(user.Messages().empty()) << user.Texts().join("\n").toStdString();
}

// The colour of a cell as the editor shows it, a little inside its corner where no symbol is drawn.
QColor ShownColour(const EditorWindow& editor, VisibleCell cell) {
    LadderGrid* grid = editor.Grid();
    const QRect rect = grid->CellRect(cell);
    // Only the cell is grabbed, so pixel (4, 4) counts from the cell's own corner.
    return grid->grab(rect).toImage().pixelColor(4, 4);
}

TEST_F(SimulationRun, TheLadderShowsWhatConducts) {
    EditorWindow editor(owner.get());
    editor.show();
    Load({Rung("I1").And("/I2").Coil("Q1")});
    RefreshLadderView(Check::No);
    const VisibleCell i1{CellKind::Contact, 0}, notI2{CellKind::Contact, 1}, q1{CellKind::Coil, 0};
    gintEditorCursor[0] = CellIndex(0, kContactColumns[1]);  // on /I2
    std::array<QColor, 3> beforeTick, afterTick;
    At(10ms, [&] {
        beforeTick = {ShownColour(editor, i1), ShownColour(editor, notI2), ShownColour(editor, q1)};
        SetSimulatedInput(0, true);
    });
    At(20ms, [&] {
        afterTick = {ShownColour(editor, i1), ShownColour(editor, notI2), ShownColour(editor, q1)};
        RequestSimulationStop();
    });
    PressF5();
    // Orange marks what conducts, white an open contact and cyan a coil that is off. /I2 conducts
    // throughout, but the cursor stands on it, so it shows lavender both times instead of orange.
    const QColor orange(255, 192, 128), white(255, 255, 255), cyan(192, 255, 255), lavender(192, 192, 255);
    EXPECT_EQ(beforeTick, (std::array<QColor, 3>{white, lavender, cyan}));
    EXPECT_EQ(afterTick, (std::array<QColor, 3>{orange, lavender, orange}));
    EXPECT_EQ(ShownColour(editor, i1), white);  // the colours go with the run
    EXPECT_EQ(ShownColour(editor, q1), cyan);
}

TEST_F(SimulationRun, APresetChangedDuringTheRunIsTakenUp) {
    Load({Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("T1").Coil("Q1")});
    SetTimer(1, 0, 50);  // 5 s
    bool onAfterOneSecond = true, onAfterChange = false;
    At(10ms, [&] { SetSimulatedInput(0, true); });
    At(1010ms, [&] {
        onAfterOneSecond = IsOn("T1");
        // T1 has been triggered for about 1 s by now, short of 5 s but past 0.5 s, so it runs out
        // at once under the new preset. The 20 ms until the next step leave room for Q1, which
        // follows the T1 contact one scan later.
        SetTimer(1, 0, 5);  // 0.5 s, as the timer dialog saves it
        ComputeTimerPresets();
        // Raised after the new preset is computed, so the running scan does not take up the old
        // one.
        gblnTimerPresetChanged[0] = true;
    });
    At(1030ms, [&] {
        onAfterChange = IsOn("Q1");
        ActionOf(Command::SimulationEnd)->trigger();
    });
    PressF5();
    EXPECT_FALSE(onAfterOneSecond);
    EXPECT_TRUE(onAfterChange);
}

TEST_F(SimulationRun, AProgramWithErrorsDoesNotStart) {
    // No step to stop the run is planned, since PressF5 returns at once when the program is
    // refused.
    Load({Rung("T1").Coil("Q1")});  // a timer without a trigger coil
    int starts = 0;
    const auto connection =
        QObject::connect(&TheSimulationEvents(), &SimulationEvents::SimulationStarted, [&] { ++starts; });
    PressF5();
    QObject::disconnect(connection);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_EQ(RunningIoWindow(), nullptr);
    EXPECT_EQ(user.Texts(), QStringList{"Few errors have been noticed while compiling the program. "
                                        "Please verify the program before proceeding."});
}

TEST_F(SimulationRun, OnlyRetentiveCountersSurviveANewStart) {
    Load({Rung("I1").Coil("C1", CoilFunction::Count), Rung("I1").Coil("C2", CoilFunction::Count),
          Rung("I1").Coil("T1", CoilFunction::Trigger), Rung("C1").And("C2").And("T1").Coil("Q1")});
    // The third argument makes C1 retentive; C2 has the same preset and input but lacks it, so
    // only that can explain a difference.
    SetCounter(1, 10, true);
    SetCounter(2, 10);
    SetTimer(1, 0, 1);
    // I1 rises at 10 ms and again at 30 ms, which makes two counts, well below the preset of 10.
    // It then stays on until 400 ms, far longer than the 0.1 s of T1.
    At(10ms, [] { SetSimulatedInput(0, true); });
    At(20ms, [] { SetSimulatedInput(0, false); });
    At(30ms, [] { SetSimulatedInput(0, true); });
    At(400ms, [] { RequestSimulationStop(); });
    PressF5();
    EXPECT_EQ(gsngCounterValue[0], 2);
    EXPECT_EQ(gsngCounterValue[1], 2);
    EXPECT_EQ(gintTimerState[0], 2);

    // -1 cannot be a count, so it marks that no scan has been seen yet; the handler then records
    // the first scan and ignores the rest.
    std::array<std::int32_t, 2> firstScan{-1, -1};
    int timerState = -1;
    const auto connection = QObject::connect(&TheSimulationEvents(), &SimulationEvents::ScanCompleted, [&] {
        if (firstScan[0] >= 0) return;
        firstScan = {gsngCounterValue[0], gsngCounterValue[1]};
        timerState = gintTimerState[0];
    });
    At(10ms, [] { RequestSimulationStop(); });
    PressF5();
    QObject::disconnect(connection);
    EXPECT_EQ(firstScan[0], 2);
    EXPECT_EQ(firstScan[1], 0);
    EXPECT_EQ(timerState, 0);  // the switch is off after a run: the timer stays idle
}

TEST_F(SimulationRun, ClosingTheMainWindowEndsTheRun) {
    Load({Rung("I1").Coil("Q1")});
    // Nothing else asks for a stop here, so PressF5 returns only if closing the window ends the
    // run. Closing merely hides the window, and the object lives on until TearDown.
    At(10ms, [&] { owner->close(); });
    PressF5();
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_EQ(RunningIoWindow(), nullptr);
}

TEST_F(SimulationRun, TheWindowShowsOnlyFittedModulesAndTheDcModelsBars) {
    Load({Rung("I1").Coil("Q1")});
    gintExtModules = {0, 0, 1};
    gintPlcModel = kAcModel;
    std::array<bool, 4> rows{};
    bool barShown = true, sizeKept = false;
    At(10ms, [&] {
        SimulatedIoWindow* window = RunningIoWindow();
        for (int row = 0; row < 4; ++row) rows[row] = window->Row(row)->isVisible();
        // Bars 0 and 6 sit in rows 0 and 3, the two rows that are shown. A bar in a hidden row
        // would count as invisible on any model and prove nothing about the AC one.
        barShown = window->AnalogBar(0)->isVisible() || window->AnalogBar(6)->isVisible();
        // Row 1 is hidden but must keep its space, so that the rows below it do not move up.
        sizeKept = window->Row(1)->sizePolicy().retainSizeWhenHidden();
        RequestSimulationStop();
    });
    PressF5();
    // SetUp resets the model but not the modules, so a fitted module would carry over into later
    // tests.
    gintExtModules = {0, 0, 0};
    gintPlcModel = kDcModel;
    EXPECT_EQ(rows, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FALSE(barShown);
    EXPECT_TRUE(sizeKept);
}

// Without the bars the window is only as wide as its switches and lamps, so the device screen fits beside it.
TEST_F(SimulationRun, TheAcModelsWindowGivesUpTheRoomOfTheBars) {
    Load({Rung("I1").Coil("Q1")});
    const auto widthFor = [&](int model) {
        gintPlcModel = model;
        int width = 0;
        At(10ms, [&] {
            // The width is read during the run because the window no longer exists once PressF5
            // returns.
            width = RunningIoWindow()->width();
            RequestSimulationStop();
        });
        PressF5();
        return width;
    };
    const int acWidth = widthFor(kAcModel);
    const int dcWidth = widthFor(kDcModel);
    // A width left at 0 would satisfy the comparison below without anything having been measured.
    EXPECT_GT(acWidth, 0);
    constexpr int kLeastBarRoom = 60;  // pixels that each of the two bars takes at the least
    EXPECT_LT(acWidth, dcWidth - 2 * kLeastBarRoom);
}

}  // namespace
