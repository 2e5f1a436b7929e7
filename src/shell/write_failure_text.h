// What the user is told when a file could not be written: the file, what stood in the way and what to do about it,
// in the chosen language.
#pragma once

#include <QString>

#include <exception>

// The program's own words for a failure: those of a failed write, or a null string for any other failure.
QString FailureWords(const std::exception& fault);
