/*
 * Runs `ReachDevice` against a simulated device and judges it by the IDs asked, the messages, the
 * dialogs shown and the ID left in `gbytModbusId`. The configured ID is asked first, then 254,
 * then 1, with three attempts each; after nine silent requests the communication-error dialog
 * offers a scan, another try or cancelling. That dialog is modal and holds up `ReachDevice`, so a
 * test queues its button presses on timers before the call. An exception reply or a port that does
 * not open ends the probe without the dialog.
 */
#include "comm/device_probe.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include "comm/comm_dialogs.h"
#include "comm/modbus_link.h"
#include "comm/probe_state.h"
#include "comm/ui/comm_error_dialog.h"
#include "relay_fixture.h"
#include "shell/settings.h"

namespace {

class Probe : public RelayTest {
protected:
    Probe() {
        TheCommDialogs().communicationError = [this] {
            // Counted before `ShowModal`, which returns only when the dialog is closed, so a
            // condition such as `dialogsShown == 2` already holds while the second dialog is open.
            ++dialogsShown;
            CommErrorDialog::ShowModal();
        };
    }

    // Acts on the communication-error dialog once it is open, when the condition holds.
    void DoWhenOpen(
        std::function<void(QWidget* dialog)> action, std::function<bool()> when = [] { return true; }) {
        // Each call has a timer of its own that acts once, so several actions can wait side by
        // side for different conditions.
        auto* watch = new QTimer;
        QObject::connect(watch, &QTimer::timeout, [watch, action = std::move(action), when = std::move(when)] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != "frmCommunicationErrorMsg" || !when()) return;
            // Not a plain `delete`: the running lambda and the action it holds belong to this
            // timer's connection.
            watch->deleteLater();
            action(dialog);
        });
        // With an interval of 0 the timer fires on the passes of whichever event loop is running,
        // the modal dialog's included.
        watch->start(0);
    }

    void PressWhenOpen(
        const char* button, std::function<bool()> when = [] { return true; }) {
        DoWhenOpen([button](QWidget* dialog) { dialog->findChild<QPushButton*>(button)->click(); }, std::move(when));
    }

    std::vector<int> AddressesAsked() const {
        std::vector<int> addresses;
        // The first byte of a Modbus RTU frame is the address. Without the cast, 254 would come
        // out as -2 where `char` is signed.
        for (const QByteArray& request : relay->Requests()) addresses.push_back(static_cast<std::uint8_t>(request[0]));
        return addresses;
    }

    QString ConfigText() const {
        QFile file(home.File("Config.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    int dialogsShown = 0;
};

TEST_F(Probe, ADeviceAtTheConfiguredIdAnswersAtOnce) {
    EXPECT_TRUE(ReachDevice());
    EXPECT_EQ(AddressesAsked(), std::vector<int>{254});
    // The ID did not change, so nothing is saved.
    EXPECT_FALSE(QFile::exists(home.File("Config.ini")));
}

TEST_F(Probe, AFallbackIdThatAnswersIsAdoptedAndSaved) {
    gbytModbusId = 5;
    const Duration start = MonotonicTime();
    EXPECT_TRUE(ReachDevice());
    // The answer comes from another address than the configured one, so each attempt is heard and none is valid.
    EXPECT_EQ(AddressesAsked(), (std::vector<int>{5, 5, 5, 254, 254, 254}));
    EXPECT_GE(MonotonicTime() - start, 3 * kReplyTimeout);  // three silent attempts, without pauses
    // Six requests go out in all, and the room above the three timeouts is 3 * 2 = 6 frame gaps,
    // one for each.
    EXPECT_LT(MonotonicTime() - start, 3 * kReplyTimeout + 3 * 2 * kFrameGap);
    EXPECT_EQ(gbytModbusId, 254);
    EXPECT_TRUE(ConfigText().contains("ModbusID:= 254"));
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(Probe, TheDefaultIdIsAskedTwiceBeforeIdOne) {
    Device().modbusId = 1;
    EXPECT_TRUE(ReachDevice());
    // Here 254 is both the configured ID and the first fallback. The fallback is not skipped as a
    // duplicate, so six requests precede ID 1.
    EXPECT_EQ(AddressesAsked(), (std::vector<int>{254, 254, 254, 254, 254, 254, 1, 1, 1}));
    EXPECT_EQ(gbytModbusId, 1);
}

TEST_F(Probe, TheScanFindsADeviceUnderAnyId) {
    Device().modbusId = 100;
    PressWhenOpen("btScanModbusID");
    EXPECT_TRUE(ReachDevice());
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(user.Texts(), QStringList{"ModBus ID modified\r\nDevice ModBus ID =100"});
    EXPECT_EQ(gbytModbusId, 100);
    EXPECT_TRUE(ConfigText().contains("ModbusID:= 100"));
    // 9 silent pings for each of the three steps, then IDs 2 to 100 once each.
    EXPECT_EQ(relay->Requests().size(), 9u + 99u);
}

TEST_F(Probe, CancellingTheScanEndsItAtOnceAndQuietly) {
    Device().modbusId = 200;
    PressWhenOpen("btScanModbusID");
    bool widthKept = false;
    // Waits beside the first press until the scan shows ID 10, far short of the device at 200.
    PressWhenOpen("btScanCancel", [&widthKept] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* id = dialog->findChild<QLineEdit*>("txtModbusTrialID");
        // The scan takes the explanation's place without the window growing narrower.
        widthKept =
            dialog->findChild<QWidget*>("frmeModScan")->width() >= dialog->findChild<QWidget*>("frmError")->width();
        return id && id->text() == "10";
    });
    EXPECT_FALSE(ReachDevice());
    EXPECT_TRUE(widthKept);
    EXPECT_TRUE(user.Messages().empty());
    // IDs 2 to 10 make nine requests; the bound leaves room for one more before the press takes
    // hold.
    EXPECT_LE(relay->Requests().size(), 9u + 10u);
    EXPECT_FALSE(gblnProbing || gblnScanning || gblnCommCancel);
}

TEST_F(Probe, AFruitlessScanLetsTheActionFailOnItsOwn) {
    // Beyond the reach of the scan: 246 requests starting at ID 2 end at 247.
    Device().modbusId = 250;
    PressWhenOpen("btScanModbusID");
    // True although no device was found: the caller goes ahead, and its own exchange then fails
    // and reports it.
    EXPECT_TRUE(ReachDevice());
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(relay->Requests().size(), 9u + 246u);
}

TEST_F(Probe, TryAgainChecksThePortAndProbesAgain) {
    Device().modbusId = 100;
    PressWhenOpen("btTryAgain");
    // Without the condition this press could land in the first dialog and end the probe before the
    // second round. Two rounds of nine requests give the 18 below.
    PressWhenOpen("btCancel", [this] { return dialogsShown == 2; });
    EXPECT_FALSE(ReachDevice());
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(relay->Requests().size(), 18u);
    EXPECT_TRUE(user.Messages().empty());
}

// Esc, or the window manager's close request, is Cancel: the action ends quietly and asks nothing more.
TEST_F(Probe, LeavingTheDialogWithoutAButtonIsCancel) {
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Esc", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close request", [](QWidget* dialog) { dialog->close(); }},
    };
    Device().modbusId = 100;
    for (const auto& [way, leave] : ways) {
        // The relay's list of requests grows through the whole test, so each way of leaving is
        // measured by the difference.
        const std::size_t asked = relay->Requests().size();
        DoWhenOpen(leave);
        EXPECT_FALSE(ReachDevice()) << way;
        EXPECT_EQ(relay->Requests().size() - asked, 9u) << way;
        EXPECT_TRUE(user.Messages().empty()) << way;
        EXPECT_FALSE(gblnProbing || gblnScanning || gblnCommCancel || gblnCommRetry) << way;
    }

    // Also while the scan runs: it ends after the ID in progress.
    const std::size_t asked = relay->Requests().size();
    PressWhenOpen("btScanModbusID");
    DoWhenOpen([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
               [] { return gbytTrialModbusId == 10; });
    EXPECT_FALSE(ReachDevice());
    EXPECT_LE(relay->Requests().size() - asked, 9u + 10u);
    EXPECT_TRUE(user.Messages().empty());
}

// A port that vanished after the port check: one report, no ping and no dialog.
TEST_F(Probe, APortThatDoesNotOpenIsReportedOnce) {
    qputenv("ZORSOFT_COM1", "/dev/zorsoft-pulled-cable");
    // The check passed in claims that the port is there, so only the opening itself can fail.
    EXPECT_FALSE(ReachDevice([] { return true; }));
    // Put back ahead of the ASSERT, which leaves the test when it fails and would leave the
    // process pointing at a port that does not exist.
    qputenv("ZORSOFT_COM1", relay->PortPath().toLocal8Bit());
    ASSERT_EQ(user.Messages().size(), 1u) << user.Texts().join("\n").toStdString();
    EXPECT_TRUE(user.Texts()[0].contains("cannot be opened"));
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(Probe, AnExceptionDuringTheProbeIsAnInvalidReply) {
    // An exception is still an answer: something is there at this ID, so the user gets a message
    // and not the dialog.
    relay->Inject({.kind = FaultKind::Refuse, .reply = 1});
    EXPECT_FALSE(ReachDevice());
    EXPECT_EQ(user.Texts(), QStringList{"Invalid reponse from device."});
    EXPECT_EQ(dialogsShown, 0);
}

}  // namespace
