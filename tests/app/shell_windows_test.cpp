// The small windows of the shell and the core: the model dialog, the error list, the language chooser, the splash
// and the About box, and every window in each of the three languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/about_box.h"
#include "app/help_key.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "core/checker.h"
#include "core/error_list.h"
#include "core/file_commands.h"
#include "core/ladder_program.h"
#include "core/ui/error_list_window.h"
#include "core/ui/model_dialog.h"
#include "platform/folders.h"
#include "platform/ui/help_viewer.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/ui/controls.h"
#include "shell/ui/language_dialog.h"
#include "shell/ui/windows.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

// The open program, its modified flag and the configuration are globals, so each test starts from
// a new program and TearDown puts all three back. A test that changes another global, such as the
// error rows, has to clear it itself.
class ShellWindows : public testing::Test {
protected:
    void SetUp() override { NewLadderProgram(); }
    void TearDown() override {
        ResetLadderProgram();
        gblnProgramModified = false;
        ResetConfig();
    }
    TempHome home;
    RecordingUser user;
};

// Searches the window's children at any depth by object name. The model dialog and the error list
// both name their grid "gd1", so one helper serves both. A window without such a grid gives null,
// which the callers don't check for.
QTableWidget* GridOf(QWidget& window) {
    return window.findChild<QTableWidget*>("gd1");
}

}  // namespace

TEST_F(ShellWindows, TheModelDialogShowsTheProgramsModel) {
    ModelDialog dialog;
    // Grid rows run one ahead of gintPlcModel: row 1 is the AC unit with model 0, row 2 the DC
    // unit with model 1.
    EXPECT_EQ(GridOf(dialog)->currentRow(), 2) << "a new program is the DC unit";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dialog.findChild<QCheckBox*>(Indexed("Check1", i))->isChecked());
    EXPECT_EQ(GridOf(dialog)->item(1, 1)->text(), "110-240 V AC");
    EXPECT_EQ(GridOf(dialog)->item(2, 3)->text(), "2 : 0-10 V DC");
}

// The first case chooses what a new program already has, DC and no module, so accepting it must
// leave the flag clear. The second changes both model and module and closes with Esc. A plain
// QDialog would reject on Esc, so the expected Accepted holds this dialog to its own rule.
TEST_F(ShellWindows, TheModelDialogMarksTheProgramOnlyWhenSomethingChanged) {
    struct Case {
        int row;
        bool moduleB;
        Qt::Key key;  // Enter or Esc: both accept
        bool modified;
    };
    for (const Case& test : {Case{2, false, Qt::Key_Return, false}, Case{1, true, Qt::Key_Escape, true}}) {
        // Begins every case from the DC unit without modules, so that the flag tells only of what
        // this dialog changed.
        NewLadderProgram();
        ModelDialog dialog;
        dialog.show();
        GridOf(dialog)->setCurrentCell(test.row, 1);
        dialog.findChild<QCheckBox*>("Check1(1)")->setChecked(test.moduleB);
        QTest::keyClick(&dialog, test.key);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(gblnProgramModified, test.modified);
        // For example, row 2 gives model 1 and row 1 gives model 0.
        EXPECT_EQ(gintPlcModel, test.row - 1);
        EXPECT_EQ(gintExtModules[1], test.moduleB ? 1 : 0);
    }
}

TEST_F(ShellWindows, TheModelDialogsCancelChangesNothingAndOkChecksAtOnce) {
    Load({Rung("A1").Coil("Q1")});  // analog functions exist on the DC unit only
    CheckProgram();
    // Counted after a check on the DC unit, so any findings the rung has on both models are
    // already in it and only an increase counts at the end.
    const auto rowsBefore = gErrorRows.size();
    {
        // The cancelled dialog lives in its own block, gone before the second is built. Since the
        // keys Enter and Esc both accept, cancelling takes the button Command2.
        ModelDialog dialog;
        GridOf(dialog)->setCurrentCell(1, 1);
        dialog.findChild<QAbstractButton*>("Command2")->click();
        EXPECT_EQ(gintPlcModel, kDcModel);
    }
    ModelDialog dialog;
    GridOf(dialog)->setCurrentCell(1, 1);
    dialog.findChild<QAbstractButton*>("Command1")->click();
    EXPECT_EQ(gintPlcModel, kAcModel);
    // The test doesn't call CheckProgram after the click, so the additional rows can come only
    // from the check that OK runs itself.
    EXPECT_GT(gErrorRows.size(), rowsBefore) << "the analog function is reported on the AC unit";
}

