// A powered emulated device for the tests: a device image file in a folder of its own, a clock that the test
// moves, keys pressed one main-loop step at a time, and the display read back as text.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "emulator/device_state.h"
#include "emulator/hardware.h"
#include "emulator/program_image.h"

namespace devemu::testing {

// The test's clock: milliseconds and the local time that the firmware reads.
struct TestClock {
    static inline uint32_t milliseconds = 0;
    static inline HostTime now{};
};

// One ladder line of the program image, written as the host writes it.
struct Rung {
    std::array<uint8_t, kLineCells> cells;
};

// A line with one contact and a coil, the other contacts joined by links.
Rung ContactToCoil(uint8_t element, uint8_t number, uint8_t coilFunction, uint8_t coilElement, uint8_t coilNumber);
// A line with up to three contacts in series and a coil.
Rung Series(std::vector<std::pair<uint8_t, uint8_t>> contacts, uint8_t coilFunction, uint8_t coilElement,
            uint8_t coilNumber);

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program that the image file will hold: empty, as a new program on the PC.
    DeviceProgramImage& Program() { return program_; }
    DeviceSettings& Settings() { return settings_; }
    void SetLine(int line, const Rung& rung);
    // Writes the image file as the host does (settings, spare, program: 4082 bytes) and powers the device up.
    void WriteImageFile();
    void PowerUp();
    void WriteImageAndPowerUp() {
        WriteImageFile();
        PowerUp();
    }

    // One main-loop step, then one display step.
    void Step(int steps = 1);
    // A key pressed for one step and released.
    void Press(Key key, int times = 1);
    // Steps until a standing notice has gone.
    void WaitOutNotice() {
        while (gDevice.noticeSteps) Step();
    }
    // Advances the test clock by 50 ms and runs the tick, `ticks` times.
    void Tick(int ticks = 1);
    // Runs whole steps with their ticks for the given number of milliseconds of RUN.
    void RunFor(uint32_t milliseconds);
    void SetInputs(uint8_t bits) { SetInputByte(0, bits); }

    // The display as text: the cursor shows as the cell under it; glyphs with no letter as '?'.
    std::string Row(int row) const;
    std::string Screen() const;
    uint16_t CellCode(int row, int column) const;

    std::filesystem::path ImagePath() const { return folder_ / "TEST.LAD"; }
    std::filesystem::path RetPath() const { return folder_ / "RET.LAD"; }
    std::vector<uint8_t> ReadFile(const std::filesystem::path& path) const;
    void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) const;

    DeviceState& Device() { return gDevice; }
    bool OutputOn(int number) const { return gDevice.gbytOutputBytes[0] & (1 << (number - 1)); }
    bool ElementOn(ElementRow row, int number) const { return IsOn(gDevice.stateTable[KindState(row, number)]); }

    std::filesystem::path folder_;
    DeviceProgramImage program_{};
    DeviceSettings settings_{};
};

// Element numbers of the device image.
inline constexpr uint8_t kDirectCoil = 0, kPulseCoil = 1, kSetCoil = 2, kResetCoil = 3;
inline constexpr uint8_t kTrigger = 0, kTimerReset = 1;
inline constexpr uint8_t kCount = 0, kDirection = 1, kCounterReset = 2;

}  // namespace devemu::testing
