// The window over the real library: keys, switches and lamps on the base unit and a module, the analog controls,
// a rung entered on the device coming back into the program, and the failures of the binding.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "core/checker.h"
#include "core/device_image.h"
#include "devsim/device_keys.h"
#include "devsim/display_capture.h"
#include "devsim/panel_controls.h"
#include "devsim/simulator_command.h"
#include "devsim/unit_picture.h"
#include "display_reader.h"
#include "editor/undo_store.h"
#include "shell/texts.h"
#include "simulator_fixture.h"
#include "support/qt_print.h"
#include "support/wheel_turn.h"

namespace {

// Drives the window as a user would: widgets are found by object name, and device time passes only
// when the test clock is moved. OpenWindow comes before the other helpers, since they search below
// window. The program, gintExtModules and gintPlcModel are set before it, because the window takes
// its layout from them.
class SimulatorWindow : public SimulatorTest {
protected:
    // A closed window is deleted by a deferred event, and with no event loop running that event
    // has to be sent by hand. This runs before the base class destroys home, user and clock, so
    // the closing steps can still use them.
    ~SimulatorWindow() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void OpenWindow(DevemuLibrary& library = TheDevemuLibrary()) {
        // Nothing here deletes the window: it goes by itself after close, and the QPointer then
        // turns null.
        window = new DeviceSimulatorWindow(library);
        ASSERT_TRUE(window->Open()) << user.Texts().join('\n').toStdString();
        window->show();
        Step(4);  // the start-up repaints, then the steps
        ASSERT_TRUE(window->IsStepping());
    }
    // One step is 50 ms of the test clock, so Step(4) moves it by 200 ms.
    void Step(int steps = 1) { clock.Advance(steps * 50ms); }
    template <typename Widget>
    Widget* Find(const QString& name) const {
        // findChild searches all levels below the window and gives null when the name is absent or
        // its widget is not of the type asked for.
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // The PC key, held for a step and released.
    void Press(int qtKey, int times = 1) {
        // Press and release fall in separate steps, so one key takes 100 ms and Press(key, 4)
        // takes 400 ms.
        for (int i = 0; i < times; ++i) {
            QTest::keyPress(Find<QWidget>("picCorvo"), Qt::Key(qtKey));
            Step();
            QTest::keyRelease(Find<QWidget>("picCorvo"), Qt::Key(qtKey));
            Step();
        }
    }
    // Expects the main menu with PROGRAM chosen, as it stands after opening and again after STOP;
    // from another entry the same keys would lead elsewhere.
    void ChooseRun() {
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);  // RUN
        Press(Qt::Key_Return);  // CONTINUE
    }
    void Click(const QString& name) {
        // click() toggles a switch, so a second Click on the same name turns the input off again.
        // The step after it lets the device run with the new input.
        Find<QAbstractButton>(name)->click();
        Step();
    }
    bool Lit(const QString& name) const { return Find<BenchLamp>(name)->IsLit(); }
    // What the base unit's display shows once the painter has been round every line.
    QStringList Shown() {
        // Twelve steps, 600 ms, are one whole repaint cycle. Each call therefore moves the device
        // on, so a test that watches a short-lived screen reads the display directly.
        Step(12);
        return ReadDisplay(*Find<UnitPicture>("picCorvo")->Display());
    }
    void ExpectShown(const QString& expected) {
        const QStringList shown = Shown();
        EXPECT_TRUE(DisplayShows(shown, expected)) << shown.join('/').toStdString();
    }

    QPointer<DeviceSimulatorWindow> window;
};

}  // namespace

