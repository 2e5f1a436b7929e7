// The small firmware files of the firmware targets, made as a firmware build would make them: a type-1 file of two
// blocks beyond the bootloader, and a type-2 file of its 544 checked blocks.
#pragma once

#include <string>

#include "firmware/firmware_update.h"

std::string SmallType1File();
std::string Type2FirmwareFile();

// The file, chosen as the update window chooses it.
const FirmwareSource& ChosenFirmware(bool type2);
