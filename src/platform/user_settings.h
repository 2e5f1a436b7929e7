// The per-user settings store: numbers kept as text under a section and a name.
#pragma once

#include <QString>

// A value that is missing or is no number gives the default.
int ReadUserSetting(const QString& section, const QString& name, int defaultValue);
void WriteUserSetting(const QString& section, const QString& name, int value);
