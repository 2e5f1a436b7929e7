/*
 * Lets the user pick a firmware file, start the update, follow its progress and stop it. A browsed
 * file becomes source_ once ChooseFirmwareFile accepts it, and Start is enabled only while source_
 * holds a value. Start checks the port and its line settings, then RunUpdate creates link_, runs a
 * FirmwareUpdate on it and drops it again. The run happens inside the Start click, so Stop and the
 * closing of the window only pass a stop request to link_ and leave the cleanup to RunUpdate.
 */
#include "firmware/ui/update_firmware_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include <algorithm>

#include "comm/comm_dialogs.h"
#include "comm/port_check.h"
#include "comm/probe_state.h"
#include "comm/serial_port.h"
#include "firmware/bootloader_link.h"
#include "firmware/firmware_choice.h"
#include "firmware/ui/update_instructions.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/screen_fit.h"
#include "shell/ui/windows.h"

namespace {

// The bootloader speaks at this speed only.
const QString kBootloaderLine = "9600,n,8,1";

const QString kWrongLineText =
    "Change Comm Port settings on both Device and Application Software to \r\n"
    "Baud Rate <9600>, Parity <NONE>,Stop Bit <1> and then proceed.";

// The height when the screen has room; FitOnScreen shortens it, but not below the least height.
constexpr int kInstructionsHeight = 260;  // pixels
constexpr int kLeastInstructionsHeight = 80;

QPushButton* PictureButton(Text caption, const QString& objectName, const QString& icon) {
    auto* button = Captioned<QPushButton>(caption, objectName);
    button->setIcon(LoadIcon(icon));
    button->setIconSize({24, 24});
    button->setMinimumHeight(36);
    return button;
}

}  // namespace

UpdateFirmwareWindow::UpdateFirmwareWindow(QWidget* owner) : QDialog(owner) {
    SetCaption(this, Text::UpdateFirmware);

    lblNote = Named<QLabel>("lblNote");
    lblNote->setStyleSheet("color: #1E88E5; font-weight: bold;");
    lblNote->hide();
    prgBar = Named<QProgressBar>("prgBar");
    // Starts at 1 because FirmwareUpdate counts from 1 to kProgressSteps.
    prgBar->setRange(1, kProgressSteps);
    prgBar->setTextVisible(false);
    prgBar->hide();

    instructions = Named<QTextBrowser>("RichTextBox1");
    instructions->setHtml(UpdateInstructions());
    instructions->setFont(QFont("Verdana", 9));
    instructions->setFixedHeight(kInstructionsHeight);
    instructions->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeFileRow());
    layout->addWidget(MakeInformation());
    layout->addWidget(lblNote);
    layout->addWidget(prgBar);
    layout->addLayout(MakeButtons());
    layout->addWidget(MakeOperations());
    layout->addWidget(instructions);

    // A file found in the program folder is named, but only Browse reads and accepts a file.
    mstrFirmwareFile = FindFirmwareFile();
    txtBinFile->setText(mstrFirmwareFile);
    // Sets the idle state. It touches the buttons, the file row, the bar and the note, so it must
    // follow the Make functions. Start stays disabled here, as source_ is still empty.
    ShowRunning(false);
    FinishDialog(this, "frmUpdateFirmware", HelpTopic::FirmwareUpdate);
}

// Defined here, where BootloaderLink is a complete type, which deleting link_ needs.
UpdateFirmwareWindow::~UpdateFirmwareWindow() = default;

// The row and its widgets have no parent yet; they get one when the constructor adds the row to
// the window's layout.
QLayout* UpdateFirmwareWindow::MakeFileRow() {
    txtBinFile = Named<QLineEdit>("txtBinFile");
    txtBinFile->setReadOnly(true);
    txtBinFile->setMinimumWidth(300);
    BrowseBinFile = Captioned<QPushButton>(Text::Browse, "BrowseBinFile");
    connect(BrowseBinFile, &QPushButton::clicked, this, &UpdateFirmwareWindow::BrowseBinFile_Click);

    auto* row = new QHBoxLayout;
    row->addWidget(Captioned<QLabel>(Text::FirmwareFile, "Label8"));
    row->addWidget(txtBinFile, 1);
    row->addWidget(BrowseBinFile);
    return row;
}

