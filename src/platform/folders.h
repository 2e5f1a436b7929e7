// Where the program's own files lie.
#pragma once

#include <QString>

#include <optional>

// A file that was installed with the program, in the executable's folder.
QString InstalledFile(const QString& name);

// A file that the program writes for itself. It lies in the executable's folder or, where that is not writable, in the
// per-user data folder.
QString DataFile(const QString& name);

// The folder named by ZORSOFT_HOME. It then holds every data file and the per-user settings.
std::optional<QString> OverridingHome();
