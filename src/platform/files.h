// Reading and saving whole files, which both throw a Failure that names the file and the reason, and naming the files
// that lie beside them.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

// Refuses a file larger than the limit, and anything that is not a plain file.
std::string ReadWholeFile(const QString& path, qint64 sizeLimit);

enum class Flush {
    ToDisk,  // survives a power cut
    No,      // for scratch files, which should cost no time
};

// Why a file could not be written, so that the user can be told what to do about it.
enum class WriteFault {
    FolderMissing,   // the folder does not exist, or no longer does
    FolderReadOnly,  // the user may not make files in the folder
    FileReadOnly,    // the file is there and the user may not change it
    DiskFull,        // the disk has no room for a new copy of the file
    NameTooLong,     // the file's name or path leaves no room for the new copy's
    OwnerOnly,       // the file is another user's, in a shared folder that lets only a file's owner replace it
    Other,           // the system's own reason is all there is
};

// Why the user may make no new file in the folder, or none when the user may: the folder is missing, or the user's
// rights or a read-only disk keep new files out. The error number of an attempt to make a file there that failed, when
// it gives one of these reasons or a full disk, is taken as it stands. Otherwise the folder is asked, not tried with a
// file, so nothing is left in it.
std::optional<WriteFault> NewFileFaultIn(const QString& folder, int failedCreation = 0);

// Whether the path is too long for the system to make the files that go with it: the lock file beside it, and the
// new copy that any write makes before it takes the file's place, of which the device image's is the longest.
bool IsPathTooLong(const QString& path);

class WriteFailure : public Failure {
public:
    WriteFailure(WriteFault fault, const QString& path, const QString& systemReason);

    WriteFault fault;
    QString path;          // the file that was to be written
    QString systemReason;  // the system's words, for a fault of no other kind
};

// Writes beside the file and renames, so the path holds the old content or the new one, whatever happens. Throws a
// WriteFailure.
void WriteWholeFile(const QString& path, std::string_view content, Flush flush = Flush::ToDisk);

// The file that a write to the path replaces: a link is followed to the file it leads to, and the folder is taken by
// its real name. Two names of one file give the same answer, as long as neither is a hard link.
QString WrittenFile(const QString& path);

// The path with the extension of its file name, if it has one, replaced: "a/b.k47" becomes "a/b.LAD".
QString WithExtension(const QString& path, const QString& extension);