// The model grid is one stop of Tab, as the error list: the arrow keys choose the model, and Tab goes on to the
// modules at once.
TEST_F(ShellWindows, TheModelGridIsOneStopOfTab) {
    ModelDialog dialog;
    dialog.show();
    // Qt gives a focus widget only in the active window; without this wait focusWidget() could
    // still be null or belong elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* grid = GridOf(dialog);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1) << "Up chooses the AC unit";
    // By default Tab in a QTableWidget moves to the next cell, so this fails if the grid keeps
    // Qt's own tab navigation.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>("Check1(0)"));
}

TEST_F(ShellWindows, TheErrorListShowsTheRowsOfTheLastCheck) {
    ErrorListWindow window;
    // The rows are global and may hold findings of an earlier test.
    gErrorRows.clear();
    CheckProgram();
    EXPECT_EQ(GridOf(window)->rowCount(), 0) << "a program without findings shows only the header";

    gErrorRows.clear();
    AddErrorRow({.line = 7, .place = ErrorPlace::Contact, .column = 2, .text = "Improper connection"});
    // The row was added straight to the global list, without a check, so the window is told to
    // show it.
    window.ShowErrorRows();
    ASSERT_EQ(GridOf(window)->rowCount(), 1);
    EXPECT_TRUE(GridOf(window)->isColumnHidden(0));
    QStringList shown;
    for (int column = 1; column < 5; ++column) shown << GridOf(window)->item(0, column)->text();
    EXPECT_EQ(shown, (QStringList{"Error", "007", "Contact - 2", "Improper connection"}));
    EXPECT_EQ(GridOf(window)->horizontalHeaderItem(2)->text(), "Line no.");
}

TEST_F(ShellWindows, TheLanguageChooserWritesTheChoiceAtOnce) {
    struct Case {
        bool ok;
        Language language;
        int languageDlg;
    };
    // Both cases pick index 1, Portuguese, but only accept() keeps it. The second case starts with
    // Portuguese and 1 left by the first, so the expected English and 0 show that closing the box
    // doesn't simply keep the earlier values.
    for (const Case& test : {Case{true, Language::Portuguese, 1}, Case{false, Language::English, 0}}) {
        LanguageDialog chooser;
        chooser.Choices()->setCurrentIndex(1);
        if (test.ok) {
            chooser.accept();
        } else {
            chooser.reject();  // the close box
        }
        EXPECT_EQ(gintLangOffset, test.language);
        EXPECT_EQ(gbytLanguageDlg, test.languageDlg);
        // Read while the chooser still exists, so the file must be written by accept() or reject()
        // and not by the destructor. It is opened without the Text flag, which keeps the "\r\n"
        // that the expectations look for.
        QFile config(DataFile("Config.ini"));
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        const QString content = QString::fromLatin1(config.readAll());
        EXPECT_TRUE(content.contains(QString("Language:= %1\r\n").arg(static_cast<int>(test.language))));
        EXPECT_TRUE(content.contains(QString("LanguageDlg:= %1\r\n").arg(test.languageDlg)));
    }
}

