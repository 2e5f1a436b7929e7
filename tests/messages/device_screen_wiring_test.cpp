// The device screen in the running program: made at the start of a simulation, refreshed by every scan, hidden and
// shown by View > Device Screen, and gone at the end.
#include <gtest/gtest.h>

#include <QAction>

#include "app/main_window.h"
#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/message_scroll.h"
#include "messages/ui/run_text_window.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

// Reads the cells the window's screen has computed, not painted pixels, so it also works while the
// window is hidden.
std::string FirstRow(const RunTextWindow& screen) {
    std::string row;
    for (int c = 0; c < kMessageRowLength; ++c) row += static_cast<char>(screen.Screen().Picture().cells[c].code);
    return row;
}

TEST(DeviceScreenWiring, LivesFromStartToEndAndShowsEveryScan) {
    // The home, clock and user come before the main window, so they are in place when it is built
    // and outlive it.
    TempHome home;
    TestClock clock;
    RecordingUser user;
    SetLanguage(Language::English);
    MainWindow window;
    Load({Rung("I1").Coil("X1")});
    gbytSoftMessageText[0].fill(kBlank);
    std::ranges::copy(std::string_view("PUMP ON"), gbytSoftMessageText[0].begin());
    // Done after Load so that the map holds just this entry: X1 follows gintCoilState[0], which
    // the test switches by hand.
    ResetCoilMaps();
    (*CoilMapOf(ElementKind::X, CoilFunction::Direct))[0] = 0;
    gintCoilState.fill(0);
    QAction* view = ActionOf(Command::ViewDeviceScreen);
    view->setEnabled(true);  // as the editor's commands are while a simulation runs

    gblnSimRunning = true;
    // No scan engine runs; the test sends the signals itself. The checks right after each emit
    // rely on the receivers having finished by then.
    emit TheSimulationEvents().SimulationStarted();
    RunTextWindow* screen = CurrentDeviceScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(view->isChecked());

    gintCoilState[0] = 1;
    emit TheSimulationEvents().ScanCompleted();
    EXPECT_EQ(FirstRow(*screen), "PUMP ON     ");

    view->trigger();
    EXPECT_FALSE(screen->isVisible());
    // With X1 off, a refreshed screen would change to the default picture. The old text shows that
    // hidden scans draw nothing.
    gintCoilState[0] = 0;
    emit TheSimulationEvents().ScanCompleted();
    EXPECT_EQ(FirstRow(*screen), "PUMP ON     ") << "a hidden screen keeps its content";
    view->trigger();
    EXPECT_TRUE(screen->isVisible());

    // Only an active message is evaluated, so X1 must be on again for its item to matter.
    gintCoilState[0] = 1;
    // Overwrites "PUMP" with an item for analog input 3, the first one of module A.
    std::ranges::copy(std::initializer_list<Byte>{96, 4, 3, 32}, gbytSoftMessageText[0].begin());
    gintExtModules = {0, 0, 0};
    emit TheSimulationEvents().ScanCompleted();
    EXPECT_FALSE(gblnSimRunning) << "an analog input of a missing module ends the simulation";
    EXPECT_EQ(user.Texts().back(), "Extension module A is not selected.");

    emit TheSimulationEvents().SimulationEnded();
    EXPECT_EQ(CurrentDeviceScreen(), nullptr);
    EXPECT_FALSE(view->isChecked());
    // Triggering a checkable action normally toggles it, so the check mark has to be taken back
    // when there is no screen to show.
    view->trigger();
    EXPECT_FALSE(view->isChecked()) << "without a simulation the item does nothing";
    MessageScrollTimer().Stop();
}

}  // namespace
