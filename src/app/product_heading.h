// The heading that the opening window and the About box share: the product's name over its version, above the logo.
#pragma once

#include <QSize>

class QLabel;

inline constexpr QSize kLogoSize(360, 300);

// The product's name, `Label7`, large and centred.
QLabel* ProductTitle();

// The version, `lblVersion`, centred under the name.
QLabel* VersionLabel();
