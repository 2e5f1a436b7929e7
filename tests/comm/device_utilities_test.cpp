/*
 * Works the device utilities dialog through its buttons and entries and checks the simulated
 * device's settings: bytes 0 and 1 for the password, 2 for flags, 3 for the backlight. Setting or
 * removing a password opens entries that OK examines; a refusal leaves them open, so the tests
 * click Cancel before the next case. The backlight asks for the password through a replaceable
 * hook instead. Start and stop are judged by the mode commands the device has received.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "comm/comm_dialogs.h"
#include "comm/ui/device_utilities_dialog.h"
#include "relay_fixture.h"
#include "shell/texts.h"

namespace {

class Utilities : public RelayTest {
protected:
    Utilities() {
        TheCommDialogs().devicePassword = [this] { return typedPassword; };
        dialog.show();
    }

    void Click(const char* name) { dialog.findChild<QPushButton*>(name)->click(); }
    QLineEdit* Entry(const char* name) { return dialog.findChild<QLineEdit*>(name); }
    // High byte first: 1234 is 0x04D2 and is kept as 0x04 and 0xD2.
    int DevicePassword() { return Device().settings[0] << 8 | Device().settings[1]; }

    DeviceUtilitiesDialog dialog;
    // What the hook answers when asked. It is read at the moment of asking, so it can be changed
    // between clicks; the initial -1 matches no password.
    int typedPassword = -1;
};

TEST_F(Utilities, ANewPasswordNeedsNoOldOne) {
    // Given a value beforehand so that the check below shows the backlight mode surviving the
    // password write.
    Device().settings[3] = 2;
    Click("SetPasswordButton");
    EXPECT_TRUE(Entry("txtNewPass")->isVisible());
    EXPECT_FALSE(Entry("txtOldPass")->isVisible());
    Entry("txtNewPass")->setText("0042");
    Entry("txtConfirmPass")->setText("0042");
    Click("OKPasswordButton");
    EXPECT_EQ(DevicePassword(), 42);  // leading zeros do not count
    EXPECT_EQ(Device().settings[2] & 0x02, 0x02);
    EXPECT_EQ(Device().settings[3], 2);
    EXPECT_TRUE(user.Texts().contains(GetText(Text::PasswordSet)));
    EXPECT_FALSE(Entry("txtNewPass")->isVisible());
}

TEST_F(Utilities, RefusedEntriesWriteNothing) {
    SetDevicePassword(1234);
    struct Case {
        const char* old;
        const char* entered;
        const char* confirmed;
        Text message;
    };
    // Each row breaks one rule: 0000 is refused even with the right old password, as 0 is what the
    // device holds once a password is removed; then a confirmation off by one, a wrong old
    // password and one of only three digits.
    for (const Case& c :
         {Case{"1234", "0000", "0000", Text::InvalidPassword}, Case{"1234", "5678", "5679", Text::WrongConfirmPassword},
          Case{"4321", "5678", "5678", Text::WrongOldPassword}, Case{"123", "5678", "5678", Text::EnterPassword}}) {
        // The messages are searched, not compared as a whole, so one from an earlier row could
        // otherwise satisfy the check.
        user.Clear();
        Click("SetPasswordButton");
        ASSERT_TRUE(Entry("txtOldPass")->isVisible());
        Entry("txtOldPass")->setText(c.old);
        Entry("txtNewPass")->setText(c.entered);
        Entry("txtConfirmPass")->setText(c.confirmed);
        Click("OKPasswordButton");
        EXPECT_TRUE(user.Texts().contains(GetText(c.message))) << c.entered;
        EXPECT_EQ(DevicePassword(), 1234);
        EXPECT_TRUE(Entry("txtNewPass")->isVisible());  // open for correction
        Click("CancelPasswordButton");
    }
}

TEST_F(Utilities, RemovingAPasswordKeepsTheOtherFlags) {
    // No password is on yet, so there is nothing to remove: a message comes and the entries stay
    // hidden.
    Click("RemovePassswordButton");
    EXPECT_EQ(user.Texts().back(), GetText(Text::PasswordNotEnabled));
    EXPECT_FALSE(Entry("txtOldPass")->isVisible());

    SetDevicePassword(1234);
    Device().settings[2] |= 0x01 | 0x04 | 0x08 | 0x10;
    Click("RemovePassswordButton");
    Entry("txtOldPass")->setText("1234");
    Click("OKPasswordButton");
    EXPECT_EQ(DevicePassword(), 0);
    // 0x01, 0x04 and 0x08 survive and add up to 0x0D; the password's flag 0x02 and 0x10 have to be
    // clear.
    EXPECT_EQ(Device().settings[2], 0x0D);
    EXPECT_EQ(Device().modeCommands, std::vector<int>{3});  // stopped before the entries are examined
}

// The cursor stands in the entry that the user must type next, also after a refusal, so no digit typed is lost.
TEST_F(Utilities, TheCursorStandsWhereTheDigitsGo) {
    SetDevicePassword(1234);
    struct Case {
        const char* button;
        const char* old;
        const char* confirmed;
        const char* focused;
        bool selected;
    };
    // A row without an old password is checked right after the entries open; the other two are
    // checked after OK has refused them.
    for (const Case& c : {Case{"RemovePassswordButton", nullptr, nullptr, "txtOldPass", false},
                          Case{"RemovePassswordButton", "4321", nullptr, "txtOldPass", true},
                          Case{"SetPasswordButton", "1234", "5679", "txtConfirmPass", true}}) {
        Click(c.button);
        if (c.old) {
            Entry("txtOldPass")->setText(c.old);
            Entry("txtNewPass")->setText("5678");
            Entry("txtConfirmPass")->setText(c.confirmed ? c.confirmed : "");
            Click("OKPasswordButton");
        }
        ASSERT_EQ(dialog.focusWidget(), Entry(c.focused)) << c.button << " " << (c.old ? c.old : "");
        // A refused entry is selected as a whole, so the next digit replaces it: 4321 becomes 9
        // rather than 43219.
        EXPECT_EQ(Entry(c.focused)->hasSelectedText(), c.selected) << c.focused;
        QTest::keyClicks(dialog.focusWidget(), "9");
        EXPECT_TRUE(Entry(c.focused)->text().endsWith('9')) << c.focused;
        Click("CancelPasswordButton");
    }
    EXPECT_EQ(DevicePassword(), 1234);
}

TEST_F(Utilities, TheBacklightNeedsThePassword) {
    SetDevicePassword(1234);
    dialog.findChild<QRadioButton*>("optOff")->setChecked(true);
    // The hook still answers -1 here, so the mode must not reach the device.
    Click("SetModeButton");
    EXPECT_TRUE(user.Texts().contains(GetText(Text::InvalidPassword)));
    EXPECT_EQ(Device().settings[3], 0);

    typedPassword = 1234;
    Click("SetModeButton");
    EXPECT_EQ(Device().settings[3], 2);
    EXPECT_EQ(user.Texts().back(), GetText(Text::BacklightModeSet));
    // The mode is stored beside the password in the same settings, and changing it must leave the
    // password as it was.
    EXPECT_EQ(DevicePassword(), 1234);
}

TEST_F(Utilities, StartAndStopSendTheModeCommands) {
    Click("btnDeviceStop");
    Click("btnDeviceStart");
    // Stop sends 3 and start sends 1, in the order of the clicks.
    EXPECT_EQ(Device().modeCommands, (std::vector<int>{3, 1}));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("Command3")->isEnabled());
}

}  // namespace
