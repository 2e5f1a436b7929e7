// The wires the mouse draws: joining links in contact cells and the four wires of connection cells.
#pragma once

// A click in the middle band of an empty contact or link in column 2 or 3 makes or removes a joining link.
// True when the cells changed.
bool ToggleJoiningLink(int contactSlot);

// Where a release on a connection cell falls, as fractions of the cell's width and height.
enum class ConnectionZone { Up, Down, Left, Right, None };
ConnectionZone ZoneOfConnection(double x, double y);
// Toggles the wire of the zone at the selected connection cell, and its partner in the next line; true when the
// cells changed.
bool ToggleConnection(ConnectionZone zone);
// The Delete key on a connection cell: all four wires off.
void ClearConnection();
