// A program folder of its own, a recording user and a clean program for every test of the file commands and of the
// main window.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/file_commands.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

class FileCommands : public testing::Test {
protected:
    void SetUp() override { NewLadderProgram(); }
    void TearDown() override {
        DeleteLadderSideFiles(gstrProgramPath);
        ResetLadderProgram();
        gblnProgramModified = false;
    }

    // A program file of one rung in the folder, written as the program writes them.
    QString WriteProgram(const QString& name, const std::string& contact = "I1") {
        Load({Rung(contact).Coil("Q1")});
        const QString path = home.File(name);
        EXPECT_TRUE(WriteLadderFile(path));
        ClearLadderData();
        return path;
    }

    static void WriteText(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static bool Exists(const QString& path) { return QFile::exists(path); }
    // The file's bytes, none where it cannot be read.
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the user made since the program was opened.
    static void Edit() {
        gintLadderCells[0] = 'M';
        gblnProgramModified = true;
    }
    static bool IsEdited() { return gintLadderCells[0] == 'M'; }

    // After an Open of the program that was refused with the text, the command line is refused with it too and starts
    // untitled, and so is a Save As of an edit onto the program.
    void ExpectRefusedEveryWay(const QString& path, const QString& text) {
        EXPECT_TRUE(OpenCommandLineFile(path)) << "the program starts, untitled";
        Edit();
        user.ChooseFile(path);
        EXPECT_EQ(SaveProgramFile(true), SaveResult::Failed);
        EXPECT_EQ(user.Texts(), QStringList({text, text, text}));
        EXPECT_EQ(gstrProgramTitle, kUntitledTitle);
    }

    TempHome home;
    RecordingUser user;
};
