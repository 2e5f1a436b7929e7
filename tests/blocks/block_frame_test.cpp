// What the five block dialogs share, tested once over all five: the save prompt of the block selector, Cancel, the
// run mode with its lock, and the comment's characters.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_fixture.h"
#include "platform/code_page.h"

namespace {

// Runs the same checks over five block dialogs whose controls have different object names. A
// FrameCase gives the names for one dialog, kFrames lists the five, and the parameterised tests
// look controls up through it instead of knowing the dialog. FlagsOf reaches the stored flags of
// any of these kinds, so a test can lock a block before opening it or see afterwards whether the
// lock was saved.
struct FrameCase {
    BlockKind kind;
    const char* ok;
    const char* cancel;
    const char* yes;
    const char* selector;
    const char* comment;
    const char* status;
    const char* valueField;  // a field that run mode lets an unlocked block change
    const char* prompt;      // the English save prompt
};

// One object name can mean different controls: "Combo1" is the block selector of the timer and
// counter, but a value field of the compare and analog dialogs. Take names from the case, not from
// another dialog. The prompts differ in their trailing space, and the block number is added
// straight after them.
const std::array kFrames{
    FrameCase{BlockKind::Timer, "Command3", "Command4", "Option1(0)", "Combo1", "Text2", "timer_running", "Text1(0)",
              "Save Timer "},
    FrameCase{BlockKind::Counter, "Command2", "Command1", "Option1(0)", "Combo1", "Text2", "counter_running", "Text1",
              "Save Counter "},
    FrameCase{BlockKind::Compare, "Command1(0)", "Command1(1)", "Option1", "Combo4", "Text1", "Frame5", "Combo1",
              "Save Compare Function"},
    FrameCase{BlockKind::Analog, "Command2", "Command1", "Option1(0)", "Combo4", "Text20", "analog_running", "Combo1",
              "Save Analog Function"},
    FrameCase{BlockKind::TimeSwitch, "Command2", "Command1", "Option1(0)", "Combo3", "Text20", "clock_running",
              "Combo1(0)", "Save Clock"},
};

// Returns a reference into the global row, so callers can set flags as well as read them. The rows
// are separate arrays, but in all five kinds byte 0 holds the flags.
Byte& FlagsOf(BlockKind kind, int block) {
    switch (kind) {
        case BlockKind::Timer: return gbytTimerParams[block][0];
        case BlockKind::Counter: return gbytCounterParams[block][0];
        case BlockKind::Compare: return gbytCompareParams[block][0];
        case BlockKind::Analog: return gbytAnalogParams[block][0];
        case BlockKind::TimeSwitch: return gbytTimeSwitchParams[block][0];
    }
    // Reached only by a kind that has no case above; it gives the function a value to return on
    // that path.
    return gbytTimerParams[0][0];
}

class BlockFrame : public DialogTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(BlockFrame, ChangingTheBlockAsksToSaveTheOneBeingLeft) {
    const FrameCase& c = GetParam();
    Open(c.kind, 2);
    auto* selector = Find<QComboBox>(c.selector);

    // Nothing changed: no question.
    selector->setCurrentIndex(4);
    EXPECT_TRUE(user_.Messages().empty());

    // Yes is the lock choice. Clicking it is the change that makes the dialog ask before moving
    // on.
    Find<QRadioButton>(c.yes)->click();
    user_.Answer(Answer::No);
    selector->setCurrentIndex(2);
    // An assertion, because the lines below index the first message.
    ASSERT_EQ(user_.Messages().size(), 1U);
    // The block being left has index 4, so the question names 5, for example "Save Timer 5 ?".
    EXPECT_EQ(user_.Messages()[0].text, QString(c.prompt) + "5 ?");
    EXPECT_EQ(user_.Messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(user_.Messages()[0].icon, Icon::None);
    EXPECT_EQ(FlagsOf(c.kind, 4) & BlockFlag::Locked, 0);
    EXPECT_FALSE(gblnProgramModified);

    // After the No the dialog shows block 2, unlocked, so the same click is a fresh change. Yes
    // must then write the lock to block 2, the one being left, and not to block 6.
    Find<QRadioButton>(c.yes)->click();
    user_.Answer(Answer::Yes);
    selector->setCurrentIndex(6);
    EXPECT_NE(FlagsOf(c.kind, 2) & BlockFlag::Locked, 0);
    EXPECT_TRUE(gblnProgramModified);
    EXPECT_EQ(CurrentBlock(c.kind), 6);
}

TEST_P(BlockFrame, CancelSavesNothing) {
    const FrameCase& c = GetParam();
    Open(c.kind, 1);
    Find<QRadioButton>(c.yes)->click();
    Find<QPushButton>(c.cancel)->click();
    EXPECT_EQ(FlagsOf(c.kind, 1) & BlockFlag::Locked, 0);
    EXPECT_FALSE(gblnProgramModified);
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_P(BlockFrame, RunModeShowsTheStatusAndLetsOnlyAnUnlockedBlockChange) {
    const FrameCase& c = GetParam();
    // Block 3 is locked and block 4 is not. Everything checked in the loop is the same for both
    // except the last line, where only block 4 leaves its value field enabled.
    FlagsOf(c.kind, 3) |= BlockFlag::Locked;
    for (const int block : {3, 4}) {
        Open(c.kind, block, true);
        auto* ok = Find<QPushButton>(c.ok);
        EXPECT_EQ(ok->text(), "&Update");
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(Find<QPushButton>(c.cancel)->text(), "&Close");
        EXPECT_FALSE(Find<QComboBox>(c.selector)->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(c.yes)->isEnabled());
        EXPECT_TRUE(Find<QGroupBox>(c.status)->isVisible());
        EXPECT_FALSE(Find<QLineEdit>(c.comment)->isVisible());
        EXPECT_EQ(Find<QWidget>(c.valueField)->isEnabled(), block == 4) << block;
    }
}

TEST_P(BlockFrame, ACommentNeverHoldsACommaOrAnAmpersandTypedOrPasted) {
    const FrameCase& c = GetParam();
    Open(c.kind, 0);
    Type(c.comment, "pump, A&B");
    // Typing leaves "pump AB". The paste then offers "pump AB 1,2&3", which must end as "pump AB
    // 123", so both ways into the box are filtered.
    Paste(c.comment, Find<QLineEdit>(c.comment)->text() + " 1,2&3");
    // The time switch needs its weekdays before OK passes.
    if (c.kind == BlockKind::TimeSwitch) {
        for (const char* list : {"Combo1(0)", "Combo2(0)"}) Find<QComboBox>(list)->setCurrentIndex(0);
    }
    // A new compare block sets C1 against itself, which OK refuses. Item 0, the constant, gets
    // past that check.
    if (c.kind == BlockKind::Compare) Find<QComboBox>("Combo2")->setCurrentIndex(0);
    Find<QPushButton>(c.ok)->click();
    EXPECT_EQ(CommentOf(InfoOf(c.kind).element, 0), "pump AB 123");
}

std::string KindName(const testing::TestParamInfo<FrameCase>& info) {
    // Indexed by the numeric value of the kind, so the names must stay in the order of BlockKind.
    // Test names may hold only letters, digits and underscores, hence no space in "TimeSwitch".
    constexpr std::array<const char*, kBlockKindCount> kNames{"Timer", "Counter", "Compare", "Analog", "TimeSwitch"};
    return kNames[static_cast<int>(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(AllFive, BlockFrame, testing::ValuesIn(kFrames), KindName);

}  // namespace
