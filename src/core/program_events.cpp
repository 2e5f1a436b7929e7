/*
 * Builds the one shared ProgramEvents object on the first call.
 */
#include "core/program_events.h"

ProgramEvents& TheProgramEvents() {
    static ProgramEvents events;
    return events;
}
