// The program file: the exact bytes of the current layout, the older layouts, texts that must come back whole, and
// files that cannot be a program.
#include "core/ladder_file.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/checker.h"
#include "core/error_list.h"
#include "core/ladder_program.h"
#include "platform/folders.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/restricted_child.h"
#include "support/temp_home.h"

namespace {

// Every number gets a blank before and after it, so two neighbours stand two blanks apart: Row({1,
// 0}) gives " 1  0 " and the line end. The repeat count multiplies the values within one line;
// Repeat multiplies whole lines.
std::string Row(std::initializer_list<int> values, int repeat = 1) {
    std::string row;
    for (int i = 0; i < repeat; ++i) {
        for (const int value : values) row += " " + std::to_string(value) + " ";
    }
    return row + "\r\n";
}

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// The file is opened without the text flag, so the "\r\n" pairs and bytes such as 0xFF arrive as
// they stand on disk. The check on opening is an EXPECT because an ASSERT only compiles in
// functions that return void.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

// A failed ASSERT leaves only this helper, not the test that called it; the test then goes on with
// whatever stands at the path.
void WriteBytes(const QString& path, const std::string& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), std::ssize(content));
}

// The program lives in global variables that outlast a test, so each test begins by emptying them
// and resetting the model, title and path. Without that, the byte-exact test would depend on which
// test ran before it.
class LadderFile : public testing::Test {
protected:
    void SetUp() override {
        ClearLadderData();
        ResetLadderProgram();
    }
    QString Path(const QString& name) const { return home.File(name); }

    TempHome home;
    RecordingUser user;
};

TEST_F(LadderFile, NewProgramIsWrittenByteForByte) {
    ASSERT_TRUE(WriteLadderFile(Path("new.k47")));
    // The header is the version line, the model with its three extension modules, the title and
    // the path. The path of a new program is empty, hence the second line end.
    std::string expected = "VERSION-5.1.13\r\n" + Row({1, 0, 0, 0}) + "Untitled.k47\r\n\r\n";
    expected += Repeat(Row({128}, 12), 250);
    expected += Repeat(Row({0}, 7), 16) + Repeat(Row({0}, 11), 16) + Repeat(Row({0}, 6), 16);
    expected += Repeat(Row({0, 0, 128, 128, 0}), 12) + Repeat(Row({128, 0, 0, 0, 0, 0, 0}), 16);
    expected += Repeat(Row({0}, 36), 16);
    // The empty texts are 208 element comments, 250 line comments, one for each ladder line, and 9
    // footer lines. The older large layout has 176 element comments, because it holds 32 M
    // comments instead of 64.
    expected += Repeat("\r\n", 208 + 250 + 9);
    EXPECT_EQ(ReadBytes(Path("new.k47")), expected);
}

TEST_F(LadderFile, GeneratedProgramsComeBackWhole) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        GenerateProgram(seed);
        CommentOf(ElementKind::T, 4) = "delay before start";
        gstrLineComments[3] = "first line\r\nsecond line";
        const ProgramSnapshot written = TakeSnapshot();
        ASSERT_TRUE(WriteLadderFile(Path("generated.k47")));
        // Emptying the tables between writing and reading means that equal snapshots can only come
        // from the file, not from values left in memory.
        ClearLadderData();
        ASSERT_TRUE(ReadLadderFile(Path("generated.k47")));
        const ProgramSnapshot read = TakeSnapshot();
        EXPECT_EQ(read.cells, written.cells) << seed;
        EXPECT_EQ(read.timers, written.timers);
        EXPECT_EQ(read.counters, written.counters);
        EXPECT_EQ(read.compares, written.compares);
        EXPECT_EQ(read.analogs, written.analogs);
        EXPECT_EQ(read.timeSwitches, written.timeSwitches);
        EXPECT_EQ(read.messages, written.messages);
        EXPECT_EQ(read.elementComments, written.elementComments);
        EXPECT_EQ(read.lineComments, written.lineComments);
    }
}

TEST_F(LadderFile, LineCommentKeepsItsLineBreakAsOneCharacter) {
    gstrLineComments[0] = "motor\r\nstart";
    ASSERT_TRUE(WriteLadderFile(Path("comment.k47")));
    // A raw line break inside a comment would end its line early and push every later text down by
    // one. The literal is read as intended because the "s" after \xFF is no hex digit and so ends
    // the escape.
    EXPECT_NE(ReadBytes(Path("comment.k47")).find("motor\xFFstart\r\n"), std::string::npos);
}

