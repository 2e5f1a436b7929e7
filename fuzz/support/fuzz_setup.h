// What every fuzz target needs before its first input: an application without a display, a program folder of its
// own, a user who answers every question at once, and a way to hand the input over as a file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Safe to call for every input; only the first call does the work.
void PrepareFuzzing();

// A path in the program folder.
QString FuzzFilePath(const QString& name);

// Writes the bytes as the whole file.
void WriteFuzzFile(const QString& path, const std::uint8_t* data, std::size_t size);
void WriteFuzzFile(const QString& path, const QByteArray& bytes);

// The input as bytes, without a copy.
inline QByteArray InputBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
