#include "shell/window_place.h"

#include "platform/user_settings.h"

namespace {

constexpr auto kSection = "Settings";
constexpr int kDefaultOffsetTwips = 1000;
// Room for ten ladder lines, the toolbox beside them and a few rows of the error list, on the smallest screen.
constexpr int kDefaultWidthTwips = 12000;
constexpr int kDefaultHeightTwips = 9000;

int ReadPixels(const char* name, int defaultTwips) {
    return ReadUserSetting(kSection, name, defaultTwips) / kTwipsPerPixel;
}

void WritePixels(const char* name, int pixels) {
    WriteUserSetting(kSection, name, pixels * kTwipsPerPixel);
}

// A window that was maximised from its start may give an empty size as its restored place.
bool IsPlace(const QRect& place) {
    return place.width() > 0 && place.height() > 0;
}

}  // namespace

QRect DefaultMainWindowPlace() {
    const int offset = kDefaultOffsetTwips / kTwipsPerPixel;
    return {offset, offset, kDefaultWidthTwips / kTwipsPerPixel, kDefaultHeightTwips / kTwipsPerPixel};
}

QRect LoadMainWindowPlace(const QRect& defaultPlace) {
    const int noSize = -1;  // what none of the values stored reads as
    const QRect stored(ReadPixels("MainLeft", kDefaultOffsetTwips), ReadPixels("MainTop", kDefaultOffsetTwips),
                       ReadPixels("MainWidth", noSize), ReadPixels("MainHeight", noSize));
    return IsPlace(stored) ? stored : defaultPlace;
}

void SaveMainWindowPlace(const QRect& place) {
    if (!IsPlace(place)) return;
    WritePixels("MainLeft", place.left());
    WritePixels("MainTop", place.top());
    WritePixels("MainWidth", place.width());
    WritePixels("MainHeight", place.height());
}
