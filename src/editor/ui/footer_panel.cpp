#include "editor/ui/footer_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "core/ladder_program.h"
#include "platform/code_page.h"
#include "platform/user.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

struct FooterBox {
    Text caption;
    int longest;  // characters
    int row;
    int column;
};

// In the order of the program's footer texts.
constexpr std::array<FooterBox, 6> kBoxes{FooterBox{Text::Project, 44, 0, 0}, FooterBox{Text::Author, 44, 1, 0},
                                          FooterBox{Text::Version, 44, 0, 1}, FooterBox{Text::ApprovedBy, 44, 1, 1},
                                          FooterBox{Text::Date, 10, 0, 2},    FooterBox{Text::PageNo, 44, 1, 2}};

// A date is written with digits and dots, slashes, dashes or blanks between them.
bool IsDateCharacter(QChar c) {
    return c == u' ' || (c >= u'-' && c <= u'9');
}

}  // namespace

FooterPanel::FooterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    // F1 in the footer fields explains the printouts that carry them.
    SetHelpTopic(this, HelpTopic::Printing);
    auto* grid = new QGridLayout(this);
    QFont bold("Arial");
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    for (int i = 0; i < std::ssize(kBoxes); ++i) {
        auto* label = Captioned<QLabel>(kBoxes[i].caption, Indexed("Label4", i));
        label->setFont(bold);
        auto* box = Named<QLineEdit>(Indexed("Text2", i));
        box->setMaxLength(kBoxes[i].longest);
        grid->addWidget(label, kBoxes[i].row, 2 * kBoxes[i].column);
        grid->addWidget(box, kBoxes[i].row, 2 * kBoxes[i].column + 1);
        grid->setColumnStretch(2 * kBoxes[i].column + 1, kBoxes[i].column == 0 ? 2 : 1);
        texts_[i] = box;
        // A typed footer text belongs to the program at once, so that no way of leaving the mode loses it.
        connect(box, &QLineEdit::textEdited, this, [i](const QString& text) {
            std::string stored = ToCodePage(text);
            if (gstrFooter[i] == stored) return;
            gstrFooter[i] = std::move(stored);
            gblnProgramModified = true;
        });
    }
    FilterCharacters(texts_[FooterField::Date], IsDateCharacter);
    texts_[FooterField::PageNumber]->setEnabled(false);  // the printout writes the page there
    path_ = Named<QLabel>("Label1");
    path_->setAlignment(Qt::AlignRight);
    grid->addWidget(path_, 2, 0, 1, 6);
    ok_ = Captioned<QPushButton>(Text::Ok, "Command4");
    connect(ok_, &QPushButton::clicked, this, &FooterPanel::OkPressed);
    grid->addWidget(ok_, 3, 1, Qt::AlignLeft);
}

// The menu bar has a menu with the same access key as OK. While the footer is shown, the key that OK shows presses
// it, wherever the keyboard is in the main window.
bool FooterPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || !IsOkAccessKey(*static_cast<QKeyEvent*>(event))) return QWidget::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool here = widget ? widget->window() == window() : watched == window()->windowHandle();
    if (!here || !ok_->isVisible() || !ok_->isEnabled()) return QWidget::eventFilter(watched, event);
    // Taking the override keeps the menu bar from the key, which then comes as a key press.
    event->accept();
    if (event->type() == QEvent::KeyPress) ok_->click();
    return true;
}

bool FooterPanel::IsOkAccessKey(const QKeyEvent& key) const {
    const QKeySequence access = QKeySequence::mnemonic(ok_->text());
    return !access.isEmpty() && QKeySequence(key.keyCombination()) == access;
}

void FooterPanel::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void FooterPanel::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void FooterPanel::ShowTexts() {
    for (int i = 0; i < std::ssize(texts_); ++i) texts_[i]->setText(FromCodePage(gstrFooter[i]));
}

void FooterPanel::StoreTexts() {
    for (int i = 0; i < std::ssize(texts_); ++i) gstrFooter[i] = ToCodePage(texts_[i]->text());
}

void FooterPanel::ShowProgramPath(const QString& path) {
    path_->setText(kApplicationName + " -  " + path);
}
