// Inside the parameter editor: the fields of the screen shown, bound to their targets, read, stored and drawn.
#pragma once

#include <cstdint>
#include <span>

#include "emulator/field_tables.h"

namespace devemu {

std::span<const FieldDescriptor> CurrentFields();
// The value of a field from its target; 0 for a field without one.
uint32_t ReadField(int field);
void StoreField(int field, uint32_t value);
bool HasTarget(int field);
bool FieldVisible(int field);
// Draws a field's value, or the given value while it is entered.
void DrawField(int field);
void DrawFieldValue(int field, uint32_t value);
void BindTargets();
void DrawLiveFields();
// Whether the block of a block screen is in use; screen types 1-5 show blocks.
bool IsBlockScreen(uint8_t type);
// The flags of a block (0-based) of a block screen's type.
uint8_t BlockFlags(uint8_t type, int block);

}  // namespace devemu
