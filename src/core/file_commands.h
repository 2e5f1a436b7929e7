// The commands that replace, store or send the open program: New, Open, Save, Save As, the program named on the
// command line, Send, and the close of the program. Around them: the lock that keeps a second running copy from
// opening the same file, and the side files that go with an open program.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

enum class SaveResult {
    Saved,
    Cancelled,  // the user cancelled the save dialog
    Failed,     // the user has been told why; name, path, lock and modified flag are as they were
};

// What the windows above the core do when a command has replaced the program. app/ connects the signals.
class FileEvents : public QObject {
    Q_OBJECT

signals:
    // New or Open put another program in place: the editor shows line 1 with its first contact selected, the undo
    // store is emptied, the toolbox opens on its inputs and the base unit, and the error list and toolbox are shown.
    void ProgramReplaced();
    // The title or path changed: the main window's caption follows.
    void IdentityChanged();
    // Open began and ended: the ladder area is kept from taking the clicks of the closing dialogs meanwhile.
    void OpenStarted();
    void OpenEnded();
};

FileEvents& TheFileEvents();

// "ZOR-SOFT      ( title )  ( path )".
QString MainWindowCaption();

// An untitled, empty program of the DC model, without asking. For the start-up and Device > PC.
void NewLadderProgram();

// File > New: asks about unsaved changes, then an untitled program that keeps the base model.
void NewProgramCommand();

// File > Open, with the open dialog, or with the file that was dropped on the editor.
void OpenLadderFile(const std::optional<QString>& droppedPath = std::nullopt);

// File > Save (false) and File > Save As (true).
SaveResult SaveProgramFile(bool saveAs);

// The question before the program is replaced. True when the command may go on: the user answered No, or Yes and
// the save went through.
bool AskToSaveChanges();

// The program named on the command line, before any window is shown: taken as it stands, without one pair of
// double quotes round it, and made absolute. False when the program must end; the user has been told why.
bool OpenCommandLineFile(const QString& argument);

// The program file named on the command line, absolute and without its quotes, once OpenCommandLineFile has locked
// and read it; empty when there was none or it could not be read. The editor shows it when it loads.
inline QString gstrCmdLinePath;

// The close of the main window: the end-of-simulation and save questions, then "def.txt". False keeps the program
// running.
bool QueryExit();

// Releases the lock, and deletes the lock file and the side files of the path: ".ret" and ".LAD" of the same name.
// Never the program file itself, nor the emulator's "RET.LAD".
void DeleteLadderSideFiles(const QString& programPath);

// Whether this process holds the lock of the program file.
bool HoldsLadderLock(const QString& programPath);

// File > Send: the program as the attachment of a new mail in the user's mail program.
void SendLadderByMail();

inline const QString kExitCopyName = QStringLiteral("def.txt");
inline const QString kAttachmentName = QStringLiteral("Attachment.k47");
