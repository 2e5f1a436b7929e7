// The requests of the device link: the device's mode, clock files and error flag, and the standard functions that
// read inputs and registers, write coils and registers and identify the device. None opens or closes the port unless
// it says so.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "comm/device_file.h"
#include "comm/file_transfer.h"

bool WriteDeviceMode(DeviceMode mode);
bool SendSimulationStart();
// Opens and closes the port itself.
bool ReadDeviceErrorFlag();

// The clock of firmware level 0 (files 5 and 6): day, month, year of the century, or hour, minute, second.
std::optional<std::array<std::uint8_t, 3>> ReadDeviceDateTime(DeviceFile file);
bool WriteDeviceDateTime(const QDateTime& moment, DeviceFile file);

// The date in the order of day, month and year of the PC's short-date pattern, with "/" between.
QString FormatDeviceDate(int day, int month, int year);
QString FormatDeviceDate(int day, int month, int year, const QString& shortDatePattern);

// Reopens the port first, then function 2; the data bytes of the reply.
std::optional<QByteArray> ReadDiscreteInputs(int start, int count, int byteCount);
// Function 4 from register 64; each value must lie in 0-1023, else the module is named and the rest is left.
bool ReadAnalogRegisters(std::array<std::int16_t, 8>& values);
bool WriteCoils(int start, int count, const QByteArray& bytes);
// Function 17: the reply's byte count, 0 on failure; the reply stays in the buffer.
int ReportSlaveId(QByteArray& reply);

std::optional<std::vector<std::uint16_t>> ReadHoldingRegisters(int start, int count);
bool WriteHoldingRegisters(int start, const std::vector<std::uint16_t>& values);
