#include "comm/modbus_link.h"

#include "comm/crc16.h"
#include "comm/device_file.h"
#include "comm/device_requests.h"
#include "comm/frame_gap.h"
#include "relay_fixture.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

namespace {

// The words the user must see, letter for letter.
const QString kNoAnswerText = QStringLiteral(
    "The communication with the device was unsuccessful because the communication cable may be faulty or not "
    "connected or the device may not be powered ON.\r\n\r\nPlease verify the proper connection and try again. "
    "\r\n\r\nPlease also verify the MODBUS ID settings.");

TEST(Crc16, MatchesThePublishedTablesAndExamples) {
    EXPECT_EQ((std::array<int, 4>{gvntCrcHi[0], gvntCrcHi[1], gvntCrcHi[2], gvntCrcHi[3]}),
              (std::array<int, 4>{0, 193, 129, 64}));
    EXPECT_EQ((std::array<int, 4>{gvntCrcLo[0], gvntCrcLo[1], gvntCrcLo[2], gvntCrcLo[3]}),
              (std::array<int, 4>{0, 192, 193, 1}));
    QByteArray ping = Hex("FE 64 00 06 00 00 00 00");
    AppendCrc(ping);
    EXPECT_EQ(ping.right(2), Hex("84 0C"));
    QByteArray pingOne = Hex("01 64 00 06 00 00 00 00");
    AppendCrc(pingOne);
    EXPECT_EQ(pingOne.right(2), Hex("90 03"));
}

TEST(Crc16, AgreesWithTheBitwiseCrcOfTheRelay) {
    QByteArray frame;
    for (int length = 0; length < 300; ++length) {
        // 37 is odd, so the values pass through all 256 before they repeat, and the 300 frames end
        // in every possible byte at least once.
        frame.append(static_cast<char>(length * 37 + 11));
        QByteArray withRoom = frame + QByteArray(2, '\0');
        AppendCrc(withRoom);
        ASSERT_EQ(withRoom, WithRelayCrc(frame)) << length;
        // One data byte and its CRC make three bytes, below the smallest reply of four, so the
        // first pass expects TooShort and the later ones a verdict on the CRC.
        EXPECT_EQ(CheckReplyCrc(withRoom), withRoom.size() < 4 ? ModbusReplyCode::TooShort : ModbusReplyCode::Valid);
        withRoom[0] = static_cast<char>(withRoom[0] ^ 1);
        EXPECT_EQ(CheckReplyCrc(withRoom),
                  withRoom.size() < 4 ? ModbusReplyCode::TooShort : ModbusReplyCode::CrcMismatch);
    }
}

TEST(FrameGap, StretchesBelow9600Baud) {
    struct Case {
        const char* baud;
        int gap;
        int expected;
    };
    // The gap grows by 9600 / baud: at 1200 baud 30 ms becomes 30 * 8 = 240 ms, and 50 ms becomes
    // 400 ms.
    for (const Case& c : {Case{"9600", 30, 30}, Case{"4800", 30, 60}, Case{"2400", 30, 120}, Case{"1200", 30, 240},
                          Case{"1200", 50, 400}, Case{"9600", 50, 50}}) {
        EXPECT_EQ(FrameGapAt(c.baud, std::chrono::milliseconds(c.gap)).count(), c.expected) << c.baud;
    }
}

using Link = RelayTest;

TEST_F(Link, RequestsGoOnTheWireAsTheDeviceExpects) {
    // An address that libmodbus serves itself, so that it judges the CRC of the standard requests too.
    gbytModbusId = Device().modbusId = 5;
    Device().SetInputRegister(64, 5);
    Device().image.clear();
    struct Case {
        std::function<void()> request;
        const char* bytes;  // without the CRC
    };
    // A frame starts with the ID and the function. Register 294 is 01 26 and the count 13 is 00
    // 0D; the date goes out as day, month and two-digit year, so 21 March 2014 becomes 15 03 0E.
    const std::vector<Case> cases{
        {[] { WriteDeviceMode(DeviceMode::Stop); }, "05 65 00 09 00 01 03"},
        {[] {
             std::array<std::int16_t, 8> values{};
             ReadAnalogRegisters(values);
         },
         "05 04 00 40 00 08"},
        {[] { ReadHoldingRegisters(294, 13); }, "05 03 01 26 00 0D"},
        {[] {
             QByteArray reply;
             ReportSlaveId(reply);
         },
         "05 11"},
        {[] { ReadDeviceErrorFlag(); }, "05 64 00 0D 00 00"},
        {[] { WriteDeviceDateTime(QDateTime(QDate(2014, 3, 21), QTime(9, 30)), DeviceFile::Date); },
         "05 65 00 05 00 03 15 03 0E"},
        {[] { WriteDeviceFile(DeviceFile::Settings, Hex("01 02 03 04 05 06 07 08")); },
         "05 65 04 04 01 08 01 02 03 04 05 06 07 08"},
        {[] { WriteCoils(0, 16, Hex("02 05")); }, "05 0F 00 00 00 10 02 02 05"},
        {[] { ReadDeviceFile(DeviceFile::Program); }, "05 64 00 02 00 00"},  // an empty file: no block follows
        {[] { WriteHoldingRegisters(294, {0}); }, "05 10 01 26 00 01 02 00 00"},
    };
    for (const Case& c : cases) {
        const auto before = relay->Requests().size();
        ASSERT_TRUE(OpenCommPort());
        c.request();
        ASSERT_EQ(relay->Requests().size(), before + 1) << c.bytes;
        EXPECT_EQ(relay->Requests().back(), WithRelayCrc(Hex(c.bytes))) << c.bytes;
    }
    // A new relay is in mode 1 with its coils off, so these values can only come from the requests
    // above.
    EXPECT_EQ(Device().mode, 3);
    EXPECT_EQ(Device().Coils(), (std::array<std::uint8_t, 2>{0x02, 0x05}));
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(Link, SilenceGivesThreeSendsAndOneMessage) {
    for (int reply = 1; reply <= 3; ++reply) relay->Inject({.kind = FaultKind::Drop, .reply = reply});
    const Duration start = MonotonicTime();
    EXPECT_FALSE(WriteDeviceMode(DeviceMode::Run));
    EXPECT_EQ(RequestsOf(101).size(), 3u);
    EXPECT_EQ(user.Texts(), QStringList{kNoAnswerText});
    EXPECT_TRUE(gblnCommFailed);
    EXPECT_TRUE(gblnCommAbort);
    // Three time-outs and three pauses.
    EXPECT_EQ(MonotonicTime() - start, 3 * (kReplyTimeout + kRetryPause));
}

TEST_F(Link, InvalidRepliesAreToleratedTwice) {
    for (const FaultKind kind : {FaultKind::Corrupt, FaultKind::OtherAddress, FaultKind::Refuse, FaultKind::Noise}) {
        SCOPED_TRACE(static_cast<int>(kind));
        user.Clear();
        relay->ClearFaults();
        // Reply numbers run on from one kind to the next. With first = 1, replies 1 and 2 are
        // spoilt and the third send succeeds; the next command then gets replies 4, 5 and 6, hence
        // first + 3 to first + 5 below.
        const int first = relay->RepliesSent() + 1;
        relay->Inject({.kind = kind, .reply = first});
        relay->Inject({.kind = kind, .reply = first + 1});
        EXPECT_TRUE(WriteDeviceMode(DeviceMode::Run));
        EXPECT_TRUE(user.Messages().empty());

        relay->Inject({.kind = kind, .reply = first + 3});
        relay->Inject({.kind = kind, .reply = first + 4});
        relay->Inject({.kind = kind, .reply = first + 5});
        EXPECT_FALSE(WriteDeviceMode(DeviceMode::Run));
        EXPECT_EQ(user.Texts(), QStringList{"Invalid reponse from device."});
    }
}

TEST_F(Link, ShortEndlessAndCutRepliesFailInBoundedTime) {
    for (const FaultKind kind : {FaultKind::Cut, FaultKind::Stream}) {
        SCOPED_TRACE(static_cast<int>(kind));
        user.Clear();
        relay->ClearFaults();
        const int first = relay->RepliesSent() + 1;
        for (int reply = first; reply < first + 3; ++reply) relay->Inject({.kind = kind, .reply = reply});
        const Duration start = MonotonicTime();
        EXPECT_FALSE(WriteDeviceMode(DeviceMode::Run));
        EXPECT_LT(MonotonicTime() - start, 10s);
        EXPECT_EQ(user.Messages().size(), 1u);
    }
}

TEST_F(Link, ARepeatedMiddleBlockIsMarkedAsARepeat) {
    // Numbers count over the whole transfer: 1 is lost and 2 answers the repeat of block one, 3
    // belongs to block two, 4 and 5 are lost for block three, and 6 lets it pass.
    relay->Inject({.kind = FaultKind::Drop, .reply = 1});  // the first block
    relay->Inject({.kind = FaultKind::Drop, .reply = 4});  // the third block
    relay->Inject({.kind = FaultKind::Drop, .reply = 5});  // and its first repeat
    QByteArray image(4066, '\0');
    // 251 shares no factor with the block size of 240, so no two blocks begin alike, and one
    // stored at the wrong place changes the image.
    for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(OpenCommPort());
    EXPECT_TRUE(WriteDeviceFile(DeviceFile::Program, image));
    EXPECT_EQ(Device().image, image);
    // 17 blocks and 3 repeats make 20 entries. The first block keeps type 4 when sent again, a
    // middle one changes from 1 to 2, and the last is 3. A dropped reply still means a received
    // request, so the relay logs the repeats as well.
    const std::vector<int> expected{4, 4, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    EXPECT_EQ(Device().writtenBlockTypes, expected);
    // 16 full blocks take 3840 of the 4066 bytes and leave 226; six header bytes and two CRC bytes
    // come on top.
    EXPECT_EQ(RequestsOf(101).back().size(), 226 + 8);
}

TEST_F(Link, StopEndsTheWaitWithoutAMessage) {
    relay->Inject({.kind = FaultKind::Drop, .reply = 1});
    // The timer fires from the event loop while the link waits for the dropped reply, so the abort
    // comes after the first send and before a repeat.
    QTimer::singleShot(0, [] { gblnCommAbort = true; });
    EXPECT_FALSE(WriteDeviceMode(DeviceMode::Run));
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(RequestsOf(101).size(), 1u);
}

TEST_F(Link, AVanishedDeviceFailsWithTheMessage) {
    relay->Inject({.kind = FaultKind::Vanish, .reply = 2});
    ASSERT_TRUE(OpenCommPort());
    EXPECT_TRUE(WriteDeviceMode(DeviceMode::Stop));
    const Duration start = MonotonicTime();
    EXPECT_FALSE(WriteDeviceMode(DeviceMode::Run));
    EXPECT_LT(MonotonicTime() - start, 10s);
    EXPECT_EQ(user.Texts(), QStringList{kNoAnswerText});
}

}  // namespace
