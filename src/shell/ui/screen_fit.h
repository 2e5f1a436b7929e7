// Fitting windows to the screen. Sizes are in Qt's logical pixels, so a high-DPI screen keeps every window at its
// designed size; what remains is the low screen, on which no window may reach past the edges.
#pragma once

class QWidget;

// Shrinks the window to the screen's free area, when it is larger, and moves it wholly onto the screen. A window
// that its layout keeps larger than the screen shows its controls in a scroll area instead; the main window's own
// docks and bars always fit.
void ScaleFormToScreen(QWidget* window);
