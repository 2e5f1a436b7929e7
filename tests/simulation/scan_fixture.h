// A compiled program on the test clock, its inputs switched by name and its elements read by name, one scan at a
// time: the fixture of the scan's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/compiler.h"
#include "core/run_state.h"
#include "simulation/pc_scan.h"
#include "simulation/scan_state.h"
#include "simulation/simulated_io.h"
#include "simulation/start_state.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

class ScanTest : public testing::Test {
protected:
    void SetUp() override {
        ClearLadderData();
        gintPlcModel = kDcModel;
        gblnSimulatedInputs.fill(false);
        gintAnalogInputs.fill(0);
        gsngCounterValue.fill(0);
    }

    // The start of a run, as a simulation makes it.
    void Start() {
        UpdateBlockUsage();
        InitSimulationState();
        ComputeTimerPresets();
        ComputeCounterPresets();
        ASSERT_TRUE(CompileProgram()) << user.Texts().join("\n").toStdString();
    }

    static int InputIndex(const std::string& name) {
        const int row = std::string("IJKL").find(name[0]);
        return row * kInputsPerRow + std::stoi(name.substr(1)) - 1;
    }

    void Switch(const std::string& input, bool on) { gblnSimulatedInputs.at(InputIndex(input)) = on; }
    void SwitchOn(std::initializer_list<std::string> inputs) {
        for (const auto& input : inputs) Switch(input, true);
    }
    void SwitchOff(std::initializer_list<std::string> inputs) {
        for (const auto& input : inputs) Switch(input, false);
    }

    void RunScan() { ASSERT_EQ(RunLadderScan(InputSource::SimulatedIo), ScanResult::GoOn); }

    // The normally-open entry of the element, with a check that its normally-closed entry holds the complement.
    static bool IsOn(const std::string& name) {
        const NamedElement element = ElementNamed(name);
        const auto kind = KindOfCode(element.element);
        const int n = OperandIndex(element.operand);
        const ElementKindInfo& info = InfoOf(*kind);
        EXPECT_EQ(gintElementState[info.stateBase + n] + gintElementState[info.closedStateBase + n], 1) << name;
        return gintElementState[info.stateBase + n] == 1;
    }

    TempHome home;
    RecordingUser user;
    TestClock clock;
};
