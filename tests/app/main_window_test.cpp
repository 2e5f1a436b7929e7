// The main window: each command reaches its operation, the commands of later parts rest, the child windows are
// arranged and toggled, F1 finds its topic, and the close asks, saves and stores the window's place.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <tuple>

#include "app/help_key.h"
#include "app/status_panels.h"
#include "comm/comm_dialogs.h"
#include "core/error_list.h"
#include "core/file_commands.h"
#include "core/ladder_program.h"
#include "core/program_events.h"
#include "core/ui/error_list_window.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "platform/folders.h"
#include "platform/ui/desktop_user.h"
#include "platform/user_settings.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "shell/window_place.h"
#include "support/file_fixture.h"
#include "support/test_clock.h"

namespace {

// Runs the command, which opens a modal window, closes that window and gives its name.
QString NameOfModalOpenedBy(Command command) {
    QString name;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            name = modal->objectName();
            modal->close();
        }
    });
    watch.start(5);
    ActionOf(command)->trigger();
    return name;
}

class MainWindowTest : public FileCommands {
protected:
    void TearDown() override {
        FileCommands::TearDown();
        gblnSimRunning = false;
        ResetConfig();
    }
    static void Run(Command command) { ActionOf(command)->trigger(); }

    MainWindow window;
};

}  // namespace

TEST_F(MainWindowTest, EachShellCommandReachesItsOperation) {
    gblnProgramModified = true;
    user.Answer(Answer::Cancel);
    Run(Command::FileNew);
    EXPECT_EQ(user.Texts().value(0), "Do you want to save the changes you made?");
    gblnProgramModified = false;

    user.ChooseFile(home.File("saved.k47"));
    Run(Command::FileSave);
    EXPECT_EQ(gstrProgramTitle, "saved.k47");
    EXPECT_EQ(window.windowTitle(), MainWindowCaption());

    user.ChooseFile(home.File("other.k47"));
    Run(Command::FileSaveAs);
    EXPECT_EQ(gstrProgramTitle, "other.k47");

    user.ChooseFile(home.File("saved.k47"));
    Run(Command::FileOpen);
    EXPECT_EQ(gstrProgramTitle, "saved.k47");

    Run(Command::HelpContents);
    EXPECT_EQ(user.HelpShown(), std::vector{HelpTopic::Introduction});

    EXPECT_EQ(NameOfModalOpenedBy(Command::ConfigModel), "config_form");
    EXPECT_EQ(NameOfModalOpenedBy(Command::HelpAbout), "about_form");

    user.Clear();
    Run(Command::InstallUsbDrivers);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].help, HelpTopic::UsbCable);
    EXPECT_EQ(gintUsbDriverValue, 1);
}

// The cable check beside the program speaks English to a terminal; the program says the same findings, one a line, in
// the chosen language.
TEST_F(MainWindowTest, TheCableCheckIsSaidInTheChosenLanguage) {
    QProcess terminal;
    terminal.start(InstalledFile("check-usb-cable"), {});
    ASSERT_TRUE(terminal.waitForFinished());
    const QStringList english = QString::fromUtf8(terminal.readAllStandardOutput()).trimmed().split('\n');
    ASSERT_FALSE(english.isEmpty());
    for (const Language language : {Language::English, Language::Portuguese, Language::Polish}) {
        SetLanguage(language);
        user.Clear();
        Run(Command::InstallUsbDrivers);
        ASSERT_EQ(user.Messages().size(), 1u);
        const QStringList shown = user.Messages()[0].text.split('\n');
        EXPECT_EQ(shown.size(), english.size()) << user.Messages()[0].text.toStdString();
        for (const QString& sentence : english) {
            EXPECT_EQ(shown.contains(sentence), language == Language::English) << sentence.toStdString();
        }
    }
}

TEST_F(MainWindowTest, SendWithoutAMailProgramSaysSoAndLeavesTheAttachment) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", home.Path().toLocal8Bit());  // no xdg-email in it
    Run(Command::FileSend);
    qputenv("PATH", path);
    EXPECT_EQ(user.Texts(), QStringList{"Unable to complete the current operation."});
    EXPECT_TRUE(QFile::exists(DataFile(kAttachmentName)));
}

