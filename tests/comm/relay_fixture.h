// A program folder, a recording user, a test clock that lets the line settle, and a fresh stand-in relay on COM1 for
// each test, with the device link's settings and flags as after a first start.
#pragma once

#include <gtest/gtest.h>

#include "relay/stand_in_relay.h"
#include "support/qt_print.h"
#include "support/recording_user.h"
#include "support/temp_home.h"
#include "support/test_clock.h"

class RelayTest : public testing::Test {
protected:
    RelayTest();
    ~RelayTest() override;

    RelayDevice& Device() { return relay->Device(); }
    // The requests the relay received with this function code.
    std::vector<QByteArray> RequestsOf(int function) const;
    // The device's password as the relay keeps it, high byte first.
    void SetDevicePassword(int password);

    TempHome home;
    RecordingUser user;
    TestClock clock;
    std::unique_ptr<StandInRelay> relay = std::make_unique<StandInRelay>();
};

QByteArray Hex(const char* text);
