// The start-up of the program, in its fixed order: the settings, the program named on the command line, the main
// window in the chosen language, the splash, and the child windows.
#pragma once

#include <QStringList>

#include <memory>

class MainWindow;

// The main window, shown and ready, or null when the program is to end at once (the user has been told why). A
// request to end the program that comes while the language chooser waits leaves the window unshown.
std::unique_ptr<MainWindow> StartProgram(const QStringList& arguments);

// The command line after the program's name, as one text.
QString CommandLineArgument(const QStringList& arguments);
