// The key panel: Z-key mode and its 10 s time-out on the test clock, the Z keys in the state image, message stepping
// outside Z-key mode, and the device's keys polled by level.
#include "messages/z_key_panel.h"

#include <gtest/gtest.h>

#include "core/compiled_network.h"
#include "core/run_state.h"
#include "messages/message_scroll.h"
#include "shell/run_flags.h"
#include "support/test_clock.h"

namespace {

// The key's enum value is its bit position in the polled byte. Keys held together are joined with
// |, and 0 means that no key is down.
constexpr Byte Bit(PanelKey key) {
    return static_cast<Byte>(1 << static_cast<int>(key));
}

class ZKeys : public testing::Test {
protected:
    void SetUp() override {
        ResetLadderProgram();
        ResetCoilMaps();
        gintCoilState.fill(0);
        gblnSimRunning = true;
        gblnMsgScrollTimeout = false;
        MessageScrollTimer().Stop();
        const ElementKindInfo& z = InfoOf(ElementKind::Z);
        // The rest state of the four Z keys: the open state 0, its complement 1.
        for (int k = 0; k < 4; ++k) {
            gintElementState[z.stateBase + k] = 0;
            gintElementState[z.closedStateBase + k] = 1;
        }
        // Three active messages: X1, X2, X3.
        for (int m = 0; m < 3; ++m) {
            (*CoilMapOf(ElementKind::X, CoilFunction::Direct))[m] = static_cast<Entry>(m);
            // Each X is mapped to the coil state of its own index, and that state is on. All
            // others were cleared above, so exactly three messages are active.
            gintCoilState[m] = 1;
        }
        // Comes last, so that the screen takes in the three messages set up above; the tests then
        // start at position 1.
        screen.Refresh(true);
    }
    void TearDown() override {
        MessageScrollTimer().Stop();
        gblnSimRunning = false;
    }

    // Counts the keys from 0, so State(2) is Z3. The pair is (0, 1) at rest and (1, 0) while the
    // key is pressed.
    static std::pair<int, int> State(int zKey) {
        const ElementKindInfo& z = InfoOf(ElementKind::Z);
        return {gintElementState[z.stateBase + zKey], gintElementState[z.closedStateBase + zKey]};
    }
    void Click(PanelKey key) {
        panel.Press(key);
        panel.Release(key);
    }

