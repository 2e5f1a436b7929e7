// Inside the parameter editor: the value entry of the field under the cursor.
#pragma once

#include <cstdint>

namespace devemu {

bool IsEnteringValue();
void StartValueEntry();
void ChangeEnteredValue(bool up);
void MoveEntryCursor(bool right);
uint32_t TakeEnteredValue();
void EndValueEntry();
void CancelValueEntry();

}  // namespace devemu
