// The decimal separator of the user's locale, with which timer presets are typed and shown. The start-up sets it.
#pragma once

#include <QChar>

inline QChar gstrDecimalSep = u'.';
