// Opening a block dialog as the editor would, and finding its controls by their names.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "blocks/ui/block_dialog.h"
#include "blocks/ui/block_dialogs.h"
#include "core/compiled_network.h"
#include "core/ladder_program.h"
#include "core/run_state.h"
#include "shell/run_flags.h"
#include "support/recording_user.h"

// Gives a test one block dialog at a time and the means to work it. The constructor resets the
// global ladder data and run flags, because the dialogs keep their results there. Open must come
// before Find, Type or Paste, which all search the dialog it made.
class DialogTest : public testing::Test {
protected:
    DialogTest() {
        ClearLadderData();
        gblnProgramModified = false;
        gblnSimRunning = false;
        ResetCoilMaps();
        gblnTimerBaseChanged.fill(false);
        gblnTimerPresetChanged.fill(false);
    }
    ~DialogTest() override {
        // Destroys the dialog while the run flag still has the value it was opened with.
        dialog_.reset();
        gblnSimRunning = false;
    }

    BlockDialog& Open(BlockKind kind, int block, bool running = false) {
        // The run flag and the current block are set first, since MakeBlockDialog is not told
        // either of them.
        gblnSimRunning = running;
        CurrentBlock(kind) = block;
        dialog_ = MakeBlockDialog(kind, nullptr);
        dialog_->show();
        return *dialog_;
    }

    template <typename Control>
    Control* Find(const QString& name) const {
        auto* control = dialog_->findChild<Control*>(name);
        // ASSERT_NE cannot be used in a function that returns a value, so a wrong name or control
        // type is recorded here and null returned.
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // As the user types: the text replaces what the box holds, and the box is left.
    void Type(const QString& box, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        // keyClicks sends nothing for an empty text, so Backspace removes the selection.
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        emit edit->editingFinished();
    }

    void Paste(const QString& box, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(box);
        edit->selectAll();
        edit->insert(text);
        emit edit->textEdited(edit->text());
    }

    RecordingUser user_;
    std::unique_ptr<BlockDialog> dialog_;
};
