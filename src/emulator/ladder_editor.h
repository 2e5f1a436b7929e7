// The ladder editor on the device: four lines at a time, one display cell per program byte, with the edited
// line's number in the seven-segment digits; and the same view with live states in RUN.
#pragma once

#include <cstdint>

namespace devemu {

void OpenLadderEditor();
void ResumeLadderEditor();
void HandleLadderKey(uint8_t action);
void ClearLadderView();
void DrawLadderView();
void DrawLineNumber();

}  // namespace devemu
