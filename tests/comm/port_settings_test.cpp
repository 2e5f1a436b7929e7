/*
 * Drives the port and password dialogs as a user would, finding widgets by object name and
 * clicking them, then checks the stored settings, the dialog's state and the messages. Port names
 * are tested through the ZORSOFT_COM variables, which belong to the whole process: a test that
 * sets one unsets it before it ends, or later tests would see it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "comm/port_check.h"
#include "comm/serial_port.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_settings_dialog.h"
#include "relay_fixture.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

using PortSettings = RelayTest;

TEST_F(PortSettings, AcceptsTheIdsOfTheDeviceAndItsDefault) {
    struct Case {
        const char* entry;
        bool accepted;
    };
    for (const Case& c : {Case{"0", false}, Case{"", false}, Case{"248", false}, Case{"253", false}, Case{"1", true},
                          Case{"247", true}, Case{"254", true}}) {
        user.Clear();
        // 9 is in none of the cases, so a rejected entry that was stored all the same would show.
        gbytModbusId = 9;
        PortSettingsDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit*>("txtModbusID")->setText(c.entry);
        dialog.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.entry;
        EXPECT_EQ(gbytModbusId, c.accepted ? QString(c.entry).toInt() : 9) << c.entry;
        EXPECT_EQ(user.Texts().contains("Modbus ID should be within 1 to 247"), !c.accepted) << c.entry;
    }
}

TEST_F(PortSettings, ListsThePortsThatOpenAndStoresTheChoice) {
    qputenv("ZORSOFT_COM7", relay->PortPath().toLocal8Bit());
    gintCommPort = 7;
    PortSettingsDialog dialog;
    dialog.show();
    auto* ports = dialog.findChild<QComboBox*>("cmbCommPort");
    EXPECT_GE(ports->findText("1"), 0);
    EXPECT_EQ(ports->currentText(), "7");
    // Index 2 selects odd parity, and index 1 selects 4800 baud and two stop bits. The text is
    // checked in the stored settings and in the port itself.
    dialog.findChild<QComboBox*>("cmbParity")->setCurrentIndex(2);
    dialog.findChild<QComboBox*>("CmbBaud")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("cmbStop")->setCurrentIndex(1);
    dialog.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(gintCommPort, 7);
    EXPECT_EQ(CommSettingsText(), "4800,O,8,2");
    EXPECT_EQ(TheSerialPort().Settings(), "4800,O,8,2");
    qunsetenv("ZORSOFT_COM7");
}

TEST_F(PortSettings, TheCableMustBePluggedIn) {
    gintCommPort = kUsbCable;
    // The count is of real hardware, so the check makes sense only where no cable is present.
    if (CountUsbDevices() != 0) GTEST_SKIP() << "a cable is plugged in";
    EXPECT_FALSE(CheckCommPort());
    EXPECT_EQ(user.Texts(), QStringList{"The USB cable is not connected. Please connect it and try again."});
}

TEST_F(PortSettings, PortsAreNamedAsOnThisPlatform) {
    qunsetenv("ZORSOFT_COM1");
    struct Case {
        int com;
        const char* path;
    };
    // The cases are the ends of each range: 1-4 are ttyS0-3, 5-12 ttyUSB0-7 and 13-20 ttyACM0-7.
    // 21 has no path, so there is nothing to look up in reverse.
    for (const Case& c : {Case{1, "/dev/ttyS0"}, Case{4, "/dev/ttyS3"}, Case{5, "/dev/ttyUSB0"},
                          Case{12, "/dev/ttyUSB7"}, Case{13, "/dev/ttyACM0"}, Case{20, "/dev/ttyACM7"}, Case{21, ""}}) {
        EXPECT_EQ(SerialDevicePath(c.com), QString::fromLatin1(c.path)) << c.com;
        if (*c.path) {
            EXPECT_EQ(ComNumberOfDevice(c.path), c.com);
        }
    }
}

TEST_F(PortSettings, ANamedDeviceKeepsItsComNumber) {
    // By the numbering in the test above, COM9 would be ttyUSB4; the variable takes precedence in
    // both directions.
    qputenv("ZORSOFT_COM9", "/dev/ttyUSB11");
    EXPECT_EQ(SerialDevicePath(9), "/dev/ttyUSB11");
    EXPECT_EQ(ComNumberOfDevice("/dev/ttyUSB11"), 9);
    qunsetenv("ZORSOFT_COM9");
}

TEST_F(PortSettings, APasswordHasFourDigits) {
    PasswordDialog dialog;
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>("Text1");
    entry->setText("12");
    dialog.findChild<QPushButton*>("OKButton")->click();
    EXPECT_EQ(user.Texts(), QStringList{GetText(Text::EnterPassword)});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.EnteredPassword(), -1);
    // Leading zeros count as digits but not in the value: 0042 passes and gives 42, while the
    // refused 12 left -1.
    entry->setText("0042");
    dialog.findChild<QPushButton*>("OKButton")->click();
    EXPECT_EQ(dialog.EnteredPassword(), 42);
}

}  // namespace