TEST_F(ShellWindows, F1InTheLanguageChooserTellsHowToChangeTheLanguageLater) {
    InstallHelpKey();
    LanguageDialog chooser;
    chooser.show();
    QTest::keyClick(chooser.Choices(), Qt::Key_F1);
    ASSERT_EQ(user.HelpShown(), std::vector{HelpTopic::Language});

    // F1 above only left its topic with the recording user; the real viewer is opened here to read
    // the text itself.
    HelpViewer::Open(HelpTopic::Language, nullptr);
    QWidget* viewer = nullptr;
    // The viewer isn't handed back by the call, so it is looked up among the top-level windows by
    // its object name.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpViewer") viewer = window;
    }
    ASSERT_NE(viewer, nullptr);
    const QString topic = viewer->findChild<QTextBrowser*>()->toPlainText();
    for (const char* told : {"Config.ini", "LanguageDlg:= 0", "Language:= 1800", "ZORSOFT_HOME"}) {
        EXPECT_TRUE(topic.contains(told)) << told;
    }
    viewer->close();
}

TEST_F(ShellWindows, TheSplashClosesAfterFourSecondsOrAtAKey) {
    TestClock clock;
    QWidget owner;
    // Just short of the time the splash is still up; then a key closes it.
    bool upBeforeTime = false;
    // ShowModal returns only when the splash has closed, so the steps are queued beforehand and
    // run inside its event loop. The test clock supplies the time: at 3999 ms the splash must
    // still be up, and the key then ends it.
    QTimer::singleShot(0, [&] {
        clock.Advance(3999ms);
        upBeforeTime = QApplication::activeModalWidget() != nullptr;
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Space);
    });
    SplashWindow::ShowModal(&owner);
    EXPECT_TRUE(upBeforeTime);

    // No key this time: reaching 4000 ms has to close the splash by itself, or ShowModal would not
    // return.
    QTimer::singleShot(0, [&] { clock.Advance(4000ms); });
    SplashWindow::ShowModal(&owner);
    EXPECT_EQ(owner.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ShellWindows, ShiftAndTheRightButtonScrollTheCreditsThroughTheLogo) {
    AboutBox box(nullptr);
    box.show();
    auto* picture = box.findChild<QLabel*>("Picture1");
    // Neither Ctrl+Shift nor the bare right button may start the credits; Shift has to be the only
    // modifier.
    QTest::mouseClick(picture, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(picture, Qt::RightButton);
    EXPECT_FALSE(box.Credits()->isVisible());

    QTest::mouseClick(picture, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_TRUE(box.Credits()->isVisible());
    EXPECT_EQ(box.Credits()->y(), picture->height());
    box.ScrollCredits();
    EXPECT_EQ(box.Credits()->y(), picture->height() - 1);
    while (box.Credits()->y() + box.Credits()->height() > 2) box.ScrollCredits();
    // Each call moves the credits up one pixel, so the loop ends with their lower edge at 2. For
    // credits 100 high that is y = -98, and this call must jump back to the start instead of going
    // on to -99.
    box.ScrollCredits();
    EXPECT_EQ(box.Credits()->y(), picture->height()) << "round again from the bottom";

    QTest::mouseClick(picture, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(box.Credits()->isVisible());
    // Matches two neighbouring capitalised words, the usual shape of a name. Any other such pair
    // in the credits would fail here as well.
    EXPECT_FALSE(box.Credits()->text().contains(QRegularExpression("[A-Z][a-z]+ [A-Z][a-z]+")))
        << "the credits name no persons";
}

TEST_F(ShellWindows, AWindowLargerThanTheScreenIsFittedToIt) {
    QWidget window;
    const QRect free = window.screen()->availableGeometry();
    // The first place is twice the screen's size in each direction. The second has its corner on
    // the screen's last pixel, for example (799, 599) on a free area of 800 x 600, so nearly all
    // of the window lies outside.
    for (const QRect& place : {QRect(free.topLeft(), free.size() * 2), QRect(free.bottomRight(), QSize(200, 100))}) {
        window.setGeometry(place);
        KeepOnScreen(&window);
        window.show();
        QApplication::processEvents();  // the window is fitted once it has its place
        EXPECT_TRUE(free.contains(window.frameGeometry())) << place.x() << "," << place.y();
        window.hide();
    }
    // A window shown maximised is fitted when the user restores it.
    QWidget maximised;
    // As large as the free area but moved by 66 both ways, so the restored window would hang over
    // the right and lower edges by 66 pixels.
    maximised.setGeometry(QRect(free.topLeft() + QPoint(66, 66), free.size()));
    KeepOnScreen(&maximised);
    maximised.showMaximized();
    QApplication::processEvents();
    maximised.showNormal();
    QApplication::processEvents();  // the restored place
    QApplication::processEvents();  // the fit that follows it
    EXPECT_TRUE(free.contains(maximised.frameGeometry()));
}

// Every caption of a window in the language: a text, not a number, and wide enough for itself.
void ExpectTextsShown(QWidget& window, const std::string& language) {
    // Needed before the checks: children of a window that isn't shown count as invisible and would
    // be skipped, and the layout gives the final widths only now.
    window.show();
    QApplication::processEvents();
    // Matches a caption of digits alone, with or without spaces around them; digits within a
    // longer text pass.
    const QRegularExpression number("^\\s*\\d+\\s*$");
    const auto expectText = [&](const QString& text, const QObject& owner) {
        EXPECT_FALSE(number.match(text).hasMatch())
            << language << ": " << owner.objectName().toStdString() << " shows " << text.toStdString();
    };
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->isVisible() && !action->isSeparator()) expectText(action->text(), *action);
    }
    // A closed menu is an invisible widget, so the titles are checked without asking for
    // visibility.
    for (const QMenu* menu : window.findChildren<QMenu*>()) expectText(menu->title(), *menu);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The editor's line-number buttons show line numbers.
        if (!control->isVisible() || control->objectName().startsWith("Command2(")) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(control)) text = frame->title();
        if (text.isEmpty()) continue;
        expectText(text, *control);
        // The minimum size hint of these controls takes in their text, so a narrower control would
        // cut it off.
        EXPECT_GE(control->width(), control->minimumSizeHint().width())
            << language << ": " << control->objectName().toStdString() << " is clipped";
    }
    for (auto* grid : window.findChildren<QTableWidget*>()) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->isColumnHidden(column)) continue;
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (const QTableWidgetItem* item = grid->item(row, column)) {
                    if (row == 0) expectText(item->text(), *grid);  // titles; the cells below may hold numbers
                    EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(item->text()))
                        << language << ": " << item->text().toStdString() << " is clipped";
                }
            }
            // The last column's header is exempt from the width check: with five columns, only 0
            // to 3 are measured. A column without a header item is passed over.
            if (const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
                header && column + 1 < grid->columnCount()) {
                EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(header->text()))
                    << language << ": " << header->text().toStdString() << " is clipped";
            }
        }
    }
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from ShellWindows.
class EveryLanguage : public ShellWindows, public testing::WithParamInterface<Language> {};

TEST_P(EveryLanguage, EveryWindowShowsItsTextsWhole) {
    // Set before any window is built, so that each of them is made in the language under test.
    SetLanguage(GetParam());
    const std::string language = std::to_string(static_cast<int>(GetParam()));
    MainWindow main;
    main.ShowTexts();
    main.resize(1024, 768);
    ExpectTextsShown(main, language);
    EXPECT_TRUE(main.windowTitle().startsWith("ZOR-SOFT      ( "));

    ModelDialog model;
    ExpectTextsShown(model, language);
    AboutBox about(nullptr);
    ExpectTextsShown(about, language);
    LanguageDialog chooser;
    ExpectTextsShown(chooser, language);
    // Hidden rather than accepted or rejected, since both of those write a language choice to the
    // configuration.
    chooser.hide();
    SplashWindow splash(nullptr);
    ExpectTextsShown(splash, language);
    // The language is global too. The checks above are all EXPECTs, which don't leave the test, so
    // this line is reached even after one has failed.
    SetLanguage(Language::English);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage,
                         testing::Values(Language::English, Language::Portuguese, Language::Polish));
