// The key panel beside the device screen. Its four arrow keys are the program's Z keys Z1-Z4 while Z-key mode is on
// (ALT toggles it, and it ends by itself 10 s after the last Z key); otherwise Z2 and Z4 step through the active
// messages. In a simulation with the device, the device's own keys drive the same panel.
#pragma once

#include <array>

#include "messages/device_screen.h"
#include "platform/clock.h"

// The panel's numbering, which is also that of the bits of the device's key byte.
enum class PanelKey { Z1, Z2, Z3, Z4, Del, Alt, Esc, Ok };
inline constexpr int kPanelKeyCount = 8;

inline constexpr Duration kZKeyModeTimeout = 10s;

class ZKeyPanel {
public:
    explicit ZKeyPanel(DeviceScreen& screen);

    void Press(PanelKey key);
    void Release(PanelKey key);

    // One poll of the device's keys, bit k for key k. ALT toggles once for each press, and Z2 and Z4 step once for
    // each press; the Z keys follow the bits while Z-key mode is on.
    void ApplyDeviceKeys(Byte keyBits);

    void SetZKeyMode(bool on);
    bool ZKeyMode() const { return allowZKeys_; }
    bool IsPressed(int zKey) const { return pressed_[zKey]; }
    bool ModeTimerRunning() const { return zKeyTimer_.IsRunning(); }

private:
    void SetZKeyState(int zKey, bool on);

    DeviceScreen& screen_;
    bool allowZKeys_ = false;  // `gblnAllowZKeys`
    Timer zKeyTimer_;
    std::array<bool, kZKeyCount> pressed_{};
    Byte lastKeyBits_ = 0;
};