TEST_F(MainWindowTest, SendGivesTheMailProgramTheAttachment) {
    // Stand-ins for the desktop's tools: a mail program is set, and the compose call is written down.
    const QString calls = home.File("calls.txt");
    const auto script = [&](const QString& name, const QString& body) {
        QFile file(home.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    script("xdg-mime", "echo mail.desktop");
    script("xdg-email", "printf '%s\\n' \"$@\" > '" + calls + ".part' && mv '" + calls + ".part' '" + calls + "'");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", home.Path().toLocal8Bit() + ":" + path);
    Run(Command::FileSend);
    qputenv("PATH", path);

    EXPECT_TRUE(user.Messages().empty());
    for (int i = 0; i < 500 && !QFile::exists(calls); ++i) QTest::qWait(10);
    QFile file(calls);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_TRUE(arguments.contains("Your message subject"));
    EXPECT_EQ(arguments.value(arguments.indexOf("--attach") + 1), DataFile(kAttachmentName));
}

// The Print submenu and its toolbar button follow the four printouts: usable while any one of them is.
TEST_F(MainWindowTest, PrintIsUsableWhileAnyPrintoutIs) {
    const std::array printouts{Command::PrintShort, Command::PrintDetail, Command::PrintParameters,
                               Command::PrintComments};
    for (const Command command : printouts) EXPECT_TRUE(ActionOf(command)->isEnabled());
    EXPECT_TRUE(ActionOf(Command::Print)->isEnabled());
    for (const Command command : printouts) ActionOf(command)->setEnabled(false);
    EXPECT_FALSE(ActionOf(Command::Print)->isEnabled());
    ActionOf(Command::PrintComments)->setEnabled(true);
    EXPECT_TRUE(ActionOf(Command::Print)->isEnabled());
    for (const Command command : {Command::FileNew, Command::FileOpen, Command::FileSave, Command::FileExit,
                                  Command::ConfigModel, Command::HelpContents, Command::HelpAbout}) {
        EXPECT_TRUE(ActionOf(command)->isEnabled()) << ActionOf(command)->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, MenusAndToolbarFollowTheCommandTable) {
    QStringList menus;
    for (const QAction* item : window.menuBar()->actions()) menus << item->menu()->objectName();
    EXPECT_EQ(menus, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuConfig", "mnuSimulation", "mnuTransfer",
                                  "mnuOptionS", "mnuHelp"}));
    QStringList buttons;
    for (const QAction* item : window.findChild<QToolBar*>("toolbarMain")->actions()) {
        buttons << (item->isSeparator() ? "|" : item->objectName());
    }
    EXPECT_EQ(buttons.join(' '),
              "mnuFileNew mnuFileOpen mnuFileSave | mnuPrint | mnuEditCut mnuEditCopy mnuEditPaste | mnuEditUndo "
              "mnuEditRedo | mnuEditFind | mnuSimulateWithPC mnuSimulateWithPLC mnuSimulationEnd | mnuViewParameters "
              "| mnuTransferProg mnuTransferDeviceClock | mnuHelpContents");
}

TEST_F(MainWindowTest, TheViewMenuHidesAndShowsTheErrorListAndTheToolbar) {
    window.show();
    gErrorRows.clear();
    AddErrorRow({.line = 3, .place = ErrorPlace::Coil, .text = "No coil"});
    window.ErrorList()->ShowErrorRows();

    Run(Command::ViewErrors);
    EXPECT_FALSE(window.ErrorDock()->isVisible());
    Run(Command::ViewErrors);
    EXPECT_TRUE(window.ErrorDock()->isVisible());
    EXPECT_EQ(window.ErrorList()->Grid()->rowCount(), 1) << "the rows come back with the window";

    // A simulation hides the list by its own name; the menu follows.
    window.findChild<QWidget*>("error_form")->hide();
    EXPECT_FALSE(ActionOf(Command::ViewErrors)->isChecked());
    EXPECT_FALSE(window.ErrorDock()->isVisible());
    window.findChild<QWidget*>("error_form")->show();
    EXPECT_TRUE(ActionOf(Command::ViewErrors)->isChecked());

    Run(Command::ViewToolbar);
    EXPECT_FALSE(window.findChild<QToolBar*>("toolbarMain")->isVisible());

    // New shows the error list again, whatever the user had hidden.
    Run(Command::ViewErrors);
    NewProgramCommand();
    EXPECT_TRUE(ActionOf(Command::ViewErrors)->isChecked());
    EXPECT_TRUE(window.ErrorDock()->isVisible());
}

TEST_F(MainWindowTest, TheChildWindowsAreArrangedAroundTheEditor) {
    auto* editor = new QWidget;
    auto* toolbox = new QWidget;
    window.PlaceEditor(editor);
    window.PlaceToolbox(toolbox);
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();

    const QRect ladder(editor->mapTo(&window, QPoint()), editor->size());
    const QRect errors(window.ErrorDock()->geometry());
    const QRect tools(window.ToolboxDock()->geometry());
    EXPECT_LE(ladder.bottom(), errors.top()) << "the error list is under the editor";
    EXPECT_LE(ladder.right(), tools.left()) << "the toolbox is on the right";
    EXPECT_LE(errors.right(), tools.left()) << "the toolbox runs the whole height";
    EXPECT_GT(ladder.height(), errors.height());

    Run(Command::ViewToolbox);
    QApplication::processEvents();
    EXPECT_FALSE(window.ToolboxDock()->isVisible());
    EXPECT_GT(editor->width(), ladder.width()) << "the editor takes the room of the toolbox";
}

// The keys act on the first contact as soon as a program is shown, without a click in the ladder first.
TEST_F(MainWindowTest, TheKeysReachTheLadderAtStartAndAfterNewAndOpen) {
    TestClock clock;
    const QString path = WriteProgram("fan.k47");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    };
    press(Qt::Key_Right);
    EXPECT_EQ(gintSelKind, CellKind::Contact);
    EXPECT_EQ(gintSelSlot, 1) << "at start";

    NewProgramCommand();
    press(Qt::Key_Down);
    EXPECT_EQ(gintSelSlot, 3) << "after New";

    // The file dialog is in front while the program is read; the main window is active again after it.
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    user.ChooseFile(path);
    OpenLadderFile();
    dialog.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    clock.Advance(750ms);  // the ladder is enabled again
    EXPECT_EQ(gintLadderCells[0], 'I');
    press(Qt::Key_Delete);
    EXPECT_EQ(gintLadderCells[0], kEmptyCell) << "after Open";
}

