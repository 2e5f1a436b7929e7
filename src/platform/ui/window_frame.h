// The frame that the window manager puts around a window: its title bar and borders.
#pragma once

#include <QMargins>

class QWidget;

// The frame as the window system has it now: a window manager may frame a window anew, as when it restores a
// maximised one, without moving or resizing it, and the widget then still holds the frame it had before. A window not
// shown has the frame that Qt last knew of.
QMargins FrameOf(const QWidget* window);
