#include "comm/device_io.h"

#include "comm/comm_events.h"
#include "comm/device_requests.h"
#include "comm/modbus_link.h"
#include "core/ladder_program.h"
#include "core/run_state.h"

namespace {

// Input bytes 0-3 are I, J, K, L, bit k input k + 1; each kind has 8 normally-open entries, then their complements.
constexpr int kInputStateStride = 16;
constexpr int kInputCount = 40;
constexpr int kInputBytes = 5;  // the fifth holds the device's keys
// The outputs Q, U, V, W of the state image; each kind fills four bits of the two coil bytes.
constexpr std::array kOutputStateBase{176, 184, 192, 200};
constexpr int kCoilCount = 16;

}  // namespace

bool ReadDeviceInputs() {
    const auto bytes = ReadDiscreteInputs(0, kInputCount, kInputBytes);
    if (!bytes) return false;
    for (int kind = 0; kind < 4; ++kind) {
        const auto inputs = static_cast<std::uint8_t>((*bytes)[kind]);
        for (int k = 0; k < 8; ++k) {
            const std::int16_t state = inputs >> k & 1;
            gintElementState[kInputStateStride * kind + k] = state;
            gintElementState[kInputStateStride * kind + 8 + k] = static_cast<std::int16_t>(1 - state);
        }
    }
    emit TheCommEvents().DeviceInputsRead(static_cast<std::uint8_t>((*bytes)[4]));
    return true;
}

bool ReadAnalogInputs() {
    std::array<std::int16_t, 8> values{};
    if (!ReadAnalogRegisters(values)) return false;
    for (int k = 0; k < kAnalogInputCount; ++k) {
        gintAnalogInputs[k] = std::min<std::int16_t>(values[k], kLargestAnalogValue);
    }
    emit TheCommEvents().DeviceAnalogsRead();
    return true;
}

bool WriteDeviceOutputs() {
    std::array<std::uint8_t, 2> coils{};
    for (int kind = 0; kind < 4; ++kind) {
        if (kind > 0 && gintExtModules[kind - 1] == 0) continue;
        for (int k = 0; k < 4; ++k) {
            if (gintElementState[kOutputStateBase[kind] + k] == 1) coils[kind / 2] |= 1 << (4 * (kind % 2) + k);
        }
    }
    return WriteCoils(0, kCoilCount, QByteArray(reinterpret_cast<const char*>(coils.data()), 2));
}

bool EnterDeviceSimMode() {
    bool done = false;
    if (OpenCommPort()) done = SendSimulationStart();
    CloseCommPort();
    return done;
}