// Tab and Shift+Tab go between the cells and the window's other controls, and the view stays where it was.
TEST_F(MainWindowTest, TabAndShiftTabLeaveTheCellsAndTheViewStays) {
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* cells = window.findChild<QWidget*>("picHScroll");
    auto* ladder = window.findChild<QWidget*>("Picture4");
    auto* area = window.findChild<QAbstractScrollArea*>("HScroll1");
    ASSERT_EQ(QApplication::focusWidget(), cells);
    ASSERT_GT(area->horizontalScrollBar()->maximum(), 0) << "the ladder is wider than its view";
    const auto view = [&] {
        return std::tuple(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(), gintTopLine);
    };
    const auto shown = view();

    QTest::keyClick(cells, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(ladder->isAncestorOf(before)) << "Shift+Tab is now in " << before->objectName().toStdString();
    EXPECT_EQ(view(), shown) << "the line numbers and Contact-1 stay in view";

    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cells) << "Tab goes back to the cells";
    EXPECT_EQ(view(), shown);
}

// The error list is one stop of Tab and Shift+Tab with one row or many: the arrow keys move within it, and one Tab
// brings the keyboard back to the cells.
TEST_F(MainWindowTest, TheErrorListIsOneStopOfTabWithOneRowOrMany) {
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* cells = window.findChild<QWidget*>("picHScroll");
    auto* errors = window.findChild<ErrorListWindow*>("error_form");
    QTableWidget* list = errors->Grid();
    for (const int rows : {1, 127}) {
        SCOPED_TRACE(rows);
        gErrorRows.clear();
        for (int line = 1; line <= rows; ++line) {
            AddErrorRow(
                {.line = line, .place = ErrorPlace::Connection, .column = 1, .text = "Left connection missing"});
        }
        errors->ShowErrorRows();
        ASSERT_EQ(list->rowCount(), rows);
        cells->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(cells, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), list) << "Shift+Tab from the cells reaches the error list";
        list->setCurrentCell(0, 1);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), std::min(1, rows - 1)) << "Down moves within the list";
        EXPECT_EQ(QApplication::focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), cells) << "one Tab comes back to the cells";
        QTest::keyClick(cells, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), list) << "one Shift+Tab goes on past the list";
    }
}

