/*
 * Puts the program's global state back to a known start for each test and ties the device link to
 * the fixture's relay, since globals would otherwise carry over from one test to the next.
 */
#include "relay_fixture.h"

#include "comm/comm_dialogs.h"
#include "comm/comm_events.h"
#include "comm/device_clock.h"
#include "comm/device_services.h"
#include "core/error_list.h"
#include "core/ladder_program.h"
#include "core/run_state.h"
#include "relay/relay_link.h"

RelayTest::RelayTest() {
    clock.SettleBeforeMoving(StandInRelay::DeliverBytesOnLines);
    ConnectLinkToRelay(*relay);
    gTransferProgress = {};
    TheCommDialogs() = {};
    ResetLadderProgram();
    gblnProgramModified = false;
    gErrorRows.clear();
    gintElementState.fill(0);
    gintAnalogInputs.fill(0);
    gbytAdoptDeviceModel = false;
    ResetDstCache();
}

RelayTest::~RelayTest() {
    ReleaseLinkFromRelay();
    TheCommDialogs() = {};
}

// The function code is the second byte; the unsigned cast keeps codes above 127 from turning
// negative.
std::vector<QByteArray> RelayTest::RequestsOf(int function) const {
    std::vector<QByteArray> found;
    for (const QByteArray& request : relay->Requests()) {
        if (static_cast<std::uint8_t>(request[1]) == function) found.push_back(request);
    }
    return found;
}

// 4321 is 0x10E1 and is stored as 0x10, 0xE1. Bit 0x02 switches the password on; the other bits
// stay.
void RelayTest::SetDevicePassword(int password) {
    Device().settings[0] = static_cast<std::uint8_t>(password >> 8);
    Device().settings[1] = static_cast<std::uint8_t>(password & 0xFF);
    Device().settings[2] |= 0x02;
}

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
