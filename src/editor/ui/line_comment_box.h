// The line comment box of a visible row: typed and pasted text pass the same filter, and nothing enters during a
// simulation. A dropped file is no text for it; the editor window opens it.
#pragma once

#include <QPlainTextEdit>

class LineCommentBox final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
