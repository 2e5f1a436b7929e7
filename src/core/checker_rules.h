// The rules of the checker, each adding its findings to the error list in the order in which it finds them.
#pragma once

#include <QString>

#include "core/error_list.h"
#include "core/ladder_scan.h"

// Where the program names each element, gathered at the start of the pass.
const LadderIndex& Index();

// Adds one "Error" row.
void Report(int code, int line, ErrorPlace place, int column, const QString& text);
// The text in English, or in Portuguese while that is the language.
QString Say(const char* english, const char* portuguese);

void CheckCells();
void CheckWiring();
void CheckTimerCoilUse();
void CheckCoilAssignments(ElementKind kind);
void CheckTimers();
void CheckCounters();
void CheckTextMessages();
void CheckExtensionModules();
void CheckModelElements();
void CheckTimeSwitches();
void CheckCompareCounters();
void CheckAnalogFunctions();
