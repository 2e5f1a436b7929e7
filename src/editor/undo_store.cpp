/*
 * Keeps the undo history in files rather than in memory. An edit calls RecordUndo before it
 * touches a cell; that pushes the formatted program onto the undo ring and empties the redo ring.
 * Undo and redo share Restore with the two rings swapped, so a step takes an entry off one ring
 * and pushes the present program onto the other. StepBack surrounds this with the selection, block
 * usage and view work, and a lock file named after the process id marks the folders as in use.
 */
#include "editor/undo_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/lock_file.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/texts.h"

namespace {

// A snapshot is a program file; the largest is well under a megabyte.
constexpr qint64 kLargestSnapshot = 4 << 20;

const QString kLockSuffix = QStringLiteral(".lock");

// Removes the snapshot folders of copies that no longer run: their lock is free. The names are compared here rather
// than by a name filter, whose pattern matching would be loaded into every start for this one look.
void RemoveAbandonedFolders(const QString& store) {
    const QDir folder(store);
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.endsWith(kLockSuffix)) continue;
        const QString lockPath = folder.filePath(name);
        // The lock stays held in this scope while both folders go. For "4711.lock" they are
        // "Undo-4711" and "Redo-4711", the names the constructor builds.
        if (auto abandoned = LockFile::Take(lockPath)) {
            const QString copy = name.chopped(kLockSuffix.size());
            QDir(folder.filePath("Undo-" + copy)).removeRecursively();
            QDir(folder.filePath("Redo-" + copy)).removeRecursively();
        }
    }
}

}  // namespace

QString UndoStore::Ring::SlotPath(int slot) const {
    return QDir(folder).filePath(QString("_%1_.undoredo").arg(slot));
}

// The ring's fields change only after the write succeeded, so a failure keeps newest and count as
// they were. From newest 24 the next slot is (24 + 1) % 25 = 0; once 25 steps are held, a push
// overwrites the oldest and count stays 25.
bool UndoStore::Ring::Push(const std::string& content, int cursor) {
    const int slot = (newest + 1) % kUndoSteps;
    try {
        QDir().mkpath(folder);
        WriteWholeFile(SlotPath(slot), content, Flush::No);
    } catch (const std::exception&) {
        return false;
    }
    cursors[slot] = cursor;
    newest = slot;
    count = std::min(count + 1, kUndoSteps);
    return true;
}

// Needs count above zero, which Restore checks first. Adding kUndoSteps - 1 steps back without
// going negative: from slot 0 it gives 24.
void UndoStore::Ring::Drop() {
    QFile::remove(SlotPath(newest));
    newest = (newest + kUndoSteps - 1) % kUndoSteps;
    --count;
}

// The folder itself goes too; Push creates it again. With newest at the last slot, the next push
// lands in slot 0.
void UndoStore::Ring::Clear() {
    QDir(folder).removeRecursively();
    newest = kUndoSteps - 1;
    count = 0;
}

UndoStore::UndoStore() {
    const QString store = DataFile("Undo");
    QDir().mkpath(store);
    // This runs before the own lock is taken, so it cannot meet a lock held by this object.
    RemoveAbandonedFolders(store);
    const QString copy = QString::number(QCoreApplication::applicationPid());
    lock_ = LockFile::Take(QDir(store).filePath(copy + kLockSuffix));
    undo_.folder = QDir(store).filePath("Undo-" + copy);
    redo_.folder = QDir(store).filePath("Redo-" + copy);
    ClearAllUndoRedoActions();
}

UndoStore::~UndoStore() {
    // The body runs before the members are destroyed, so the folders are removed while lock_ still
    // exists.
    ClearAllUndoRedoActions();
}

void UndoStore::ClearAllUndoRedoActions() {
    undo_.Clear();
    redo_.Clear();
}

bool UndoStore::AddUndoAction(int cursor) {
    if (!undo_.Push(FormatLadderFile(), cursor)) return false;
    // A new edit makes the redo steps meaningless, but they are given up only once the undo step
    // is really stored.
    redo_.Clear();
    return true;
}

// The snapshot is read whole before anything changes, so a damaged one leaves the program as it is; it is dropped
// all the same, so that the steps behind it stay within reach.
bool UndoStore::Restore(Ring& from, Ring& to, int& cursor) {
    if (from.count == 0) return false;
    std::string snapshot;
    try {
        snapshot = ReadWholeFile(from.SlotPath(from.newest), kLargestSnapshot);
    } catch (const std::exception& fault) {
        from.Drop();
        ShowFailure(fault);
        return false;
    }
    const int recorded = from.cursors[from.newest];
    const std::string present = FormatLadderFile();
    const ProgramSnapshot before = TakeSnapshot();
    try {
        ParseLadderFile(snapshot, false);
    } catch (const std::exception&) {
        // The parser may have changed part of the program before it threw, so the copy taken
        // beforehand is put back.
        RestoreSnapshot(before);
        // The path is taken before Drop, which moves newest to another slot.
        const QString path = from.SlotPath(from.newest);
        from.Drop();
        ShowMessage(GetText(Text::UnableToOpenFile) + path, Icon::Critical);
        return false;
    }
    from.Drop();
    // The recorded cell travels with the step, so undoing and then redoing an edit both select the
    // cell where it was made.
    to.Push(present, recorded);
    cursor = recorded;
    return true;
}

bool UndoStore::PerformUndoAction(int& cursor) {
    return Restore(undo_, redo_, cursor);
}

bool UndoStore::PerformRedoAction(int& cursor) {
    return Restore(redo_, undo_, cursor);
}

UndoStore& TheUndoStore() {
    static UndoStore store;
    return store;
}

void ResetUndoRedo() {
    TheUndoStore().ClearAllUndoRedoActions();
    emit TheEditorEvents().SelectionChanged();
}

void RecordUndo() {
    TheUndoStore().AddUndoAction(gintEditorCursor[0]);
    gblnProgramModified = true;
}

namespace {

void StepBack(bool (UndoStore::*step)(int&)) {
    SaveCellSelection();
    DeselectPresentCell();
    int cursor = gintEditorCursor[0];
    const bool restored = (TheUndoStore().*step)(cursor);
    if (restored) gblnProgramModified = true;
    UpdateBlockUsage();
    RefreshLadderView(Check::Yes);
    // The cursor holds a recorded cell only after a successful step, so a failed one moves
    // nowhere.
    if (restored) GoToCell(cursor);
    gintSelectedLine = -1;
    RestoreCellSelection();
}

}  // namespace

void PerformUndo() {
    StepBack(&UndoStore::PerformUndoAction);
}

void PerformRedo() {
    StepBack(&UndoStore::PerformRedoAction);
}