TEST_F(SimulatorWindow, RunChosenByKeysSwitchesTheLampsOfTheBaseUnitAndAModule) {
    // The second rung uses the module's own input and output, so one program exercises both units.
    Load({Rung("I1").Coil("Q1"), Rung("J2").Coil("U3")});
    gintExtModules = {1, 0, 0};
    OpenWindow();
    EXPECT_TRUE(Find<QWidget>("picExtA")->isVisibleTo(window));
    EXPECT_FALSE(Find<QWidget>("picExtB")->isVisibleTo(window));
    ChooseRun();
    QStringList shown = Shown();
    EXPECT_EQ(shown[0], "I12345678") << "the I/O status screen of RUN";
    EXPECT_TRUE(shown[2].startsWith("Q1234")) << shown[2].toStdString();

    // Control names count from 0 and the ladder from 1: chkInputBase(0) is I1 and picBaseOuput(0)
    // is Q1.
    Click("chkInputBase(0)");
    shown = Shown();
    // ReadCell finds no plain glyph for an inverse digit and returns "#", so I1 being on reads as
    // "I#2345678".
    EXPECT_EQ(shown[0], "I#2345678") << "an input that is on shows its number in inverse";
    EXPECT_TRUE(shown[2].startsWith("Q#234")) << shown[2].toStdString();
    EXPECT_TRUE(Lit("picBaseOuput(0)"));
    EXPECT_FALSE(Lit("picBaseOuput(1)"));
    // Index 1 is J2 and index 2 is U3, the module's rung.
    Click("chkInput_ExtA(1)");
    EXPECT_TRUE(Lit("picOutputs_ExtA(2)"));
    EXPECT_TRUE(window->Panel().State(Unit::ExtA).LampOn(2)) << "the module's LED follows its lamp";
    // Switching I1 off must darken Q1 alone; J2 is still on, so U3 stays lit.
    Click("chkInputBase(0)");
    EXPECT_FALSE(Lit("picBaseOuput(0)"));
    EXPECT_TRUE(Lit("picOutputs_ExtA(2)"));
}

TEST_F(SimulatorWindow, Inputs7And8FollowTheirAnalogControlsOnTheDcModel) {
    Load({Rung("I7").Coil("Q1")});
    OpenWindow();
    ChooseRun();
    auto* spin = Find<QScrollBar>("scrVolt_Base(0)");
    auto* label = Find<QLabel>("lblVolt_Base(0)");
    EXPECT_TRUE(spin->isVisibleTo(window));
    EXPECT_EQ(label->text(), "0000");

    // Index 6 is input 7, the first of the two inputs with an analog control.
    Click("chkInputBase(6)");
    EXPECT_EQ(label->text(), "1023") << "switching the input on takes the top of the range";
    EXPECT_EQ(spin->value(), 0) << "the bar's value is the maximum less the shown value";
    EXPECT_TRUE(Lit("picBaseOuput(0)"));

    // The bar runs backwards: for 408 it is set to 1023 - 408 = 615. At that level the input
    // counts as off, so the switch springs back and Q1 goes dark.
    spin->setValue(kAnalogMax - 408);  // the lower arrow down to 408
    Step();
    EXPECT_EQ(label->text(), "0408");
    EXPECT_FALSE(Find<QAbstractButton>("chkInputBase(6)")->isChecked());
    EXPECT_FALSE(Lit("picBaseOuput(0)"));
}

// STOP and RESET clear the relay's analog values; the program must go on reading what the panel shows.
TEST_F(SimulatorWindow, TheRelayReadsTheShownAnalogValuesAfterStopAndReset) {
    Load({Rung("A1").Coil("Q1"), Rung("A2").Coil("U1")});
    gintExtModules = {1, 0, 0};
    // Builds a comparison with the reference 500, stored as high and low byte: 500 / 256 = 1 and
    // 500 % 256 = 244, and 1 * 256 + 244 = 500. The next byte holds the channel counted from 0,
    // shifted by one bit, with the operand kind in the upper four bits: channel 3 gives 2 << 1 = 4
    // below the kind.
    const auto above500 = [](int channel) {
        return BlockRow<AnalogField::Count>{0, 500 / 256, 500 % 256,
                                            static_cast<Byte>((channel - 1) << 1 | kReferenceOperand << 4), 0};
    };
    gbytAnalogParams[0] = above500(1);  // V1, input 7 of the base unit
    gbytAnalogParams[1] = above500(3);  // V3, input 7 of module A
    OpenWindow();
    Click("chkInputBase(6)");                                         // 1023
    // The bar is set to 1023 - 700 = 323. The value is above the reference of 500 although the
    // switch is off, so the rung has to read the analog value and not the switch.
    Find<QScrollBar>("scrVolt_ExtA(0)")->setValue(kAnalogMax - 700);  // 700, the switch stays off
    Step();
    const auto expectBothOn = [this](const char* when) {
        EXPECT_TRUE(Lit("picBaseOuput(0)")) << when;
        EXPECT_TRUE(Lit("picOutputs_ExtA(0)")) << when;
    };
    ChooseRun();
    expectBothOn("the first RUN");

    Press(Qt::Key_Escape);  // the RUN menu
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);  // STOP
    // The lamp must go dark here; otherwise the check after the next RUN could pass on a lamp that
    // was lit all along.
    EXPECT_FALSE(Lit("picBaseOuput(0)"));
    ChooseRun();
    expectBothOn("RUN after STOP");

    Press(Qt::Key_Escape);
    Press(Qt::Key_Return);  // PAUSE
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);  // RESET
    const QStringList shown = Shown();
    // The seventh cell reads "#" because its digit is inverse. Input 8 was left alone and shows
    // plainly.
    EXPECT_EQ(shown[0], "I123456#8") << "input 7 stays on";
    EXPECT_TRUE(shown[2].startsWith("Q#234")) << shown[2].toStdString();
    expectBothOn("RUN after RESET");
    EXPECT_EQ(Find<QLabel>("lblVolt_Base(0)")->text(), "1023");
    EXPECT_EQ(Find<QLabel>("lblVolt_ExtA(0)")->text(), "0700");
}

