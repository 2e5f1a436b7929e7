/*
 * Clicks the clock dialog's buttons by name against a simulated device, then compares the device's
 * memory, the controls and the messages gathered in `user`. At firmware level 0 the clock lies in
 * a date and a time of three bytes each; at the higher level tested it lies in holding registers
 * from 288, with the daylight-saving rules from 294. The level decides which way a click takes, so
 * a test sets it on the device before clicking. Readings are checked in the controls, writes in
 * the device.
 */
#include "comm/ui/clock_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include "relay_fixture.h"
#include "shell/texts.h"
#include "shell/ui/controls.h"

namespace {

class Clock : public RelayTest {
protected:
    Clock() { dialog->show(); }

    // `click()` returns after the connected slots have run, so the result can be checked on the
    // next line. It does nothing on a disabled button, and a name that the dialog does not have
    // crashes the test here.
    void Click(const char* name) { dialog->findChild<QPushButton*>(name)->click(); }
    template <typename Control>
    Control* Find(const QString& name) {
        return dialog->findChild<Control*>(name);
    }
    std::vector<std::uint16_t> Registers(int first, int count) {
        std::vector<std::uint16_t> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i) values.push_back(Device().HoldingRegister(first + i));
        return values;
    }

    // Held by pointer so that a test can destroy the dialog and build a second one; `Click` and
    // `Find` need it set.
    std::unique_ptr<ClockDialog> dialog = std::make_unique<ClockDialog>();
};

TEST_F(Clock, LevelZeroKeepsItsClockInTheDateAndTimeFiles) {
    Device().firmwareLevel = 0;
    // Day, month and a two-digit year: 14 is read as 2014, and 2027 is written back as 27.
    Device().date = {21, 3, 14};
    Device().time = {9, 30, 5};
    Click("cmdReadClock");
    EXPECT_EQ(Find<QDateEdit>("dtpDate")->date(), QDate(2014, 3, 21));
    EXPECT_EQ(Find<QTimeEdit>("dtpTime")->time(), QTime(9, 30, 5));
    EXPECT_EQ(user.Texts().back(), GetText(Text::DataRead));

    Find<QDateEdit>("dtpDate")->setDate(QDate(2027, 12, 31));
    Find<QTimeEdit>("dtpTime")->setTime(QTime(23, 59, 58));
    Click("cmdSetClock");
    EXPECT_EQ(Device().date, (std::array<std::uint8_t, 3>{31, 12, 27}));
    EXPECT_EQ(Device().time, (std::array<std::uint8_t, 3>{23, 59, 58}));

    Click("CmdReadDst");
    EXPECT_EQ(user.Texts().back(), GetText(Text::FeatureNotInFirmware));
}

TEST_F(Clock, ImpossibleOrHalfDoneClocksAreFailures) {
    Device().firmwareLevel = 0;
    // Day 31 and month 2 are each in range; only together do they make no date, so checking the
    // bytes one by one would not catch it.
    Device().date = {31, 2, 26};
    Click("cmdReadClock");
    EXPECT_TRUE(user.Texts().contains(GetText(Text::InvalidDeviceClock)));
    EXPECT_EQ(user.Texts().back(), GetText(Text::UnableToReadData));

    user.Clear();
    // The date write is the fourth exchange of Set Device Clock: probe, device check, level, date.
    const int dateWrite = relay->RepliesSent() + 1 + 1 + 1 + 1 + 1;  // and the password check's settings read
    // All three attempts at the date write have to go unanswered, since a single reply would let a
    // retry succeed. With 10 replies sent so far, replies 15, 16 and 17 are dropped.
    for (int reply = dateWrite; reply < dateWrite + 3; ++reply)
        relay->Inject({.kind = FaultKind::Drop, .reply = reply});
    Click("cmdSetClock");
    EXPECT_EQ(user.Texts().back(), GetText(Text::UnableToWriteData));
    EXPECT_FALSE(user.Texts().contains(GetText(Text::DataWritten)));
}

TEST_F(Clock, HigherLevelsUseTheRegisters) {
    // The byte holds two decimal digits: 0x12 is level 12, not 18.
    Device().firmwareLevel = 0x12;
    Find<QDateEdit>("dtpDate")->setDate(QDate(2012, 7, 4));
    Find<QTimeEdit>("dtpTime")->setTime(QTime(17, 5, 9));
    Click("cmdSetClock");
    // Day, month, year, hour, minute, second. Unlike at level 0, the year is written in full.
    EXPECT_EQ(Registers(288, 6), (std::vector<std::uint16_t>{4, 7, 2012, 17, 5, 9}));

    Find<QCheckBox>("CheckDST")->setCheckState(Qt::Checked);
    const std::array lists{4, 0, 2, 4, 0, 9};  // Last Sunday of March, last Sunday of October
    for (int i = 0; i < 6; ++i) Find<QComboBox>(Indexed("ComDSTDay", i))->setCurrentIndex(lists[i]);
    Find<QTimeEdit>(Indexed("DSTSelectByDay_Time", 0))->setTime(QTime(2, 0));
    Find<QTimeEdit>(Indexed("DSTSelectByDay_Time", 1))->setTime(QTime(3, 0));
    Find<QComboBox>("cmbDSTOffHr")->setCurrentText("1");
    Click("CmdSetDst");
    // Register 294 is the switch; 295 to 299 hold the first change as week, weekday, month, hour
    // and minute, 300 to 304 the second, 305 and 306 the offset's hours and minutes. List indexes
    // are sent as they stand, counted from zero: 2 is March, 9 October.
    EXPECT_EQ(Registers(294, 13), (std::vector<std::uint16_t>{1, 4, 0, 2, 2, 0, 4, 0, 9, 3, 0, 1, 0}));

    Find<QCheckBox>("CheckDST")->setCheckState(Qt::Unchecked);
    Click("CmdSetDst");
    EXPECT_EQ(Registers(294, 13), (std::vector<std::uint16_t>{0, 4, 0, 2, 2, 0, 4, 0, 9, 3, 0, 1, 0}));
    // One register makes a frame of 11 bytes: address, function, two each for start and count, the
    // byte count, two of data and two of CRC. The rules after the switch are therefore not sent,
    // which is why they keep their values above.
    EXPECT_EQ(RequestsOf(16).back().size(), 11);  // the one register
}

