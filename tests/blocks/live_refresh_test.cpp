// The refresh after a scan: every open dialog and the Parameters window show the new values, and a scan that changed
// nothing repaints nothing. The time of day is held by the test, since the time switch's cursor follows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <set>

#include "blocks/ui/block_dialog.h"
#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "core/compiled_network.h"
#include "core/run_state.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/test_clock.h"

namespace {

class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (auto* widget = qobject_cast<QWidget*>(watched)) windows.insert(widget->window()->objectName());
        }
        return false;
    }
    int paints = 0;
    std::set<QString> windows;  // the windows that had something painted
};

class LiveRefresh : public testing::Test {
protected:
    LiveRefresh() {
        ClearLadderData();
        ResetCoilMaps();
        Load({Rung("T1").And("C1").And("P1").Coil("Q1"), Rung("A1").And("RTC1").Coil("C1", CoilFunction::Count)});
        gbytTimeSwitchParams[0][TimeSwitchField::FirstDay] = 1;
        gblnSimRunning = true;
        for (const BlockKind kind :
             {BlockKind::Timer, BlockKind::Counter, BlockKind::Compare, BlockKind::Analog, BlockKind::TimeSwitch})
            OpenBlockDialog(kind, 0);
        ToggleParametersWindow();
        QApplication::processEvents();
    }
    ~LiveRefresh() override {
        CloseBlockWindows();
        // The closed Parameters window goes now, so that the next test opens one of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gblnSimRunning = false;
        gsngCounterValue.fill(0);
        gintElementState.fill(0);
    }

    TestClock clock_;
    Commands commands_;
    RecordingUser user_;
};

TEST_F(LiveRefresh, AScanThatChangedNothingRepaintsNothing) {
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();

    PaintCounter counter;
    for (QWidget* widget : QApplication::allWidgets()) widget->installEventFilter(&counter);
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    // A changed count does repaint, and shows in the dialog and the grid.
    gsngCounterValue[0] = 3;
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(OpenDialog(BlockKind::Counter)->findChild<QLabel*>("Label3")->text(), "00003");
}

TEST_F(LiveRefresh, OnlyATurnOfTheMinuteMovesTheTimeSwitchCursor) {
    ASSERT_NE(OpenParametersWindow(), nullptr);
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();
    PaintCounter counter;
    QApplication::instance()->installEventFilter(&counter);

    clock_.Advance(59s);  // 08:00:59, still the minute the cursor shows
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    clock_.Advance(1s);  // 08:01
    ASSERT_TRUE(RefreshOpenParamDialogs());
    QApplication::processEvents();
    EXPECT_EQ(counter.windows, std::set<QString>{"frmTimeswitchBlock"});
    QApplication::instance()->removeEventFilter(&counter);
}

TEST_F(LiveRefresh, EachDialogShowsTheOutputOfItsOwnBlock) {
    struct OutputLabel {
        BlockKind kind;
        const char* name;
    };
    constexpr std::array<OutputLabel, 4> kOutputs{{{BlockKind::Timer, "Label6(2)"},
                                                   {BlockKind::Counter, "Label2(3)"},
                                                   {BlockKind::Analog, "Label4"},
                                                   {BlockKind::TimeSwitch, "Label6"}}};
    for (const OutputLabel& on : kOutputs) {
        gintElementState.fill(0);
        gintElementState[InfoOf(InfoOf(on.kind).element).stateBase] = 1;
        ASSERT_TRUE(RefreshOpenParamDialogs());
        for (const OutputLabel& shown : kOutputs) {
            EXPECT_EQ(OpenDialog(shown.kind)->findChild<QLabel*>(shown.name)->text(),
                      shown.kind == on.kind ? "Output: Active" : "Output: Not Active")
                << shown.name << " with output of " << InfoOf(on.kind).prefix << "1 on";
        }
    }
}

TEST_F(LiveRefresh, OpeningAnOpenKindAgainReplacesItAndTheEndClosesEverything) {
    // The new dialog may well take the address of the one it replaces, so the old one is watched, not compared.
    const QPointer<BlockDialog> first = OpenDialog(BlockKind::Timer);
    ASSERT_FALSE(first.isNull());
    OpenBlockDialog(BlockKind::Timer, 5);
    ASSERT_TRUE(IsDialogLoaded(BlockKind::Timer));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(OpenDialog(BlockKind::Timer)->Block(), 5);

    CloseBlockWindows();
    QApplication::processEvents();
    for (const BlockKind kind :
         {BlockKind::Timer, BlockKind::Counter, BlockKind::Compare, BlockKind::Analog, BlockKind::TimeSwitch})
        EXPECT_FALSE(IsDialogLoaded(kind));
    EXPECT_EQ(OpenParametersWindow(), nullptr);
}

}  // namespace
