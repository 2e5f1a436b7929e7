// The device emulator as its host drives it, for the emulator's fuzz targets: the library's exported functions, a
// clock that moves only with the ticks given, and a surface that takes the painting.
#pragma once

#include <QByteArray>
#include <QString>

// Powers the device up on the image file (and "RET.LAD" beside it) with the given contents.
void PowerUpEmulator(const QByteArray& imageFile, const QByteArray& retentiveFile);

// One 50 ms tick, then one pass of the device's main loop with its painting.
void TickAndStep();
void Step();

void PowerDownEmulator();

// The image file of a generated program of every element kind, as the device simulator writes it.
QByteArray GeneratedImageFile();
