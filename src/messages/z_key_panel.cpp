/*
 * Turns key presses, single or polled as a byte of bits, into Z contacts in the shared state image
 * or steps through the screen's messages. ApplyDeviceKeys goes through Press and Release, so both
 * ways in obey the same mode.
 */
#include "messages/z_key_panel.h"

#include "core/run_state.h"

namespace {

bool IsZKey(PanelKey key) {
    return key <= PanelKey::Z4;
}

bool BitOf(Byte bits, PanelKey key) {
    return (bits >> static_cast<int>(key)) & 1;
}

}  // namespace

ZKeyPanel::ZKeyPanel(DeviceScreen& screen) : screen_(screen), zKeyTimer_([this] { SetZKeyMode(false); }) {}

void ZKeyPanel::Press(PanelKey key) {
    if (IsZKey(key) && allowZKeys_) {
        SetZKeyState(static_cast<int>(key), true);
    } else if (key == PanelKey::Z2) {
        screen_.StepToHigherPriority();
    } else if (key == PanelKey::Z4) {
        screen_.StepToLowerPriority();
    } else if (key == PanelKey::Alt) {
        SetZKeyMode(!allowZKeys_);
    }
}

void ZKeyPanel::Release(PanelKey key) {
    // Not tied to the mode, so a Z key still down when the mode ends is cleared once it is let go.
    if (IsZKey(key)) SetZKeyState(static_cast<int>(key), false);
}

void ZKeyPanel::ApplyDeviceKeys(Byte keyBits) {
    // Bits that were clear in the last poll: 0x22 after 0x20 leaves 0x02, so Z2 counts as new and
    // a held ALT does not toggle again.
    const Byte pressedNow = keyBits & ~lastKeyBits_;
    lastKeyBits_ = keyBits;
    for (int k = 0; k < kPanelKeyCount; ++k) {
        const auto key = static_cast<PanelKey>(k);
        const bool down = BitOf(keyBits, key);
        if (!down) {
            Release(key);
        } else if (BitOf(pressedNow, key) || (IsZKey(key) && allowZKeys_)) {
            // A held Z key comes here at each poll and restarts the timer, so the mode cannot run
            // out under it.
            Press(key);
        }
    }
}

void ZKeyPanel::SetZKeyMode(bool on) {
    allowZKeys_ = on;
    if (on) {
        zKeyTimer_.StartOnce(kZKeyModeTimeout);
    } else {
        zKeyTimer_.Stop();
    }
    screen_.ShowZKeys(allowZKeys_, pressed_);
}

// Writes the key into the state image that the ladder's Z contacts read; a press keeps Z-key mode for another 10 s.
void ZKeyPanel::SetZKeyState(int zKey, bool on) {
    const ElementKindInfo& z = InfoOf(ElementKind::Z);
    gintElementState[z.stateBase + zKey] = on ? 1 : 0;
    gintElementState[z.closedStateBase + zKey] = on ? 0 : 1;
    pressed_[zKey] = on;
    if (on) zKeyTimer_.StartOnce(kZKeyModeTimeout);
    screen_.ShowZKeys(allowZKeys_, pressed_);
}
