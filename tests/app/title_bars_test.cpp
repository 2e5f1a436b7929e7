// Windows that have no minimise or maximise button: the title bar asks for none, and a window manager that offers
// one all the same cannot leave the window minimised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "blocks/ui/timer_dialog.h"
#include "devsim/devemu_library.h"
#include "devsim/device_simulator_window.h"
#include "firmware/ui/update_firmware_window.h"
#include "platform/ui/desktop_user.h"
#include "shell/ui/language_dialog.h"
#include "support/temp_home.h"

namespace {

constexpr Qt::WindowFlags kSizeButtons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Minimises the shown window as a window manager's button does, then lets the window answer.
void ExpectNeitherButtonNorMinimised(QWidget& window, const char* name) {
    EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint) << name << ": the hints are its own, not defaults";
    EXPECT_FALSE(window.windowFlags() & kSizeButtons) << name;
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint) << name;
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(window.isMinimized()) << name << " came back";
    EXPECT_TRUE(window.isVisible()) << name;
}

TEST(TitleBars, WindowsWithoutSizeButtonsNeverStayMinimised) {
    TempHome home;
    DeviceSimulatorWindow simulator(TheDevemuLibrary());
    EXPECT_TRUE(simulator.windowFlags().testFlag(Qt::Tool)) << "the simulator has no task-bar entry";
    simulator.showMaximized();
    ExpectNeitherButtonNorMinimised(simulator, "device simulator");
    EXPECT_TRUE(simulator.isMaximized()) << "it comes back as it was";

    UpdateFirmwareWindow firmware;
    firmware.show();
    ExpectNeitherButtonNorMinimised(firmware, "firmware update");

    TimerDialog timer;
    timer.show();
    ExpectNeitherButtonNorMinimised(timer, "timer dialog");

    LanguageDialog chooser;
    chooser.show();
    ExpectNeitherButtonNorMinimised(chooser, "language chooser");

    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        ExpectNeitherButtonNorMinimised(*box, "message box");
        box->accept();
    });
    DesktopUser().Show({.text = "Done.", .icon = Icon::Information});
    EXPECT_TRUE(boxSeen);
}

}  // namespace
