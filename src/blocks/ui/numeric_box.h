// The numeric boxes of the block dialogs: only digits (and, for a timer's seconds, one decimal separator), whether
// typed or pasted; the whole text selected on entering; and a click that empties a clipboard holding no number, so
// that only a number can be pasted.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

void MakeNumericBox(QLineEdit* box, int longest, bool guardsClipboard = true);

// A box for seconds with one decimal: digits and one separator; "." and "," both stand for the locale's one.
void AllowDecimalSeparator(QLineEdit* box, bool allowed);

// The value of a box's text, with the locale's separator; an empty box or a lone separator reads 0.
double ValueOf(const QString& text);

// Whether the text reads as a number, as a paste into a numeric box must.
bool IsNumericText(const QString& text);

void SelectAllOnFocus(QLineEdit* box);

// A drop-down list that typing does not change: a letter would otherwise pick the first item it begins.
void IgnoreTypedCharacters(QWidget* list);
