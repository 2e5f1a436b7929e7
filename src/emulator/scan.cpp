// The device scan: inputs, Z keys, function blocks, auxiliary relays, messages, the ladder evaluated column by
// column straight from the program image, and the outputs.
#include "emulator/scan.h"

#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/hardware.h"

namespace devemu {

namespace {

constexpr uint8_t kFromLeft = 1, kUp = 2, kToRight = 4;

// The Z keys by number: Z1 left, Z2 down, Z3 right, Z4 up.
constexpr std::array<uint8_t, 4> kZKeys{kKeyLeft, kKeyDown, kKeyRight, kKeyUp};

// The output elements of the four modules.
constexpr std::array<ElementRow, kModules> kOutputRows{kRowQ, kRowU, kRowV, kRowW};
constexpr std::array<ElementRow, kModules> kInputRows{kRowI, kRowJ, kRowK, kRowL};
constexpr int kRelays = 64;
constexpr int kModuleOutputs = 4;
constexpr int kModuleInputs = 8;

// Rung-result and coil-use bits of the relay rule.
constexpr uint8_t kDirect = 1, kPulse = 2, kSet = 4, kReset = 8;

// The scan reads only the used lines, which compaction keeps within the ladder, so it reads the cells directly.
uint8_t Cell(int line, int cell) {
    return gDevice.gbytDeviceProgram.ladder.data()[line * kLineCells + cell];
}

int UsedLines() {
    return gDevice.gintUsedLines < kLadderLines ? gDevice.gintUsedLines : kLadderLines;
}

void ReadInputs() {
    DeviceState& d = gDevice;
    for (int module = 0; module < kModules; ++module) {
        for (int n = 1; n <= kModuleInputs; ++n) {
            SwitchTo(d.stateTable[KindState(kInputRows[module], n)], (d.gbytInputBytes[module] & (1 << (n - 1))) != 0);
        }
    }
}

void ReadZKeys() {
    DeviceState& d = gDevice;
    int pressed = -1;
    bool otherKey = false;
    if (d.gbytZKeyMode && d.gbytKeyState == kHeldKey) {
        for (int z = 0; z < 4; ++z) {
            if (d.gbytLastKey == kZKeys[z]) pressed = z;
        }
        otherKey = pressed < 0;
    }
    if (otherKey) return;
    for (int z = 0; z < 4; ++z) {
        uint8_t& state = d.stateTable[KindState(kRowZ, z + 1)];
        if (z == pressed) {
            SwitchOn(state);
            d.gbytZKeyHold = 10;
        } else if (pressed < 0) {
            SwitchOff(state);
        }
    }
}

// Auxiliary relays and outputs follow their set, reset, pulse and direct coils.
void ApplyRelayRule(int index) {
    DeviceState& d = gDevice;
    uint8_t& s = d.stateTable[index];
    uint8_t& c = d.coilUse[index];
    if ((s & kReset) && (c & kReset)) {
        SwitchOff(s);
    } else if ((s & kSet) && (c & kSet)) {
        SwitchOn(s);
    } else {
        if (c & kPulse) {
            if (s & kPulse) {
                if (c & CoilUse::kArmed) {
                    Toggle(s);
                    c &= static_cast<uint8_t>(~CoilUse::kArmed);
                }
                return;
            }
            c |= CoilUse::kArmed;
        }
        if (c & kDirect) SwitchTo(s, (s & kDirect) != 0);
    }
}

void UpdateRelays() {
    for (int n = 1; n <= kRelays; ++n) ApplyRelayRule(KindState(kRowM, n));
}

void UpdateOutputs() {
    DeviceState& d = gDevice;
    for (int module = 0; module < kModules; ++module) {
        uint8_t bits = 0;
        for (int n = 1; n <= kModuleOutputs; ++n) {
            const int index = KindState(kOutputRows[module], n);
            ApplyRelayRule(index);
            if (IsOn(d.stateTable[index])) bits |= static_cast<uint8_t>(1 << (n - 1));
        }
        d.gbytOutputBytes[module] = static_cast<uint8_t>((d.gbytOutputBytes[module] & 0xF0) | bits);
    }
}

// OR groups over a connection column: a line without a wire up starts a group, a wire from the left adds the
// value that reaches the cell.
template <typename ValueOf>
void OrGroups(int connection, ValueOf valueOf) {
    DeviceState& d = gDevice;
    int r = 0;
    for (int line = 0, used = UsedLines(); line < used; ++line) {
        const uint8_t c = Cell(line, connection);
        if (c == kEmptyCell) continue;
        if (!(c & kUp)) {
            r = line;
            d.groupResults[r] = 0;
        }
        if (c & kFromLeft) d.groupResults[r] |= valueOf(line) ? 1 : 0;
    }
}

// AND terms: the group that reaches a connection cell with a wire to the right, through the next contact.
void AndTerms(int connection, int contact) {
    DeviceState& d = gDevice;
    int r = 0;
    for (int line = 0, used = UsedLines(); line < used; ++line) {
        const uint8_t c = Cell(line, connection);
        if (c == kEmptyCell) continue;
        if (!(c & kUp)) r = line;
        if (!(c & kToRight)) continue;
        const uint8_t element = Cell(line, contact);
        const bool through = element == kJoiningLink || ContactState(element, Cell(line, contact + 1));
        d.termResults[line] = d.groupResults[r] && through ? 1 : 0;
    }
}

void DriveCoils() {
    DeviceState& d = gDevice;
    int r = 0;
    for (int line = 0, used = UsedLines(); line < used; ++line) {
        const uint8_t c = Cell(line, 8);
        if (c == kEmptyCell) continue;
        if (!(c & kUp)) r = line;
        if (!(c & kToRight)) continue;
        d.groupResults[line] = d.groupResults[r];
        const uint8_t function = Cell(line, 9);
        const int index = StateIndex(Cell(line, 10), Cell(line, 11));
        if (index == kNoState || function > 3) continue;
        const uint8_t bit = static_cast<uint8_t>(1 << function);
        if (d.groupResults[r]) {
            d.stateTable[index] |= bit;
        } else {
            d.stateTable[index] &= static_cast<uint8_t>(~bit);
        }
    }
}

void LadderPass() {
    DeviceState& d = gDevice;
    OrGroups(2, [](int line) { return ContactState(Cell(line, 0), Cell(line, 1)); });
    AndTerms(2, 3);
    OrGroups(5, [&d](int line) { return d.termResults[line] != 0; });
    AndTerms(5, 6);
    OrGroups(8, [&d](int line) { return d.termResults[line] != 0; });
    DriveCoils();
}

}  // namespace

bool ContactState(uint8_t element, uint8_t number) {
    const int index = StateIndex(element, number);
    if (index == kNoState) return false;
    const uint8_t bit = (element & 1) ? StateBit::kOff : StateBit::kOn;
    return (gDevice.stateTable[index] & bit) != 0;
}

void RunScan() {
    if (IsPaused()) return;
    ReadInputs();
    ReadZKeys();
    EvaluateDeviceTimers();
    EvaluateDeviceCounters();
    EvaluateTimeSwitches();
    EvaluateAnalogFunctions();
    EvaluateCompareCounters();
    UpdateRelays();
    UpdateMessages();
    LadderPass();
    UpdateOutputs();
}

}  // namespace devemu