TEST_F(SimulatorWindow, EveryControlOfTheFullBenchLiesOnTheBoard) {
    // The modules are set before opening, because the window decides then which units it shows.
    gintExtModules = {1, 1, 1};  // the DC model with all three modules: the widest bench
    OpenWindow();
    auto* board = Find<QWidget>("picDeviceSimulation");
    if (window->screen()->availableSize().width() <= 1024) {
        EXPECT_LE(board->width(), 1017) << "unzoomed, the board fits a 1024-pixel screen";
    }
    // Only direct children are compared: geometry() is relative to the parent, so the rectangle of
    // a deeper widget would not be in the board's coordinates.
    for (auto* control : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Controls hidden for the chosen model or modules may lie anywhere.
        if (!control->isVisibleTo(window)) continue;
        EXPECT_TRUE(board->rect().contains(control->geometry())) << control->objectName().toStdString();
    }
}

TEST_F(SimulatorWindow, TheAcModelHasNoAnalogControls) {
    // The model must be chosen before the window opens, since the analog controls are shown or
    // hidden by it.
    gintPlcModel = kAcModel;
    OpenWindow();
    for (const char* name : {"scrVolt_Base(0)", "scrVolt_Base(1)", "lblVolt_Base(0)"}) {
        EXPECT_FALSE(Find<QWidget>(name)->isVisibleTo(window)) << name;
    }
}

TEST_F(SimulatorWindow, ARungEnteredOnTheDeviceComesBackIntoTheProgram) {
    NameProgram("conveyor.k47");
    // Clears the history, so that the undo step checked at the end is the one made by the device's
    // edit.
    ResetUndoRedo();
    OpenWindow();
    Press(Qt::Key_Return);    // PROGRAM
    Press(Qt::Key_Return);    // EDIT
    Press(Qt::Key_Insert);    // I1 on the first contact
    Press(Qt::Key_Right, 4);  // past the number, to the coil
    Press(Qt::Key_Insert);    // Q1, direct, joined to the contact
    Press(Qt::Key_Escape);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);  // SAVE & EXIT
    // Forty steps are 2 seconds, enough for the notice to pass and the main menu to return.
    // Closing earlier could take the image back before the device has saved the rung.
    Step(40);               // the notice "SAVING DATA"
    ExpectShown("PROGRAM/RUN/PARAMETERS/UTILITIES");
    // Closing takes the image back into the program and removes the file of a named program, which
    // the checks below rely on.
    window->close();

    EXPECT_EQ(gintLadderCells[0], OpenCode(ElementKind::I));
    EXPECT_EQ(gintLadderCells[kCoilElementColumn], OpenCode(ElementKind::Q));
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_TRUE(TheUndoStore().CanUndoMore());
    EXPECT_FALSE(QFile::exists(home.File("conveyor.LAD")));
    EXPECT_TRUE(user.Messages().empty()) << user.Texts().join('\n').toStdString();
}

TEST_F(SimulatorWindow, ClosingWithoutEditsLeavesTheProgramAsItWas) {
    Load({Rung("I1").Coil("Q1")});
    const auto cells = gintLadderCells;
    OpenWindow();
    // Running the program without editing it must not count as a change when the image is taken
    // back.
    ChooseRun();
    window->close();
    EXPECT_EQ(gintLadderCells, cells);
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(SimulatorWindow, AnUnreadableImageAtClosingIsReportedAndChangesNothing) {
    NameProgram("mixer.k47");
    Load({Rung("I1").Coil("Q1")});
    // A module other than the default is switched on, so that a reset of the modules on the failed
    // path would be noticed.
    gintExtModules = {0, 1, 0};
    const ProgramSnapshot before = TakeSnapshot();
    OpenWindow();
    // The file is cut after opening, when the image has been written, so the failure comes at
    // closing: one critical message, and the program stays as it was.
    QFile::resize(home.File("mixer.LAD"), 100);
    window->close();
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].icon, Icon::Critical);
    EXPECT_EQ(gintLadderCells, before.cells);
    EXPECT_EQ(gintExtModules, before.modules);
    EXPECT_FALSE(gblnProgramModified);
}