// Texts that the plain layout cannot hold are quoted, so that no later item moves.
TEST_F(LadderFile, TextsWithCommasQuotesAndBlanksComeBackAsEntered) {
    const std::vector<std::string> texts{"Line 3, pump", "\"quoted\" name", " leading blank", "trailing blank ",
                                         "a \"b\", c"};
    // These texts take footers 0 to 4, and "last" takes footer 8, the final one. If a text split
    // at its comma or lost its quotes, the items behind it would move and footer 8 would show it.
    for (int i = 0; i < std::ssize(texts); ++i) gstrFooter[i] = texts[i];
    gstrProgramTitle = "a, b.k47";
    gstrProgramPath = Path("a, b.k47");
    WriteBytes(gstrProgramPath, "program");
    gstrFooter[8] = "last";
    ASSERT_TRUE(WriteLadderFile(DataFile("def.txt")));
    gstrFooter.fill({});
    gstrProgramTitle = "other";
    ASSERT_TRUE(ReadLadderFile(DataFile("def.txt")));
    for (int i = 0; i < std::ssize(texts); ++i) EXPECT_EQ(gstrFooter[i], texts[i]);
    EXPECT_EQ(gstrFooter[8], "last");
    EXPECT_EQ(gstrProgramTitle, "a, b.k47");
    EXPECT_EQ(gstrProgramPath, Path("a, b.k47"));
}

TEST_F(LadderFile, OnlyTheExitCopyRestoresTitleAndPath) {
    gstrProgramTitle = "pump.k47";
    gstrProgramPath = Path("pump.k47");
    ASSERT_TRUE(WriteLadderFile(gstrProgramPath));
    ASSERT_TRUE(WriteLadderFile(DataFile("def.txt")));
    // The copy has the same bytes as def.txt, so only the file that is read can decide whether the
    // title and path are taken over. Reading the copy leaves "mine.k47" in place; reading def.txt
    // itself brings back "pump.k47".
    ASSERT_TRUE(QFile::copy(DataFile("def.txt"), Path("copy.k47")));
    gstrProgramTitle = "mine.k47";
    gstrProgramPath = "/srv/mine.k47";
    ASSERT_TRUE(ReadLadderFile(Path("copy.k47")));
    EXPECT_EQ(gstrProgramTitle, "mine.k47");
    ASSERT_TRUE(ReadLadderFile(DataFile("def.txt")));
    EXPECT_EQ(gstrProgramTitle, "pump.k47");
    EXPECT_EQ(gstrProgramPath, Path("pump.k47"));
}

// An older file of the larger kind: five-number counters and compare counters with the operator last.
TEST_F(LadderFile, OlderLargeLayoutIsConverted) {
    std::string file = Row({1, 0, 0, 0}) + "old\r\n\r\n" + Repeat(Row({128}, 12), 250);
    file += Repeat(Row({0}, 7), 16) + Repeat(Row({0}, 11), 16);
    file += Row({3, 1, 2, 3, 4}) + Repeat(Row({0}, 5), 15);
    file += Repeat(Row({0, 0, 128, 128, 0}), 12);
    // The operator, last here, moves into the high nibble of the flags: 1 + 2 * 16 = 33. A zero is
    // put in after the flags, and the five numbers 0, 1, 0, 0, 17 follow unchanged. The counter
    // row above gains a zero in the same place.
    file += Row({1, 0, 1, 0, 0, 17, 2}) + Repeat(Row({0}, 7), 15);
    file += Repeat(Row({0}, 36), 16);
    const int comments = 32 + 16 + 32 + 16 + 16 + 12 + 16 + 16 + 4 + 16;
    file += Repeat("c\r\n", comments) + Repeat("\r\n", 250 + 9);
    WriteBytes(Path("old.m47"), file);

    ASSERT_TRUE(ReadLadderFile(Path("old.m47")));
    EXPECT_EQ(gbytCounterParams[0], (BlockRow<6>{3, 0, 1, 2, 3, 4}));
    EXPECT_EQ(gbytCompareParams[0], (BlockRow<7>{33, 0, 0, 1, 0, 0, 17}));
    EXPECT_EQ(CommentOf(ElementKind::M, 31), "c");
    // Only 32 M comments are in the file, so the 33rd must stay empty. X 15 takes the last of the
    // 176 comment lines; a reader that took 64 M comments would run into the empty lines before it
    // got there.
    EXPECT_EQ(CommentOf(ElementKind::M, 32), "");
    EXPECT_EQ(CommentOf(ElementKind::X, 15), "c");
}

// A small older file has neither compare counters nor P comments, and 16 M comments.
TEST_F(LadderFile, OlderSmallLayoutReadsWithoutCompareCounters) {
    gbytCompareParams[2][CompareField::Constant] = 7;  // what the caller left stays
    // All 250 * 12 = 3000 cells stand in one line here, and the tables below are each one line
    // too. The reader must therefore go by the count of numbers, not by the line ends between
    // them.
    std::string file = Row({0, 1, 0, 0}) + "small\r\n\r\n" + Row({128}, 3000);
    file += Row({0}, 16 * 7) + Row({0}, 16 * 11) + Row({0, 0, 0, 4, 2}, 16) + Row({0, 0, 128, 128, 0}, 12);
    file += Row({65}, 16 * 36);
    // Each kind of comment has its own word, so a wrong count for one kind shows up as a wrong
    // word in the next.
    file += Repeat("in\r\n", 32) + Repeat("out\r\n", 16) + Repeat("m\r\n", 16) + Repeat("t\r\n", 16 + 16 + 12);
    file += Repeat("clock\r\n", 16) + Repeat("z\r\n", 4) + Repeat("x\r\n", 16) + Repeat("\r\n", 259);
    WriteBytes(Path("small.m47"), file);

    ASSERT_TRUE(ReadLadderFile(Path("small.m47")));
    EXPECT_EQ(gintPlcModel, 0);
    EXPECT_EQ(gintExtModules[0], 1);
    EXPECT_EQ(gbytCounterParams[5], (BlockRow<6>{0, 0, 0, 0, 4, 2}));
    EXPECT_EQ(gbytCompareParams[2][CompareField::Constant], 7);
    EXPECT_EQ(gbytSoftMessageText[15][35], 65);
    EXPECT_EQ(CommentOf(ElementKind::M, 15), "m");
    EXPECT_EQ(CommentOf(ElementKind::TimeSwitch, 0), "clock");
    EXPECT_EQ(CommentOf(ElementKind::X, 15), "x");
}

