// The place and size that the main window had when the program last ended, kept in the per-user settings.
#pragma once

#include <QRect>

// Windows are designed, and their places stored, in twips.
inline constexpr int kTwipsPerPixel = 15;

// Both in pixels. Without a stored place, or with one of no size, the window restores to a default place.
QRect LoadMainWindowPlace();
// A place of no size (what a window maximised since its start may report) keeps the one stored before.
void SaveMainWindowPlace(const QRect& place);
