/*
 * Calls the device services directly and checks their results, the messages and what is left in
 * the program's globals and the simulated device. Many tests run a table of cases through one
 * device, so each pass sets up again what the one before may have changed, down to the open port.
 * Silence is produced by dropping the next three replies, one for each attempt. The date test at
 * the end needs no device.
 */
#include "comm/device_services.h"

#include "comm/comm_dialogs.h"
#include "comm/comm_events.h"
#include "comm/device_io.h"
#include "comm/device_requests.h"
#include "comm/modbus_link.h"
#include "core/ladder_program.h"
#include "core/run_state.h"
#include "relay_fixture.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

using Services = RelayTest;

TEST_F(Services, ThePasswordTravelsInTheDevicesByteOrder) {
    for (const bool bigEndian : {true, false}) {
        gblnBigEndian = bigEndian;
        // Read high byte first this is 0x1234, low byte first 0x3412. The 4321 written later is
        // 0x10E1, so the device must then hold 0x10 0xE1 or 0xE1 0x10.
        Device().settings = {0x12, 0x34, 0x02, 1, 0, 0, 0, 0};  // as the device keeps it
        DeviceSettings settings{};
        // The flag gives the direction: true reads the settings from the device, false writes
        // them.
        ASSERT_TRUE(TransferDeviceSettings(settings, true));
        EXPECT_EQ(PasswordOf(settings), bigEndian ? 0x1234 : 0x3412);
        SetPassword(settings, 4321);
        ASSERT_TRUE(TransferDeviceSettings(settings, false));
        const int stored = bigEndian ? Device().settings[0] << 8 | Device().settings[1]
                                     : Device().settings[1] << 8 | Device().settings[0];
        EXPECT_EQ(stored, 4321);
        EXPECT_EQ(Device().settings[3], 1);  // the rest goes back as read
    }
}

TEST_F(Services, ThePasswordIsAskedOnlyWhenItIsOn) {
    int asked = 0;
    int typed = -1;
    TheCommDialogs().devicePassword = [&] {
        ++asked;
        return typed;
    };
    // Bytes 0 and 1 hold the number, and byte 2 holds the flag that decides whether it is asked
    // for.
    Device().settings = {0x11, 0x11, 0x00, 0, 0, 0, 0, 0};  // a number, but the flag is off
    EXPECT_TRUE(VerifyDevicePassword());
    EXPECT_EQ(asked, 0);

    SetDevicePassword(2468);
    // An entry of -1 is refused with the same message as a wrong number; 2467 misses by one.
    for (const int entry : {-1, 2467, 2468}) {
        user.Clear();
        typed = entry;
        EXPECT_EQ(VerifyDevicePassword(), entry == 2468);
        EXPECT_EQ(user.Texts(), entry == 2468 ? QStringList{} : QStringList{GetText(Text::InvalidPassword)});
    }
}

