// Whole updates of both bootloader types, from the application and from the bootloader, against the stand-in relay:
// what ends in its flash, what it was asked, and what the user saw.
#include "firmware/firmware_update.h"

#include "shell/texts.h"
#include "update_fixture.h"

namespace {

using FirmwareUpdates = UpdateFixture;

// Compared as a prefix through ShownStarting, so the rest of the question may vary. The version in
// it is the one the test files carry unless a test sets another, so a change of that default has
// to be made here as well.
const QString kOverwriteStart = "Firmware version - 05.02.001 will overwrite";

TEST_F(FirmwareUpdates, Type1FromTheApplicationFlashesTheImage) {
    Device(1);
    // Five full blocks of 240 bytes and one of 100 after the image start, so that one update has
    // blocks of both kinds.
    const std::string image = PatternImage(kImageStart + 240 * 5 + 100);
    Choose(Type1File(image));
    ASSERT_TRUE(Update());
    // Type1Flash takes a start and an end offset, not a length. What lies below the image start is
    // left out of the comparison, and the next check expects the memory from the end of the image
    // up to 65536 to read 0xFF.
    EXPECT_EQ(relay->Type1Flash(kImageStart, std::ssize(image)), image.substr(kImageStart));
    EXPECT_EQ(relay->Type1Flash(std::ssize(image), 65536), std::string(65536 - image.size(), '\xFF'));
    EXPECT_EQ(relay->Count(Request::Erase), 1);
    // The image ends with its last partial block: six frames, no empty ones after it.
    EXPECT_EQ(relay->Count(Request::Write), 6);
    EXPECT_EQ(relay->Count(Request::Read), 6);
    // The reboot has to come last: it takes the device out of its bootloader, which the final
    // check of this test confirms.
    EXPECT_EQ(relay->Requests().back(), Request::Reboot);
    EXPECT_EQ(user.Texts().front(), GetText(Text::HoldOkKey));
    EXPECT_TRUE(ShownStarting(kOverwriteStart));
    EXPECT_EQ(progress.back(), kProgressSteps);
    EXPECT_FALSE(relay->inBootloader);
}

TEST_F(FirmwareUpdates, Type1FullImageEndsWithItsShortBlockAtTheTopOfMemory) {
    Device(1);
    // With the image start at 1024, 64512 bytes remain to be written. 268 full blocks of 240 make
    // 64320, and the last 192 bytes go into block 269, which must end exactly at 65536.
    const std::string image = PatternImage(65536, 3);
    Choose(Type1File(image, {}, 32000));
    ASSERT_TRUE(Update());
    EXPECT_EQ(relay->Type1Flash(kImageStart, 65536), image.substr(kImageStart));
    EXPECT_EQ(relay->Count(Request::Write), 269);
}

TEST_F(FirmwareUpdates, Type1FromTheBootloaderAsksNoVersionQuestion) {
    Device(1).inBootloader = true;
    const std::string image = PatternImage(3000);
    Choose(Type1File(image));
    ASSERT_TRUE(Update());
    EXPECT_EQ(relay->Type1Flash(kImageStart, 3000), image.substr(kImageStart));
    EXPECT_EQ(relay->Count(Request::QueryBootType), 4);  // a refusal is asked four times
    // The question that compares versions must stay away, while the OK key prompt and the
    // overwrite question still come. A type-2 device in its bootloader gets neither of those two.
    EXPECT_FALSE(ShownStarting("Firmware in the device"));
    EXPECT_TRUE(Shown(GetText(Text::HoldOkKey)));
    EXPECT_TRUE(ShownStarting(kOverwriteStart));
}

// A device in its bootloader stays silent to the first question through all its attempts; the window says what it
// is doing from the start.
TEST_F(FirmwareUpdates, ConnectingShowsBeforeTheDeviceIsAskedAndUpdatingOnceItIsErased) {
    Device(1).inBootloader = true;
    Choose(Type1File(PatternImage(2000)));
    ASSERT_TRUE(Update());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().text, "Connecting...");
    EXPECT_EQ(notes.front().requestsBefore, 0);
    EXPECT_EQ(notes.back().text, "Updating firmware...");
    // The position of the first erase in the list equals the number of requests before it. If the
    // erase is the sixth request, the position is 5, and the last note must have appeared when the
    // relay had received at most 5.
    const auto erase = std::ranges::find(relay->Requests(), Request::Erase) - relay->Requests().begin();
    EXPECT_LE(notes.back().requestsBefore, erase);
}

TEST_F(FirmwareUpdates, Type1BootloaderThatIgnoresTheTypeQueryIsStillType1) {
    Device(1).inBootloader = true;
    // Silence to this query has to count as type 1 and not as a failure. Of the 2000 bytes, 976
    // follow the image start at 1024: four full blocks and one of 16, hence five writes.
    relay->type1KnowsBootTypeQuery = false;
    Choose(Type1File(PatternImage(2000)));
    ASSERT_TRUE(Update());
    EXPECT_EQ(relay->Count(Request::Write), 5);
}

TEST_F(FirmwareUpdates, Type2FromTheApplicationFlashesAllFourRegions) {
    Device(2);
    const std::string payload = Type2Payload();
    Choose(Type2File(payload));
    ASSERT_TRUE(Update());
    EXPECT_EQ(relay->Type2Flash(), payload);
    EXPECT_EQ(relay->Count(Request::Erase), 4);
    EXPECT_EQ(relay->Count(Request::Write), 544);
    // The application answers the probe and the bootloader answers CheckBoot, so an update that
    // starts in the application makes both checks, once each.
    EXPECT_EQ(relay->Count(Request::Probe), 1);
    EXPECT_EQ(relay->Count(Request::CheckBoot), 1);
    EXPECT_TRUE(ShownStarting(kOverwriteStart));
    EXPECT_EQ(progress.back(), kProgressSteps);
}

