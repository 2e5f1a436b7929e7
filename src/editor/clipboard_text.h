// Cut, copy and paste as one line of clipboard text: a ladder line (its 12 cells) or one element with the cells
// around it. Text that is not exactly one such line or element with valid codes is refused whole.
#pragma once

#include <QString>

#include <optional>
#include <vector>

enum class ClipForm { Line, Element };

// Builds the text of the selected line (from the cursor on) or element; a cut also empties it.
QString CopyLineToText(bool cut);
QString CopyElementToText(bool cut);

// The items of a well-formed text of the form, whose codes suit their cells; nothing otherwise.
std::optional<std::vector<int>> ParseClipText(const QString& text, ClipForm form);

// Writes the text into the program at the selection. False, and nothing changed, when it is refused.
bool PasteFromText(const QString& text, ClipForm form);

// The Edit menu's commands: they act on the selected line or element and refresh the view. Cut and copy give the
// text for the clipboard, nothing when there is nothing to take; paste takes the clipboard's text.
std::optional<QString> PerformCutCopy(bool cut, ClipForm form);
void PerformPaste(const QString& text, ClipForm form);
