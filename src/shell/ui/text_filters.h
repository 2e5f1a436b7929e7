// What may be entered into a text box. Typed, pasted and dropped text all pass through the same filter.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

using CharacterTest = std::function<bool(QChar)>;

bool IsDigit(QChar character);

// Printable, and in the code page, so that it comes back from the program file as it was entered.
bool IsStorableCharacter(QChar character);

// A storable character other than "," and "&".
bool IsCommentCharacter(QChar character);

inline constexpr int kLongestElementComment = 50;

QString KeepOnly(QString text, const CharacterTest& isAllowed);

// The box drops every character that the test refuses.
void FilterCharacters(QLineEdit* box, CharacterTest isAllowed);

void FilterDigitKey(QLineEdit* box);

// Makes the box one for an element's comment.
void FilterComment(QLineEdit* box);
