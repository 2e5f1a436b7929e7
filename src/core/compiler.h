// The ladder compiler: turns the cells into the compiled network, and is the last structural check of the wiring.
// A stage that cannot build stops the compile with a numbered message that names the line.
#pragma once

// True when every stage succeeded. Writes the dump, whatever the result.
bool CompileProgram();

// The stages alone, without the dump.
bool BuildCompiledNetwork();

// The gate before a simulation, a transfer and the device simulator: compiles, then reads the last check's rows.
// True means that the caller must not go on; the user has been told.
bool HasProgramErrors();

// Builds only the rung list; true when there is at least one rung.
bool FindNumBlocksUsed();

// The state-image index of the contact whose element stands in the cell.
int GetImageIndex(int cellIndex);

// Writes the tables into "x.txt" in the program folder. Never fails.
void DumpCompiledNetworks();
