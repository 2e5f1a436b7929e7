// What the user is told when a file could not be written: the file, what stood in the way and what to do about it,
// in the chosen language.
#pragma once

#include <QString>

#include "platform/files.h"

QString WriteFailureText(const WriteFailure& failure);
