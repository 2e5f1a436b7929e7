/*
 * Builds two centred, bold labels, passing them no parent, so that the layout a caller adds them
 * to settles who owns them.
 */
#include "app/product_heading.h"

#include <QLabel>

#include "shell/texts.h"
#include "shell/ui/controls.h"
#include "shell/version.h"

QLabel* ProductTitle() {
    auto* title = Captioned<QLabel>(Text::ProductName, "Label7");
    title->setAlignment(Qt::AlignCenter);
    title->setFont(QFont("Liberation Serif", 24, QFont::Bold));
    return title;
}

QLabel* VersionLabel() {
    // Latin-1 maps each byte to one character.
    auto* version = Named<QLabel>("lblVersion", "Version " + QString::fromLatin1(gstrAppVersion));
    version->setAlignment(Qt::AlignCenter);
    version->setFont(QFont("Liberation Sans", 10, QFont::Bold));
    return version;
}
