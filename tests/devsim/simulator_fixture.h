// A program folder of its own, a user who answers, a clock that the test moves, and no pause at the hand-over.
#pragma once

#include <gtest/gtest.h>

#include "core/ladder_program.h"
#include "devsim/device_simulator_window.h"
#include "support/ladder_builder.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

class SimulatorTest : public testing::Test {
protected:
    SimulatorTest() {
        DeviceSimulatorWindow::SetHandOverPause(0ms);
        ResetLadderProgram();
        gstrProgramPath.clear();
        gblnProgramModified = false;
    }
    ~SimulatorTest() override { DeviceSimulatorWindow::SetHandOverPause(1000ms); }

    // A named program in the test's folder.
    void NameProgram(const QString& name) { gstrProgramPath = home.File(name); }

    TempHome home;
    RecordingUser user;
    TestClock clock;
};
