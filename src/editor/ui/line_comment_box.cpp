/*
 * Limits what the user can enter in a line comment, by two paths: keyPressEvent judges typed keys,
 * and insertFromMimeData filters and shortens pasted or dropped text. Text set by the program with
 * setPlainText passes neither.
 */
#include "editor/ui/line_comment_box.h"

#include <QKeyEvent>
#include <QMimeData>

#include "core/ladder_program.h"
#include "shell/run_flags.h"

namespace {

// A line comment takes these characters: letters, digits, blanks, points and line breaks.
bool IsLineCommentCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'.' ||
           c == u'\n';
}

// A lone carriage return is dropped, as is any other character outside the set: "a,b" with a tab
// and "1" after it becomes "ab1".
QString KeepLineCommentCharacters(const QString& text) {
    QString lines = text;
    lines.replace("\r\n", "\n");
    QString kept;
    for (const QChar c : lines) {
        if (IsLineCommentCharacter(c)) kept += c;
    }
    return kept;
}

}  // namespace

// A refused key returns without reaching the base class. Arrow keys and Ctrl+C count as no edit
// and pass even during a simulation.
void LineCommentBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool command = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool edits = enter || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                       (!command && !typed.isEmpty() && typed.front().isPrint());
    if (edits && gblnSimRunning) return;
    if (!command && !enter && typed.size() == 1 && typed.front().isPrint() && !IsLineCommentCharacter(typed.front())) {
        return;
    }
    // Backspace and Delete carry no printable text, so a full comment can still be shortened.
    if (toPlainText().size() >= kLongestLineComment && (enter || (!typed.isEmpty() && typed.front().isPrint()))) {
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LineCommentBox::insertFromMimeData(const QMimeData* source) {
    if (gblnSimRunning || !source->hasText()) return;
    const QString room = KeepLineCommentCharacters(source->text());
    // A loaded comment may exceed the limit, and QString::left returns the whole string for a
    // negative length, hence the floor of 0.
    insertPlainText(room.left(std::max<qsizetype>(0, kLongestLineComment - toPlainText().size())));
}

bool LineCommentBox::canInsertFromMimeData(const QMimeData* source) const {
    return !source->hasUrls() && source->hasText();
}
