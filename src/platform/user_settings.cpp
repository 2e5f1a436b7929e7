/*
 * Reads and writes whole numbers in a QSettings store opened anew for each call: an INI file in
 * the overriding home folder if there is one, else the user's native store.
 */
#include "platform/user_settings.h"

#include <QDir>
#include <QSettings>

#include "platform/folders.h"
#include "platform/user.h"

namespace {

QSettings OpenStore() {
    if (const auto home = OverridingHome()) {
        return {QDir(*home).filePath(kApplicationName + ".conf"), QSettings::IniFormat};
    }
    return QSettings(kApplicationName, kApplicationName);
}

}  // namespace

int ReadUserSetting(const QString& section, const QString& name, int defaultValue) {
    bool isNumber = false;
    // The flag tells a stored 0 from a missing or unreadable value, for which toInt also returns
    // 0.
    const int value = OpenStore().value(section + '/' + name).toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

void WriteUserSetting(const QString& section, const QString& name, int value) {
    OpenStore().setValue(section + '/' + name, QString::number(value));
}
