/*
 * Maps PC keys and mouse points to device keys by searching two small tables, where the first
 * match wins. KeyPress keeps the pressed key between a press and its release.
 */
#include "devsim/device_keys.h"

#include <Qt>

namespace {

struct PcKey {
    int qtKey;
    DeviceKey key;
};

constexpr std::array<PcKey, 9> kPcKeys{{
    {Qt::Key_Return, DeviceKey::Ok},
    {Qt::Key_Enter, DeviceKey::Ok},  // on the number pad
    {Qt::Key_Escape, DeviceKey::Esc},
    {Qt::Key_Left, DeviceKey::Z1},
    {Qt::Key_Up, DeviceKey::Z4},
    {Qt::Key_Right, DeviceKey::Z3},
    {Qt::Key_Down, DeviceKey::Z2},
    {Qt::Key_Insert, DeviceKey::Alt},
    {Qt::Key_Delete, DeviceKey::Del},
}};

// QRect's own right edge is left + width - 1, so this test reaches one pixel further: an area at
// 166 of width 17 takes x from 166 to 183.
bool Hits(const QRect& area, QPoint point) {
    return point.x() >= area.left() && point.x() <= area.left() + area.width() && point.y() >= area.top() &&
           point.y() <= area.top() + area.height();
}

}  // namespace

std::optional<DeviceKey> DeviceKeyOfPcKey(int qtKey) {
    for (const PcKey& pc : kPcKeys) {
        if (pc.qtKey == qtKey) return pc.key;
    }
    return std::nullopt;
}

const KeyShape* KeyShapeAt(QPoint point) {
    for (const KeyShape& shape : kKeyShapes) {
        if (Hits(shape.area, point)) return &shape;
    }
    return nullptr;
}

std::optional<DeviceKey> KeyPress::Press(QPoint point) {
    held_ = KeyShapeAt(point);
    pressed_ = held_ ? std::optional(held_->key) : std::nullopt;
    return pressed_;
}

std::optional<DeviceKey> KeyPress::Release(QPoint point) {
    held_ = nullptr;
    const KeyShape* under = KeyShapeAt(point);
    // Pressed on Del, a release over Alt gives Alt, and one beside the keys gives Del.
    const std::optional<DeviceKey> released = under ? std::optional(under->key) : pressed_;
    pressed_.reset();
    return released;
}