QGroupBox* UpdateFirmwareWindow::MakeInformation() {
    auto* frame = Captioned<QGroupBox>(Text::Information, "Frame2");
    lblVersion = Named<QLabel>("lblVersion");
    lblDateTime = Named<QLabel>("lblDateTime");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Captioned<QLabel>(Text::Version, "Label5"), 0, 0);
    grid->addWidget(lblVersion, 0, 1);
    grid->addWidget(Captioned<QLabel>(Text::DateTime, "Label6"), 1, 0);
    grid->addWidget(lblDateTime, 1, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QLayout* UpdateFirmwareWindow::MakeButtons() {
    startButton = PictureButton(Text::StartUpdate, "WriteHexFileButton", "firmware-start");
    StopButton = PictureButton(Text::StopUpdate, "StopButton", "firmware-stop");
    helpButton = PictureButton(Text::MenuHelp, "Check1", "firmware-help");
    helpButton->setCheckable(true);
    portSettingsButton =
        Named<QPushButton>("Command1", InLanguage("Comm &Port Settings", "&Configurar Porta", "&Ustawienia portu"));
    portSettingsButton->setMinimumHeight(36);

    connect(startButton, &QPushButton::clicked, this, &UpdateFirmwareWindow::WriteHexFileButton_Click);
    connect(StopButton, &QPushButton::clicked, this, &UpdateFirmwareWindow::StopButton_Click);
    connect(portSettingsButton, &QPushButton::clicked, this, &UpdateFirmwareWindow::Command1_Click);
    connect(helpButton, &QPushButton::toggled, this, &UpdateFirmwareWindow::Check1_Click);

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {startButton, portSettingsButton, StopButton, helpButton}) {
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of these, Start among them.
        button->setAutoDefault(false);
        button->setMinimumWidth(button->sizeHint().width() + 16);  // room around the text in every language
        row->addWidget(button);
    }
    return row;
}

// The steps of an update, fixed in this program: the box is never shown, and only Verify is read.
QGroupBox* UpdateFirmwareWindow::MakeOperations() {
    auto* frame = Named<QGroupBox>("Frame1", InLanguage("Operations", "Operações", "Operacje"));
    auto* column = new QVBoxLayout(frame);
    for (const auto& [name, caption] : {std::pair{"chkErase", "Erase code"}, std::pair{"chkBlank", "Blank Check"},
                                        std::pair{"chkProgram", "Program"}, std::pair{"chkVerify", "Verify"}}) {
        auto* box = Named<QCheckBox>(name, caption);
        box->setChecked(true);
        box->setEnabled(false);
        column->addWidget(box);
        // Kept because RunUpdate passes its state on. The box is checked and disabled, so the
        // update reads back the blocks it writes.
        if (box->objectName() == "chkVerify") chkVerify = box;
    }
    frame->hide();
    return frame;
}

// Switches the window between idle and running. Browse is locked during a run, which also keeps
// source_ from being replaced while the update refers to it. Help stays usable in both states.
void UpdateFirmwareWindow::ShowRunning(bool running) {
    startButton->setEnabled(!running && source_.has_value());
    portSettingsButton->setEnabled(!running);
    txtBinFile->setEnabled(!running);
    BrowseBinFile->setEnabled(!running);
    StopButton->setEnabled(running);
    prgBar->setValue(1);
    prgBar->setVisible(running);
    lblNote->setVisible(running);
    if (!running) lblNote->clear();
    // The bar and the note have just appeared or gone, which changes the height the window needs.
    FitOnScreen();
}

void UpdateFirmwareWindow::BrowseBinFile_Click() {
    const auto path = TheUser().ChooseFileToOpen({.filter = "KVRT (*.kvrt *.KVRT)",
                                                  .defaultSuffix = "kvrt",
                                                  .proposedPath = ProposedFirmwarePath(mstrFirmwareFile)});
    // Cancelling leaves the earlier file, its version and source_ as they were.
    if (!path) return;
    mstrFirmwareFile = *path;
    txtBinFile->setText(*path);
    BusyPointer busy;
    // Dropped before the new file is read, so that a refusal cannot leave Start enabled for the
    // previous file under a new name.
    source_.reset();
    startButton->setEnabled(false);
    lblVersion->clear();
    lblDateTime->clear();

    FirmwareChoice choice = ChooseFirmwareFile(*path);
    // A refused file is forgotten by name too, so the next Browse does not propose it.
    if (choice.refused) {
        mstrFirmwareFile.clear();
        txtBinFile->clear();
        return;
    }
    lblVersion->setText(choice.version);
    lblDateTime->setText(choice.dateTime);
    source_ = std::move(choice.source);
    // A choice can pass without being refused and still carry no source: its version and date are
    // shown, but Start stays disabled.
    startButton->setEnabled(source_.has_value());
    if (source_) startButton->setFocus();  // the next step is Start
}

