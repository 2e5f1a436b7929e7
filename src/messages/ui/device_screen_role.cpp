// The device-screen role of `run_text_form`: the display beside the key panel, refreshed after each scan and
// repainted only when a cell, the label or a Z key changed.
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include "messages/ui/display_view.h"
#include "messages/ui/key_panel.h"
#include "messages/ui/run_text_window.h"
#include "shell/run_flags.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

QPointer<RunTextWindow> deviceScreen;

// 460 twips from the main window's right edge, 2000 twips from the top of the screen.
constexpr int kRightMargin = 31;
constexpr int kTop = 133;
// The height of a title bar, for placing the window before the desktop has framed it.
constexpr int kTitleBarAllowance = 24;

}  // namespace

RunTextWindow* CurrentDeviceScreen() {
    return deviceScreen.data();
}

void RunTextWindow::BuildDeviceScreen() {
    deviceScreen = this;
    SetCaption(this, Text::DeviceScreen);
    display_->setEnabled(false);
    display_->installEventFilter(this);
    hideKeys_ = Named<QPushButton>("HideKeyWndButton", "<<");
    hideKeys_->setAutoDefault(false);
    hideKeys_->installEventFilter(this);
    keyPanel_ = new KeyPanel;
    auto* rule = new QFrame;
    rule->setObjectName("Line6");
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule_ = rule;

    auto* display = new QVBoxLayout;
    display->addStretch();
    display->addWidget(display_);
    display->addWidget(messageNumber_);
    display->addWidget(hideKeys_, 0, Qt::AlignLeft);
    display->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(display);
    layout->addWidget(rule_);
    layout->addWidget(keyPanel_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(hideKeys_, &QPushButton::clicked, this, [this] { ToggleKeyPanel(); });
    connect(keyPanel_, &KeyPanel::KeyPressed, this, [this](PanelKey key) { OnZKey(key, true); });
    connect(keyPanel_, &KeyPanel::KeyReleased, this, [this](PanelKey key) { OnZKey(key, false); });
    ShowForSimulation(gblnSimWithDevice);
}

void RunTextWindow::ShowForSimulation(bool withDevice) {
    if (role_ != Role::DeviceScreen) return;
    withDevice_ = withDevice;
    keyPanel_->setVisible(!withDevice);
    rule_->setVisible(!withDevice);
    hideKeys_->setText(withDevice ? ">>" : "<<");
    hideKeys_->setEnabled(!withDevice);
    adjustSize();
    if (const QMainWindow* main = FindMainWindow()) {
        const QRect frame = main->frameGeometry();
        const int frameHeight = isVisible() ? frameGeometry().height() : height() + kTitleBarAllowance;
        QPoint place(frame.right() - width() - kRightMargin, kTop);
        // Beside the ladder where the main window is wide enough. Else over the ladder's lower right corner, where its
        // comments are: the simulated inputs take the window's foot, and the screen must stay on the desktop.
        if (const auto* ladder = main->findChild<QWidget*>("HScroll1"); ladder && ladder->isVisible()) {
            const QRect shown(ladder->mapToGlobal(QPoint(0, 0)), ladder->size());
            if (place.x() <= shown.right()) {
                place = {std::max(frame.left(), place.x()), std::max(frame.top(), shown.bottom() - frameHeight)};
            }
        }
        move(place);
    }
}

void RunTextWindow::ToggleKeyPanel() {
    const bool hide = hideKeys_->text() == "<<";
    keyPanel_->setVisible(!hide);
    rule_->setVisible(!hide);
    hideKeys_->setText(hide ? ">>" : "<<");
    adjustSize();
}

void RunTextWindow::OnZKey(PanelKey key, bool pressed) {
    if (pressed) {
        zKeys_.Press(key);
    } else {
        zKeys_.Release(key);
    }
    ShowScreenChanges();
}

void RunTextWindow::ShowScreenChanges() {
    if (!screen_.TakeChanged()) return;
    messageNumber_->setText(screen_.Picture().label);
    display_->update();
}

// Passed on only while the screen is visible; a hidden screen leaves the Z keys as they were.
void RunTextWindow::ApplyDeviceKeys(Byte keyBits) {
    if (role_ != Role::DeviceScreen || !isVisible()) return;
    zKeys_.ApplyDeviceKeys(keyBits);
    ShowScreenChanges();
}

bool RunTextWindow::RefreshAfterScan(bool viewChecked) {
    if (role_ != Role::DeviceScreen) return true;
    if (withDevice_ != gblnSimWithDevice) ShowForSimulation(gblnSimWithDevice);
    const bool goOn = screen_.Refresh(viewChecked);
    ShowScreenChanges();
    return goOn;
}
