// The one exception of the program: something could not be done, and the user can be told why.
#pragma once

#include <QString>

#include <stdexcept>

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description) : std::runtime_error(description.toStdString()) {}
};