TEST_F(SimulatorWindow, AMissingLibraryOrExportIsToldAndTheMainWindowComesBack) {
    QMainWindow main;
    // The window finds the main window's menus by object name, so a bare menu with that name can
    // stand in for the real one.
    auto* file = new QMenu(&main);
    file->setObjectName("mnuFile");
    NameProgram("press.k47");
    // The first path cannot be loaded at all. The second is the system's mathematics library,
    // which loads but has none of the device's functions.
    for (const QString& path : {QString("/nonexistent/libDevemu.so"), QString("libm.so.6")}) {
        user.Clear();
        DevemuLibrary library(path);
        auto* failed = new DeviceSimulatorWindow(library);
        QPointer<DeviceSimulatorWindow> watch = failed;
        EXPECT_FALSE(failed->Open());
        // A window that failed to open still has to be closed, which is what gets it deleted; the
        // null pointer below proves that it went.
        failed->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watch.isNull());
        ASSERT_EQ(user.Messages().size(), 1u) << path.toStdString();
        EXPECT_EQ(user.Messages()[0].icon, Icon::Critical);
        EXPECT_FALSE(user.Messages()[0].text.isEmpty());
        EXPECT_TRUE(file->menuAction()->isEnabled());
        EXPECT_FALSE(QFile::exists(home.File("press.LAD")));
    }
}

// The device image goes beside the program; when its folder has gone, the user is told why in the chosen language,
// as a failed save of the program is.
TEST_F(SimulatorWindow, ADeviceImageThatCannotBeWrittenIsToldInTheChosenLanguage) {
    // The folder "gone" is not created, so writing the image beside the program fails.
    NameProgram("gone/press.k47");
    Load({Rung("I1").Coil("Q1")});
    SetLanguage(Language::Portuguese);
    auto* failed = new DeviceSimulatorWindow(TheDevemuLibrary());
    const bool opened = failed->Open();
    failed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The language is put back before the first assertion, because an ASSERT that fails leaves the
    // test at once and would leave Portuguese set for the tests after it.
    SetLanguage(Language::English);
    EXPECT_FALSE(opened);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].text, "O arquivo " + QDir::toNativeSeparators(home.File("gone/press.LAD")) +
                                           " não pode ser salvo: a pasta dele não existe ou deixou de existir. "
                                           "Salve-o em outra pasta.");
}

TEST_F(SimulatorWindow, TheMainWindowRestsWhileTheSimulatorIsOpen) {
    QMainWindow main;
    auto* options = new QMenu(&main);
    // The object names are what the simulator looks for when it disables and later enables the
    // main window's parts, so these widgets must exist before it opens.
    options->setObjectName("mnuOptionS");
    auto* ladder = new QWidget(&main);
    ladder->setObjectName("Picture4");
    OpenWindow();
    EXPECT_FALSE(options->menuAction()->isEnabled());
    EXPECT_FALSE(ladder->isEnabled());
    window->close();
    EXPECT_TRUE(options->menuAction()->isEnabled());
    EXPECT_TRUE(ladder->isEnabled());
}

