// Config.ini as the start-up reads it: the defaults of a first start, the values that are corrected on reading, and
// a file written by the program that reads back the same.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "platform/folders.h"
#include "shell/texts.h"
#include "support/recording_user.h"
#include "support/restricted_child.h"
#include "support/temp_home.h"

namespace {

class ConfigFile : public testing::Test {
protected:
    // LoadConfig and the tests write to global settings, which would otherwise carry over into the
    // next test.
    void TearDown() override { ResetConfig(); }

    // Opening with WriteOnly truncates the file, so each call leaves just the lines given. A
    // failed open ends this helper before LoadConfig, but not the test that called it.
    void Load(const QByteArray& lines) {
        QFile file(DataFile("Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
        file.close();
        LoadConfig();
    }

    TempHome home;
    RecordingUser user;
};

// Goes before the lines of a case, because a file without its header is ignored as a whole and the
// case would then see the defaults.
constexpr auto kHeader = "// This is a header do not delete this line\r\n[APPLICATION SETTINGS]\r\n";

}  // namespace

TEST_F(ConfigFile, AMissingFileIsASilentFirstStart) {
    // Two settings are moved off their defaults first, so that finding 1 and "9600" afterwards
    // shows that LoadConfig set them and did not merely leave them alone.
    gintCommPort = 7;
    gstrBaudText = "1200";
    LoadConfig();
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(gstrBaudText, "9600");
    EXPECT_EQ(gstrParityText, "NONE");
    EXPECT_EQ(gstrStopBitsText, "1");
    EXPECT_EQ(gintCommPort, 1);
    EXPECT_EQ(gbytModbusId, 254);
    EXPECT_TRUE(gblnBigEndian);
    EXPECT_EQ(gintLangOffset, Language::English);
    EXPECT_EQ(gbytLanguageDlg, 0);
}

TEST_F(ConfigFile, AFileWithoutItsHeaderCountsAsAbsentWithoutAWord) {
    // Both values differ from the defaults 1 and 254, so a reader that took these lines in spite
    // of the absent header would be noticed.
    Load("Port:= 5\r\nModbusID:= 9\r\n");
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(gintCommPort, 1);
    EXPECT_EQ(gbytModbusId, 254);
}

TEST_F(ConfigFile, ValuesAreReadAsTheFileHasThem) {
    // A case is one or more lines of the file and a condition on the globals. The condition is a
    // function because it has to be evaluated after the loading, not when the table is built.
    struct Case {
        const char* line;
        std::function<bool()> holds;
    };
    // An index outside its list falls back to 0, as BaudRate 7 does, and a Modbus id of 0 becomes
    // 1. An accepted text wins over its index: index 2 with "19200" keeps "19200", while index 1
    // with "12345678" gives "4800", the text of entry 1. An accepted parity is put into lower
    // case, but a replaced one comes from the list as "ODD". "Port:=3" loses its only digit and
    // gives 0, not the default 1.
    const Case cases[]{
        {"ModbusID:= 0", [] { return gbytModbusId == 1; }},
        {"BaudRate:= 7", [] { return gbytBaudIndex == 0; }},
        {"Parity:= 3", [] { return gbytParityIndex == 0; }},
        {"StopBit:= 2", [] { return gbytStopBitsIndex == 0; }},
        {"Endian:= 5", [] { return gblnBigEndian; }},
        {"Endian:= 0", [] { return !gblnBigEndian; }},
        {"Parity:= 1\r\nStrParity:= EVEN", [] { return gbytParityIndex == 1 && gstrParityText == "even"; }},
        // A stored text that no port takes is replaced by the text of the chosen entry.
        {"BaudRate:= 2\r\nStrBaudRate:= 19200", [] { return gbytBaudIndex == 2 && gstrBaudText == "19200"; }},
        {"BaudRate:= 1\r\nStrBaudRate:= 04800", [] { return gstrBaudText == "4800"; }},
        {"BaudRate:= 1\r\nStrBaudRate:= 12345678", [] { return gstrBaudText == "4800"; }},
        {"Parity:= 2\r\nStrParity:= mark", [] { return gbytParityIndex == 2 && gstrParityText == "ODD"; }},
        {"StopBit:= 1\r\nStrStopBit:= 3", [] { return gbytStopBitsIndex == 1 && gstrStopBitsText == "2"; }},
        {"StopBit:= 1\r\nStrStopBit:= 1", [] { return gstrStopBitsText == "1"; }},
        {"Port:=3", [] { return gintCommPort == 0; }},  // the character after ":=" is always dropped
        {"PORT:= 4", [] { return gintCommPort == 4; }},
        {"Language:= 1800", [] { return gintLangOffset == Language::Polish; }},
    };
    for (const Case& test : cases) {
        // Without this, a value read by the case before could satisfy the condition of this one.
        ResetConfig();
        Load(QByteArray(kHeader) + test.line + "\r\n");
        EXPECT_TRUE(test.holds()) << test.line;
    }
    // Corrections are made silently. The messages are never cleared in the loop, so this one check
    // covers every case.
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(ConfigFile, ANumberTooLargeIsReportedAndKeepsWhatWasReadBefore) {
    // Reading stops at the 300: the port before it stays 6, and the language after it is not
    // reached, so it remains English although 900 stands for Portuguese.
    Load(QByteArray(kHeader) + "Port:= 6\r\nModbusID:= 300\r\nLanguage:= 900\r\n");
    EXPECT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(gintCommPort, 6);
    EXPECT_EQ(gintLangOffset, Language::English);
}

TEST_F(ConfigFile, WhatIsSavedReadsBackTheSame) {
    // The values differ from the defaults checked for a first start, so a setting that was not
    // written, or not read, shows up as its default.
    gintCommPort = kUsbCable + 3;
    gbytModbusId = 17;
    gblnBigEndian = false;
    SetLanguage(Language::Portuguese);
    gbytLanguageDlg = 1;
    gintUsbDriverValue = 1;
    gbytBaudIndex = 2;
    gstrBaudText = "2400";
    gbytParityIndex = 2;
    gstrParityText = "ODD";
    gbytStopBitsIndex = 1;
    gstrStopBitsText = "2";
    SaveConfig();
    // Clears the globals between writing and reading; otherwise the checks would pass on the
    // values set above, even if the file held nothing.
    ResetConfig();
    LoadConfig();
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(gintCommPort, kUsbCable + 3);
    EXPECT_EQ(gbytModbusId, 17);
    EXPECT_FALSE(gblnBigEndian);
    EXPECT_EQ(gintLangOffset, Language::Portuguese);
    EXPECT_EQ(gbytLanguageDlg, 1);
    EXPECT_EQ(gintUsbDriverValue, 1);
    EXPECT_EQ(gbytBaudIndex, 2);
    EXPECT_EQ(gstrBaudText, "2400");
    // Not quite the same: the reader puts an accepted parity into lower case, so "ODD" comes back
    // as "odd".
    EXPECT_EQ(gstrParityText, "odd");
    EXPECT_EQ(gstrStopBitsText, "2");
}

// The settings lie where the program keeps them, not where the user chose: the message names that folder and asks
// for the right to write there, in place of the advice to save elsewhere that a program file gets.
TEST_F(ConfigFile, SettingsThatCannotBeSavedSayWhereTheyLieAndWhatToDo) {
    const QString config = DataFile("Config.ini");
    const QString where = "ZOR-SOFT cannot save " + QDir::toNativeSeparators(config) + ": ";
    const QString folder = QDir::toNativeSeparators(home.Path());
    // Each case has a step that makes saving fail and the exact message expected. The steps
    // capture by reference and are run later, inside the child.
    const struct {
        const char* name;
        std::function<void()> prepare;
        QString said;
    } cases[]{
        {"a folder of no write rights", [&] { QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::ExeOwner); },
         where + "your user may not write into the folder " + folder +
             ", where ZOR-SOFT keeps its settings and its own files. Make that folder writable for your user."},
        {"a read-only file",
         [&] {
             // The file has to exist before it can be made read-only, so it is saved once while
             // the folder still allows it.
             SaveConfig();
             QFile::setPermissions(config, QFile::ReadOwner);
         },
         where + "the file is read-only. Make it writable for your user; it lies in the folder " + folder +
             ", where ZOR-SOFT keeps its settings and its own files."},
    };
    // Permission bits do not hold back a user such as root, so the rights to override them are
    // given up first. That happens in a child process, which leaves the test program's own rights
    // as they were.
    const ChildOutcome outcome = RunInChild([&] {
        GiveUpOverridingRights();
        for (const auto& test : cases) {
            SCOPED_TRACE(test.name);
            test.prepare();
            // Comes after the preparation, which may itself save, so that the single message
            // counted below belongs to the save under test.
            user.Clear();
            SaveConfig();
            ASSERT_EQ(user.Messages().size(), 1u);
            EXPECT_EQ(user.Messages()[0].text, test.said);
            EXPECT_EQ(user.Messages()[0].icon, Icon::Critical);
            // The folder must be writable again before the file can be removed, since deleting
            // needs write permission on the folder. The next case also needs it, as its
            // preparation saves a file.
            QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::remove(config);
        }
    });
    // Permissions changed by the child stay on the disk after it ends, and a failed ASSERT leaves
    // its loop before they are restored. They are set again here so that the folder can be cleaned
    // up.
    QFile::setPermissions(home.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectPassedInChild(outcome);
}
