/*
 * Hosts the emulator library without a window or a real clock. PowerUpEmulator installs the host
 * callbacks and writes both files before it starts the library, so it must precede Step and
 * TickAndStep; PowerDownEmulator ends the session. Time moves only in TickAndStep, whatever the
 * machine's speed.
 */
#include "emulator_host.h"

#include <QFile>

#include "core/device_image.h"
#include "emulator/api/devemu.h"
#include "emulator/hardware.h"
#include "fuzz_setup.h"
#include "support/program_generator.h"

namespace {

// Not reset at power-up, so a later session in the same process continues from this count.
std::uint32_t gMilliseconds = 0;

const devemu::DeviceHost kHost{
    .milliseconds = [] { return gMilliseconds; },
    .localTime =
        [] {
            return devemu::HostTime{
                .year = 2026, .month = 1, .day = 5, .weekday = 1, .hour = 8, .minute = 0, .second = 0};
        },
};

// Painting outside the display is a fault of the painter.
void Paint(void*, int x, int y, std::uint32_t) {
    if (x < -1000 || y < -1000 || x > 10000 || y > 10000) __builtin_trap();
}
// Testing the ends is enough: the allowed area is a rectangle, so the points between them lie
// inside too.
void Line(void*, int x1, int y1, int x2, int y2, int, std::uint32_t color) {
    Paint(nullptr, x1, y1, color);
    Paint(nullptr, x2, y2, color);
}
const DevemuSurface kSurface{.context = nullptr, .setPixel = Paint, .drawLine = Line};

}  // namespace

void PowerUpEmulator(const QByteArray& imageFile, const QByteArray& retentiveFile) {
    PrepareFuzzing();
    devemu::SetDeviceHost(&kHost);
    const QString image = FuzzFilePath(QStringLiteral("EMU.LAD"));
    WriteFuzzFile(image, imageFile);
    WriteFuzzFile(FuzzFilePath(QStringLiteral("RET.LAD")), retentiveFile);
    InitialiseDLL(image.toLocal8Bit().constData());
    StartDLLTimer();
}

void Step() {
    RunInfiniteLoopFunction(&kSurface);
}

void TickAndStep() {
    // Advanced before the callback, which thus sees the new time; 40 calls make 2000 ms.
    gMilliseconds += 50;
    devemu::TickCallback();  // what the library's own timer calls on the host's event loop
    Step();
}

void PowerDownEmulator() {
    EndDLLTimer();
}

QByteArray GeneratedImageFile() {
    PrepareFuzzing();
    GenerateProgram(1, 60);
    const QString path = FuzzFilePath(QStringLiteral("GEN.LAD"));
    // Keeps bytes of an earlier call's file from being returned below.
    QFile::remove(path);
    BuildDeviceImage(false, path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