// Collapsed by its arrow, the toolbox keeps only its bar of categories and the ladder gets the room back.
TEST_F(MainWindowTest, TheCollapsedToolboxLeavesItsRoomToTheLadder) {
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
    QWidget* editor = window.centralWidget();
    QDockWidget* dock = window.ToolboxDock();
    const int openWidth = dock->width();
    const int editorWidth = editor->width();
    auto* arrow = dock->findChild<QAction*>("Hide");
    ASSERT_NE(arrow, nullptr) << "the toolbox opens with its details";

    arrow->trigger();
    QApplication::processEvents();
    const int bar = dock->findChild<QToolBar*>("toolBarIOFunction")->width();
    EXPECT_LE(dock->width(), bar + 12) << "only the bar of categories stays";
    EXPECT_EQ(editor->width(), editorWidth + openWidth - dock->width());

    dock->findChild<QAction*>("Show")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dock->width(), openWidth) << "opened again, it takes its width back";
    EXPECT_EQ(editor->width(), editorWidth);
}

TEST_F(MainWindowTest, F1OpensTheTopicOfTheMenuItemOrTheWindow) {
    window.show();
    window.ErrorList()->Grid()->setFocus();
    QTest::keyClick(window.ErrorList()->Grid(), Qt::Key_F1);
    EXPECT_EQ(user.HelpShown(), std::vector{HelpTopic::ErrorList});

    auto* print = window.findChild<QMenu*>("mnuPrint");
    // As the printouts do once they are connected.
    for (const Command command : {Command::PrintDetail, Command::PrintComments}) ActionOf(command)->setEnabled(true);
    print->popup(QPoint());
    print->setActiveAction(ActionOf(Command::PrintDetail));
    EXPECT_EQ(HelpTopicForKeyAt(print), HelpTopic::Printing);
    print->setActiveAction(ActionOf(Command::PrintComments));
    EXPECT_EQ(HelpTopicForKeyAt(print), HelpTopic::Introduction);
    print->close();
    EXPECT_EQ(HelpTopicForKeyAt(window.findChild<QMenu*>("mnuTransfer")), HelpTopic::Transfer);
}

// A box with a Help button is a window of its own: F1 in it opens the box's topic, as its Help button does, and not
// the topic of the window under it.
TEST_F(MainWindowTest, F1InAMessageBoxOpensTheBoxsTopic) {
    window.show();
    DesktopUser desktop;
    User* before = SetUser(&desktop);
    QString shownTopic;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QWidget* focused = box->focusWidget();
            QTest::keyClick(focused ? focused : box, Qt::Key_F1);
        }
        // Whatever was shown, the box is closed, so that a failure does not leave the test waiting on it.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->objectName() == "HelpViewer" && shown->isVisible()) {
                shownTopic = shown->findChild<QTextBrowser*>()->source().fileName();
                shown->close();
            }
            if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible()) box->reject();
        }
    });
    ShowMessage(QStringLiteral("No programming cable is plugged in."), Icon::Information, Buttons::Ok,
                HelpTopic::UsbCable);
    SetUser(before);
    EXPECT_TRUE(shownTopic.startsWith("200-")) << shownTopic.toStdString();
}

