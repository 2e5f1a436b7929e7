// The checker: examines the program against the wiring rules, the rules of each block kind, the model and modules
// and the layout of the soft text messages, and fills the error list anew. It shows no message of its own.
#pragma once

void CheckProgram();
