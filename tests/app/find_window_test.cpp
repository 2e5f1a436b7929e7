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
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/ladder_grid.h"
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

// Where Find stands over the cell it found, it moves off it, so that the selection is seen as well as the window.
TEST_F(FindBesideTheMainWindow, TheWindowMovesOffTheCellItFound) {
    FindWindow* find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    const LadderGrid* grid = TheEditorWindow()->Grid();
    const auto secondContact = [grid](int row) {
        const QRect rect = grid->CellRect({CellKind::Contact, 3 * row + 1});
        return QRect(grid->mapToGlobal(rect.topLeft()), rect.size());
    };
    int row = 0;
    while (row < kVisibleRows && !find->frameGeometry().intersects(secondContact(row))) ++row;
    ASSERT_LT(row, kVisibleRows) << "Find stands over none of the second contacts";
    Load({});
    Rung("I1").And("I4").Coil("Q1").WriteAt(row);

    Ask(*find, "I", "4");
    PressFind();
    ASSERT_EQ(gintEditorCursor[0], CellIndex(row, 3));
    EXPECT_FALSE(find->frameGeometry().intersects(secondContact(row)));
    EXPECT_TRUE(find->screen()->availableGeometry().contains(find->frameGeometry()));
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

// Ctrl+F brings the open Find window to the front, the keys on its category list, as when it first opened. Closed, it
// opens afresh: centred again, and on its category list.
TEST_F(FindBesideTheMainWindow, CtrlFBringsTheOpenFindWindowToTheFront) {
    FindWindow* find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    auto* category = find->findChild<QComboBox*>("cmbFind");
    EXPECT_EQ(QApplication::focusWidget(), category);
    const QPoint centred = find->pos();
    find->findChild<QLineEdit*>("txtFindVal")->setFocus();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(PressCtrlF(), find) << "the one window, not a second";
    EXPECT_EQ(QApplication::activeWindow(), find);
    EXPECT_EQ(QApplication::focusWidget(), category);

    find->move(centred + QPoint(40, 60));  // as the user may drag it
    find->findChild<QLineEdit*>("txtFindVal")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(find->isVisible());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    find = PressCtrlF();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->pos(), centred);
    EXPECT_EQ(QApplication::focusWidget(), find->findChild<QComboBox*>("cmbFind"));
}

}  // namespace
