// The device's own scan and the PC's scan, given the same generated program and the same inputs, switch the same
// outputs and relays once both have settled. Programs of inputs, outputs and relays only: the differences between
// the two scans that the device prescribes (timers in 50 ms ticks, X contacts, analog functions on the AC model,
// outputs without coils) lie outside them.
#include <gtest/gtest.h>

#include <random>

#include "core/compiler.h"
#include "core/device_image.h"
#include "core/run_state.h"
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/scan.h"
#include "emulator/screens.h"
#include "simulation/pc_scan.h"
#include "simulation/simulated_io.h"
#include "simulation/start_state.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

namespace {

std::uint32_t StillMilliseconds() {
    return 1000;
}

devemu::HostTime StillTime() {
    return {.year = 2026, .month = 3, .day = 4, .weekday = 3, .hour = 12};
}

constexpr devemu::DeviceHost kStillHost{StillMilliseconds, StillTime};

constexpr int kModules = 4;  // the base unit and extensions A, B, C
// Each scan carries a relay's new state one step further along a chain of relays, so a program of 60 lines has
// settled after twice as many scans.
constexpr int kSettlingScans = 130;

// The outputs of the base unit and the modules, then M1-M64, as the PC holds them.
std::vector<int> PcOutputs() {
    std::vector<int> state;
    for (const ElementKind kind : {ElementKind::Q, ElementKind::U, ElementKind::V, ElementKind::W, ElementKind::M}) {
        const ElementKindInfo& info = InfoOf(kind);
        for (int n = 0; n < info.count; ++n) state.push_back(gintElementState[info.stateBase + n]);
    }
    return state;
}

std::vector<int> DeviceOutputs() {
    std::vector<int> state;
    for (int module = 0; module < kModules; ++module) {
        for (int n = 0; n < 4; ++n) state.push_back((devemu::OutputByte(module) >> n) & 1);
    }
    for (int n = 1; n <= 64; ++n) {
        state.push_back(devemu::IsOn(devemu::gDevice.stateTable[devemu::KindState(devemu::kRowM, n)]) ? 1 : 0);
    }
    return state;
}

// The state once the program has settled; nothing when it keeps changing.
std::optional<std::vector<int>> Settle(const std::function<void()>& scan,
                                       const std::function<std::vector<int>()>& read) {
    for (int pass = 0; pass < kSettlingScans; ++pass) scan();
    const std::vector<int> settled = read();
    for (int pass = 0; pass < 3; ++pass) {
        scan();
        if (read() != settled) return std::nullopt;
    }
    return settled;
}

TEST(DeviceScanAgreement, GeneratedRelayProgramsSettleAlike) {
    TempHome home;
    RecordingUser user;
    TestClock clock;
    std::mt19937 random(7);
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        GenerateProgram(seed, 60, ProgramKinds::Relays);
        UpdateBlockUsage();
        InitSimulationState();
        ASSERT_TRUE(CompileProgram()) << seed;

        const QString image = home.File("AGREE.LAD");
        BuildDeviceImage(false, image);
        devemu::SetDeviceHost(&kStillHost);
        devemu::SetImagePaths(image.toLocal8Bit().constData());
        devemu::InitDisplayOrigin();
        devemu::PowerUpDevice();
        devemu::CreatePens();
        devemu::StartTicking();
        ASSERT_EQ(devemu::CheckDeviceProgram(), 0) << seed;
        devemu::gDevice.gbytModeFlags |= devemu::ModeFlag::kRun;
        devemu::SyncRunFlags();

        for (int step = 0; step < 12; ++step) {
            std::array<std::uint8_t, kModules> inputs{};
            for (int module = 0; module < kModules; ++module) {
                inputs[module] = static_cast<std::uint8_t>(std::uniform_int_distribution(0, 63)(random));
                for (int n = 0; n < 8; ++n) {
                    gblnSimulatedInputs[module * kInputsPerRow + n] = ((inputs[module] >> n) & 1) != 0;
                }
                devemu::SetInputByte(module, inputs[module]);
            }
            const auto pc = Settle([] { RunLadderScan(InputSource::SimulatedIo); }, PcOutputs);
            const auto device = Settle([] { devemu::RunScan(); }, DeviceOutputs);
            ASSERT_TRUE(pc && device) << "seed " << seed;  // programs whose relays name only lines above settle
            EXPECT_EQ(*pc, *device) << "seed " << seed << " step " << step;
            ++compared;
        }
    }
    devemu::SetDeviceHost(nullptr);
    EXPECT_EQ(compared, 25 * 12);
}

}  // namespace