void UpdateFirmwareWindow::WriteHexFileButton_Click() {
    // RunUpdate dereferences source_, and a second run would replace the link that the first one
    // is using.
    if (!source_ || IsUpdating()) return;
    // Passes again only on a retry, which repeats both the port check and the line check, as the
    // settings may have changed meanwhile. "9600,N,8,1" matches too, since case is ignored.
    for (;;) {
        if (!CheckCommPort()) return;
        if (TheSerialPort().Settings().compare(kBootloaderLine, Qt::CaseInsensitive) != 0) {
            ShowMessage(kWrongLineText, Icon::Critical);
            return;
        }
        // Answers that the communication-error dialog may have left behind.
        gblnProbing = false;
        gblnDeviceAnswered = false;
        // Reading the flag also clears it, so one retry gives one more pass. Retry is looked at
        // before cancel.
        if (std::exchange(gblnCommRetry, false)) continue;
        if (std::exchange(gblnCommCancel, false)) return;
        break;
    }
    RunUpdate();
}

// The pointer stays normal while the update runs: the user answers its questions and may press Stop.
void UpdateFirmwareWindow::RunUpdate() {
    link_ = std::make_unique<BootloaderLink>();
    bool opened = false;
    {
        // The inner scope gives the normal pointer back as soon as the port has been tried, before
        // the update asks its first question.
        BusyPointer busy;
        opened = link_->OpenFirmwarePort();
    }
    if (opened) {
        ShowRunning(true);
        // Cleared before the run, so that a value set earlier does not carry over into it.
        gblnCommAbort = false;
        // Refers to *link_ and *source_ without owning them. It ends with this block, before link_
        // is reset below.
        FirmwareUpdate update(*link_, *source_);
        connect(&update, &FirmwareUpdate::NoteChanged, lblNote, &QLabel::setText);
        connect(&update, &FirmwareUpdate::ProgressChanged, prgBar, &QProgressBar::setValue);
        // A false result needs no message here: the update has shown its own, or the user stopped
        // it or declined.
        if (update.RunFirmwareUpdate(chkVerify->isChecked())) ShowMessage("Successful!", Icon::Information);
    }
    // Reached whether or not the port opened, so the window returns to its idle state either way.
    link_->CloseFirmwarePort();
    link_.reset();
    ShowRunning(false);
}

void UpdateFirmwareWindow::StopButton_Click() {
    // Only a request: the update ends when it next looks at it. Outside a run link_ is null and
    // nothing happens.
    if (link_) link_->Stop();
}

void UpdateFirmwareWindow::Command1_Click() {
    // Does nothing while no port settings dialog is registered.
    if (const auto& portSettings = TheCommDialogs().portSettings) portSettings();
}

void UpdateFirmwareWindow::Check1_Click(bool checked) {
    instructions->setVisible(checked);
    FitOnScreen();
}

// On a small or strongly scaled screen the instructions take what room is left and scroll within it.
void UpdateFirmwareWindow::FitOnScreen() {
    // The frame has no real size before the window is shown, so the constructor's call ends here.
    if (!isVisible()) return;
    // Goes back to full height before measuring; otherwise a height shortened earlier would remain
    // after room had become free.
    instructions->setFixedHeight(kInstructionsHeight);
    layout()->activate();
    const QScreen* screen = this->screen();
    const int spare = screen ? screen->availableGeometry().height() - frameGeometry().height() : 0;
    if (spare < 0 && instructions->isVisible()) {
        // With 700 pixels available and a frame of 760, spare is -60 and the instructions get 200.
        // At -260 the result would be 0, so the least height of 80 applies.
        instructions->setFixedHeight(std::max(kLeastInstructionsHeight, kInstructionsHeight + spare));
        layout()->activate();
    }
    ScaleFormToScreen(this);
}

// During a run a wish to close becomes a stop request and the window stays, since destroying it
// would take away the link the update is using. The user closes it again once the run has ended.
bool UpdateFirmwareWindow::QueryUnload() {
    if (!IsUpdating()) return true;
    link_->Stop();
    return false;
}

void UpdateFirmwareWindow::closeEvent(QCloseEvent* event) {
    if (QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Escape reaches a QDialog through reject and not through closeEvent, so the same question is
// asked here.
void UpdateFirmwareWindow::reject() {
    if (QueryUnload()) QDialog::reject();
}
