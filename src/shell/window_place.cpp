#include "shell/window_place.h"

#include "platform/user_settings.h"

namespace {

constexpr auto kSection = "Settings";
constexpr int kDefaultOffsetTwips = 1000;
constexpr int kDefaultSizeTwips = 6500;

int ReadPixels(const char* name, int defaultTwips) {
    return ReadUserSetting(kSection, name, defaultTwips) / kTwipsPerPixel;
}

void WritePixels(const char* name, int pixels) {
    WriteUserSetting(kSection, name, pixels * kTwipsPerPixel);
}

}  // namespace

QRect LoadMainWindowPlace() {
    return {ReadPixels("MainLeft", kDefaultOffsetTwips), ReadPixels("MainTop", kDefaultOffsetTwips),
            ReadPixels("MainWidth", kDefaultSizeTwips), ReadPixels("MainHeight", kDefaultSizeTwips)};
}

void SaveMainWindowPlace(const QRect& place) {
    WritePixels("MainLeft", place.left());
    WritePixels("MainTop", place.top());
    WritePixels("MainWidth", place.width());
    WritePixels("MainHeight", place.height());
}
