/*
 * Guards a line edit with one character test applied twice: an event filter swallows refused keys,
 * and a validator strips refused characters from text that arrives by other ways. FilterCharacters
 * attaches both with the box as their parent, so they live as long as it does.
 */
#include "shell/ui/text_filters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "platform/code_page.h"

namespace {

class CharacterFilter final : public QValidator {
public:
    CharacterFilter(CharacterTest isAllowed, QObject* parent) : QValidator(parent), isAllowed_(std::move(isAllowed)) {}

    // Repairs the text and accepts it. The cursor is worked out first, while the text is still
    // whole: for digits, "1a2" with the cursor at 2 becomes "12" with the cursor at 1.
    State validate(QString& text, int& cursor) const override {
        cursor = static_cast<int>(KeepOnly(text.left(cursor), isAllowed_).size());
        text = KeepOnly(text, isAllowed_);
        return Acceptable;
    }

private:
    CharacterTest isAllowed_;
};

// A refused key must not reach the box at all, or it would replace the selected text with nothing.
class KeyFilter final : public QObject {
public:
    KeyFilter(CharacterTest isAllowed, QObject* parent) : QObject(parent), isAllowed_(std::move(isAllowed)) {}

    bool eventFilter(QObject* /*box*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool isCommand = key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
        // True swallows the key. Shortcuts with Ctrl or Alt, and keys such as Backspace that type
        // no printable character, go on to the box.
        return !isCommand && typed.size() == 1 && typed.front().isPrint() && !isAllowed_(typed.front());
    }

private:
    CharacterTest isAllowed_;
};

}  // namespace

// QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

bool IsStorableCharacter(QChar character) {
    return character.isPrint() && ByteOf(character).has_value();
}

bool IsCommentCharacter(QChar character) {
    return IsStorableCharacter(character) && character != u',' && character != u'&';
}

QString KeepOnly(QString text, const CharacterTest& isAllowed) {
    return text.removeIf(std::not_fn(isAllowed));
}

void FilterCharacters(QLineEdit* box, CharacterTest isAllowed) {
    // The test is copied here because the next line moves it away.
    box->installEventFilter(new KeyFilter(isAllowed, box));
    box->setValidator(new CharacterFilter(std::move(isAllowed), box));
}

void FilterDigitKey(QLineEdit* box) {
    FilterCharacters(box, IsDigit);
}

void FilterComment(QLineEdit* box) {
    box->setMaxLength(kLongestElementComment);
    FilterCharacters(box, IsCommentCharacter);
}
