// Every dialog on the screen it is shown on, in each language: wholly on the screen, with each of its controls in
// reach, shown at once or scrolled to. The build runs these tests again on screens of 800 x 600 and 1024 x 768.
// And a window keeps the place that the program gives it, whatever the window system reports while it frames the
// window, while a place that the user gives it afterwards is the user's.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <memory>

#include "app/about_box.h"
#include "blocks/block_kind.h"
#include "blocks/ui/block_dialog.h"
#include "blocks/ui/block_dialogs.h"
#include "blocks/ui/parameters_window.h"
#include "comm/ui/clock_dialog.h"
#include "comm/ui/comm_error_dialog.h"
#include "comm/ui/device_utilities_dialog.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_settings_dialog.h"
#include "comm/ui/transfer_dialog.h"
#include "core/file_commands.h"
#include "core/ladder_program.h"
#include "core/ui/model_dialog.h"
#include "editor/ui/comments_window.h"
#include "editor/ui/find_window.h"
#include "firmware/ui/update_firmware_window.h"
#include "messages/ui/embedded_data_dialog.h"
#include "messages/ui/run_text_window.h"
#include "printing/ui/page_chooser.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/ui/language_dialog.h"
#include "simulation/ui/simulated_io_window.h"
#include "support/qt_print.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

using Maker = std::function<std::unique_ptr<QWidget>()>;

template <typename Window, typename... Arguments>
Maker Make(Arguments... arguments) {
    return [=] { return std::make_unique<Window>(arguments...); };
}

std::vector<std::pair<std::string, Maker>> Windows() {
    std::vector<std::pair<std::string, Maker>> windows{
        {"model", Make<ModelDialog>()},
        {"about", Make<AboutBox>(nullptr)},
        {"language", Make<LanguageDialog>()},
        {"comments", Make<CommentsWindow>()},
        {"find", Make<FindWindow>()},
        {"parameters", Make<ParametersWindow>()},
        {"firmware", Make<UpdateFirmwareWindow>()},
        {"pages", Make<PageChooser>(3)},
        {"messages", Make<RunTextWindow>()},
        {"embedded data", Make<EmbeddedDataDialog>()},
        {"port", Make<PortSettingsDialog>()},
        {"comm error", Make<CommErrorDialog>()},
        {"password", Make<PasswordDialog>()},
        {"transfer", Make<TransferDialog>()},
        {"clock", Make<ClockDialog>()},
        {"utilities", Make<DeviceUtilitiesDialog>()},
        {"simulated I/O", Make<SimulatedIoWindow>()},
    };
    for (const BlockKindInfo& info : kBlockKinds) {
        const BlockKind kind = info.kind;
        windows.emplace_back("block " + std::string(info.prefix), [kind] { return MakeBlockDialog(kind, nullptr); });
    }
    return windows;
}

// A control inside a scroll area is reached by scrolling; the outermost scroll area has to be in the window.
bool InReach(const QWidget& control, const QWidget& window) {
    const QWidget* shown = &control;
    for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up)) shown = up;
    }
    return window.rect().contains(QRect(shown->mapTo(&window, QPoint()), shown->size()));
}

class ScreenFit : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        NewLadderProgram();
        SetLanguage(GetParam());
    }
    void TearDown() override {
        SetLanguage(Language::English);
        ResetLadderProgram();
        gblnProgramModified = false;
        ResetConfig();
    }
    TempHome home;
    RecordingUser user;
};

}  // namespace

TEST_P(ScreenFit, EveryDialogIsOnTheScreenWithEachControlInReach) {
    for (const auto& [name, make] : Windows()) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QApplication::processEvents();  // shown, and placed by the window system
        QApplication::processEvents();  // fitted to the screen
        const QRect free = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(free.contains(frame))
            << frame.width() << " x " << frame.height() << " at " << frame.x() << ", " << frame.y();
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isVisible() && control->focusPolicy() != Qt::NoFocus) {
                EXPECT_TRUE(InReach(*control, *window)) << control->objectName().toStdString() << " is out of reach";
            }
        }
        window->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFit,
                         testing::Values(Language::English, Language::Portuguese, Language::Polish));

namespace {

// The window system's view of the window, as a window manager reports it: its frame's corner.
void ReportFrameAt(QWidget& window, QPoint corner) {
    window.windowHandle()->setFramePosition(corner);
}

class WindowPlacing : public testing::Test {
protected:
    WindowPlacing() {
        find.show();
        shown = find.frameGeometry();
    }
    ~WindowPlacing() override { find.hide(); }

    static void Settle() {
        for (int round = 0; round < 4; ++round) QApplication::processEvents();
    }

    TempHome home;
    RecordingUser user;
    TestClock clock;
    FindWindow find;
    QRect shown;  // where Qt centred it
};

}  // namespace

// While a window manager frames a window, it may report the window elsewhere: at the screen's corner with the frame
// above the screen, or where it would place the window itself, partly past the screen's foot. Fitted to such a report,
// the window would stay there; it stands where the program put it, wholly on the screen.
TEST_F(WindowPlacing, AReportWhileTheWindowIsFramedDoesNotBecomeItsPlace) {
    const QRect free = find.screen()->availableGeometry();
    for (const QPoint reported : {QPoint(-1, -20), free.bottomRight() - QPoint(shown.width(), shown.height()) / 2}) {
        SCOPED_TRACE(testing::PrintToString(reported));
        find.hide();
        find.show();
        ReportFrameAt(find, reported);
        Settle();
        EXPECT_EQ(find.frameGeometry().topLeft(), shown.topLeft());
        EXPECT_TRUE(free.contains(find.frameGeometry()));
    }
}

// Once the window is on the screen, framed, a move is the user's: it is kept, also where part of the window leaves the
// screen, whether it comes at once or later.
TEST_F(WindowPlacing, TheUsersMoveIsKeptPartlyOffTheScreen) {
    Settle();
    const QRect free = find.screen()->availableGeometry();
    const QPoint dragged(free.right() - shown.width() / 2, shown.top());
    ReportFrameAt(find, dragged);
    Settle();
    EXPECT_EQ(find.frameGeometry().topLeft(), dragged);

    clock.Advance(1s);
    ReportFrameAt(find, dragged + QPoint(10, 0));
    Settle();
    EXPECT_EQ(find.frameGeometry().topLeft(), dragged + QPoint(10, 0));
}
