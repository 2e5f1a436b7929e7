// The title bar of a window that has no minimise or maximise button: its caption, and its close box unless the
// window is closed only by its own buttons. A window manager may draw those buttons all the same; a window minimised
// through one comes straight back, since such a window often has no task-bar entry and holds the others locked.
#pragma once

#include <Qt>

class QWidget;

enum class CloseBox : bool { No, Yes };

void SetTitleBarOnly(QWidget* window, Qt::WindowType type = Qt::Dialog, CloseBox closeBox = CloseBox::Yes);
