/*
 * Drives whole transfers through the dialog's buttons and checks what the user was told, what the
 * device holds and what is left in the program's globals. Most of the tests load a small ladder
 * program, set up the device, click and then look at the recorded messages. Click returns when the
 * transfer is over, so a Stop in the middle has to come from a signal or a timer that fires while
 * the transfer waits.
 */
#include <QFile>
#include <QTimer>

#include "comm/comm_events.h"
#include "comm/serial_port.h"
#include "core/checker.h"
#include "core/device_image.h"
#include "core/ladder_program.h"
#include "shell/settings.h"
#include "shell/texts.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "transfer_fixture.h"

namespace {

// One program and the byte order and password it travels with; the seed picks the generated
// program.
struct RoundTrip {
    std::uint32_t seed;
    bool bigEndian;
    int password;  // 0: none
};

class TransferRoundTrip : public TransferTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(TransferRoundTrip, TheProgramComesBackAsItWent) {
    const RoundTrip trip = GetParam();
    gblnBigEndian = trip.bigEndian;
    if (trip.password != 0) {
        // The device keeps its password in its own byte order.
        Device().settings[trip.bigEndian ? 0 : 1] = static_cast<std::uint8_t>(trip.password >> 8);
        // 4321 (0x10E1) is stored as 0x10, 0xE1 when big-endian; 1234 (0x04D2) as 0xD2, 0x04 when
        // not.
        Device().settings[trip.bigEndian ? 1 : 0] = static_cast<std::uint8_t>(trip.password & 0xFF);
        Device().settings[2] = 0x02 | 0x08;  // the password on, and a bit that must go back as read
        enteredPassword = trip.password;
    }
    Device().settings[5] = 1;  // start in Run: kept as read
    GenerateProgram(trip.seed);
    gintExtModules = {1, 0, 1};
    // Copies, because the globals are cleared before the program is read back.
    const auto cells = gintLadderCells;
    const QByteArray image = ProgramImage();

    Click("pc_to_kel");
    EXPECT_TRUE(SawText(kWritten)) << user.Texts().join('\n').toStdString();
    EXPECT_EQ(Device().image, image);
    // One bit for each fitted module: the first and third give 1 + 4 = 5.
    EXPECT_EQ(Device().settings[4], 5);
    EXPECT_EQ(Device().settings[5], 1);
    // 0x0A is 0x02 | 0x08, so the bit that has nothing to do with the password survived the write.
    EXPECT_EQ(Device().settings[2], trip.password ? 0x0A : 0x00);
    EXPECT_EQ(Device().modeCommands, (std::vector<int>{3, 3, 1}));  // Stop, Stop again, then Run as asked
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_FALSE(TheSerialPort().IsOpen());
    EXPECT_FALSE(QFile::exists(home.File("BinFile.BIN")));  // the password never lands on disk

    // Without this reset the comparisons below would pass on the cells still in memory, even if
    // nothing had been read.
    ResetLadderProgram();
    gblnProgramModified = false;
    user.Clear();
    Click("kel_to_pc");
    EXPECT_TRUE(SawText(kRead)) << user.Texts().join('\n').toStdString();
    EXPECT_EQ(gintLadderCells, cells);
    EXPECT_EQ(ProgramImage(), image);
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{1, 0, 1}));
    EXPECT_EQ(gintPlcModel, kDcModel);
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_TRUE(ButtonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Programs, TransferRoundTrip,
                         testing::Values(RoundTrip{1, true, 0}, RoundTrip{2, false, 0}, RoundTrip{3, true, 4321},
                                         RoundTrip{4, false, 1234}, RoundTrip{5, true, 7}));

using Transfer = TransferTest;

// The checker has to run first, because the transfer is expected to stop on the errors it finds.
TEST_F(Transfer, AProgramWithErrorsNeverReachesTheDevice) {
    Load({Rung("T1").Coil("Q1")});  // a timer without its trigger coil
    CheckProgram();                 // as the editor does after every change
    Click("pc_to_kel");
    EXPECT_TRUE(relay->Requests().empty());
    EXPECT_TRUE(SawText(GetText(Text::ErrorsWhileCompiling)));
    EXPECT_TRUE(ButtonsEnabled());
}

