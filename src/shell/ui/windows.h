// What every window of the program does alike.
#pragma once

#include <QDialog>

#include "platform/help_topic.h"

class QMainWindow;

// The owner of every other window. Null until the start-up has made it, and in tests of a single window.
QMainWindow* FindMainWindow();

// How far above the main window's foot the windows placed there stand, in pixels: the height of its status bar and
// a gap of 100 twips. The start-up sets it once the main window is shown.
inline constexpr int kStatusBarClearance = 7;
inline int glngStatusBarOffset = 0;

// The last step of a dialog's constructor: gives it the size that its layout asks for, kept on the screen, and a
// title bar without minimise or maximise button. The user cannot resize it.
void FinishDialog(QDialog* dialog, const QString& objectName, HelpTopic topic = HelpTopic::None);

// Fits the window to its screen whenever it is shown, so that on a low screen no part of it is out of reach.
void KeepOnScreen(QWidget* window);

// Shows the hourglass while it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
