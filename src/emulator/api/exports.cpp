// The 18 exports of libDevemu.so and the 50 ms tick on the host's event loop. Every export is safe in any order:
// before InitialiseDLL the device is unpowered and a step does nothing.
#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "emulator/api/devemu.h"
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/hardware.h"
#include "emulator/screens.h"

// C linkage keeps the names unmangled, so the host can look them up by name; default visibility
// exports them even when the library is built with hidden symbols.
#define DEVEMU_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kTickMilliseconds = 50;
enum Module { kBase = 0, kExtA = 1, kExtB = 2, kExtC = 3 };

// Set at the end of InitialiseDLL and not reset by EndDLLTimer, so steps still run after the tick
// has stopped.
bool gPowered = false;
std::unique_ptr<QTimer> gTick;  // delivers the tick through the host thread's message loop, never inside a call

// Drops the upper bits instead of clamping: 0x101 becomes 1 and -1 becomes 255.
uint8_t LowByte(int32_t value) {
    return static_cast<uint8_t>(value & 0xFF);
}

// Values up to 1023 pass unchanged; there is no clamping to that range here.
uint16_t LowWord(int32_t value) {
    return static_cast<uint16_t>(value & 0xFFFF);
}

// May be called with no timer present, as on the first StartDLLTimer.
void StopTick() {
    if (gTick) gTick->stop();
    gTick.reset();
}

}  // namespace

DEVEMU_EXPORT void InitialiseDLL(const char* imageFilePath) {
    devemu::SetImagePaths(imageFilePath);
    devemu::InitDisplayOrigin();
    devemu::PowerUpDevice();
    devemu::CreatePens();
    // The inputs, analog values and outputs are zeroed after power-up, so the device starts from
    // zeros whatever that step left in them.
    devemu::gDevice.gbytInputBytes.fill(0);
    devemu::gDevice.gintAnalogValues.fill(0);
    devemu::gDevice.gbytOutputBytes.fill(0);
    gPowered = true;
}

DEVEMU_EXPORT void StartDLLTimer(void) {
    // A repeated start replaces the old timer, so two never tick side by side.
    StopTick();
    devemu::StartTicking();
    if (!QCoreApplication::instance()) return;  // no event loop to deliver it
    gTick = std::make_unique<QTimer>();
    // Qt's default coarse timer may be off by about five percent; the precise type keeps to the
    // millisecond where the system can.
    gTick->setTimerType(Qt::PreciseTimer);
    QObject::connect(gTick.get(), &QTimer::timeout, [] { devemu::TickCallback(); });
    gTick->start(kTickMilliseconds);
}

DEVEMU_EXPORT void EndDLLTimer(void) {
    StopTick();
    devemu::DeletePens();
}

DEVEMU_EXPORT void RunInfiniteLoopFunction(const struct DevemuSurface* surface) {
    if (!gPowered) return;
    // The host's surface is set only for the duration of this call. Clearing it afterwards keeps a
    // tick that arrives between calls from finding a pointer the host may have released.
    devemu::SetPaintSurface(surface);
    devemu::RunMainStep();
    devemu::PaintDisplayStep();
    devemu::SetPaintSurface(nullptr);
}

DEVEMU_EXPORT void SetNewKeyCode(int32_t key) {
    devemu::gDevice.gbytKeyState = devemu::kNewKey;
    devemu::gDevice.gbytKeyCode = LowByte(key);
}

// The code of the released key is stored as well; only the state tells a release from a press.
DEVEMU_EXPORT void ResetNewKeyCode(int32_t key) {
    devemu::gDevice.gbytKeyState = devemu::kNoKey;
    devemu::gDevice.gbytKeyCode = LowByte(key);
}

// Only inputs 1 to 8 get through: bits of 0x05 switch on inputs 1 and 3, while 0x100 arrives as 0.
DEVEMU_EXPORT void UpdateInputs_Base(int32_t bits) {
    devemu::SetInputByte(kBase, LowByte(bits));
}
DEVEMU_EXPORT void UpdateInputs_ExtA(int32_t bits) {
    devemu::SetInputByte(kExtA, LowByte(bits));
}
DEVEMU_EXPORT void UpdateInputs_ExtB(int32_t bits) {
    devemu::SetInputByte(kExtB, LowByte(bits));
}
DEVEMU_EXPORT void UpdateInputs_ExtC(int32_t bits) {
    devemu::SetInputByte(kExtC, LowByte(bits));
}

DEVEMU_EXPORT int32_t UpdateOutputs_Base(void) {
    return devemu::OutputByte(kBase);
}
DEVEMU_EXPORT int32_t UpdateOutputs_ExtA(void) {
    return devemu::OutputByte(kExtA);
}
DEVEMU_EXPORT int32_t UpdateOutputs_ExtB(void) {
    return devemu::OutputByte(kExtB);
}
DEVEMU_EXPORT int32_t UpdateOutputs_ExtC(void) {
    return devemu::OutputByte(kExtC);
}

DEVEMU_EXPORT void UpdateVoltage_Base(int32_t value7, int32_t value8) {
    devemu::SetAnalogPair(kBase, LowWord(value7), LowWord(value8));
}
DEVEMU_EXPORT void UpdateVoltage_ExtA(int32_t value7, int32_t value8) {
    devemu::SetAnalogPair(kExtA, LowWord(value7), LowWord(value8));
}
DEVEMU_EXPORT void UpdateVoltage_ExtB(int32_t value7, int32_t value8) {
    devemu::SetAnalogPair(kExtB, LowWord(value7), LowWord(value8));
}
DEVEMU_EXPORT void UpdateVoltage_ExtC(int32_t value7, int32_t value8) {
    devemu::SetAnalogPair(kExtC, LowWord(value7), LowWord(value8));
}