TEST_F(SimulatorWindow, OpeningAndClosingAgainAndAgainLeavesNothingBehind) {
    Load({Rung("I1").Coil("Q1")});
    // Counted before the first round and compared after the last, so a single window left over
    // from the twenty rounds shows up.
    const int windowsBefore = QApplication::topLevelWidgets().size();
    for (int round = 0; round < 20; ++round) {
        DeviceSimulatorWindow* opened = OpenDeviceSimulator();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(OpenDeviceSimulator(), nullptr) << "one window at a time";
        // Kept in the fixture's pointer, so that the destructor closes the window if an assertion
        // ends the test in mid-round.
        window = opened;
        Step(2);
        CloseDeviceSimulator();
        // Deletes the closed window now; without this it would still exist at the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(OpenSimulatorWindow(), nullptr);
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(SimulatorWindow, AProgramWithErrorsDoesNotOpen) {
    Load({Rung("-").And("I2").Coil("Q1")});  // a joining link cannot stand first
    // Checking after Load records the errors on account of which OpenDeviceSimulator refuses the
    // program.
    CheckProgram();
    EXPECT_EQ(OpenDeviceSimulator(), nullptr);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_TRUE(user.Messages()[0].text.startsWith("Few errors have been noticed"));
}

TEST_F(SimulatorWindow, TheDisplayShowsTheFourLinesOfTheMainMenu) {
    OpenWindow();
    Step(24);  // two whole repaint cycles
    ExpectShown("PROGRAM/RUN/PARAMETERS/UTILITIES");
}

TEST_F(SimulatorWindow, ALaterOpeningStartsTheDeviceAtTheFirstTick) {
    OpenWindow();
    window->close();
    // The first window has already taken the device through its start-up. The second needs no
    // start-up repaints: after 20 ms, less than one step, it must already be stepping.
    window = new DeviceSimulatorWindow;
    ASSERT_TRUE(window->Open());
    EXPECT_FALSE(window->IsStepping());
    Step(0);
    clock.Advance(20ms);
    EXPECT_TRUE(window->IsStepping());
    EXPECT_FALSE(window->IsStarting());
}

TEST_F(SimulatorWindow, ANarrowScreenScrollsThePanelByItsTwoBars) {
    OpenWindow();
    auto* horizontal = Find<QScrollBar>("hsbDeviceSimulation");
    auto* vertical = Find<QScrollBar>("vsbDeviceSimulation");
    auto* board = Find<QWidget>("picDeviceSimulation");
    // The bars belong to screens narrower than 1024 pixels, so the expectation follows the screen
    // that the test runs on. Moving them by setValue works even while they are hidden.
    const bool narrow = window->screen()->size().width() < 1024;
    EXPECT_EQ(horizontal->isVisibleTo(window), narrow);
    EXPECT_EQ(vertical->isVisibleTo(window), narrow);
    horizontal->setValue(2);
    // Fifteen twips make a pixel, so the board moves 3240 / 15 = 216 pixels to the left.
    EXPECT_EQ(board->x(), -3240 / 15) << "the last position shifts the panel by 3240 twips";
    horizontal->setValue(1);
    // 3239 / 15 is 215.9 and integer division drops the fraction, so the board stands at -215, one
    // pixel short of the last position.
    EXPECT_EQ(board->x(), -3239 / 15) << "the middle position leaves it within a twip";
    horizontal->setValue(0);
    EXPECT_EQ(board->x(), 0);
    vertical->setValue(2);
    EXPECT_EQ(board->y(), -3240 / 15);
}

TEST_F(SimulatorWindow, TheWheelOverThePanelScrollsItOnANarrowScreen) {
    gintPlcModel = kAcModel;
    OpenWindow();
    ASSERT_LT(window->screen()->size().width(), 1024) << "the test platform's screen is a narrow one";
    window->resize(800, 581);  // maximised on an 800 x 600 screen, below the title bar
    auto* board = Find<QWidget>("picDeviceSimulation");
    auto* lamp = Find<QWidget>("picBaseOuput(0)");
    // The lamp sits inside the board that is being scrolled, so its place is mapped to the window
    // first. The whole rectangle must fit; a lamp cut off at the edge does not count as in view.
    const auto inView = [this](const QWidget* widget) {
        return window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size()));
    };
    EXPECT_FALSE(inView(lamp)) << "the AC model's lamps lie below the screen at first";

    // A wheel notch is 120 units in Qt. A single notch takes the panel from position 0 to the last
    // one, 216 pixels up.
    TurnWheelOver(Find<QWidget>("picCorvo"), {0, -120});  // one notch towards the user, over the device
    EXPECT_EQ(board->y(), -3240 / 15);
    EXPECT_TRUE(inView(lamp));
    EXPECT_EQ(Find<QScrollBar>("vsbDeviceSimulation")->value(), 2) << "the bar shows where the panel stands";
    TurnWheelOver(board, {0, 120});  // back, over the board's wiring
    EXPECT_EQ(board->y(), 0);
    // A sideways notch moves the board in x alone, and the wheel must reach the panel without
    // toggling the switch beneath it.
    TurnWheelOver(Find<QWidget>("chkInputBase(0)"), {-120, 0});  // sideways, over a switch
    EXPECT_EQ(board->x(), -3240 / 15);
    EXPECT_EQ(board->y(), 0);
    EXPECT_FALSE(Find<QAbstractButton>("chkInputBase(0)")->isChecked());
}

