// The relay's eight keys as the simulator window offers them: the PC keys that stand for them, and the key shapes on
// the base unit's picture that the mouse presses.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <optional>
#include <string_view>

// The library's key numbers.
enum class DeviceKey { Z3 = 0, Esc = 1, Z4 = 2, Del = 3, Alt = 4, Z1 = 5, Ok = 6, Z2 = 7 };

inline int KeyNumber(DeviceKey key) {
    return static_cast<int>(key);
}

// The device key that a PC key (a Qt key code) stands for; shift states play no part.
std::optional<DeviceKey> DeviceKeyOfPcKey(int qtKey);

// A key shape of the base unit's picture, in the picture's design pixels.
struct KeyShape {
    std::string_view name;
    DeviceKey key;
    QRect area;  // its right and bottom edges count as part of it
    bool zKey;   // drawn in the colour of the Z keys
};

// In the order in which a press is tested.
inline constexpr int kKeySize = 17;
inline const std::array<KeyShape, 8> kKeyShapes{{
    {"DelKey", DeviceKey::Del, {166, 100, kKeySize, kKeySize}, false},
    {"AltKey", DeviceKey::Alt, {210, 100, kKeySize, kKeySize}, false},
    {"OkKey", DeviceKey::Ok, {209, 201, kKeySize, kKeySize}, false},
    {"EscKey", DeviceKey::Esc, {166, 201, kKeySize, kKeySize}, false},
    {"Z1Key", DeviceKey::Z1, {168, 151, kKeySize, kKeySize}, true},
    {"Z2Key", DeviceKey::Z2, {189, 176, kKeySize, kKeySize}, true},
    {"Z3Key", DeviceKey::Z3, {208, 151, kKeySize, kKeySize}, true},
    {"Z4Key", DeviceKey::Z4, {189, 126, kKeySize, kKeySize}, true},
}};

// The first shape that the point hits, bounds included.
const KeyShape* KeyShapeAt(QPoint point);

// A mouse press and its release on the key shapes. Every press on a key ends with the release of a key: the one
// under the release point, or else the one pressed.
class KeyPress {
public:
    // The key to pass as pressed, or nothing for a press beside the keys.
    std::optional<DeviceKey> Press(QPoint point);
    // The key to pass as released, or nothing when the press hit no key.
    std::optional<DeviceKey> Release(QPoint point);

    // The shape hidden while the mouse holds it, so the key in the picture below shows through.
    const KeyShape* Held() const { return held_; }

private:
    const KeyShape* held_ = nullptr;
    std::optional<DeviceKey> pressed_;
};
