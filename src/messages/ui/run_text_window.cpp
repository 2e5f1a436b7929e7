/*
 * Runs the message window in a role fixed at construction. As editor it sends keys, clicks and
 * button commands to editor_, then calls AfterEdit, which brings the buttons, the blink timer and
 * the display up to date. As device screen it paints the picture of screen_ and refuses to be
 * dismissed. DisplayView calls back into Paint and Click, so both roles share one display widget.
 * ShowSoftTextMessageWindow either opens a modal editor or brings the device screen forward.
 */
#include "messages/ui/run_text_window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "messages/ui/display_painter.h"
#include "messages/ui/display_view.h"
#include "messages/ui/embedded_data_dialog.h"
#include "platform/code_page.h"
#include "platform/ui/title_bar.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr Duration kBlinkInterval = 300ms;

// Keys without a case give no value, which HandleKey passes on as EditorKey::Other. Return and the
// keypad's Enter count as the same key.
std::optional<EditorKey> EditorKeyOf(int key) {
    switch (key) {
        case Qt::Key_Backspace: return EditorKey::Backspace;
        case Qt::Key_Delete: return EditorKey::Delete;
        case Qt::Key_Return:
        case Qt::Key_Enter: return EditorKey::Enter;
        case Qt::Key_Left: return EditorKey::Left;
        case Qt::Key_Up: return EditorKey::Up;
        case Qt::Key_Right: return EditorKey::Right;
        case Qt::Key_Down: return EditorKey::Down;
        default: return std::nullopt;
    }
}

QFrame* Rule(QFrame::Shape shape) {
    auto* rule = new QFrame;
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

}  // namespace

// The role is read from gblnSimRunning once and does not follow it later. Members are initialised
// in the order of their declaration, so screen_ exists when zKeys_ receives it.
RunTextWindow::RunTextWindow(QWidget* owner)
    : QDialog(owner),
      role_(gblnSimRunning ? Role::DeviceScreen : Role::Editor),
      blink_([this] {
          // Uses display_, which is still null while the members are initialised; the timer is
          // first started by AfterEdit, once the widgets exist.
          editor_.BlinkTick();
          display_->update();
      }),
      zKeys_(screen_) {
    setObjectName("run_text_form");
    setWindowIcon(LoadIcon("zorsoft"));
    SetTitleBarOnly(this, Qt::Tool, CloseBox::No);
    SetHelpTopic(this, HelpTopic::SoftTextMessages);
    display_ = new DisplayView([this](QPainter& painter) { Paint(painter); }, [this](QPoint point) { Click(point); });
    messageNumber_ = Named<QLabel>("lblMessageNum");
    QFont bold = messageNumber_->font();
    bold.setBold(true);
    messageNumber_->setFont(bold);
    if (role_ == Role::Editor) {
        BuildEditor();
    } else {
        BuildDeviceScreen();
    }
}

RunTextWindow::~RunTextWindow() = default;

void RunTextWindow::BuildEditor() {
    clearAll_ = Captioned<QPushButton>(Text::ClearAll, "Command1");
    insert_ = Captioned<QPushButton>(Text::InsertEmbeddedData, "Command4");
    delete_ = Captioned<QPushButton>(Text::DeleteEmbeddedData, "Command5");
    ok_ = Captioned<QPushButton>(Text::Ok, "Command3");
    cancel_ = Captioned<QPushButton>(Text::Cancel, "Command2");
    for (QPushButton* button : {clearAll_, insert_, delete_, ok_, cancel_}) {
        // Push buttons in a dialog are auto-default, so Enter could click one; here Enter belongs
        // to the text.
        button->setAutoDefault(false);
        // The filter lets the editor see a key before the focused button does. Space, for
        // instance, is offered as text first and reaches the button only if the editor does not
        // use it.
        button->installEventFilter(this);
    }
    display_->installEventFilter(this);
    auto* picture = Named<QLabel>("Picture2");
    picture->setPixmap(LoadPicture("soft-text-message", QSize(32, 32)));

    auto* layout = new QGridLayout(this);
    auto* display = new QVBoxLayout;
    display->addWidget(display_);
    display->addWidget(messageNumber_);
    display->addWidget(clearAll_, 0, Qt::AlignLeft);
    display->addStretch();
    auto* items = new QVBoxLayout;
    items->addWidget(insert_);
    items->addWidget(delete_);
    items->addStretch();
    auto* answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(ok_);
    answers->addWidget(cancel_);
    layout->addLayout(display, 0, 0);
    layout->addWidget(Rule(QFrame::VLine), 0, 1);
    layout->addLayout(items, 0, 2);
    layout->addWidget(Rule(QFrame::HLine), 1, 0, 1, 3);
    layout->addWidget(picture, 2, 0, Qt::AlignLeft);
    layout->addLayout(answers, 2, 2);

    connect(clearAll_, &QPushButton::clicked, this, [this] {
        editor_.ClearAll();
        // The focus moves first because AfterEdit may disable the button that was just clicked.
        display_->setFocus();
        AfterEdit();
    });
    connect(insert_, &QPushButton::clicked, this, [this] { InsertEmbeddedData(); });
    connect(delete_, &QPushButton::clicked, this, [this] {
        editor_.DeleteItem();
        display_->setFocus();
        AfterEdit();
    });
    // Only this path stores the message; Cancel closes without calling Store.
    connect(ok_, &QPushButton::clicked, this, [this] {
        editor_.Store();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    FinishDialog(this, "run_text_form", HelpTopic::SoftTextMessages);
}

// Must run before the editor is shown, since it fills editor_ and sets the title. It does nothing
// in the device screen role.
void RunTextWindow::LoadMessage(int message) {
    if (role_ != Role::Editor) return;
    gstrEmbeddedChar.clear();
    editor_.Load(message);
    // Messages count from 0 but the title counts from 1: message 4 is titled with 5.
    setWindowTitle(GetText(Text::SoftTextMessage) + " " + QString::number(editor_.Message() + 1));
    messageNumber_->clear();
    display_->setFocus();
    AfterEdit();
}

// Call this after every change to editor_; nothing else here updates the two edit buttons or
// starts and stops the blinking.
void RunTextWindow::AfterEdit() {
    if (role_ != Role::Editor) return;
    delete_->setEnabled(editor_.DeleteEnabled());
    clearAll_->setEnabled(editor_.ClearAllEnabled());
    if (editor_.Blinking()) {
        // A running timer is left alone, so fast typing does not keep putting off the next tick.
        if (!blink_.IsRunning()) blink_.StartRepeating(kBlinkInterval);
    } else {
        blink_.Stop();
    }
    display_->update();
}

// The result of exec is not looked at. After a cancel the token is the one the dialog was
// constructed with, and Insert is still called with it; only the two outcomes below bring up a
// message.
void RunTextWindow::InsertEmbeddedData() {
    EmbeddedDataDialog chooser(this);
    chooser.exec();
    gstrEmbeddedChar = chooser.Token();
    const InsertOutcome outcome = editor_.Insert(gstrEmbeddedChar);
    if (outcome == InsertOutcome::TooLong) ShowMessage(GetText(Text::ItemTooLong), Icon::Warning);
    if (outcome == InsertOutcome::OverText) ShowMessage(GetText(Text::ItemOverText), Icon::Warning);
    gstrEmbeddedChar.clear();
    display_->setFocus();
    AfterEdit();
}

// Returning true ends the key's journey. An unused key goes on to its control, and its event is
// remembered because Qt offers the same event to the parent when the control ignores it.
bool RunTextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
        filteredKey_ = event;
    }
    return QDialog::eventFilter(watched, event);
}