TEST_F(LadderFile, VersionGate) {
    // The first line decides: a version up to the current one, or the plain numbers of the older
    // layouts, which have no version line. The first case breaks off after one number and still
    // passes, so this check does not prove that the file can be read whole.
    const std::vector<std::pair<std::string, bool>> cases{
        {"VERSION-5.1.13\r\n 1 ", true},
        {"VERSION-4.1.7\r\n", true},
        {"VERSION-5.2.0\r\n", false},
        {" 1  0  0  0 \r\n", true},
        {"", false},
        {"\r\n", false},
    };
    for (const auto& [content, supported] : cases) {
        WriteBytes(Path("gate.k47"), content);
        EXPECT_EQ(IsLadderFileSupported(Path("gate.k47")), supported) << content;
    }
    EXPECT_FALSE(IsLadderFileSupported(Path("missing.k47")));
    // The gate answers without telling the user anything, even for a missing file; the message on
    // a failed open comes from ReadLadderFile.
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(LadderFile, FilesThatAreNoProgramAreRefusedAndChangeNothing) {
    Load({Rung("I1").Coil("Q1")});
    ASSERT_TRUE(WriteLadderFile(Path("whole.k47")));
    const std::string whole = ReadBytes(Path("whole.k47"));
    std::string binary(5000, '\0');
    // 251 is prime, so the bytes run through all values from 0 to 250, zero bytes and line ends
    // among them, before they repeat.
    for (int i = 0; i < std::ssize(binary); ++i) binary[i] = static_cast<char>(i * 37 % 251);
    std::string tooLarge = whole;
    // 99999 does not fit in 16 bits, and the whole file is refused for it. The 7000 in the test
    // below fits and is left to the checker.
    tooLarge.replace(tooLarge.find(" 128 "), 5, " 99999 ");
    const std::vector<std::string> bad{"", whole.substr(0, whole.size() * 3 / 4), binary, tooLarge,
                                       std::string(5 << 20, ' ')};
    // A program other than the one in the damaged files is loaded now, so cells taken over from a
    // file before it was refused would show up as a difference.
    Load({Rung("I2").Coil("M7")});
    const ProgramSnapshot before = TakeSnapshot();
    for (const std::string& content : bad) {
        WriteBytes(Path("bad.k47"), content);
        user.Clear();
        EXPECT_FALSE(ReadLadderFile(Path("bad.k47")));
        ASSERT_EQ(user.Texts(), QStringList{"Unable to open file." + Path("bad.k47")});
        EXPECT_EQ(TakeSnapshot().cells, before.cells);
    }
}

TEST_F(LadderFile, SenselessCellStillOpensAndIsNamed) {
    Load({Rung("I1").Coil("Q1")});
    ASSERT_TRUE(WriteLadderFile(Path("odd.k47")));
    std::string content = ReadBytes(Path("odd.k47"));
    content.replace(content.find(" 73 "), 4, " 7000 ");
    WriteBytes(Path("odd.k47"), content);
    ASSERT_TRUE(ReadLadderFile(Path("odd.k47")));
    CheckProgram();
    ASSERT_FALSE(gErrorRows.empty());
    EXPECT_EQ(gErrorRows.front().report.line, 1);
    EXPECT_EQ(gErrorRows.front().report.place, ErrorPlace::Contact);
}

TEST_F(LadderFile, FailedWriteIsReported) {
    EXPECT_FALSE(WriteLadderFile(Path("no such folder/x.k47")));
    EXPECT_EQ(user.Messages().size(), 1u);
}

TEST_F(LadderFile, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(WriteLadderFile(Path("keep.k47")));
    const std::string old = ReadBytes(Path("keep.k47"));
    // Without the write right on the folder no file can be created or renamed in it, though
    // keep.k47 itself could still be written. The superuser ignores such rights, so the child
    // gives that power up first, and the test process keeps it.
    QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::ExeOwner);
    const ChildOutcome outcome = RunInChild([&] {
        GiveUpOverridingRights();
        gstrFooter[0] = "changed";
        EXPECT_FALSE(WriteLadderFile(Path("keep.k47")));
        EXPECT_EQ(ReadBytes(Path("keep.k47")), old);
    });
    // The rights come back before the child's outcome is judged, so the folder can be changed
    // again even if the child failed.
    QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectPassedInChild(outcome);
}

}  // namespace