TEST_F(Clock, InvalidRulesFromTheDeviceAreNamedAndLeaveTheControls) {
    Device().firmwareLevel = 0x12;
    Device().SetHoldingRegister(294, 1);
    // Two faults at once, the week (295) and the hour of the first change (298): each gets its
    // message, in register order, before the general failure.
    Device().SetHoldingRegister(295, 7);
    Device().SetHoldingRegister(298, 24);
    Click("CmdReadDst");
    EXPECT_EQ(user.Texts(), (QStringList{GetText(Text::DstWeekNotValid), GetText(Text::DstHourNotValid),
                                         GetText(Text::UnableToReadData)}));
    // Register 294 reads 1, so a ticked box would mean that the controls are filled before all the
    // rules have been checked.
    EXPECT_NE(Find<QCheckBox>("CheckDST")->checkState(), Qt::Checked);
}

TEST_F(Clock, ADeviceOfAnotherFamilyIsRefused) {
    Device().productCode = QStringLiteral("071200AC1");
    Click("cmdReadClock");
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].help, HelpTopic::Compatibility);
}

// A click ticks or clears the box, also from the grey state that a read or the dialog's memory can give it.
TEST_F(Clock, AClickTicksOrClearsTheDaylightSavingBox) {
    Device().firmwareLevel = 0x12;
    auto* box = Find<QCheckBox>("CheckDST");
    // A tri-state QCheckBox left to itself goes from unchecked to partly checked on a click; this
    // one must go straight to checked. Only a real mouse event tests that, as `setCheckState`
    // passes the click handling by.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_TRUE(Find<QComboBox>(Indexed("ComDSTDay", 0))->isEnabled());
    Click("CmdSetDst");
    EXPECT_EQ(Device().HoldingRegister(294), 1);

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_FALSE(Find<QComboBox>(Indexed("ComDSTDay", 0))->isEnabled());

    // The device's numbers differ from Qt's: 1 is ticked and 2 is grey, while `Qt::Checked` is 2
    // and `Qt::PartiallyChecked` is 1. A plain cast would swap the two.
    Device().SetHoldingRegister(294, 2);
    Click("CmdReadDst");
    ASSERT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Find<QComboBox>(Indexed("ComDSTDay", 0))->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

TEST_F(Clock, RulesReadFromTheDeviceFillTheControls) {
    Device().firmwareLevel = 0x12;
    const std::array<std::uint16_t, 13> rules{1, 4, 0, 2, 2, 0, 4, 0, 9, 3, 0, 1, 30};
    for (int i = 0; i < 13; ++i) Device().SetHoldingRegister(294 + i, rules[i]);
    Click("CmdReadDst");
    EXPECT_EQ(user.Texts().back(), GetText(Text::DataRead));
    EXPECT_EQ(Find<QCheckBox>("CheckDST")->checkState(), Qt::Checked);
    EXPECT_TRUE(Find<QComboBox>(Indexed("ComDSTDay", 5))->isEnabled());
    // Lists 0 to 2 belong to the first change and 3 to 5 to the second, so list 5 is the second
    // month, from register 302.
    EXPECT_EQ(Find<QComboBox>(Indexed("ComDSTDay", 5))->currentIndex(), 9);
    EXPECT_EQ(Find<QTimeEdit>(Indexed("DSTSelectByDay_Time", 1))->time(), QTime(3, 0));
    EXPECT_EQ(Find<QComboBox>("cmbDSTOffMin")->currentText(), "30");

    // Written back unchanged: the rules stay on.
    for (int i = 0; i < 13; ++i) Device().SetHoldingRegister(294 + i, 0);
    // The registers have just been zeroed, so the values compared below can come only from the
    // controls.
    Click("CmdSetDst");
    EXPECT_EQ(Registers(294, 13), std::vector<std::uint16_t>(rules.begin(), rules.end()));
}

TEST_F(Clock, TheRulesOutliveTheDialog) {
    Find<QCheckBox>("CheckDST")->setCheckState(Qt::Checked);
    Find<QComboBox>(Indexed("ComDSTDay", 2))->setCurrentIndex(5);
    Find<QComboBox>("cmbDSTOffMin")->setCurrentText("30");
    dialog.reset();  // closing keeps the entries
    dialog = std::make_unique<ClockDialog>();
    EXPECT_EQ(Find<QCheckBox>("CheckDST")->checkState(), Qt::Checked);
    EXPECT_EQ(Find<QComboBox>(Indexed("ComDSTDay", 2))->currentIndex(), 5);
    EXPECT_EQ(Find<QComboBox>("cmbDSTOffMin")->currentText(), "30");
    dialog.reset();
    // Has to follow the closing of the dialog, which stores the entries; the other way round they
    // would be kept again.
    ResetDstCache();
    dialog = std::make_unique<ClockDialog>();
    EXPECT_EQ(Find<QCheckBox>("CheckDST")->checkState(), Qt::Unchecked);
}

}  // namespace
