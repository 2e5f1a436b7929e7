/*
 * Asks for the language and records the answer. InitLanguage runs the dialog modally while
 * gbytLanguageDlg is 0. Accepting and closing the dialog both pass through done, which sets the
 * language and the flag and only then saves them.
 */
#include "shell/ui/language_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "shell/settings.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

// The chooser speaks both languages at once, since nobody has chosen one yet.
struct LanguageChoice {
    const char* name;
    Language language;
};
constexpr LanguageChoice kChoices[]{
    {"English / Inglês", Language::English},
    {"Portuguese( BR ) / Português (BR)", Language::Portuguese},
};

}  // namespace

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent), choices_(Named<QComboBox>("cmbLanguage")) {
    setWindowTitle("Language / Idioma");
    setWindowIcon(LoadIcon("zorsoft"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const LanguageChoice& choice : kChoices) {
        // The Language value travels as the item's data, so done can read it back whatever order
        // the rows stand in.
        choices_->addItem(QString::fromUtf8(choice.name), static_cast<int>(choice.language));
    }
    choices_->setCurrentIndex(0);

    auto* ok = Named<QPushButton>("cmdOK", QString::fromUtf8("OK / Aprovação"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices_);
    layout->addWidget(ok, 0, Qt::AlignRight);
    FinishDialog(this, "frmSelectLanguage", HelpTopic::Language);
    setMinimumWidth(choices_->sizeHint().width() + 80);
}

void LanguageDialog::done(int result) {
    // The close box leaves English and asks again at the next start.
    const bool chosen = result == QDialog::Accepted;
    SetLanguage(chosen ? Language{choices_->currentData().toInt()} : Language::English);
    // With 1 InitLanguage no longer shows the chooser; 0 keeps the question open.
    gbytLanguageDlg = chosen ? 1 : 0;
    SaveConfig();
    QDialog::done(result);
}

void InitLanguage(QWidget* window) {
    if (gbytLanguageDlg == 0) {
        LanguageDialog chooser(window);
        chooser.adjustSize();
        if (const QScreen* screen = chooser.screen()) {
            // Needs the size that adjustSize has just settled. On a free area of 1920 by 1040 at
            // the origin, a dialog of 300 by 100 goes to (959, 519) - (149, 49) = (810, 470).
            chooser.move(screen->availableGeometry().center() - chooser.rect().center());
        }
        chooser.exec();
    }
}