TEST_F(SimulatorWindow, AQuickTapReachesTheDevice) {
    Load({Rung("I1").Coil("Q1")});
    OpenWindow();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Return}) {  // RUN, CONTINUE
        // The key is already up when the next step runs, so the press has to be remembered until
        // the device has seen it.
        QTest::keyClick(Find<QWidget>("picCorvo"), key);  // pressed and released between two steps
        Step(2);
    }
    Click("chkInputBase(0)");
    EXPECT_TRUE(Lit("picBaseOuput(0)"));
}

// A notice replaces the whole display while it stands, and the menu after it comes back whole.
TEST_F(SimulatorWindow, ANoticeAndTheMenuAfterItEachFillTheWholeDisplay) {
    OpenWindow();
    // Up from the first entry wraps round to the last, UTILITIES.
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);  // UTILITIES
    Press(Qt::Key_Return);  // SET CLOCK
    // Some of these slashes belong to the text: the four lines are "DD/MM/YY", "00/00/00", "HH:MM"
    // and "00:00".
    const QString clock = "DD/MM/YY/00/00/00/HH:MM/00:00";
    ExpectShown(clock);
    // The two slashes at the end stand for two empty lines. ReadDisplay cuts trailing blanks but
    // keeps the leading ones before the dots.
    const QString notice = "SAVING DATA/    ...WAIT//";
    const QString menu = "SET CLOCK/PASSWORD/EXT MOD/BACKLIT CONF";
    QTest::keyPress(Find<QWidget>("picCorvo"), Qt::Key_Return);
    bool noticeSeen = false;
    for (int step = 0; step < 50; ++step) {
        Step();
        // The key is held for the first step, so that the device sees it, and is released after
        // that.
        if (step == 0) QTest::keyRelease(Find<QWidget>("picCorvo"), Qt::Key_Return);
        // Read after every step without Shown, whose twelve steps would jump over the changes of
        // screen that are being watched.
        const QStringList shown = ReadDisplay(*Find<UnitPicture>("picCorvo")->Display());
        noticeSeen |= DisplayShows(shown, notice);
        // Only one order passes: the clock until the notice has been seen, the notice, then the
        // menu. A mixture of two screens matches none of them, and neither does the clock coming
        // back after the notice.
        const bool whole =
            DisplayShows(shown, notice) || (noticeSeen ? DisplayShows(shown, menu) : DisplayShows(shown, clock));
        ASSERT_TRUE(whole) << "step " << step << ": " << shown.join('/').toStdString();
    }
    EXPECT_TRUE(noticeSeen);
    ExpectShown(menu);
}

// Nothing on the base unit covers its display: between the glass and the keypad the display's frame ends and the
// unit's face shows, on both models and at any zoom.
TEST(BaseUnitPicture, TheKeypadStandsClearOfTheDisplay) {
    const QColor frame(0x45, 0x5A, 0x64), face(0xF7, 0xF9, 0xFA);
    // The left edge of the leftmost key, in unzoomed coordinates; it ends the scan below.
    const int keypad =
        std::ranges::min(kKeyShapes, {}, [](const KeyShape& key) { return key.area.left(); }).area.left();
    for (const bool dcModel : {true, false}) {
        for (const double zoom : {1.0, 2.0}) {
            UnitPicture picture(Unit::Base, dcModel, zoom, nullptr);
            // grab() paints the widget into an image without its being shown, and at zoom 2 the
            // image is twice as large, so the coordinates below are multiplied by the zoom.
            const QImage image = picture.grab().toImage();
            const QRectF glass = DisplayCapture::GlassArea();
            const int y = static_cast<int>(glass.center().y() * zoom);
            bool frameSeen = false, faceSeen = false;
            // Scans a single row at mid-height of the glass, from its right edge to the keypad.
            // Rounding up starts the scan beyond a pixel that the glass covers only in part.
            for (int x = static_cast<int>(std::ceil(glass.right() * zoom)); x < keypad * zoom; ++x) {
                const QColor colour = image.pixelColor(x, y);
                frameSeen |= colour == frame;
                // The face colour counts only once the frame has been met, so the order glass,
                // frame, face is checked as well as the colours.
                faceSeen |= frameSeen && colour == face;
            }
            EXPECT_TRUE(frameSeen) << "the frame shows right of the glass; DC " << dcModel << ", zoom " << zoom;
            EXPECT_TRUE(faceSeen) << "the face shows before the keypad; DC " << dcModel << ", zoom " << zoom;
        }
    }
}
