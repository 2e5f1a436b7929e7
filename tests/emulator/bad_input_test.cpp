// Any bytes as the image file or "RET.LAD", and any keys in any order: the device keeps running inside its own
// state. Seeded, so a failure repeats; run under the sanitizers to catch a stray read or write.
#include <random>

#include "device_fixture.h"
#include "emulator/display.h"
#include "emulator/screens.h"
#include "recording_surface.h"

namespace devemu::testing {
namespace {

class BadInput : public DeviceTest {
protected:
    std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t count, int style) {
        std::vector<uint8_t> bytes(count);
        for (uint8_t& b : bytes) {
            const uint32_t r = random();
            // Some images are all noise, others mostly plausible cells with noise in between.
            b = style == 0 ? static_cast<uint8_t>(r)
                           : (r % 4 ? static_cast<uint8_t>(128 + r % 16) : static_cast<uint8_t>(r >> 8));
        }
        return bytes;
    }
};

TEST_F(BadInput, RandomImagesKeysAndInputsNeverBreakTheDevice) {
    std::mt19937 random(20260101);
    RecordingSurface surface;
    for (int image = 0; image < 60; ++image) {
        SCOPED_TRACE(image);
        WriteFile(ImagePath(), RandomBytes(random, random() % 2 ? 8164 : random() % 5000, image % 2));
        WriteFile(RetPath(), RandomBytes(random, random() % 120, 0));
        PowerUp();
        SetPaintSurface(image % 3 ? surface.Surface() : nullptr);
        for (int step = 0; step < 1500; ++step) {
            const uint32_t r = random();
            if (r % 3 == 0) {
                gDevice.gbytKeyState = kNewKey;
                gDevice.gbytKeyCode = static_cast<uint8_t>(r % 10 == 0 ? r >> 8 : (r >> 8) % kKeys);
            } else if (r % 3 == 1) {
                gDevice.gbytKeyState = kNoKey;
            }
            if (r % 7 == 0) SetInputByte(static_cast<int>((r >> 4) % 4), static_cast<uint8_t>(r >> 12));
            if (r % 11 == 0)
                SetAnalogPair(static_cast<int>((r >> 4) % 4), static_cast<uint16_t>(r >> 8),
                              static_cast<uint16_t>(r >> 16));
            if (r % 5 == 0) Tick(static_cast<int>(r % 40));
            Step();
            ASSERT_LT(gDevice.currentScreen, kScreens);
            for (uint16_t cell : gDevice.gintScreenText) ASSERT_LT(cell, 322);
        }
        SetPaintSurface(nullptr);
    }
}

}  // namespace
}  // namespace devemu::testing