    // Members are built from top to bottom and destroyed in reverse: the panel needs the screen to
    // be built, and the clock outlasts both.
    TestClock clock;
    DeviceScreen screen;
    ZKeyPanel panel{screen};
};

TEST_F(ZKeys, OutsideZKeyModeZ2AndZ4StepAndZ1Z3DoNothing) {
    // Positions run from 1 to 3 and stop at both ends. The clicks of this test give 1 for Z2, then
    // 2, 3 and again 3 for Z4, and 2 for the last Z2.
    Click(PanelKey::Z2);
    EXPECT_EQ(screen.Position(), 1) << "no message ranks above the first";
    Click(PanelKey::Z1);
    Click(PanelKey::Z3);
    EXPECT_EQ(State(0), std::pair(0, 1));
    EXPECT_EQ(State(2), std::pair(0, 1));
    Click(PanelKey::Z4);
    Click(PanelKey::Z4);
    EXPECT_EQ(screen.Position(), 3);
    Click(PanelKey::Z4);
    EXPECT_EQ(screen.Position(), 3);
    Click(PanelKey::Z2);
    EXPECT_EQ(screen.Position(), 2);
}

TEST_F(ZKeys, InZKeyModeAHeldKeyIsOnAndItsComplementOff) {
    Click(PanelKey::Alt);
    ASSERT_TRUE(panel.ZKeyMode());
    EXPECT_TRUE(screen.Picture().zKeyMode) << "the Z-key pictures cover the cells";
    panel.Press(PanelKey::Z1);
    EXPECT_EQ(State(0), std::pair(1, 0));
    EXPECT_TRUE(screen.Picture().zKeyPressed[0]);
    panel.Release(PanelKey::Z1);
    EXPECT_EQ(State(0), std::pair(0, 1));
    EXPECT_FALSE(screen.Picture().zKeyPressed[0]);
    Click(PanelKey::Z4);
    EXPECT_EQ(screen.Position(), 1) << "Z4 is a Z key now, not a step";
    Click(PanelKey::Alt);
    EXPECT_FALSE(panel.ZKeyMode());
    EXPECT_FALSE(screen.Picture().zKeyMode);
}

TEST_F(ZKeys, ZKeyModeEndsTenSecondsAfterTheLastZKey) {
    Click(PanelKey::Alt);
    // The limit itself counts: at exactly 10 s the mode is already over.
    clock.Advance(10s);
    EXPECT_FALSE(panel.ZKeyMode());

    Click(PanelKey::Alt);
    clock.Advance(8s);
    // Z3 at 8 s moves the end of the mode from 10 s to 18 s: at 8 + 9 = 17 s it is still on, one
    // second later it is off.
    panel.Press(PanelKey::Z3);
    clock.Advance(9s);
    EXPECT_TRUE(panel.ZKeyMode()) << "17 s after ALT, 9 s after Z3";
    clock.Advance(1s);
    EXPECT_FALSE(panel.ZKeyMode());
    EXPECT_EQ(State(2), std::pair(1, 0)) << "a key still held stays pressed";
    // The end of the mode does not let go of the key; its release still restores the rest state
    // although the mode is off.
    panel.Release(PanelKey::Z3);
    EXPECT_EQ(State(2), std::pair(0, 1));
    Click(PanelKey::Z4);
    EXPECT_EQ(screen.Position(), 2) << "Z4 steps again";
}

TEST_F(ZKeys, DisabledKeysDoNothing) {
    for (const PanelKey key : {PanelKey::Del, PanelKey::Esc, PanelKey::Ok}) Click(key);
    EXPECT_FALSE(panel.ZKeyMode());
    EXPECT_EQ(screen.Position(), 1);
}

TEST_F(ZKeys, DeviceAltHeldForThreePollsTogglesOnce) {
    for (int poll = 0; poll < 3; ++poll) panel.ApplyDeviceKeys(Bit(PanelKey::Alt));
    EXPECT_TRUE(panel.ZKeyMode());
    // An empty poll is the release. Without it the next ALT would count as the same press and
    // toggle nothing.
    panel.ApplyDeviceKeys(0);
    panel.ApplyDeviceKeys(Bit(PanelKey::Alt));
    EXPECT_FALSE(panel.ZKeyMode());
}

TEST_F(ZKeys, DeviceZ4HeldStepsOnceAndEachNewPressStepsAgain) {
    // Only the first of the five polls is a new press, so the position goes from 1 to 2; a step at
    // each poll would have ended at 3.
    for (int poll = 0; poll < 5; ++poll) panel.ApplyDeviceKeys(Bit(PanelKey::Z4));
    EXPECT_EQ(screen.Position(), 2);
    panel.ApplyDeviceKeys(0);
    panel.ApplyDeviceKeys(Bit(PanelKey::Z4));
    EXPECT_EQ(screen.Position(), 3);
}

TEST_F(ZKeys, DeviceZKeysFollowTheLevelInZKeyMode) {
    // Z4 steps from 1 to 2. In the next poll Z4 is merely held and Z2 is new, so only Z2 acts and
    // the position returns to 1.
    panel.ApplyDeviceKeys(Bit(PanelKey::Z4));
    panel.ApplyDeviceKeys(Bit(PanelKey::Z4) | Bit(PanelKey::Z2));
    EXPECT_EQ(screen.Position(), 1) << "Z2 pressed while Z4 is held steps back";
    panel.ApplyDeviceKeys(Bit(PanelKey::Z2) | Bit(PanelKey::Alt));
    EXPECT_TRUE(panel.ZKeyMode());
    EXPECT_EQ(screen.Position(), 1) << "a held Z2 steps no further";
    panel.ApplyDeviceKeys(Bit(PanelKey::Z2));
    EXPECT_EQ(State(1), std::pair(1, 0)) << "the held Z2 is a Z key from the next poll on";
    panel.ApplyDeviceKeys(0);
    EXPECT_EQ(State(1), std::pair(0, 1));
    clock.Advance(9s);
    panel.ApplyDeviceKeys(Bit(PanelKey::Z1));
    clock.Advance(9s);
    // A poll that finds the key still down restarts the 10 s. The longest gap is 9 s, so the mode
    // lasts through all 27 s; counted from the first press of Z1 alone, it would have ended at 19
    // s. A key held through Press, as Z3 above, does not prolong the mode this way.
    panel.ApplyDeviceKeys(Bit(PanelKey::Z1));
    clock.Advance(9s);
    EXPECT_TRUE(panel.ZKeyMode()) << "a held key keeps Z-key mode";
    EXPECT_EQ(State(0), std::pair(1, 0));
}

}  // namespace
