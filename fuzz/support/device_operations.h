// The device operations whose replies the device-replies target fuzzes, by number: the first byte of an input
// chooses one, the rest is the script of the device's replies.
#pragma once

#include <cstdint>

inline constexpr int kDeviceOperations = 12;

// Runs the operation with the program and settings of a first start; every fault is the operation's to report.
void RunDeviceOperation(std::uint8_t operation);
