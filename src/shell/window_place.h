// The place and size that the main window had when the program last ended, kept in the per-user settings.
#pragma once

#include <QRect>

// Windows are designed, and their places stored, in twips.
inline constexpr int kTwipsPerPixel = 15;

// Both in pixels.
QRect LoadMainWindowPlace();
void SaveMainWindowPlace(const QRect& place);
