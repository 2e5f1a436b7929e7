// Any sequence of key presses, inputs, analog values and ticks through the library's exported functions, on the
// device image of a generated program. Each input byte is one action: its top three bits choose it, the low five
// bits (and for values the next bytes) are its argument.
#include "emulator/api/devemu.h"
#include "emulator_host.h"
#include "fuzz_setup.h"

namespace {

enum Action { kPress, kRelease, kTicks, kBaseInputs, kExtensionInputs, kVoltages, kSteps, kOutputs };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray image = GeneratedImageFile();
    PowerUpEmulator(image, {});
    std::size_t at = 0;
    auto next = [&] { return at < size ? data[at++] : std::uint8_t{0}; };
    while (at < size) {
        const std::uint8_t byte = next();
        const int argument = byte & 0x1F;
        switch (byte >> 5) {
            case kPress:
                SetNewKeyCode(argument % 16);
                Step();
                break;
            case kRelease:
                ResetNewKeyCode(argument % 16);
                Step();
                break;
            case kTicks:
                for (int tick = 0; tick <= argument; ++tick) TickAndStep();
                break;
            case kBaseInputs: UpdateInputs_Base(next()); break;
            case kExtensionInputs: {
                const int bits = next();
                if (argument % 3 == 0) UpdateInputs_ExtA(bits);
                if (argument % 3 == 1) UpdateInputs_ExtB(bits);
                if (argument % 3 == 2) UpdateInputs_ExtC(bits);
                break;
            }
            case kVoltages: {
                const int value7 = next() << 3 | argument % 8;
                const int value8 = next() << 3;
                if (argument / 8 == 0) UpdateVoltage_Base(value7, value8);
                if (argument / 8 == 1) UpdateVoltage_ExtA(value7, value8);
                if (argument / 8 == 2) UpdateVoltage_ExtB(value7, value8);
                if (argument / 8 == 3) UpdateVoltage_ExtC(value7, value8);
                break;
            }
            case kSteps:
                for (int step = 0; step <= argument; ++step) Step();
                break;
            case kOutputs:
                UpdateOutputs_Base();
                UpdateOutputs_ExtA();
                UpdateOutputs_ExtB();
                UpdateOutputs_ExtC();
                break;
        }
    }
    PowerDownEmulator();
    return 0;
}
