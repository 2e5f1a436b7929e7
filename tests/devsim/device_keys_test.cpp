/*
 * Checks how PC keys and mouse points become keys of the device. PC keys go through a fixed table,
 * and keys outside it give no value. Points are looked up among the key shapes, and KeyPress
 * remembers the shape pressed until the release, so that a press on a key is followed by a release
 * of some key.
 */
#include "devsim/device_keys.h"

#include <gtest/gtest.h>

TEST(DeviceKeys, PcKeysStandForTheDeviceKeys) {
    const struct {
        int qtKey;
        std::optional<DeviceKey> key;
    } cases[] = {
        {Qt::Key_Return, DeviceKey::Ok}, {Qt::Key_Enter, DeviceKey::Ok},   {Qt::Key_Escape, DeviceKey::Esc},
        {Qt::Key_Left, DeviceKey::Z1},   {Qt::Key_Up, DeviceKey::Z4},      {Qt::Key_Right, DeviceKey::Z3},
        {Qt::Key_Down, DeviceKey::Z2},   {Qt::Key_Insert, DeviceKey::Alt}, {Qt::Key_Delete, DeviceKey::Del},
        {Qt::Key_F2, std::nullopt},      {Qt::Key_A, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceKeyOfPcKey(c.qtKey), c.key) << c.qtKey;
    // The library's numbers: 0 Z3, 1 ESC, 2 Z4, 3 DEL, 4 ALT, 5 Z1, 6 OK, 7 Z2.
    EXPECT_EQ(KeyNumber(*DeviceKeyOfPcKey(Qt::Key_Insert)), 4);
    EXPECT_EQ(KeyNumber(*DeviceKeyOfPcKey(Qt::Key_Down)), 7);
}

TEST(DeviceKeys, AShapeCountsItsRightAndBottomEdges) {
    // DelKey stands at 166,100 and is 17 pixels wide and high.
    EXPECT_EQ(KeyShapeAt({166, 100})->name, "DelKey");
    // With both edges counted, 166 + 17 = 183 is still inside and 184 is not.
    EXPECT_EQ(KeyShapeAt({183, 117})->name, "DelKey");
    EXPECT_EQ(KeyShapeAt({184, 117}), nullptr);
    EXPECT_EQ(KeyShapeAt({165, 100}), nullptr);
    EXPECT_EQ(KeyShapeAt({226, 218})->key, DeviceKey::Ok);
    EXPECT_EQ(KeyShapeAt({197, 134})->key, DeviceKey::Z4);
}

TEST(DeviceKeys, EveryPressOnAKeyEndsWithARelease) {
    KeyPress press;
    EXPECT_EQ(press.Press({215, 205}), DeviceKey::Ok);
    EXPECT_EQ(press.Held()->name, "OkKey");
    // The release goes to the key under the pointer, or to the held key when there is none.
    // Without a held key there is nothing to release.
    EXPECT_EQ(press.Release({170, 205}), DeviceKey::Esc) << "dragged onto ESC";
    EXPECT_EQ(press.Held(), nullptr);

    EXPECT_EQ(press.Press({215, 205}), DeviceKey::Ok);
    EXPECT_EQ(press.Release({5, 5}), DeviceKey::Ok) << "dragged off all keys";

    EXPECT_EQ(press.Press({5, 5}), std::nullopt);
    EXPECT_EQ(press.Held(), nullptr);
    EXPECT_EQ(press.Release({6, 6}), std::nullopt);
}
