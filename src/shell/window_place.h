// The place and size that the main window had when the program last ended, kept in the per-user settings.
#pragma once

#include <QRect>

// Windows are designed, and their places stored, in twips.
inline constexpr int kTwipsPerPixel = 15;

// The place that the main window restores to when none is stored: 800 x 600 pixels at 1000, 1000 twips.
QRect DefaultMainWindowPlace();

// Both in pixels. Without a stored place, or with one of no size, the window restores to the default place given.
QRect LoadMainWindowPlace(const QRect& defaultPlace = DefaultMainWindowPlace());
// A place of no size (what a window maximised since its start may report) keeps the one stored before.
void SaveMainWindowPlace(const QRect& place);