TEST_F(MainWindowTest, ClosingAsksSavesAndStoresTheRestoredPlace) {
    window.setGeometry(120, 90, 700, 600);  // the editor and the toolbox need some 520 pixels of height
    window.showMaximized();
    gblnProgramModified = true;
    user.Answer(Answer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    user.Answer(Answer::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFile::exists(DataFile(kExitCopyName)));
    EXPECT_EQ(ReadUserSetting("Settings", "MainWidth", 0), 700 * 15);
    EXPECT_EQ(ReadUserSetting("Settings", "MainLeft", 0), window.normalGeometry().left() * 15);
}

TEST_F(MainWindowTest, ClosingDuringASimulationAsksFirst) {
    gblnSimRunning = true;
    user.Answer(Answer::No);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(gblnSimRunning);
    user.Answer(Answer::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_TRUE(QFile::exists(DataFile(kExitCopyName)));
}

// On a screen no larger than 800 x 600 the window restores to 800 x 600 pixels at 1000, 1000 twips: room for the
// editor, the toolbox and the error list.
const QRect kDefaultPlace(1000 / 15, 1000 / 15, 800, 600);

// Without a stored place the restored window shows the whole ladder beside the toolbox where the screen's free
// area is wide enough, else as much as that area holds. The build runs this on several screens.
void ExpectTheDefaultPlace(MainWindow& window) {
    const QRect free = window.screen()->availableGeometry();
    if (free.width() <= 800 && free.height() <= 600) {
        EXPECT_EQ(window.geometry(), kDefaultPlace);
        return;
    }
    EXPECT_GE(window.width(), kDefaultPlace.width());
    EXPECT_GE(window.height(), kDefaultPlace.height());
    window.show();
    QApplication::processEvents();  // shown, and placed by the window system
    QApplication::processEvents();  // fitted to the screen, frame included
    EXPECT_TRUE(free.contains(window.frameGeometry())) << window.width() << " x " << window.height();
    const auto* editor = qobject_cast<EditorWindow*>(window.centralWidget());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(window.ToolboxDock()->isVisible());
    if (editor->WholeLadderSize().width() + window.ToolboxDock()->width() < free.width()) {
        EXPECT_GE(editor->width(), editor->WholeLadderSize().width()) << "the whole ladder beside the toolbox";
    } else {
        EXPECT_EQ(window.frameGeometry().width(), free.width());
    }
    // As high as the ladder's ten lines where the screen has the room, with the error list straight under them: the
    // ladder, the bars and a few rows of errors take well under 900 px.
    const int ladderHeight = editor->WholeLadderSize().height();
    if (free.height() >= 900) {
        EXPECT_GE(editor->height(), ladderHeight);
        EXPECT_LT(editor->height(), ladderHeight + 40) << "blank rows between the ladder and the error list";
    }
    window.hide();
}

TEST(MainWindowPlace, AFirstStartOrAPlaceThatIsNoneUsesTheDefaultPlace) {
    TempHome home;
    RecordingUser user;
    {
        MainWindow window;
        ExpectTheDefaultPlace(window);
    }
    // What a maximised window that was never restored once gave as its place.
    for (const auto& [name, value] :
         {std::pair{"MainLeft", 0}, {"MainTop", 0}, {"MainWidth", -15}, {"MainHeight", -15}}) {
        WriteUserSetting("Settings", name, value);
    }
    {
        MainWindow window;
        ExpectTheDefaultPlace(window);
    }
    // A stored place wins over the default, whatever the screen.
    SaveMainWindowPlace(QRect(40, 30, 640, 480));
    MainWindow window;
    EXPECT_EQ(window.geometry(), QRect(40, 30, 640, 480));
}

TEST(MainWindowPlace, OnlyARealPlaceIsStored) {
    TempHome home;
    SaveMainWindowPlace(QRect(120, 90, 700, 560));
    for (const QRect& none : {QRect(), QRect(0, 0, -1, -1), QRect(30, 40, 0, 500)}) {
        SaveMainWindowPlace(none);
        EXPECT_EQ(LoadMainWindowPlace(), QRect(120, 90, 700, 560)) << none.width() << " x " << none.height();
    }
}

TEST(StatusPanelsTest, ShowTheModelAndTheTimeOfDay) {
    TestClock clock;
    RecordingUser user;
    MainWindow window;
    EXPECT_EQ(window.Panels()->ModelText(), "12-24 V DC - ZOR-M12DC");
    EXPECT_EQ(window.Panels()->TimeText(), "08:00");
    gintPlcModel = kAcModel;
    emit TheProgramEvents().ModelShown();
    EXPECT_EQ(window.Panels()->ModelText(), "110-240 V AC - ZOR-M11AC");
    gintPlcModel = kDcModel;
    clock.Advance(61s);
    EXPECT_EQ(window.findChild<QLabel*>("sbTime")->text(), "08:01");
}

// Configuration > PLC Model, answered with the base unit's row (1 AC, 2 DC) and the box of extension A.
void ChooseModel(int row, bool moduleA) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != "config_form") return;
        dialog->findChild<QTableWidget*>("gd1")->setCurrentCell(row, 1);
        dialog->findChild<QAbstractButton*>("Check1(0)")->setChecked(moduleA);
        dialog->findChild<QAbstractButton*>("Command1")->click();
    });
    watch.start(5);
    ActionOf(Command::ConfigModel)->trigger();
}

