// Undo and redo by whole-program snapshots: before each edit the program is written, as a program file, into the
// next file of a ring of 25; Undo reads the newest back after saving the present program into a second ring for
// Redo. Each running copy keeps its snapshots in folders of its own, which a later run removes.
#pragma once

#include <QString>

#include <array>
#include <memory>

class LockFile;

inline constexpr int kUndoSteps = 25;

class UndoStore {
public:
    UndoStore();
    ~UndoStore();
    UndoStore(const UndoStore&) = delete;
    UndoStore& operator=(const UndoStore&) = delete;

    void ClearAllUndoRedoActions();
    // Records the present program with the selected cell; false, and no step, when it could not be written.
    bool AddUndoAction(int cursor);
    // Restores the newest snapshot and gives the cell recorded with it. False leaves the program as it was.
    bool PerformUndoAction(int& cursor);
    bool PerformRedoAction(int& cursor);
    bool CanUndoMore() const { return undo_.count > 0; }
    bool CanRedoMore() const { return redo_.count > 0; }
    int UndoSteps() const { return undo_.count; }

    QString UndoFolder() const { return undo_.folder; }

private:
    struct Ring {
        QString folder;
        int newest = kUndoSteps - 1;
        int count = 0;
        std::array<int, kUndoSteps> cursors{};

        QString SlotPath(int slot) const;
        bool Push(const std::string& content, int cursor);
        void Drop();
        void Clear();
    };

    bool Restore(Ring& from, Ring& to, int& cursor);

    std::unique_ptr<LockFile> lock_;
    Ring undo_;
    Ring redo_;
};

UndoStore& TheUndoStore();

// Empties both rings, as New and Open do.
void ResetUndoRedo();
// Every edit of the cells calls it before it changes anything; it also marks the program modified.
void RecordUndo();
// Edit > Undo and Edit > Redo: the program, the view and the selection go back one step.
void PerformUndo();
void PerformRedo();
