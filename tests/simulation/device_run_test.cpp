// Ctrl+F5 against the stand-in relay on a pseudo-terminal: the relay's inputs drive the program, its outputs follow,
// and however the run ends the relay is left in Stop mode, unless it stopped answering.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>

#include <functional>
#include <memory>

#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "core/run_state.h"
#include "relay/relay_link.h"
#include "relay/stand_in_relay.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/ui/commands.h"
#include "simulation/device_simulation.h"
#include "simulation/simulated_io.h"
#include "simulation/ui/device_link.h"
#include "simulation/ui/simulated_io_window.h"
#include "simulation/ui/simulation_windows.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

constexpr int kStopMode = 3;

class DeviceRun : public testing::Test {
protected:
    DeviceRun() {
        clock.SettleBeforeMoving(StandInRelay::DeliverBytesOnLines);
        ConnectLinkToRelay(*relay);
        ResetLadderProgram();
        gintPlcModel = kDcModel;
        new Commands(&owner);
        ConnectSimulationWindows(owner);
        owner.show();
    }

    ~DeviceRun() override { ReleaseLinkFromRelay(); }

    void At(Duration moment, std::function<void()> step) {
        auto timer = std::make_unique<Timer>(std::move(step));
        timer->StartOnce(moment);
        steps.push_back(std::move(timer));
    }

    void PressCtrlF5() { ActionOf(Command::SimulateWithDevice)->trigger(); }

    bool StopWasSent() const {
        const auto& commands = relay->Device().modeCommands;
        return !commands.empty() && commands.back() == kStopMode;
    }

    TempHome home;
    RecordingUser user;
    TestClock clock;
    std::unique_ptr<StandInRelay> relay = std::make_unique<StandInRelay>();
    QMainWindow owner;
    std::vector<std::unique_ptr<Timer>> steps;
};

TEST_F(DeviceRun, TheRelaysInputsDriveItsOutputs) {
    Load({Rung("I1").Coil("Q1"), Rung("A1").Coil("Q2")});
    gbytAnalogParams[0] = {0, 2, 0, static_cast<Byte>(0 << 1 | kReferenceOperand << 4), 0, 0};  // V1 > 512
    relay->Device().SetDiscreteInputs({0x01, 0, 0, 0, 0});
    relay->Device().SetInputRegister(64, 900);
    bool rowsDisabled = false, i1Shown = false, i7Coupled = false;
    std::uint8_t coils = 0;
    At(2s, [&] {  // a few passes, each with its four exchanges
        SimulatedIoWindow* window = RunningIoWindow();
        rowsDisabled = !window->Row(0)->isEnabled();
        i1Shown = window->InputSwitch(0)->isChecked();
        i7Coupled = window->InputSwitch(6)->isChecked();  // V1 at 900 ticks its input on the window
        coils = relay->Device().Coils()[0];
        RequestSimulationStop();
    });
    PressCtrlF5();
    EXPECT_TRUE(relay->Device().simulationMode);
    EXPECT_TRUE(rowsDisabled);
    EXPECT_TRUE(i1Shown);
    EXPECT_TRUE(i7Coupled);
    EXPECT_EQ(coils & 0x03, 0x03);  // Q1 and Q2
    EXPECT_TRUE(StopWasSent());
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_EQ(RunningIoWindow(), nullptr);
    EXPECT_EQ(gintAnalogInputs[0], 0);
    EXPECT_EQ(user.Messages().size(), 1u) << user.Texts().join("\n").toStdString();  // the question about Run mode
}

TEST_F(DeviceRun, AnErrorReportedByTheRelayEndsTheRun) {
    Load({Rung("I1").Coil("Q1")});
    relay->Device().firmwareLevel = 0x12;
    At(200ms, [&] { relay->Device().errorFlag = 1; });
    At(5s, [] { RequestSimulationStop(); });
    PressCtrlF5();
    EXPECT_TRUE(user.Texts().contains("Communication error on device."));
    EXPECT_TRUE(StopWasSent());
    EXPECT_EQ(RunningIoWindow(), nullptr);
}

TEST_F(DeviceRun, ARelayThatStopsAnsweringEndsTheRunOnce) {
    Load({Rung("I1").Coil("Q1")});
    At(200ms, [&] { relay->Inject({.kind = FaultKind::Vanish, .reply = relay->RepliesSent() + 1}); });
    At(60s, [] { RequestSimulationStop(); });
    PressCtrlF5();
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_EQ(RunningIoWindow(), nullptr);
    EXPECT_EQ(user.Messages().size(), 2u) << user.Texts().join("\n").toStdString();  // the question, one failure
}

