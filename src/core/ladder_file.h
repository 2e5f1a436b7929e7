// The program file: 813 lines of text items in the code page, current and older layouts. The same format serves
// program files, "def.txt", the mail attachment and the undo snapshots.
#pragma once

#include <QString>

#include <string>

// A program file of the largest layout, with every comment full, is well under a megabyte: a larger file is no program.
inline constexpr qint64 kLargestLadderFile = 4 << 20;

// The whole program as the file holds it.
std::string FormatLadderFile();

// Replaces the file only when the whole program was written; on failure the old file stays whole, the user has been
// told, and the result is false.
bool WriteLadderFile(const QString& path);

// Reads a file of the current or an older layout into the program. On false the user has been told and the caller
// resets the program, since tables may hold part of the file.
bool ReadLadderFile(const QString& path);

// Reads the file's content into the program; throws a Failure when it is not a whole program file.
void ParseLadderFile(const std::string& content, bool restoresIdentity);

// Whether the program can open a file that names this version.
bool IsLadderFileSupported(const QString& path);
