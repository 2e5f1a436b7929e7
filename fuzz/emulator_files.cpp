// The emulator's files of any content: the device image file that holds its EEPROM and "RET.LAD" with the retentive
// counters. The first byte gives the length of "RET.LAD"'s part, the rest is the image file. The device is powered
// up on them and walked through its menus, where it reads and writes both.
#include "emulator/api/devemu.h"
#include "emulator_host.h"
#include "fuzz_setup.h"

namespace {

// Into the menu, through its entries and back, with the device in RUN and STOP.
constexpr int kWalk[] = {6, 7, 6, 7, 7, 6, 1, 7, 6, 6, 1, 1, 2, 6, 0, 5, 6, 1, 1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray input = InputBytes(data + 1, size - 1);
    const int retentive = std::min<int>(data[0], static_cast<int>(input.size()));
    PowerUpEmulator(input.mid(retentive), input.left(retentive));
    for (int step = 0; step < 40; ++step) TickAndStep();
    for (const int key : kWalk) {
        SetNewKeyCode(key);
        TickAndStep();
        ResetNewKeyCode(key);
        for (int step = 0; step < 4; ++step) TickAndStep();
    }
    PowerDownEmulator();
    return 0;
}