// Receives keys that no filtered control took. The comparison stops a key that eventFilter has
// already tried from being handled twice; the pointer serves only for this comparison.
void RunTextWindow::keyPressEvent(QKeyEvent* event) {
    if (event != filteredKey_ && HandleKey(event)) return;
    filteredKey_ = nullptr;
    QDialog::keyPressEvent(event);
}

// The device screen stays open until the simulation ends.
void RunTextWindow::reject() {
    // Qt routes both Escape and a request to close through reject, so doing nothing here keeps the
    // device screen open.
    if (role_ == Role::Editor) QDialog::reject();
}

// The window sees every key before its controls do.
bool RunTextWindow::HandleKey(QKeyEvent* key) {
    // Tested before the role, so the shortcut works in both. The key is not consumed by it.
    if (key->key() == Qt::Key_F5 && key->modifiers().testFlag(Qt::ShiftModifier)) RequestSimulationStop();
    if (role_ != Role::Editor) return false;
    // The keypad flag is ignored: Ctrl with a keypad arrow still counts as Ctrl alone, while Ctrl
    // with Shift does not.
    const bool ctrlOnly = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    bool used = editor_.KeyDown(EditorKeyOf(key->key()).value_or(EditorKey::Other), ctrlOnly);
    // An Alt combination is a button's mnemonic, in another language perhaps; it never types its letter.
    const bool altHeld = key->modifiers().testFlag(Qt::AltModifier);
    const QString typed = key->text();
    // Text is tried only when KeyDown had no use for the key. Arrows carry no text, and Tab or
    // Escape carry a control character, so none of them is typed.
    if (!used && !altHeld && typed.size() == 1 && typed.front().isPrint()) {
        // A character with no byte in the code page is not typed, and the key counts as unused.
        if (const auto code = ByteOf(typed.front())) used = editor_.Type(*code);
    }
    // Happens for unused keys too, so the next key goes to the display. The other buttons keep the
    // focus.
    if (focusWidget() == clearAll_ || focusWidget() == ok_) display_->setFocus();
    AfterEdit();
    return used;
}

// HitTest sets at most one field, so a click reaches an overlay or a cell but never both. The
// second test covers an editor that is still open when a simulation starts, since role_ does not
// change.
void RunTextWindow::Click(QPoint point) {
    if (role_ != Role::Editor || gblnSimRunning) return;
    const DisplayHit hit = HitTest(point, editor_.Overlays());
    if (hit.overlay) editor_.ClickOverlay(*hit.overlay);
    if (hit.cell) editor_.ClickCell(*hit.cell);
    AfterEdit();
}

void RunTextWindow::Paint(QPainter& painter) {
    if (role_ == Role::Editor) {
        // The cells come first because PaintCells fills the whole display and would wipe out the
        // overlays.
        PaintCells(painter, EditorCellLooks(editor_));
        PaintOverlays(painter, editor_.Overlays());
    } else {
        PaintDeviceScreen(painter, screen_.Picture());
    }
}

// During a simulation the message number is not used, and without a device screen nothing happens.
// Otherwise gblnSimRunning is false when the window is constructed, which gives it the Editor role
// that LoadMessage requires. The window lives only for this call; its result can be ignored
// because OK has already stored the message.
void ShowSoftTextMessageWindow(int message, RunTextWindow* deviceScreen) {
    if (gblnSimRunning) {
        if (deviceScreen) {
            deviceScreen->show();
            deviceScreen->raise();
        }
        return;
    }
    RunTextWindow editor(FindMainWindow());
    editor.LoadMessage(message);
    editor.exec();
}
