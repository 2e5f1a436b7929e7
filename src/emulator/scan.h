// The device's own view of its program: compaction, the program check with its error list of at most four
// findings, the marking of the blocks the ladder uses, and the scan that runs once per main-loop step in RUN.
#pragma once

#include <cstdint>

namespace devemu {

// Whether a contact is closed; an element or number out of range reads as open.
bool ContactState(uint8_t element, uint8_t number);

void CompactLadder();
// 1 with errors (error list filled), 0 without.
int CheckDeviceProgram();
void CheckAndShowErrors();
void HandleErrorListKey(uint8_t action);
void ComputeBlockUse();
bool CheckElementTable();

void RunScan();

// Whether a ladder line is empty (all 12 bytes blank).
bool IsEmptyLine(int line);

}  // namespace devemu
