// The message boxes that the user answers: a box with a Help button beside OK answers OK to Return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/desktop_user.h"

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

}  // namespace