// No mode command may have arrived: a refused password must leave the device running.
TEST_F(Transfer, AWrongPasswordStopsBeforeTheDeviceIsStopped) {
    SetDevicePassword(4321);
    enteredPassword = 1234;
    Load({Rung("I1").Coil("Q1")});
    Click("pc_to_kel");
    EXPECT_TRUE(SawText(GetText(Text::InvalidPassword)));
    EXPECT_TRUE(Device().modeCommands.empty());
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(Transfer, ASettingsRecordThatCannotBeReadFailsDevicePc) {
    Load({Rung("I1").Coil("Q1")});
    Click("pc_to_kel");
    ASSERT_TRUE(SawText(kWritten));
    Device().settings[4] = 7;
    // Device > PC: handshake, block count and 17 blocks of the image, then the settings' block count.
    const int settingsCount = relay->RepliesSent() + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 18 + 1;
    user.Clear();
    gblnProgramModified = false;
    // Replies are counted over the relay's whole life, so the sum starts from those already sent
    // and comes to 26 more. Three drops in a row, at 26, 27 and 28, also take the replies to the
    // repeated requests.
    for (int reply = settingsCount; reply < settingsCount + 3; ++reply) {
        relay->Inject({.kind = FaultKind::Drop, .reply = reply});
    }
    Click("kel_to_pc");
    EXPECT_FALSE(SawText(kRead));
    EXPECT_TRUE(SawText(GetText(Text::UnableToReadData)));
    EXPECT_TRUE(IsLineEmpty(0));  // the empty program stays
    EXPECT_EQ(gintExtModules, (std::array<std::int16_t, 3>{0, 0, 0}));
}

// Ten bytes short of the full 4066.
TEST_F(Transfer, AShortImageIsNoProgram) {
    Device().image = QByteArray(4066 - 10, '\x80');
    Click("kel_to_pc");
    EXPECT_TRUE(SawText(GetText(Text::UnableToReadData)));
    EXPECT_FALSE(SawText(kRead));
    EXPECT_TRUE(IsLineEmpty(0));
}

// Both answers must end in the compatibility message and leave the device's image untouched, all
// zeros as before.
TEST_F(Transfer, ADeviceThatDoesNotEchoTheTestByteIsNotSupported) {
    struct Case {
        HandshakeAnswer answer;
        int messages;  // the link's own message for an exception comes first
    };
    for (const Case& c : {Case{HandshakeAnswer::OtherByte, 1}, Case{HandshakeAnswer::Exception, 2}}) {
        user.Clear();
        Device().handshake = c.answer;
        Load({Rung("I1").Coil("Q1")});
        Click("pc_to_kel");
        EXPECT_FALSE(SawText(kWritten));
        // Two messages for the wrong byte, three for the exception.
        ASSERT_EQ(user.Messages().size(), 1u + c.messages);  // the Run-mode question first
        EXPECT_EQ(user.Messages().back().help, HelpTopic::Compatibility);
        EXPECT_EQ(Device().image, QByteArray(4066, '\0'));
    }
}

// The first transfer runs before a program path is set and leaves LAD.LAD; the second has a path
// and must clear its file away.
TEST_F(Transfer, TheImageFileStaysOnlyForAnUntitledProgram) {
    Load({Rung("I1").Coil("Q1")});
    Click("pc_to_kel");
    EXPECT_TRUE(QFile::exists(home.File("LAD.LAD")));

    gstrProgramPath = home.File("pump.k47");
    Click("pc_to_kel");
    EXPECT_FALSE(QFile::exists(home.File("pump.LAD")));
}

TEST_F(Transfer, DevicePcTakesTheModelOfAnAcDevice) {
    Device().model = '0';
    Click("kel_to_pc");
    EXPECT_TRUE(SawText(kRead));
    EXPECT_EQ(gintPlcModel, kAcModel);
    EXPECT_FALSE(SawText(GetText(Text::SelectProperModel)));
}

// The answers are used up in the order given, so the one for Run mode must come first.
TEST_F(Transfer, CancellingTheSaveQuestionLeavesTheProgram) {
    Load({Rung("I1").Coil("Q1")});
    gblnProgramModified = true;
    user.Answer(Answer::Yes);     // leave Run mode
    user.Answer(Answer::Cancel);  // save the changes?
    Click("kel_to_pc");
    EXPECT_FALSE(IsLineEmpty(0));
    EXPECT_FALSE(SawText(kRead));
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(Transfer, StopDuringTheImageEndsInTheFailureMessage) {
    Load({Rung("I1").Coil("Q1")});
    gstrProgramPath = home.File("pump.k47");
    // Stop while block 9 waits for its reply.
    QObject::connect(&TheCommEvents(), &CommEvents::ProgressChanged, dialog.get(), [this] {
        // 8 blocks of 240 bytes are done at 1920. The whole image of 4066 bytes needs 17 blocks,
        // 16 full ones and one of 226, so the limit of 12 requests below shows that the transfer
        // broke off.
        if (gTransferProgress.value == 8 * 240) Click("cmd_stop");
    });
    Click("pc_to_kel");
    EXPECT_TRUE(SawText(GetText(Text::UnableToWriteData)));
    EXPECT_FALSE(SawText(kWritten));
    EXPECT_LT(RequestsOf(101).size(), 12u);
    EXPECT_FALSE(QFile::exists(home.File("pump.LAD")));
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_FALSE(TheSerialPort().IsOpen());
}

// Nothing may reach the relay, which still waits on its own port.
TEST_F(Transfer, APortThatCannotBeOpenedIsReported) {
    qputenv("ZORSOFT_COM1", "/dev/null");  // exists, but is no serial port
    Load({Rung("I1").Coil("Q1")});
    Click("pc_to_kel");
    ASSERT_FALSE(user.Messages().empty());
    EXPECT_EQ(user.Messages().back().icon, Icon::Critical);
    EXPECT_TRUE(user.Messages().back().text.contains("COM1"));
    EXPECT_FALSE(SawText(kWritten));
    EXPECT_TRUE(relay->Requests().empty());
    EXPECT_TRUE(ButtonsEnabled());
}

// The timer of 0 ms fires on the first turn of the event loop, which comes while the click on
// kel_to_pc is still waiting for the probe. A Stop this early brings no failure message, only the
// question asked before.
TEST_F(Transfer, StopDuringTheProbeEndsTheTransferQuietly) {
    gbytModbusId = 5;  // the device is found only under 254, three time-outs later
    QTimer::singleShot(0, dialog.get(), [this] { Click("cmd_stop"); });
    Click("kel_to_pc");
    EXPECT_EQ(user.Messages().size(), 1u);  // the Run-mode question
    EXPECT_TRUE(Device().modeCommands.empty());
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_FALSE(TheSerialPort().IsOpen());
}

}  // namespace