TEST_F(FirmwareUpdates, Type2FromTheBootloaderGoesStraightToTheCompatibilityCheck) {
    Device(2).inBootloader = true;
    const std::string payload = Type2Payload(99);
    Choose(Type2File(payload));
    ASSERT_TRUE(Update());
    EXPECT_EQ(relay->Type2Flash(), payload);
    // The probe is a question for the application, so it is not sent when the bootloader is
    // already running.
    EXPECT_EQ(relay->Count(Request::Probe), 0);
    EXPECT_FALSE(Shown(GetText(Text::HoldOkKey)));
    EXPECT_FALSE(ShownStarting(kOverwriteStart));
}

TEST_F(FirmwareUpdates, VersionQuestionsFollowTheDeviceVersion) {
    struct Case {
        std::string deviceVersion;
        const char* question;  // nullptr: none
    };
    // The file has version 05.02.001 in each round. 05.01.999 is lower although its last part is
    // larger, so the parts have to be compared from the left.
    const Case cases[] = {
        {"05.02.001", "Firmware in the device is of same version.\r\nDo you still want to continue?"},
        {"05.03.000", "Firmware in the device is of higher version.\r\nDo you still want to continue?"},
        {"05.01.999", nullptr},
    };
    for (const Case& c : cases) {
        Device(1).version = c.deviceVersion;
        Choose(Type1File(PatternImage(2000)));
        // Device gives each round a new relay with an empty request list, but the user object
        // stays the same. Its texts are cleared here because the check below wants the question to
        // be the sole text.
        user.Clear();
        user.Answer(Answer::No);
        const bool done = Update();
        if (c.question) {
            EXPECT_FALSE(done);
            EXPECT_EQ(user.Texts(), QStringList{c.question});
            // The device stays in its application, untouched.
            EXPECT_EQ(relay->Requests(), std::vector<Request>(2, Request::DeviceInfo));
        } else {
            EXPECT_TRUE(done) << c.deviceVersion;
        }
    }
}

TEST_F(FirmwareUpdates, NoToOverwriteRestartsTheApplication) {
    Device(2);
    Choose(Type2File(Type2Payload()));
    // Answers are used in the order given, so No reaches the overwrite question. By then the
    // device is in its bootloader, and without a reboot it would be left there.
    user.Answer(Answer::Ok);  // hold the OK key
    user.Answer(Answer::No);
    EXPECT_FALSE(Update());
    EXPECT_EQ(relay->Count(Request::Erase), 0);
    EXPECT_EQ(relay->Requests().back(), Request::Reboot);
    EXPECT_FALSE(relay->inBootloader);
}

TEST_F(FirmwareUpdates, Type2CompatibilityRefusalsEndBeforeTheErase) {
    struct Case {
        const char* what;
        std::function<void(StandInBootloader&)> arrange;
        QString message;
    };
    const QString notSupported =
        "The current software version does not support the connected device's firmware version.";
    const QString typeDiffers =
        "The connected device type (AC\\DC) and selected .KVRT file's device type are different ";
    // A refusal has a message of its own, while an answer that stays damaged gives the general
    // one. The damage is set for four answers because a request is repeated after a bad CRC.
    const Case cases[] = {
        {"application refuses the probe", [](auto& r) { r.supportsProbe = false; }, notSupported},
        {"probe answered with a bad CRC",
         [](auto& r) { r.Misbehave({.request = Request::Probe, .fault = Fault::BadCrc, .times = 4}); }, kUnsuccessful},
        {"bootloader refuses the id", [](auto& r) { r.compatibilityResult = 19; }, notSupported},
        {"bootloader finds the version incompatible", [](auto& r) { r.compatibilityResult = 21; },
         "Firmware version is incompatible."},
        {"bootloader finds another type", [](auto& r) { r.compatibilityResult = 22; }, typeDiffers},
        {"command 45 answered with a bad CRC",
         [](auto& r) { r.Misbehave({.request = Request::CheckBoot, .fault = Fault::BadCrc, .times = 4}); },
         kUnsuccessful},
        {"file for the other model", [](auto& r) { r.deviceTypeCharacter = '1'; }, typeDiffers},
    };
    for (const Case& c : cases) {
        // Device first replaces the relay and the case then changes the new one, so no setting
        // carries over from the case before.
        c.arrange(Device(2));
        Choose(Type2File(Type2Payload()));  // id 0123: device type character '1'
        user.Clear();
        EXPECT_FALSE(Update()) << c.what;
        EXPECT_TRUE(ShownStarting(c.message)) << c.what << ": " << user.Texts().join(" | ").toStdString();
        EXPECT_EQ(relay->Count(Request::Erase), 0) << c.what;
    }
}

TEST_F(FirmwareUpdates, AReadReplyLongerThanTheBlockFillsOnlyTheBlock) {
    // The second of five blocks is hit, so another block follows that surplus bytes could spoil.
    // The update still has to verify and succeed.
    Device(1).Misbehave({.request = Request::Read, .occurrence = 2, .fault = Fault::Overlong});
    const std::string image = PatternImage(2000);
    Choose(Type1File(image));
    EXPECT_TRUE(Update());
    EXPECT_EQ(relay->Type1Flash(kImageStart, 2000), image.substr(kImageStart));
}

}  // namespace
