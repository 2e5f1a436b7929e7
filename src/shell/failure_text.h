// What the user is told of a failure, in the chosen language: for a file that could not be written, the file, what
// stood in the way and what to do about it; for any other failure, its description.
#pragma once

#include <QString>

#include <exception>

#include "platform/user.h"

QString DescriptionOf(const std::exception& fault);

// A message box with the description and the OK button.
void ShowFailure(const std::exception& fault, Icon icon = Icon::Critical);
