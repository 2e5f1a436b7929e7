// The keys of a tabbed window, answered wherever the keyboard is in it, also in a grid or a text box that would take
// them as moves of its own.
#pragma once

class QTabBar;
class QWidget;

// Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab and Ctrl+Page Up the one before, round the tabs.
void SwitchTabsByKeys(QWidget* window, QTabBar* tabs);
