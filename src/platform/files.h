// Reading and saving whole files, which both throw a Failure that names the file and the reason, and naming the files
// that lie beside them.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Refuses a file larger than the limit, and anything that is not a plain file.
std::string ReadWholeFile(const QString& path, qint64 sizeLimit);

enum class Flush {
    ToDisk,  // survives a power cut
    No,      // for scratch files, which should cost no time
};

// Writes beside the file and renames, so the path holds the old content or the new one, whatever happens.
void WriteWholeFile(const QString& path, std::string_view content, Flush flush = Flush::ToDisk);

// The path with the extension of its file name, if it has one, replaced: "a/b.k47" becomes "a/b.LAD".
QString WithExtension(const QString& path, const QString& extension);
