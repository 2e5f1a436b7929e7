// Find beside the real main window: the found cell comes into sight, and the keyboard stays in Find through its
// messages and comes back to it with Ctrl+F.
#include "editor/ui/find_window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "platform/ui/desktop_user.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "support/file_fixture.h"

namespace {

class FindBesideTheMainWindow : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Ctrl+F on the main window, as the user presses it.
    FindWindow* PressCtrlF() {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        auto* find = window.findChild<FindWindow*>();
        // A dialog counts as active with its owner for QTest; the keys go to the one that the application names.
        if (find) {
            EXPECT_TRUE(QTest::qWaitFor([find] { return QApplication::activeWindow() == find; }));
        }
        return find;
    }

    static void Ask(FindWindow& find, const QString& category, const QString& number) {
        find.findChild<QComboBox*>("cmbFind")->setCurrentText(category);
        find.findChild<QLineEdit*>("txtFindVal")->setText(number);
    }

    // Enter in Find; a message box that it shows is answered with Enter as well, and its text is given.
    static QString PressFind() {
        QString said;
        QTimer::singleShot(0, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        QWidget* keys = QApplication::focusWidget();
        if (!keys) {
            ADD_FAILURE() << "no window has the keyboard";
            return said;
        }
        QTest::keyClick(keys, Qt::Key_Return);
        QApplication::processEvents();
        return said;
    }

    MainWindow window;
};

TEST_F(FindBesideTheMainWindow, TheFoundCellComesIntoSightSidewaysAndDown) {
    Load({Rung("I1").Coil("M1")});
    Rung("I2").Coil("Q3").WriteAt(40);
    FindWindow* find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    auto* area = window.findChild<QAbstractScrollArea*>("HScroll1");
    ASSERT_GT(area->horizontalScrollBar()->maximum(), 0) << "the coils stand past the right edge at 800 x 600";
    const auto expectInSight = [area](VisibleCell cell, const char* what) {
        const LadderGrid* grid = TheEditorWindow()->Grid();
        const QRect rect = grid->CellRect(cell);
        const QRect shown(grid->mapTo(area->viewport(), rect.topLeft()), rect.size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << what << " at " << shown.x() << ".." << shown.right()
                                                              << " in a view " << area->viewport()->width() << " wide";
    };

    Ask(*find, "Q", "3");
    PressFind();
    ASSERT_EQ(gintEditorCursor[0], CellIndex(40, kCoilElementColumn));
    expectInSight({CellKind::Coil, gintSelSlot}, "the coil of line 41");

    Ask(*find, "I", "1");
    PressFind();
    ASSERT_EQ(gintEditorCursor[0], CellIndex(0, 0));
    expectInSight({CellKind::Contact, 0}, "the first contact of line 1");
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0) << "with the line numbers";
}

TEST_F(FindBesideTheMainWindow, AfterItsMessageTheKeysStayInFind) {
    DesktopUser desktop;
    User* recorder = SetUser(&desktop);
    Load({Rung("I1").Coil("Q1")});
    FindWindow* find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    struct Case {
        const char* number;
        Text said;
    };
    for (const Case& step : {Case{"2", Text::NotFound}, Case{"1", Text::SearchedWholeDocument}}) {
        Ask(*find, "Q", step.number);
        if (step.said == Text::SearchedWholeDocument) {
            EXPECT_EQ(PressFind(), "") << "the first hit";
        }
        EXPECT_EQ(PressFind(), GetText(step.said));
        EXPECT_TRUE(QTest::qWaitFor([find] { return QApplication::activeWindow() == find; }))
            << GetText(step.said).toStdString();
        EXPECT_TRUE(find->isAncestorOf(QApplication::focusWidget()));
    }
    SetUser(recorder);
}

TEST_F(FindBesideTheMainWindow, CtrlFBringsTheOpenFindWindowToTheFront) {
    FindWindow* find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(PressCtrlF(), find) << "the one window, not a second";
    EXPECT_EQ(QApplication::activeWindow(), find);
}

}  // namespace
