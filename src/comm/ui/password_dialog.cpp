#include "comm/ui/password_dialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "platform/user.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kPasswordDigits = 4;
constexpr int kTitleBarRoom = 110;  // pixels of the title bar taken by its icon, buttons and margins

}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
    SetCaption(this, Text::VerifyPassword);
    Text1 = Named<QLineEdit>("Text1");
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setMaxLength(kPasswordDigits);
    FilterDigitKey(Text1);
    auto* okButton = Captioned<QPushButton>(Text::Ok, "OKButton");
    okButton->setDefault(true);
    auto* cancelButton = Captioned<QPushButton>(Text::Cancel, "CancelButton");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(okButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton, QDialogButtonBox::RejectRole);

    auto* form = new QFormLayout;
    auto* label = Captioned<QLabel>(Text::Password);
    label->setBuddy(Text1);
    form->addRow(label, Text1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Wide enough that the caption, drawn in bold, stays readable beside the title bar's icon and buttons.
    QFont captionFont = font();
    captionFont.setBold(true);
    const int captionWidth = QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
    layout->addSpacerItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    connect(okButton, &QPushButton::clicked, this, [this] {
        if (Text1->text().size() < kPasswordDigits) {
            ShowMessage(GetText(Text::EnterPassword), Icon::Warning);
            Text1->setFocus();
            return;
        }
        enteredPassword_ = Text1->text().toInt();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    Text1->setFocus();
    FinishDialog(this, "frmPasswordCheck");
}

int PasswordDialog::Ask(QWidget* parent) {
    PasswordDialog dialog(parent);
    dialog.exec();
    return dialog.EnteredPassword();
}