TEST_F(MainWindowTest, AModelChangeTakesTheToolboxBackToTheBaseUnitsInputs) {
    QWidget* toolbox = window.ToolboxDock()->widget();
    const auto firstRow = [toolbox] { return toolbox->findChild<QLabel*>("lblElement(0)")->text(); };
    const auto pressed = [toolbox](const char* key) { return toolbox->findChild<QAction*>(key)->isChecked(); };

    // From the DC unit's analog functions to the AC unit, which has none.
    toolbox->findChild<QAction*>("Analog Functions")->trigger();
    ASSERT_EQ(firstRow(), "A-1");
    ChooseModel(1, false);
    EXPECT_TRUE(pressed("Inputs"));
    EXPECT_EQ(firstRow(), "I-1");
    EXPECT_FALSE(toolbox->findChild<QAction*>("Analog Functions")->isEnabled());

    // From the inputs of extension A to a unit without it.
    ChooseModel(2, true);
    toolbox->findChild<QAbstractButton*>("Picture5(1)")->click();
    ASSERT_EQ(firstRow(), "J-1");
    ChooseModel(2, false);
    EXPECT_EQ(firstRow(), "I-1");
    EXPECT_TRUE(toolbox->findChild<QAbstractButton*>("Picture5(0)")->isChecked());
    EXPECT_FALSE(toolbox->findChild<QAbstractButton*>("Picture5(1)")->isVisibleTo(toolbox));

    // The device simulator hands back a program whose modules lack extension A; a timer page stays as it is.
    ChooseModel(2, true);
    toolbox->findChild<QAbstractButton*>("Picture5(1)")->click();
    gintExtModules[0] = 0;
    emit TheProgramEvents().ModelShown();
    EXPECT_EQ(firstRow(), "I-1");
    toolbox->findChild<QAction*>("Timers")->trigger();
    emit TheProgramEvents().ModelShown();
    EXPECT_EQ(firstRow(), "T-1");
}

TEST_F(MainWindowTest, DeviceToPcSavesAndStartsOverThroughTheFileCommands) {
    user.CancelFileChoice();
    EXPECT_FALSE(TheCommDialogs().saveProgram());
    QDir().mkpath(home.File("blocked.k47"));  // a folder where the file should go
    user.ChooseFile(home.File("blocked.k47"));
    EXPECT_FALSE(TheCommDialogs().saveProgram()) << "a failed save stops the transfer";
    user.ChooseFile(home.File("before-transfer.k47"));
    EXPECT_TRUE(TheCommDialogs().saveProgram());
    EXPECT_EQ(gstrProgramTitle, "before-transfer.k47");

    gintPlcModel = kAcModel;
    TheCommDialogs().newProgram();
    EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
    EXPECT_FALSE(HoldsLadderLock(home.File("before-transfer.k47")));
}