TEST_F(Services, TheLastMissingModuleIsNamed) {
    gintExtModules = {1, 0, 1};
    // Bit 0 stands for A, bit 1 for B and bit 2 for C. The program uses A and C while the device
    // has only B, yet there is one message, for C. With 0x05 both are present.
    Device().settings[4] = 0x02;
    EXPECT_FALSE(CheckDeviceExtModules());
    EXPECT_EQ(user.Texts(), QStringList{"Extension module C is not selected in device."});
    Device().settings[4] = 0x05;
    user.Clear();
    EXPECT_TRUE(CheckDeviceExtModules());
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(Services, TheModelIsCheckedOrTakenOver) {
    struct Case {
        char deviceModel;
        std::int16_t programModel;
        bool adopt;
        bool result;
        std::int16_t modelAfter;
        int messages;
    };
    // '1' is the DC model and '0' the AC model. '2' is neither: it is refused without a message
    // and the program keeps its model.
    for (const Case& c :
         {Case{'1', kAcModel, false, false, kAcModel, 1}, Case{'1', kAcModel, true, true, kDcModel, 0},
          Case{'0', kAcModel, false, true, kAcModel, 0}, Case{'2', kDcModel, false, false, kDcModel, 0}}) {
        user.Clear();
        Device().model = c.deviceModel;
        gintPlcModel = c.programModel;
        gbytAdoptDeviceModel = c.adopt;
        ASSERT_TRUE(OpenCommPort());
        EXPECT_EQ(CheckDeviceModel(), c.result) << c.deviceModel;
        EXPECT_EQ(gintPlcModel, c.modelAfter);
        EXPECT_EQ(static_cast<int>(user.Messages().size()), c.messages);
        // The product code is taken over even when the model is refused.
        EXPECT_EQ(gstrDeviceName, Device().productCode);
        // The permission to adopt holds for one check only and has to be given again for the next.
        EXPECT_FALSE(gbytAdoptDeviceModel);
    }
}

TEST_F(Services, TheFirmwareLevelIsTwoDecimalDigits) {
    struct Case {
        std::uint8_t byte;
        std::optional<int> level;
    };
    // Each half of the byte is one decimal digit: 0x12 gives 1 * 10 + 2 = 12, while 0x1A has no
    // level because A is no digit.
    for (const Case& c : {Case{0x03, 3}, Case{0x02, 2}, Case{0x12, 12}, Case{0x00, 0}, Case{0x1A, std::nullopt}}) {
        Device().firmwareLevel = c.byte;
        ASSERT_TRUE(OpenCommPort());
        EXPECT_EQ(GetFirmwareLevel(), c.level) << int(c.byte);
        // An unreadable level counts as not above 2; 3 is the lowest that passes.
        EXPECT_EQ(IsFirmwareLevelAbove2(), c.level && *c.level > 2);
    }
    for (int reply = relay->RepliesSent() + 1; reply <= relay->RepliesSent() + 3; ++reply) {
        relay->Inject({.kind = FaultKind::Drop, .reply = reply});
    }
    ASSERT_TRUE(OpenCommPort());
    EXPECT_EQ(GetFirmwareLevel(), std::nullopt);  // not level 0
}

TEST_F(Services, TheHandshakeHasThreeOutcomes) {
    struct Case {
        HandshakeAnswer answer;
        bool answers;
        FirmwareSupport expected;
    };
    // A wrong byte and an exception are both answers and mean that the firmware lacks support.
    // Only silence gives `NoReply`, which callers can thus tell apart.
    for (const Case& c : {Case{HandshakeAnswer::Echo, true, FirmwareSupport::Supported},
                          Case{HandshakeAnswer::OtherByte, true, FirmwareSupport::NotSupported},
                          Case{HandshakeAnswer::Exception, true, FirmwareSupport::NotSupported},
                          Case{HandshakeAnswer::Echo, false, FirmwareSupport::NoReply}}) {
        Device().handshake = c.answer;
        relay->ClearFaults();
        if (!c.answers) {
            for (int reply = relay->RepliesSent() + 1; reply <= relay->RepliesSent() + 3; ++reply) {
                relay->Inject({.kind = FaultKind::Drop, .reply = reply});
            }
        }
        ASSERT_TRUE(OpenCommPort());
        EXPECT_EQ(CheckFirmwareSupport(), c.expected);
    }
}

TEST_F(Services, AnEchoWithAWrongCrcNeverPassesTheHandshake) {
    // All three replies are spoilt, so no retry can bring an intact echo. The outcome is
    // `NotSupported`, not the `NoReply` that follows silence.
    for (int reply = 1; reply <= 3; ++reply) relay->Inject({.kind = FaultKind::Corrupt, .reply = reply});
    ASSERT_TRUE(OpenCommPort());
    EXPECT_EQ(CheckFirmwareSupport(), FirmwareSupport::NotSupported);
}

TEST_F(Services, InputsAndOutputsOfTheSimulationWithTheDevice) {
    // The lowest bit comes first: 0x81 has bits 0 and 7 set and so switches on elements 0 and 7.
    Device().SetDiscreteInputs({0x81, 0x00, 0x02, 0x00, 0x05});
    std::uint8_t keys = 0;
    // The last byte, 0x05, is handed on by a signal, so the connection has to exist before the
    // read.
    QObject::connect(&TheCommEvents(), &CommEvents::DeviceInputsRead, [&](std::uint8_t byte) { keys = byte; });
    ASSERT_TRUE(ReadDeviceInputs());
    EXPECT_EQ(gintElementState[0], 1);
    EXPECT_EQ(gintElementState[7], 1);
    EXPECT_EQ(gintElementState[8], 0);
    EXPECT_EQ(gintElementState[15], 0);
    EXPECT_EQ(gintElementState[1], 0);
    EXPECT_EQ(gintElementState[9], 1);
    EXPECT_EQ(gintElementState[32 + 1], 1);  // K2
    EXPECT_EQ(keys, 0x05);

    // Clears what the read above left behind, so that only the three outputs set here can reach
    // the coils.
    gintElementState.fill(0);
    gintElementState[176 + 1] = 1;  // Q2
    gintElementState[184] = 1;      // U1, but extension A is not in the program
    gintElementState[192 + 3] = 1;  // V4 with extension B
    gintExtModules = {0, 1, 0};
    ASSERT_TRUE(OpenCommPort());
    ASSERT_TRUE(WriteDeviceOutputs());
    // Q2 is bit 1 of the first byte, 0x02; V4 is bit 3 of the second, 0x08. U1 leaves no trace
    // because its module is not in the program.
    EXPECT_EQ(Device().Coils(), (std::array<std::uint8_t, 2>{0x02, 0x08}));
}

TEST_F(Services, AnalogValuesAboveTheRangeNameTheirModule) {
    for (int k = 0; k < 8; ++k) Device().SetInputRegister(64 + k, static_cast<std::uint16_t>(100 * k));
    // One above the highest value accepted, 1023.
    Device().SetInputRegister(64 + 3, 1024);
    std::array<std::int16_t, 8> values{};
    ASSERT_TRUE(OpenCommPort());
    EXPECT_FALSE(ReadAnalogRegisters(values));
    EXPECT_EQ(user.Texts(), QStringList{GetText(Text::WrongAdcModuleA)});
    // Reading stops at the bad register: the three values before it are delivered, and the later
    // ones keep the zeros they started with instead of 400 to 700.
    EXPECT_EQ(values, (std::array<std::int16_t, 8>{0, 100, 200, 0, 0, 0, 0, 0}));
    Device().SetInputRegister(64 + 3, 1023);
    ASSERT_TRUE(ReadAnalogInputs());
    EXPECT_EQ(gintAnalogInputs[3], 1023);
    EXPECT_EQ(gintAnalogInputs[7], 700);
}

TEST(DeviceDate, FollowsTheOrderOfAnyLocalesPattern) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Only the order of day, month and year is taken from the pattern. Separators, widths and
    // month names are not: "d.M.yyyy" and "dd MMM yyyy" both give 05/03/2014, and year 14 becomes
    // 2014.
    for (const Case& c :
         {Case{"dd/MM/yyyy", "05/03/2014"}, Case{"M/d/yy", "03/05/2014"}, Case{"yyyy-MM-dd", "2014/03/05"},
          Case{"d.M.yyyy", "05/03/2014"}, Case{"d/M/yyyy", "05/03/2014"}, Case{"yy. M. d.", "2014/03/05"},
          Case{"dd MMM yyyy", "05/03/2014"}}) {
        EXPECT_EQ(FormatDeviceDate(5, 3, 14, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.pattern;
    }
}

}  // namespace
