// The one exception of the program: something could not be done, and the user can be told why.
#pragma once

#include <QString>

#include <stdexcept>

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description) : std::runtime_error(description.toStdString()) {}
};

// The words in which the user is told of a failure: the program's own, in the chosen language, for a failure that it
// has words for, else the failure's description.
QString DescriptionOf(const std::exception& fault);

// Gives the program's own words for a failure, or a null string where it has none. The program's texts set it.
using FailureWording = QString (*)(const std::exception& fault);
void SetFailureWording(FailureWording wording);
