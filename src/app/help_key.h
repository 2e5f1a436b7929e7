// F1 anywhere in the program: the manual opens at the topic of the highlighted menu item, or else of the window
// that has the focus.
#pragma once

class QObject;

void InstallHelpKey();

// The topic that F1 opens for a key press that reached the object.
enum class HelpTopic;
HelpTopic HelpTopicForKeyAt(const QObject* receiver);