// A pulled USB cable takes its device file along: the next opening of the port fails. That is one report, the run
// ends there, and no Stop goes to a port that failed. With a firmware level above 2 the opening that fails is the
// error-flag read's.
TEST_F(DeviceRun, APortThatDisappearsEndsTheRunWithOneReport) {
    Load({Rung("I1").Coil("Q1")});
    for (const std::uint8_t level : {0x12, 0x02}) {
        user.Clear();
        steps.clear();
        relay->Device().firmwareLevel = level;
        At(500ms, [] { qputenv("ZORSOFT_COM1", "/dev/zorsoft-pulled-cable"); });
        At(60s, [] { RequestSimulationStop(); });
        PressCtrlF5();
        qputenv("ZORSOFT_COM1", relay->PortPath().toLocal8Bit());
        EXPECT_FALSE(gblnSimRunning);
        EXPECT_EQ(RunningIoWindow(), nullptr);
        ASSERT_EQ(user.Messages().size(), 2u) << int{level} << user.Texts().join("\n").toStdString();
        EXPECT_TRUE(user.Messages()[1].text.contains("cannot be opened")) << user.Messages()[1].text.toStdString();
        EXPECT_FALSE(gblnCommFailed);
    }
}

// The first error-flag read is a request like any other: when it fails, the run ends there, with its one report.
TEST_F(DeviceRun, AFailedErrorFlagReadEndsTheRun) {
    Load({Rung("I1").Coil("Q1")});
    // Report Slave ID, the ping, the settings record's count and block, the hand-over, the firmware level: then the
    // three attempts of the error-flag read go unanswered.
    for (int reply = 7; reply <= 9; ++reply) relay->Inject({.kind = FaultKind::Drop, .reply = reply});
    bool stillRunning = false;
    At(30s, [&] {
        stillRunning = gblnSimRunning;
        RequestSimulationStop();
    });
    PressCtrlF5();
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(user.Texts(), (QStringList{user.Texts().value(0), kUnsuccessful}));
    EXPECT_FALSE(StopWasSent());
}

TEST_F(DeviceRun, AnalogValuesOutOfRangeEndTheRun) {
    Load({Rung("I1").Coil("Q1")});
    At(200ms, [&] { relay->Device().SetInputRegister(65, 2000); });
    At(60s, [] { RequestSimulationStop(); });
    PressCtrlF5();
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_GE(user.Messages().size(), 2u);
    EXPECT_EQ(gintAnalogInputs, (std::array<std::int16_t, kAnalogInputCount>{}));
}

// The gates of Ctrl+F5 in their order: the question about Run mode, the port, the model and family of the relay,
// then the probe.
TEST_F(DeviceRun, TheGatesRunInTheirOrder) {
    Load({Rung("I1").Coil("Q1")});
    gintCommPort = 99;  // no such port
    PressCtrlF5();
    ASSERT_EQ(user.Messages().size(), 2u) << user.Texts().join("\n").toStdString();
    EXPECT_EQ(user.Messages()[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(relay->Requests().empty());

    user.Clear();
    gintCommPort = 1;
    At(1s, [] { RequestSimulationStop(); });
    PressCtrlF5();
    ASSERT_GE(relay->Requests().size(), 2u);
    EXPECT_EQ(relay->Requests()[0][1], 17);   // Report Slave ID: model and product code
    EXPECT_EQ(relay->Requests()[1][1], 100);  // the probe's ping
    EXPECT_TRUE(relay->Device().simulationMode);
}

TEST_F(DeviceRun, ARelayOfAnotherFamilyIsRefusedWithHelp) {
    Load({Rung("I1").Coil("Q1")});
    relay->Device().productCode = QStringLiteral("071200AC1");
    PressCtrlF5();
    ASSERT_EQ(user.Messages().size(), 2u) << user.Texts().join("\n").toStdString();
    EXPECT_EQ(user.Messages()[1].text, kNotSupported);
    EXPECT_EQ(user.Messages()[1].icon, Icon::Critical);
    EXPECT_EQ(user.Messages()[1].help, HelpTopic::Compatibility);
    EXPECT_EQ(relay->Requests().size(), 1u);  // nothing after the model check
    EXPECT_FALSE(relay->Device().simulationMode);
    EXPECT_FALSE(gblnSimRunning);
}

TEST_F(DeviceRun, AMissingExtensionModuleKeepsTheRunFromStarting) {
    Load({Rung("J1").Coil("Q1")});
    gintExtModules = {1, 0, 0};
    PressCtrlF5();
    gintExtModules = {0, 0, 0};
    EXPECT_FALSE(relay->Device().simulationMode);
    EXPECT_TRUE(user.Texts().contains("Extension module A is not selected in device."));
}

TEST_F(DeviceRun, ClosingTheMainWindowStopsTheRelay) {
    Load({Rung("I1").Coil("Q1")});
    At(1s, [&] { owner.close(); });
    PressCtrlF5();
    EXPECT_FALSE(gblnSimRunning);
    EXPECT_TRUE(StopWasSent());
    EXPECT_EQ(RunningIoWindow(), nullptr);
}

// A run that ends after the hand-over but before its first pass still puts the relay into Stop mode.
TEST_F(DeviceRun, APortThatFailsAfterTheHandOverStillStopsTheRelay) {
    Load({Rung("I1").Coil("Q1")});
    int opens = 0;
    RemoteIo io = DeviceLinkIo();
    io.openPort = [&] { return ++opens > 1 && OpenCommPort(); };  // the loop's own opening fails once
    gblnSimRunning = false;
    SimulateWithDevice(io);
    EXPECT_TRUE(relay->Device().simulationMode);
    EXPECT_TRUE(StopWasSent());
    EXPECT_EQ(RunningIoWindow(), nullptr);
}

}  // namespace
