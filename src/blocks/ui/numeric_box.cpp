/*
 * Restricts line edits to numbers in two layers. An event filter refuses unwanted keys before the
 * box sees them, and a validator strips whatever still arrives, such as pasted text. Both ask the
 * box's property whether a separator is allowed, so AllowDecimalSeparator can change that at any
 * time after MakeNumericBox. ValueOf turns the text back into a number. The filters and the
 * validator are children of the widget they serve and go with it.
 */
#include "blocks/ui/numeric_box.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include "shell/decimal_separator.h"

namespace {

constexpr auto kDecimalProperty = "allowsDecimal";

bool AllowsDecimal(const QObject* box) {
    return box->property(kDecimalProperty).toBool();
}

bool IsSeparator(QChar character) {
    return character == u'.' || character == u',';
}

// Digits, and with the property set one separator, shown as the locale's.
QString Cleaned(const QString& text, bool allowsDecimal) {
    // With a separator allowed and "." as the locale's, "1a2,5.3" becomes "12.53": the letter
    // goes, the comma is converted and the second separator is dropped.
    QString kept;
    bool hasSeparator = false;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9') {
            kept += character;
        } else if (allowsDecimal && IsSeparator(character) && !hasSeparator) {
            kept += gstrDecimalSep;
            hasSeparator = true;
        }
    }
    return kept;
}

class NumberFilter final : public QValidator {
public:
    explicit NumberFilter(QLineEdit* box) : QValidator(box), box_(box) {}

    State validate(QString& text, int& cursor) const override {
        const bool decimal = AllowsDecimal(box_);
        // The cursor must be worked out before the text is replaced. With "12a3" and the cursor
        // after the a, the part to its left cleans to "12", so it moves from 3 to 2.
        cursor = static_cast<int>(Cleaned(text.left(cursor), decimal).size());
        text = Cleaned(text, decimal);
        // Nothing is rejected, because the text has already been cleaned. Empty text is acceptable
        // as well, so editingFinished is still sent for an empty box.
        return Acceptable;
    }

private:
    QLineEdit* box_;
};

class BoxEvents final : public QObject {
public:
    BoxEvents(QLineEdit* box, bool guardsClipboard, bool filtersKeys)
        : QObject(box), box_(box), guardsClipboard_(guardsClipboard), filtersKeys_(filtersKeys) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            // Deferred until the current event is done, since the mouse press that brought the
            // focus would otherwise clear the selection again.
            case QEvent::FocusIn: QTimer::singleShot(0, box_, &QLineEdit::selectAll); break;
            case QEvent::MouseButtonPress:
                if (guardsClipboard_ && !IsNumericText(QApplication::clipboard()->text()))
                    QApplication::clipboard()->clear();
                break;
            case QEvent::KeyPress: return filtersKeys_ && Refuses(*static_cast<QKeyEvent*>(event));
            default: break;
        }
        return false;
    }

private:
    // A refused key must not reach the box, or it would replace the selected text with nothing.
    bool Refuses(const QKeyEvent& key) const {
        const QString typed = key.text();
        // Shortcuts such as Ctrl+V must reach the box.
        if (key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) return false;
        // Arrow keys have no text, and Backspace and Enter give unprintable characters, so they
        // pass.
        if (typed.size() != 1 || !typed.front().isPrint()) return false;
        const QChar character = typed.front();
        if (character >= u'0' && character <= u'9') return false;
        if (AllowsDecimal(box_) && IsSeparator(character)) {
            QString after = box_->text();
            // The selected part is about to be replaced, so a separator inside it does not count:
            // with "2.5" fully selected, a new separator is accepted.
            if (box_->hasSelectedText()) after.remove(box_->selectionStart(), box_->selectedText().size());
            return after.contains(gstrDecimalSep);
        }
        return true;
    }

    QLineEdit* box_;
    bool guardsClipboard_;
    bool filtersKeys_;
};

}  // namespace

void MakeNumericBox(QLineEdit* box, int longest, bool guardsClipboard) {
    box->setMaxLength(longest);
    box->setValidator(new NumberFilter(box));
    box->installEventFilter(new BoxEvents(box, guardsClipboard, true));
}

void AllowDecimalSeparator(QLineEdit* box, bool allowed) {
    box->setProperty(kDecimalProperty, allowed);
}

double ValueOf(const QString& text) {
    QString number = text.trimmed();
    number.replace(gstrDecimalSep, u'.');
    number.replace(u',', u'.');
    // Works on a "." only, hence the replacements above: "2,5" gives 2.5. Text that is no number
    // gives 0.
    return number.toDouble();
}

bool IsNumericText(const QString& text) {
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool isNumber = false;
    number.toDouble(&isNumber);
    return isNumber;
}

void SelectAllOnFocus(QLineEdit* box) {
    // With both options off, only the selecting on focus remains.
    box->installEventFilter(new BoxEvents(box, false, false));
}

namespace {

class TypedCharacterFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // True swallows the key. Arrows, Enter and other keys without a printable character still
        // work the list.
        return typed.size() == 1 && typed.front().isPrint();
    }
};

}  // namespace

void IgnoreTypedCharacters(QWidget* list) {
    list->installEventFilter(new TypedCharacterFilter(list));
}
