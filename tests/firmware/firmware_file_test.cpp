// The firmware file: the header fields shown in the window, the image that type-1 devices take and the blocks that
// type-2 devices take, with every way a file can be unfit to send.
#include "firmware/firmware_file.h"

#include <gtest/gtest.h>

#include "bootloader/firmware_files.h"
#include "firmware/firmware_image.h"
#include "platform/failure.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

namespace {

// Wraps raw bytes as a loaded firmware file, so that most tests here need no disk. The tests build
// a fit file with the helpers, damage one thing at a time and ask the readers and checks for their
// verdict; those that touch the disk work in a TempHome. Extraction and checking are separate
// steps for type 1: the image carries flags for a cut or damaged record, and CheckFirmwareImage
// judges it together with its file.
FirmwareFile Holding(const std::string& bytes) {
    return {.path = "test.kvrt", .bytes = bytes};
}

TEST(FirmwareHeader, ShowsVersionDateAndTimeInFileOrder) {
    const FirmwareFile file = Holding(HeaderBytes({.date = {5, 1, 12}, .time = {0, 0, 7}, .version = "05.01.013"}));
    EXPECT_EQ(ReadFirmwareVersion(file), "05.01.013");
    EXPECT_EQ(ReadFirmwareDateTime(file), "5/1/12 0:0:7");
}

// The bytes are written out in decimal and joined without padding, so 0, 0, 255, 9 become "002559"
// and an ID may have more than four characters. The digits are the first four of these, here 0, 0,
// 2, 5, and not the four bytes. In these rows the device type is the second character, and the
// supported IDs start with 0.
TEST(FirmwareHeader, IdIsTheDecimalTextsOfItsFourBytes) {
    struct Case {
        std::array<std::uint8_t, 4> bytes;
        std::string id;
        bool supported;
        char deviceType;
        std::array<std::uint8_t, 4> digits;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, "0123", true, '1', {0, 1, 2, 3}},     {{0, 12, 3, 4}, "01234", true, '1', {0, 1, 2, 3}},
        {{0, 0, 255, 9}, "002559", true, '0', {0, 0, 2, 5}}, {{1, 0, 0, 0}, "1000", false, '0', {1, 0, 0, 0}},
        {{10, 1, 2, 3}, "10123", false, '0', {1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        const std::string id = FirmwareFileId(Holding(HeaderBytes({.id = c.bytes})));
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(IsSupportedFirmwareId(id), c.supported) << id;
        EXPECT_EQ(FirmwareDeviceType(id), c.deviceType) << id;
        EXPECT_EQ(FirmwareIdDigits(id), c.digits) << id;
    }
}

// The fourth byte is the first of the date and still counts; the five date and time bytes after it
// and the whole ID lie beyond the end.
TEST(FirmwareHeader, ShortFileReadsAsZerosBeyondItsEnd) {
    const FirmwareFile file = Holding("TEV\x01");
    EXPECT_EQ(ReadFirmwareDateTime(file), "1/0/0 0:0:0");
    EXPECT_EQ(FirmwareFileId(file), "0000");
}

TEST(FirmwareHeader, MissingOrHugeFileIsAFailure) {
    TempHome home;
    EXPECT_THROW(ReadFirmwareFile(home.File("none.kvrt")), Failure);
    // One byte over the limit, the smallest size that must fail.
    WriteFile(home.File("huge.kvrt"), std::string(kLargestFirmwareFile + 1, '\0'));
    EXPECT_THROW(ReadFirmwareFile(home.File("huge.kvrt")), Failure);
}

TEST(FirmwareImage, IsThePayloadsOfTheRecords) {
    const std::string image = PatternImage(5000);
    // 777 does not divide 5000, so the last record is a short one of 338 bytes.
    const FirmwareFile file = Holding(Type1File(image, {}, 777));
    const FirmwareImage extracted = ExtractFirmwareImage(file);
    EXPECT_EQ(extracted.bytes, image);
    EXPECT_FALSE(extracted.recordCutOff);
    EXPECT_TRUE(CheckFirmwareImage(file, extracted));
}

// No length moves the reader backwards or keeps it in place: lengths of zero and below have no payload. Only 8000
// hex, which counts no length at all, is a damaged record that ends the records.
TEST(FirmwareImage, LengthsOfZeroAndBelowCarryNothing) {
    // The records around the empty ones show that the reader moves on by just the two length
    // bytes, whatever negative number they hold.
    const std::string body =
        Record("abc") + RecordOfLength(0, "") + RecordOfLength(-1, "") + RecordOfLength(-300, "") + Record("def");
    const FirmwareImage image = ExtractFirmwareImage(Holding(HeaderBytes({}) + body));
    EXPECT_EQ(image.bytes, "abcdef");
    EXPECT_FALSE(image.recordCutOff);
    EXPECT_FALSE(image.badRecord);

    // The good record behind the damaged one must not appear, which shows that reading stopped
    // there.
    const FirmwareImage damaged =
        ExtractFirmwareImage(Holding(HeaderBytes({}) + body + RecordOfLength(-32768, "") + Record("ghi")));
    EXPECT_EQ(damaged.bytes, "abcdef");
    EXPECT_TRUE(damaged.badRecord);
}

TEST(FirmwareImage, RecordWhoseLengthBeginsBeforeTheLimitIsReadWhole) {
    // The header takes positions 1-22; filler records bring the next length field to the position wanted.
    auto fileWithLastFieldAt = [](qint64 position) {
        std::string bytes = HeaderBytes({});
        // Positions count from 1, so the field wanted needs position - 1 bytes before it. Each
        // filler costs two bytes for its own length: for 66105 the 22 header bytes are followed by
        // payloads of 30000, 30000 and 6076, which end at byte 66104.
        while (std::ssize(bytes) + 1 < position) {
            const qint64 room = position - 1 - std::ssize(bytes) - 2;
            bytes += Record(std::string(std::clamp<qint64>(room, 0, 30000), 'x'));
        }
        return bytes + Record("LAST!");
    };
    const FirmwareImage read = ExtractFirmwareImage(Holding(fileWithLastFieldAt(66105)));
    EXPECT_TRUE(read.bytes.ends_with("LAST!"));
    // A record that starts too late is passed over in silence and is not reported as cut off.
    const FirmwareImage ignored = ExtractFirmwareImage(Holding(fileWithLastFieldAt(66107)));
    EXPECT_FALSE(ignored.bytes.ends_with("LAST!"));
    EXPECT_FALSE(ignored.recordCutOff);
}

TEST(FirmwareImage, IsWrittenToTheProgramFolderReplacingTheLastOne) {
    TempHome home;
    // The longer image goes first, since bytes left over from it would show behind the short one.
    WriteFirmwareImage({.bytes = std::string(3000, 'a')});
    WriteFirmwareImage({.bytes = "short"});
    EXPECT_EQ(ReadFile(home.File("KVRT.bin")), "short");
    DeleteFirmwareImage();
    EXPECT_FALSE(QFile::exists(home.File("KVRT.bin")));
    DeleteFirmwareImage();  // nothing to delete is no fault
}

// Every file that a type-1 update must refuse before it touches the device.
TEST(FirmwareImage, UnfitType1FilesAreRefused) {
    const std::string image = PatternImage(3000);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each row breaks one rule. An image of exactly 1024 bytes fails because it must reach beyond
    // the bootloader's part; the cut file announces 1000 bytes in its last record but holds 999;
    // and the lone 05 is half of a length field.
    const Case cases[] = {
        {"no maker tag", Type1File(image, {.tag = "TEX"})},
        {"image within the bootloader's 1024 bytes", Type1File(PatternImage(1024))},
        {"no records at all", HeaderBytes({})},
        {"last record cut off", Type1File(image).substr(0, Type1File(image).size() - 1)},
        {"length field cut in half", Type1File(image) + "\x05"},
        {"header only, cut", "TEV\x01\x02"},
        {"a length field of 8000 hex after a whole image", Type1File(image) + RecordOfLength(-32768, "")},
        {"a type-2 file", Type2File(Type2Payload())},
    };
    for (const Case& c : cases) {
        const FirmwareFile file = Holding(c.bytes);
        EXPECT_FALSE(CheckFirmwareImage(file, ExtractFirmwareImage(file))) << c.what;
    }
}

// A block file may happen to read as whole records too; it still never counts as a type-1 image.
TEST(FirmwareImage, ABlockFileIsNoType1ImageEvenWhenItsBytesReadAsRecords) {
    // Tries seeds until the bytes of a block file, read as record lengths, happen to lead through
    // the file without a cut or damaged record. Only such a file tests the rule, so the others are
    // skipped and one find is enough.
    for (int seed = 0; seed < 256; ++seed) {
        const FirmwareFile file = Holding(Type2File(Type2Payload(static_cast<std::uint8_t>(seed))));
        const FirmwareImage image = ExtractFirmwareImage(file);
        if (image.recordCutOff || image.badRecord || std::ssize(image.bytes) <= kImageStart) continue;
        EXPECT_FALSE(CheckFirmwareImage(file, image)) << seed;
        EXPECT_TRUE(CheckFirmwareBlocks(file));
        return;
    }
    // Without this the test would pass without having checked anything.
    FAIL() << "no block file of these reads as whole records";
}

TEST(FirmwareBlocks, CheckBytesAreFiveMoreThanTheSum) {
    EXPECT_EQ(BlockCheckBytes(std::string(128, '\0')), (std::array<std::uint8_t, 4>{0, 5, 0, 0}));
    // 128 × 255 + 5 = 32645, which is 7F85 hex, stored high byte first. This is the largest sum a
    // block can have, so two bytes are enough.
    EXPECT_EQ(BlockCheckBytes(std::string(128, '\xFF')), (std::array<std::uint8_t, 4>{0x7F, 0x85, 0, 0}));
}

TEST(FirmwareBlocks, WholeFileIsAccepted) {
    const std::string payload = Type2Payload();
    const FirmwareFile file = Holding(Type2File(payload));
    ASSERT_TRUE(CheckFirmwareBlocks(file));
    // Blocks count from 0, so this is block 543, whose data starts at 64 + 138 × 543 = 74998.
    const auto last = FirmwareBlock(file, kBlockCount - 1);
    EXPECT_EQ(std::string(last.begin(), last.end()), payload.substr(payload.size() - 128));
}

// Every file that a type-2 update must refuse before it touches the device; the last blocks count as much as the
// first.
TEST(FirmwareBlocks, UnfitType2FilesAreRefused) {
    const std::string good = Type2File(Type2Payload());
    // Changes a copy, so the rows do not affect one another. The value must differ from the byte
    // already there, or the file would stay fit.
    auto withByte = [&](qint64 offset, char value) {
        std::string bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    // Skips the 64 header bytes, the blocks before and the block's own data: check byte 1 of block
    // 200 is at 64 + 27600 + 128 + 1 = 27793.
    auto checkByteOf = [](int block, int index) { return 64 + 138 * block + 128 + index; };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cut files end at different parts of a block, as even the six bytes after the check bytes
    // must be present. The type-1 file has 22 + 60000 + 60 × 2 = 60142 bytes, fewer than the 75136
    // of a whole block file.
    const Case cases[] = {
        {"header only", good.substr(0, 64)},
        {"510 blocks", good.substr(0, 64 + 138 * 510)},
        {"last block without its further bytes", good.substr(0, good.size() - 6)},
        {"last block without its check bytes", good.substr(0, good.size() - 10)},
        {"wrong check byte in block 200", withByte(checkByteOf(200, 1), 0)},
        {"wrong check byte in block 520", withByte(checkByteOf(520, 0), 0x7F)},
        {"nonzero third check byte in the last block", withByte(checkByteOf(543, 2), 1)},
        {"a data byte changed in block 300", withByte(64 + 138 * 300 + 17, 0x55)},
        {"a type-1 file", Type1File(PatternImage(60000))},
    };
    for (const Case& c : cases) EXPECT_FALSE(CheckFirmwareBlocks(Holding(c.bytes))) << c.what;
}

// Any bytes at all: every reader keeps within the file, and whatever it accepts it holds whole.
TEST(FirmwareFiles, AnyBytesAreReadWithinTheirBounds) {
    // A fixed seed repeats the same 300 files in each run, so a failure can be reproduced.
    std::uint32_t seed = 2026;
    auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    for (int round = 0; round < 300; ++round) {
        std::string bytes(next() % 80000, '\0');
        // Takes the top byte, because the low bits of such a generator repeat after a few steps.
        for (char& byte : bytes) byte = static_cast<char>(next() >> 24);
        // Random bytes hardly ever start with the tag, so every third round gets it and can reach
        // the checks behind it.
        if (round % 3 == 0 && bytes.size() > 3) bytes.replace(0, 3, "TEV");
        const FirmwareFile file = Holding(bytes);
        const FirmwareImage image = ExtractFirmwareImage(file);
        if (CheckFirmwareImage(file, image)) {
            EXPECT_GT(image.bytes.size(), 1024u);
        }
        if (CheckFirmwareBlocks(file)) {
            EXPECT_GE(bytes.size(), 64u + 138 * 544);
        }
        // Holds for short files as well, even an empty one: the version text has nine characters
        // whatever the file holds.
        EXPECT_EQ(ReadFirmwareVersion(file).size(), 9);
    }
}

}  // namespace
