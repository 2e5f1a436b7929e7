// The look of the program's controls: the desktop's own style, with the few standard pictures that the program's
// windows show drawn in the program's own family.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override;
};
