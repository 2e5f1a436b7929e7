#include "core/checker.h"

#include "core/checker_rules.h"
#include "core/program_events.h"
#include "shell/texts.h"

namespace {

std::optional<LadderIndex> ladderIndex;

}  // namespace

const LadderIndex& Index() {
    return *ladderIndex;
}

void Report(int code, int line, ErrorPlace place, int column, const QString& text) {
    AddErrorRow({.code = code, .line = line, .place = place, .column = column, .text = text});
}

QString Say(const char* english, const char* portuguese) {
    return InLanguage(english, portuguese);
}

// Every rule reads cells through checked helpers and passes over a value that names nothing, so a damaged program
// gets a row for each senseless cell and every rule still runs.
void CheckProgram() {
    gErrorRows.clear();
    UpdateBlockUsage();
    ladderIndex.emplace();
    CheckCells();
    CheckWiring();
    CheckTimerCoilUse();
    for (const ElementKind kind : {ElementKind::Q, ElementKind::U, ElementKind::V, ElementKind::W, ElementKind::M}) {
        CheckCoilAssignments(kind);
    }
    CheckTimers();
    CheckCounters();
    CheckTextMessages();
    CheckExtensionModules();
    CheckModelElements();
    CheckTimeSwitches();
    CheckCompareCounters();
    CheckAnalogFunctions();
    emit TheProgramEvents().ProgramChecked();
}
