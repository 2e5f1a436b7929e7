// The device's numbered files on the wire: read and written in blocks of at most 240 bytes, or in one frame. None
// opens or closes the port.
#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

#include "comm/device_file.h"

inline constexpr int kLargestBlockCount = 136;  // the device counts a file's bytes in 16 bits

// The whole file, or nothing on any failure: a missing or misnumbered block, a length that does not fit.
QByteArray ReadDeviceFile(DeviceFile file);
// True when every block was acknowledged.
bool WriteDeviceFile(DeviceFile file, const QByteArray& bytes);
bool SendFileBlock(DeviceFile file, const QByteArray& bytes, int count, int offset, TransferType type, int block);

// One frame of function 100 (type 0) or 101 (type 0, with data); the valid reply, or nothing.
std::optional<QByteArray> ReadSingleFrame(DeviceFile file, const QByteArray& data = {},
                                          std::chrono::milliseconds gap = std::chrono::milliseconds(30));
bool WriteSingleFrame(DeviceFile file, const QByteArray& data = {});
