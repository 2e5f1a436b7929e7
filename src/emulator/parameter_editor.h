// The parameter screens: one engine that draws the fields of a screen type, moves between them, lets the user
// change a value digit by digit or choice by choice, and stores it. It shows the block parameters, the device
// settings, the I/O status screen of RUN with the soft text messages, and the Z-key screen.
#pragma once

#include <cstdint>

namespace devemu {

void HandleParameterKey(uint8_t action);
void ShowParameterScreen();
void LeaveParameterScreen();
void BindAndDrawFields();
void BrowseBlocks(uint8_t kindRow, uint8_t type, uint8_t number);
void OpenModbusScreen();
void RunParameterDuties();
// The clock screen's changes applied to the set copies (save settings and OK).
void ApplyClockChanges();

// 1 Monday - 7 Sunday for a two-digit year.
uint8_t ComputeWeekday(uint8_t day, uint8_t month, uint8_t year);

// Number writers: `digits` cells of an unsigned number with leading zeros; with a decimal point at `pointCell`.
void WriteNumber(int row, int column, uint32_t value, int digits);
void WriteNumberWithPoint(int row, int column, uint32_t value, int cells, int pointCell);
void WriteBlanks(int row, int column, int cells);

}  // namespace devemu
