// The four printouts of File > Print and of the toolbar's Print drop-down. Each asks for the printer itself, tells the
// user of every failure, and leaves the program and the editor as they were.
#pragma once

void PrintProgramShort();
void PrintProgramDetail();
void PrintParameters();
void PrintAllComments();
