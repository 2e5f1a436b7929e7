// The message boxes that the user answers: a box with a Help button beside OK answers OK to Return, the help that it
// opens leaves the box in sight, and it stays open once the box is answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

#include "platform/ui/desktop_user.h"
#include "platform/ui/help_viewer.h"

namespace {

QWidget* ShownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpViewer" && window->isVisible()) return window;
    }
    return nullptr;
}

// Runs the look at the box once the box is up and waits for an answer. A look that fails stops there: the box is then
// closed, so that the test fails at once and does not wait on the box for ever.
void AtTheBox(std::function<void(QMessageBox&)> look) {
    QTimer::singleShot(0, [look = std::move(look)] {
        QPointer box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            look(*box);
        } else {
            ADD_FAILURE() << "no message box is up";
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* left = qobject_cast<QMessageBox*>(window); left && left->isVisible()) left->reject();
        }
    });
}

// Answers the box that is up, first with a look at its help.
void AnswerAfterAHelpLook(QMessageBox::StandardButton answer) {
    AtTheBox([answer](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Help), Qt::LeftButton);
        ASSERT_TRUE(ShownHelp());
        QTest::mouseClick(box.button(answer), Qt::LeftButton);
    });
}

// After the help was looked at, the keyboard focus stands on Help; Return still answers OK.
TEST(MessageBox, ReturnAnswersOkBesideTheHelpButton) {
    DesktopUser user;
    User* before = SetUser(&user);
    bool helpShown = false;
    bool closedByReturn = false;
    AtTheBox([&](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Help), Qt::LeftButton);
        helpShown = QApplication::topLevelWidgets().size() > 1 && box.isVisible();
        box.activateWindow();
        // The key goes where the keyboard focus stands, as the user's would.
        QWidget* focused = box.focusWidget();
        QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
        closedByReturn = !box.isVisible();
        if (!closedByReturn) box.button(QMessageBox::Ok)->click();
    });
    const Answer answer = user.Show({.text = QStringLiteral("See help for more detail."),
                                     .icon = Icon::Critical,
                                     .help = HelpTopic::Compatibility});
    SetUser(before);
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(closedByReturn);
    EXPECT_EQ(answer, Answer::Ok);
}

// A name too long for a line, as a file's name that the system refuses, is broken over lines: the whole message is on
// the screen and none of it is cut off at the box's edge. What the user copies from it is the message as it stands,
// so that the name can be pasted where it is needed.
TEST(MessageBox, ALongNameIsBrokenOverLines) {
    DesktopUser user;
    User* before = SetUser(&user);
    const QString name = QString("/home/electrician/") + QString("parkingbarrier").repeated(24) + ".k47";
    const QString text = "The file " + name + " cannot be saved: its name is too long.";
    QRect free, box;
    int labelWidth = 0;
    int textWidth = 0;
    int labelHeight = 0;
    int textHeight = 0;
    QString copied;
    AtTheBox([&](QMessageBox& shown) {
        QApplication::processEvents();
        free = shown.screen()->availableGeometry();
        box = shown.frameGeometry();
        auto* label = shown.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        labelWidth = label->width();
        textWidth = label->minimumSizeHint().width();
        labelHeight = label->height();
        textHeight = label->heightForWidth(label->width());
        label->setSelection(0, static_cast<int>(label->text().size()));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        shown.button(QMessageBox::Ok)->click();
    });
    user.Show({.text = text, .icon = Icon::Critical});
    SetUser(before);
    EXPECT_EQ(copied, text);
    EXPECT_TRUE(free.contains(box)) << box.width() << " x " << box.height();
    EXPECT_LE(textWidth, labelWidth) << "the name is cut off";
    EXPECT_LE(textHeight, labelHeight) << "lines are cut off";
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

// Where the box stands when its Help is pressed: where Qt centres it, or moved to the screen's left edge; and whether
// the help was already open over the main window, as after F1 there.
struct BoxPlace {
    const char* name;
    bool atLeftEdge;
    bool keepsItsPlace;  // beside a centred box on a low screen there is no room to read in: the box goes up
    bool helpOpenBefore;
};

void PrintTo(const BoxPlace& place, std::ostream* out) {
    *out << place.name;
}

class HelpBesideTheBox : public testing::TestWithParam<BoxPlace> {};

// The help of a box takes a place beside the box, never over it, so that the question can be read and answered while
// the help is read. It stays there once the box is answered.
TEST_P(HelpBesideTheBox, TheBoxStaysInSight) {
    DesktopUser user;
    User* before = SetUser(&user);
    QMainWindow main;
    main.showMaximized();
    if (GetParam().helpOpenBefore) {
        user.ShowHelp(HelpTopic::Editor);
        QApplication::processEvents();
        ASSERT_TRUE(ShownHelp());
    }
    QRect box, boxShown, help;
    AtTheBox([&](QMessageBox& shown) {
        if (GetParam().atLeftEdge) shown.move(shown.screen()->availableGeometry().left(), shown.y());
        QApplication::processEvents();
        boxShown = shown.frameGeometry();
        QTest::mouseClick(shown.button(QMessageBox::Help), Qt::LeftButton);
        QApplication::processEvents();
        box = shown.frameGeometry();
        if (QWidget* viewer = ShownHelp()) help = viewer->frameGeometry();
        shown.button(QMessageBox::Ok)->click();
    });
    user.Show({.text = QStringLiteral("The firmware of the device is too old for this program."),
               .icon = Icon::Critical,
               .help = HelpTopic::Compatibility});
    SetUser(before);
    QApplication::processEvents();
    const QWidget* viewer = ShownHelp();
    const QRect helpAfter = viewer ? viewer->frameGeometry() : QRect();
    if (viewer) ShownHelp()->close();

    const QRect free = main.screen()->availableGeometry();
    ASSERT_FALSE(help.isNull());
    EXPECT_FALSE(help.intersects(box)) << "the help covers the box";
    EXPECT_TRUE(free.contains(help));
    EXPECT_TRUE(free.contains(box));
    EXPECT_GE(help.width(), 480);
    EXPECT_GE(help.height(), 400);
    EXPECT_EQ(helpAfter, help) << "the help moved when the box closed";
    if (GetParam().keepsItsPlace) {
        EXPECT_EQ(box.topLeft(), boxShown.topLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, HelpBesideTheBox,
                         testing::Values(BoxPlace{"Centred", false, false, false},
                                         BoxPlace{"AtTheLeftEdge", true, true, false},
                                         BoxPlace{"CentredWithTheHelpOpen", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
