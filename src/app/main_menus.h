// The menu bar and the toolbar of the main window, laid out from the commands of shell/ui/commands.
#pragma once

class QMainWindow;

void BuildMenus(QMainWindow& window);
void BuildToolbar(QMainWindow& window);
