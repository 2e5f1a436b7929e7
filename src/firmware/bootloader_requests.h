// Every request of a firmware update, with the reply it expects: the few Modbus requests that the running application
// answers, and the commands of both kinds of bootloader, up to the block-wise write and read of a memory region.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "firmware/bootloader_link.h"

// Bootloader commands. Addresses are 16-bit offsets within the region that the command selects.
enum class BootCommand : std::uint8_t {
    EraseProgram = 1,  // type 1
    WriteBlock = 4,    // type 1
    ReadBlock = 7,     // type 1
    Reboot = 13,       // leave the bootloader and start the application
    Hello = 14,
    EraseFourth = 23,  // type 2 erases with four commands, in the order 37, 36, 24, 23
    EraseThird = 24,
    WriteRegion4 = 28,
    WriteRegion3 = 29,
    ReadRegion4 = 33,
    ReadRegion3 = 34,
    QueryBootType = 35,  // acknowledged only by a type-2 bootloader
    EraseSecond = 36,
    EraseFirst = 37,
    WriteRegion2 = 38,
    WriteRegion1 = 39,
    ReadRegion2 = 40,
    ReadRegion1 = 41,
    CheckCompatibility = 45,
};

inline constexpr std::array kType2EraseCommands{BootCommand::EraseFirst, BootCommand::EraseSecond,
                                                BootCommand::EraseThird, BootCommand::EraseFourth};

// Block sizes in bytes: the most a write or read frame carries.
inline constexpr int kType1Block = 240;
inline constexpr int kType2Block = 128;

struct DeviceInfo {
    QString version;  // "NN.NN.NNN"
    std::array<std::uint8_t, 5> bytes{};
};
inline constexpr int kType2BootInfoByte = 1;  // information byte 1 = 1 marks a type-2 bootloader

enum class ProbeResult { Compatible, NotSupported, NoAnswer };
enum class BootCompatibility { Compatible, NotSupported, TypeDiffers, VersionIncompatible, NoAnswer };

// The requests of the running application. No answer gives an empty version; an answer is also kept in
// gbytDeviceVersion.
DeviceInfo BCL_SendReadDeviceInfoQry(BootloaderLink& link);
bool BCL_SendEnterBootQry(BootloaderLink& link);
ProbeResult BLC_Device_Compatibility(BootloaderLink& link);
// Report Slave ID: the reply's byte count, 0 without a valid reply; the whole reply is left in the argument.
int BCL_ReadSlaveId(BootloaderLink& link, QByteArray& reply);

// The bootloader's commands; true when acknowledged.
bool BCL_SendHelloCmd(BootloaderLink& link);
bool BCL_QueryBootType(BootloaderLink& link);
BootCompatibility BCL_Device_Compatibility_CheckBoot(BootloaderLink& link, std::array<std::uint8_t, 4> idDigits);
bool BCL_SendEraseCmd(BootloaderLink& link, BootCommand command);
bool BCL_EraseType2(BootloaderLink& link);
bool BCL_SendRebootCmd(BootloaderLink& link);

// A memory region, in frames of at most the block size. The read fills the buffer from its start and gives the number
// of bytes received, 0 when it was stopped or made no progress.
bool BCL_WriteRegion(BootloaderLink& link, BootCommand command, std::span<const std::uint8_t> data, int start,
                     int blockSize);
int BCL_ReadRegion(BootloaderLink& link, BootCommand command, std::span<std::uint8_t> buffer, int start, int blockSize);

// The bytes of a 16-bit address; addresses stay below 65536.
std::uint8_t AddressByteFromLong(int address, bool low);
