// Updates that must not succeed: files unfit for the device, which never reach the erase, and a device that fails at
// each step, after which the user has been told and a second update completes from the bootloader.
#include "firmware/firmware_update.h"
#include "shell/texts.h"
#include "update_fixture.h"

namespace {

using UnfitFiles = UpdateFixture;
using FaultsByStep = UpdateFixture;

// Expected as the sole text, without a reason. These tests hand the bytes straight to the update
// through Choose; the window gives the reason when it refuses a file.
const QString kUpdateFailed = "Unable to update firmware.";

// A linear congruential generator: the same seed gives the same bytes, so a failure can be
// repeated. The unsigned seed wraps at 32 bits by definition. Bits 16 to 23 are used because the
// lowest bits of such a generator repeat after short periods. Seed 1 becomes 1103527590, and its
// first byte is 0xC6.
std::string Garbage(int length, std::uint32_t seed) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245 + 12345;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

TEST_F(UnfitFiles, NeverReachTheErase) {
    const std::string image = PatternImage(4000);
    const std::string type1 = Type1File(image);
    const std::string type2 = Type2File(Type2Payload());
    // Works on its own copy, so the good file stays usable for the other cases. Flipping one bit
    // makes the byte differ whatever it was, which writing a fixed value would not guarantee.
    auto changed = [](std::string bytes, qint64 offset) {
        bytes[offset] = static_cast<char>(bytes[offset] ^ 0x01);
        return bytes;
    };
    struct Case {
        const char* what;
        int bootType;
        std::string bytes;
    };
    // A type-2 file is a 64-byte header and 544 records of 138 bytes, 75136 in all. Dropping 138
    // bytes therefore leaves 543 whole blocks, and the type-2 garbage has exactly the right
    // length, so its contents must give it away. Blocks count from 0 in the offsets: the check
    // byte in block 520 is at 64 + 71760 + 129 = 71953.
    const Case cases[] = {
        {"type 1 without the maker tag", 1, Type1File(image, {.tag = "ZZZ"})},
        {"type 1 image within the bootloader's part", 1, Type1File(PatternImage(1024))},
        {"type 1 last record cut off", 1, type1.substr(0, type1.size() - 10)},
        {"type 1 header only", 1, HeaderBytes({})},
        {"type 2 file for a type-1 device", 1, type2},
        {"garbage for a type-1 device", 1, "TEV" + Garbage(5000, 1)},
        {"empty file for a type-1 device", 1, ""},
        {"type 2 with 543 blocks", 2, type2.substr(0, type2.size() - 138)},
        {"type 2 cut within the last check bytes", 2, type2.substr(0, type2.size() - 8)},
        {"type 2 data changed in the last block", 2, changed(type2, type2.size() - 20)},
        {"type 2 check byte wrong in block 520", 2, changed(type2, 64 + 138 * 520 + 129)},
        {"type 1 file for a type-2 device", 2, type1},
        {"garbage for a type-2 device", 2, Garbage(75136, 2)},
    };
    // Each file is tried with the device in its application and in its bootloader, because the two
    // starts take different paths to the point where the file is judged.
    for (const bool fromBootloader : {false, true}) {
        for (const Case& c : cases) {
            Device(c.bootType).inBootloader = fromBootloader;
            Choose(c.bytes);
            user.Clear();
            EXPECT_FALSE(Update()) << c.what;
            EXPECT_EQ(user.Texts(), QStringList{kUpdateFailed}) << c.what;
            EXPECT_EQ(relay->Count(Request::Erase), 0) << c.what;
            // A device in its application must not be moved to its bootloader for a file that
            // cannot be used, since it would then need a reboot to work again.
            EXPECT_EQ(relay->Count(Request::EnterBootloader), 0) << c.what;
            EXPECT_EQ(relay->Count(Request::CheckBoot), 0) << c.what;
        }
    }
}

TEST_F(UnfitFiles, FitForNeitherBootloaderSendsNothing) {
    Device(1);
    Choose("TEV");
    EXPECT_FALSE(Update());
    EXPECT_EQ(user.Texts(), QStringList{kUpdateFailed});
    // Three bytes suit neither type, so there is no need to learn which device is connected. The
    // files above may suit one of the types, and there the requests are checked by kind instead.
    EXPECT_TRUE(relay->Requests().empty());
}

// One row of the table below, filled by position, so the order of the fields matters. An empty
// message means that the texts are not checked. Message and success are independent: an unanswered
// type-1 reboot is reported and the update still succeeds.
struct StepFault {
    const char* what;
    int bootType;
    Misbehaviour misbehaviour;
    QString message;  // the step's message, the last the user sees
    bool succeeds = false;
};

const QString kWriteFailed = "Unable to write into program memory. See help for more detail.";
const QString kReadFailed = "Unable to read the programmed data. See help for more detail.";
const QString kVerifyFailed = "Verification of the programmed data is failed. See help for more detail.";
const QString kEraseFailed = "Failed to erase program memory. Try again.\r\nSee help for more detail.";
const QString kRebootFailed = "Unable to reboot. Reset the device manually by power ON.See help for more detail.";
// Used when the bootloader does not answer the hello, or when the device never got there because
// the OK key was not held.
const QString kOkKeyFailure = kUnsuccessful + "\r\n\r\nAlso verify that OK key of device is pressed.";

// The number after the request says which of its occurrences is hit, and the one after the fault
// how many answers are spoiled. A request is tried four times: three damaged writes are recovered
// and four end the update. For type 2 the count runs on across the regions, so read 544 is the
// last block of region 4. A wrong byte in a sound reply passes the read and is caught by the
// comparison, hence the other message.
const StepFault kStepFaults[] = {
    {"hello unanswered", 1, {Request::Hello, 1, Fault::Silent}, kOkKeyFailure},
    {"hello damaged four times", 2, {Request::Hello, 1, Fault::BadCrc, 4}, kOkKeyFailure},
    {"erase unanswered", 1, {Request::Erase, 1, Fault::Silent}, kEraseFailed},
    {"erase refused", 1, {Request::Erase, 1, Fault::Refuse, 4}, kEraseFailed},
    {"third type-2 erase refused", 2, {Request::Erase, 3, Fault::Refuse, 4}, kEraseFailed},
    {"write unanswered", 1, {Request::Write, 3, Fault::Silent}, kWriteFailed},
    {"write damaged four times", 1, {Request::Write, 2, Fault::BadCrc, 4}, kWriteFailed},
    {"write refused in region 3", 2, {Request::Write, 40, Fault::Refuse, 4}, kWriteFailed},
    {"write answered by noise", 2, {Request::Write, 300, Fault::Noise, 4}, kWriteFailed},
    {"write answered in half", 1, {Request::Write, 1, Fault::Cut, 4}, kWriteFailed},
    {"read unanswered", 1, {Request::Read, 2, Fault::Silent}, kReadFailed},
    {"read damaged four times", 2, {Request::Read, 17, Fault::BadCrc, 4}, kReadFailed},
    {"wrong byte read back", 1, {Request::Read, 3, Fault::WrongData}, kVerifyFailed},
    {"wrong byte read back in region 4", 2, {Request::Read, 544, Fault::WrongData}, kVerifyFailed},
    {"one damaged write is asked again", 1, {Request::Write, 2, Fault::BadCrc, 3}, {}, true},
    {"read that brings nothing five times", 1, {Request::Read, 2, Fault::NoData, 5}, kReadFailed},
    {"read that comes in halves is completed", 2, {Request::Read, 1, Fault::Short, 3}, {}, true},
    {"device information from another address", 1, {Request::DeviceInfo, 1, Fault::OtherAddress, 4}, {}, true},
    {"type-1 reboot unanswered still counts", 1, {Request::Reboot, 1, Fault::Silent}, kRebootFailed, true},
    {"type-2 reboot unanswered", 2, {Request::Reboot, 1, Fault::Silent}, kRebootFailed},
    {"Stop during the erase", 1, {Request::Erase, 1, Fault::Stop}, kEraseFailed},
    {"Stop during a write", 2, {Request::Write, 5, Fault::Stop}, kWriteFailed},
    {"Stop during a read", 1, {Request::Read, 2, Fault::Stop}, kReadFailed},
};

TEST_F(FaultsByStep, EachStepReportsItsFailureAndASecondUpdateCompletes) {
    for (const StepFault& fault : kStepFaults) {
        Device(fault.bootType).Misbehave(fault.misbehaviour);
        // Four full blocks, so that the table can hit up to the fourth write or read of a type-1
        // update. A later occurrence would never come, and the fault would not happen.
        const std::string image = PatternImage(kImageStart + 240 * 4);
        const std::string payload = Type2Payload(5);
        Choose(fault.bootType == 1 ? Type1File(image) : Type2File(payload));
        user.Clear();
        EXPECT_EQ(Update(), fault.succeeds) << fault.what;
        if (!fault.message.isEmpty()) {
            // Asserted because taking the last element of an empty list is undefined.
            ASSERT_FALSE(user.Texts().isEmpty()) << fault.what;
            EXPECT_EQ(user.Texts().back(), fault.message) << fault.what;
        }
        // A stopped update sends nothing after the request that was waiting.
        if (fault.misbehaviour.fault == Fault::Stop) {
            EXPECT_EQ(relay->Requests().back(), fault.misbehaviour.request) << fault.what;
        }

        // The relay is kept and not rebuilt, so the second update meets the device in the state
        // the fault left it in. Update opens a fresh link, so nothing of the first attempt remains
        // on that side.
        relay->BehaveAgain();
        user.Clear();
        EXPECT_TRUE(Update()) << fault.what << ": " << user.Texts().join(" | ").toStdString();
        if (fault.bootType == 1) {
            EXPECT_EQ(relay->Type1Flash(kImageStart, std::ssize(image)), image.substr(kImageStart)) << fault.what;
        } else {
            EXPECT_EQ(relay->Type2Flash(), payload) << fault.what;
        }
    }
}

TEST_F(FaultsByStep, StopDuringTheFirstQuerySendsNothingMore) {
    Device(2).Misbehave({Request::DeviceInfo, 1, Fault::Stop});
    Choose(Type2File(Type2Payload()));
    EXPECT_FALSE(Update());
    // Exactly one request: Stop ends the repeats as well. The user caused it and nothing has been
    // changed yet, so no message appears.
    EXPECT_EQ(relay->Requests(), std::vector{Request::DeviceInfo});
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(FaultsByStep, OkKeyReleasedLeavesTheApplicationRunning) {
    // Without the key the device does not enter its bootloader, so no reboot is needed to bring
    // the application back.
    Device(1).okKeyHeld = false;
    Choose(Type1File(PatternImage(3000)));
    EXPECT_FALSE(Update());
    EXPECT_EQ(user.Texts().back(), kOkKeyFailure);
    EXPECT_FALSE(relay->inBootloader);
    EXPECT_EQ(relay->Count(Request::Erase), 0);
}

TEST_F(FaultsByStep, PulledCableEndsTheUpdateWithTheStepsMessage) {
    // The line goes away during the second write, after the erase. The user gets the text of the
    // step that was running, the same as for a write that is not answered.
    Device(1).Misbehave({Request::Write, 2, Fault::Hangup});
    Choose(Type1File(PatternImage(4000)));
    EXPECT_FALSE(Update());
    EXPECT_EQ(user.Texts().back(), kWriteFailed);
}

// Here the question without an answer comes after the OK key prompt, so the user hears of it. The
// inner parentheses around the expected list are needed: without them the preprocessor would split
// the macro's arguments at the commas between the braces.
TEST_F(FaultsByStep, SilentDeviceIsReportedOnlyOnceTheBootloaderAnswered) {
    Device(2).Misbehave({Request::SlaveId, 1, Fault::Silent});
    Choose(Type2File(Type2Payload()));
    EXPECT_FALSE(Update());
    // The reply time-out reports itself, then the step does.
    EXPECT_EQ(user.Texts(), (QStringList{GetText(Text::HoldOkKey), kUnsuccessful, kUnsuccessful}));
    EXPECT_EQ(user.Messages().back().icon, Icon::Critical);
}

}  // namespace
