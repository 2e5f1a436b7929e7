// The PDF file that a printout proposes when the user prints to a file: the program's own name and the printout's
// kind, beside the program, so that the printouts of one program never offer each other's file.
#pragma once

#include <QString>

enum class PrintoutKind { Short, Detail, Parameters, Comments };

// The kind as the file name says it, in the current language: "detail" in English.
QString PrintoutKindWord(PrintoutKind kind);

// "<folder>/<program> - <kind>.pdf": the program's folder and name, or the home folder and the untitled name while the
// program has no file. A program in a folder that the user may not write gets its name in the home folder.
QString ProposedPrintoutFile(PrintoutKind kind);
