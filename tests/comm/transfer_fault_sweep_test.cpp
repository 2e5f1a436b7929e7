// Each kind of fault at each reply of both transfers: every run ends either in success with the right bytes or in a
// failure that the user is told about, in bounded time, with the port closed and the buttons enabled again.
#include "comm/comm_dialogs.h"
#include "comm/probe_state.h"
#include "comm/serial_port.h"
#include "core/ladder_program.h"
#include "support/program_generator.h"
#include "transfer_fixture.h"

namespace {

enum class Direction { ToDevice, FromDevice };

struct Sweep {
    Direction direction;
    FaultKind kind;
};

std::string NameOf(const testing::TestParamInfo<Sweep>& info) {
    static const char* const kKinds[] = {"Drop",         "Delay", "Cut",    "Corrupt", "Refuse",
                                         "OtherAddress", "Noise", "Stream", "Vanish"};
    return std::string(info.param.direction == Direction::ToDevice ? "PcToDevice_" : "DeviceToPc_") +
           kKinds[static_cast<int>(info.param.kind)];
}

class TransferFaults : public TransferTest, public testing::WithParamInterface<Sweep> {
protected:
    TransferFaults() {
        TheCommDialogs().communicationError = [this] {
            sawErrorDialog = true;
            gblnCommCancel = true;
        };
        GenerateProgram(11, 60);
        gintExtModules = {0, 1, 0};
        cells = gintLadderCells;
        image = ProgramImage();
    }

    // A fresh relay that holds the program already, for reading it back.
    void FreshRelay() {
        relay = std::make_unique<StandInRelay>();
        qputenv("ZORSOFT_COM1", relay->PortPath().toLocal8Bit());
        Device().image = image;
        Device().settings[4] = 2;
        user.Clear();
        sawErrorDialog = false;
    }

    void Run() {
        if (GetParam().direction == Direction::ToDevice) {
            Device().image = QByteArray(4066, '\0');
            Device().settings[4] = 0;
            gintLadderCells = cells;
            Click("pc_to_kel");
        } else {
            ResetLadderProgram();
            gblnProgramModified = false;
            Click("kel_to_pc");
        }
    }

    bool Succeeded() const { return SawText(GetParam().direction == Direction::ToDevice ? kWritten : kRead); }

    bool BytesAreRight() {
        if (GetParam().direction == Direction::ToDevice) return Device().image == image && Device().settings[4] == 2;
        return gintLadderCells == cells && gintExtModules == std::array<std::int16_t, 3>{0, 1, 0};
    }

    bool UserWasTold() const {
        if (sawErrorDialog) return true;
        for (const Message& message : user.Messages()) {
            if (message.icon == Icon::Critical || message.icon == Icon::Warning) return true;
        }
        return false;
    }

    std::array<Cell, kCellCount> cells{};
    QByteArray image;
    bool sawErrorDialog = false;
};

TEST_P(TransferFaults, EndInSuccessWithTheRightBytesOrInAReportedFailure) {
    FreshRelay();
    Run();
    ASSERT_TRUE(Succeeded()) << user.Texts().join('\n').toStdString();
    const int replies = relay->RepliesSent();
    ASSERT_GT(replies, 20);

    int failures = 0;
    for (int reply = 1; reply <= replies; ++reply) {
        SCOPED_TRACE(reply);
        FreshRelay();
        relay->Inject({.kind = GetParam().kind, .reply = reply});
        const Duration start = MonotonicTime();
        Run();
        EXPECT_LT(MonotonicTime() - start, 60s);
        if (Succeeded()) {
            EXPECT_TRUE(BytesAreRight());
        } else {
            ++failures;
            EXPECT_TRUE(UserWasTold()) << user.Texts().join('\n').toStdString();
        }
        EXPECT_TRUE(ButtonsEnabled());
        EXPECT_FALSE(TheSerialPort().IsOpen());
    }
    // A lost reply is made good by the next attempt, except while reading blocks: the device has moved on in the
    // file. A vanished device fails every transfer but the one it leaves after the program is in place.
    if (GetParam().kind == FaultKind::Drop && GetParam().direction == Direction::ToDevice) {
        EXPECT_EQ(failures, 0);
    }
    if (GetParam().kind == FaultKind::Vanish) {
        EXPECT_GE(failures, replies - 2);
    }
}

class TransferStops : public TransferFaults {};

// Stop pressed while each reply is on its way: the transfer ends at once, and says it succeeded only when it did.
TEST_P(TransferStops, NeverClaimASuccessThatDidNotHappen) {
    FreshRelay();
    Run();
    const int replies = relay->RepliesSent();
    for (int reply = 1; reply <= replies; ++reply) {
        SCOPED_TRACE(reply);
        FreshRelay();
        relay->OnReply([this, reply](int sent) {
            if (sent == reply) Click("cmd_stop");
        });
        const Duration start = MonotonicTime();
        Run();
        EXPECT_LT(MonotonicTime() - start, 10s);
        if (Succeeded()) {
            EXPECT_TRUE(BytesAreRight());
        }
        EXPECT_TRUE(ButtonsEnabled());
        EXPECT_FALSE(TheSerialPort().IsOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReply, TransferStops,
                         testing::Values(Sweep{Direction::ToDevice, FaultKind::Drop},
                                         Sweep{Direction::FromDevice, FaultKind::Drop}),
                         [](const testing::TestParamInfo<Sweep>& info) {
                             return std::string(info.param.direction == Direction::ToDevice ? "PcToDevice"
                                                                                            : "DeviceToPc");
                         });

std::vector<Sweep> AllSweeps() {
    std::vector<Sweep> sweeps;
    for (const Direction direction : {Direction::ToDevice, Direction::FromDevice}) {
        for (const FaultKind kind :
             {FaultKind::Drop, FaultKind::Delay, FaultKind::Cut, FaultKind::Corrupt, FaultKind::Refuse,
              FaultKind::OtherAddress, FaultKind::Noise, FaultKind::Stream, FaultKind::Vanish}) {
            sweeps.push_back({direction, kind});
        }
    }
    return sweeps;
}

INSTANTIATE_TEST_SUITE_P(EveryReply, TransferFaults, testing::ValuesIn(AllSweeps()), NameOf);

}  // namespace
