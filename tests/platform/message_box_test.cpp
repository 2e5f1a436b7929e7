// The message boxes that the user answers: a box with a Help button beside OK answers OK to Return, and the help that
// it opened stays open once it is answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/ui/desktop_user.h"
#include "platform/ui/help_viewer.h"

namespace {

// After the help was looked at, the keyboard focus stands on Help; Return still answers OK.
TEST(MessageBox, ReturnAnswersOkBesideTheHelpButton) {
    DesktopUser user;
    User* before = SetUser(&user);
    bool helpShown = false;
    bool closedByReturn = false;
    QTimer::singleShot(0, [&] {
        QPointer box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
        helpShown = QApplication::topLevelWidgets().size() > 1 && box->isVisible();
        box->activateWindow();
        // The key goes where the keyboard focus stands, as the user's would.
        QWidget* focused = box->focusWidget();
        QTest::keyClick(focused ? focused : box.data(), Qt::Key_Return);
        closedByReturn = !box || !box->isVisible();
        if (!closedByReturn) box->button(QMessageBox::Ok)->click();
    });
    const Answer answer = user.Show({.text = QStringLiteral("See help for more detail."),
                                     .icon = Icon::Critical,
                                     .help = HelpTopic::Compatibility});
    SetUser(before);
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(closedByReturn);
    EXPECT_EQ(answer, Answer::Ok);
}

QWidget* ShownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpViewer" && window->isVisible()) return window;
    }
    return nullptr;
}

// Answers the box that is up, first with a look at its help.
void AnswerAfterAHelpLook(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
        ASSERT_TRUE(ShownHelp());
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

// The help stays with the window that the box stood over, so that it still takes input while that is a modal dialog:
// the topic the box pointed to can be read on once the box is answered.
TEST(MessageBox, TheHelpOfABoxStaysOpenOnceTheBoxIsAnswered) {
    DesktopUser user;
    User* before = SetUser(&user);
    QMainWindow main;
    main.show();
    QDialog dialog(&main);
    for (QWidget* under : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
        if (under == &dialog) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
        }
        AnswerAfterAHelpLook(QMessageBox::No);
        const Answer answer = user.Show({.text = QStringLiteral("Do you want to continue?"),
                                         .icon = Icon::Question,
                                         .buttons = Buttons::YesNo,
                                         .help = HelpTopic::UsbCable});
        EXPECT_EQ(answer, Answer::No);
        QWidget* help = ShownHelp();
        ASSERT_TRUE(help) << under->metaObject()->className();
        EXPECT_EQ(help->parentWidget(), under);
        EXPECT_TRUE(help->findChild<QTextBrowser*>()->source().fileName().startsWith("200-"));
    }
    // A window that closes leaves the help with the window it stood over.
    dialog.close();
    ASSERT_TRUE(ShownHelp());
    EXPECT_EQ(ShownHelp()->parentWidget(), &main);
    SetUser(before);
}

}  // namespace
