// Fitting windows to the screen. Sizes are in Qt's logical pixels, so a high-DPI screen keeps every window at its
// designed size; what remains is the low screen, on which no window may reach past the edges.
#pragma once

#include <QPoint>

class QWidget;

// Shrinks the window to the screen's free area, when it is larger, and moves it wholly onto the screen, no further
// than the screen needs. A window that its layout keeps larger than the screen shows its controls in a scroll area
// instead; the main window's own docks and bars always fit. The frame is the one that the window system gives the
// window now; `place` is where the window stands, the top left corner inside its frame. Returns where it now stands.
QPoint ScaleFormToScreen(QWidget* window, QPoint place);

// The same for the window where it stands now.
void ScaleFormToScreen(QWidget* window);
