// The frame that the five block dialogs share: the Locked option, "Used in program", the block selector with its
// save prompt, the comment, the "Current status" frame, OK and Cancel (Update and Close while a simulation runs), the
// unsaved-changes flag and the two modes. A dialog adds only its own fields and fills the hooks below.
#pragma once

#include <QDialog>

#include "blocks/block_kind.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The object names of the frame's controls, which differ from dialog to dialog.
struct FrameNames {
    const char* window;
    const char* ok;
    const char* cancel;
    const char* yes;
    const char* no;
    const char* lockedFrame;
    const char* used;
    const char* selector;
    const char* commentFrame;
    const char* comment;
    const char* status;
};

// What "Current status" says of an input that the ladder drives: no line drives it, it is on, it is off.
struct InputTexts {
    Text unconnected;
    Text active;
    Text notActive;
};

class BlockDialog : public QDialog {
    Q_OBJECT

public:
    BlockDialog(BlockKind kind, const FrameNames& names, QWidget* parent);
    ~BlockDialog() override;

    BlockKind Kind() const { return kind_; }
    int Block() const;
    bool IsRunMode() const { return runMode_; }
    bool IsModified() const { return modified_; }

    // The live view, once a scan while a simulation runs. It writes only what changed.
    virtual void RefreshLive() = 0;

    // Writes the fields into the current block's row when something changed.
    void Save();

protected:
    // The dialog's own rows of controls go here, between the selector and the comment.
    QVBoxLayout* Body() const { return body_; }
    // The contents of "Current status".
    QVBoxLayout* Status() const { return status_; }
    QGroupBox* StatusFrame() const { return statusFrame_; }

    // Builds the frame's last parts; a dialog calls it at the end of its constructor.
    void FinishFrame();

    // The current block's row into the dialog's own fields.
    virtual void LoadFields(int block) = 0;
    // The dialog's own fields, the locked bit (ChosenLocked) included, into the row.
    virtual void SaveFields(int block) = 0;
    // Runs before every save, even one that finds nothing changed.
    virtual void PrepareSave() {}
    // A check inside the save that can end it with nothing written.
    virtual bool SaveAllowed() { return true; }
    // The checks of OK and Update; false keeps the dialog open and saves nothing.
    virtual bool CheckOk() { return true; }
    virtual void AfterSave() {}
    // Enables the fields that the run mode lets the user change.
    virtual void SetUpRunMode(bool unlocked) = 0;

    // This scan's state of the block's output, and of the input that the block's coil with the function takes.
    void ShowOutputState(QLabel* label) const;
    void ShowInputState(QLabel* label, CoilFunction function, const InputTexts& texts) const;

    bool ChosenLocked() const;
    // A user's change of a field; the loader's writes do not count.
    void MarkModified();
    // A user's change that can be saved as it stands: it marks the dialog modified and enables Update.
    void MarkEdited();
    bool IsLoading() const { return loading_; }
    void SetUpdateEnabled(bool enabled);
    QPushButton* OkButton() const { return okButton_; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate();
    void Load();
    void ChangeBlock(int index);
    void OkClicked();
    void SaveComment(int block);

    BlockKind kind_;
    QRadioButton* yes_;
    QRadioButton* no_;
    QCheckBox* used_;
    QComboBox* selector_;
    QGroupBox* commentFrame_;
    QLineEdit* comment_;
    QGroupBox* statusFrame_;
    QVBoxLayout* body_;
    QVBoxLayout* status_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    bool activated_ = false;
    bool runMode_ = false;
    bool modified_ = false;
    bool loading_ = false;
};

// Whether a dialog of the kind is open (its "loaded flag").
bool IsDialogLoaded(BlockKind kind);
BlockDialog* OpenDialog(BlockKind kind);
