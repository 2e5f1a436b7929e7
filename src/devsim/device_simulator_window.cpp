#include "devsim/device_simulator_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include "core/ladder_program.h"
#include "devsim/editing_lock.h"
#include "devsim/panel_layout.h"
#include "devsim/unit_picture.h"
#include "editor/editor_view.h"
#include "platform/ui/title_bar.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr Duration kStartTick = 20ms;
constexpr int kStartRepaints = 4;

Duration gHandOverPause = 1000ms;
// Counts the start-up ticks for the life of the program: only the first opening repaints before the library starts.
int intStartTicks = 0;

// The panel fills the screen as far as it goes, in steps of a twentieth.
double ZoomForScreen(const QScreen* screen) {
    if (!screen) return 1;
    const QSize room = screen->availableSize() - QSize(8, 40);
    const double fit = std::min(double(room.width()) / kPanelSize.width(), double(room.height()) / kPanelSize.height());
    return std::max(1.0, std::floor(fit * 20) / 20);
}

void HoldStill() {
    // The relay takes a second over a hand-over of its program; the window handles nothing meanwhile.
    if (gHandOverPause > 0ms) QThread::msleep(std::chrono::ceil<std::chrono::milliseconds>(gHandOverPause).count());
}

}  // namespace

void DeviceSimulatorWindow::SetHandOverPause(Duration pause) {
    gHandOverPause = pause;
}

DeviceSimulatorWindow::DeviceSimulatorWindow(DevemuLibrary& library)
    : library_(library), startTimer_([this] { OnStartTick(); }), stepTimer_([this] { OnStepTick(); }) {
    SetTitleBarOnly(this, Qt::Tool);  // a window of its own, without a taskbar button
    setObjectName("frmDevSimulation");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
}

DeviceSimulatorWindow::~DeviceSimulatorWindow() {
    startTimer_.Stop();
    stepTimer_.Stop();
}

bool DeviceSimulatorWindow::Open() {
    setWindowIcon(LoadIcon("zorsoft"));
    zoom_ = ZoomForScreen(QGuiApplication::primaryScreen());
    SetCaption(this, Text::DeviceSimulator);
    ApplyLanguage(this);
    SetHelpTopic(this, HelpTopic::DeviceSimulator);
    EnableEditingUI(false);
    try {
        handOver_.Open();
        HoldStill();
        link_ = std::make_unique<LibraryLink>(library_);
        panel_ = std::make_unique<DevicePanel>(*link_, gintPlcModel, gintExtModules);
        BuildPanel();
        SetUpScrollBars();
        library_.Bind();
        library_.InitialiseDLL(handOver_.ImagePath());
        library_.StartDLLTimer();
        libraryStarted_ = true;
    } catch (const std::exception& fault) {
        Fail(fault);
        return false;
    }
    startTimer_.StartRepeating(kStartTick);
    return true;
}

void DeviceSimulatorWindow::Fail(const std::exception& fault) {
    ShowFailure(fault);
    EnableEditingUI(true);
    if (!handOver_.ImagePath().isEmpty()) handOver_.Discard();
    closingDone_ = true;
}

void DeviceSimulatorWindow::OnStartTick() {
    if (intStartTicks >= kStartRepaints) {
        startTimer_.Stop();
        stepTimer_.StartRepeating(kStepInterval);
    } else {
        pictures_[0]->update();
    }
    ++intStartTicks;
}

void DeviceSimulatorWindow::OnStepTick() {
    // Stopping or resetting the run clears the relay's analog values, and only a key does either: after a step that
    // may have taken a key, the panel sends its values again.
    const bool keyed = keyDown_;
    library_.RunInfiniteLoopFunction(display_.Surface());
    ++stepsSincePress_;
    if (pendingRelease_) ReleaseKey(*std::exchange(pendingRelease_, std::nullopt));
    if (keyed) panel_->SendShownValuesAgain();
    if (display_.TakeChanged()) pictures_[0]->RepaintDisplay();
    if (panel_->ShowOutputStates()) ShowPanel();
}

void DeviceSimulatorWindow::ReleaseKey(DeviceKey key) {
    library_.ResetNewKeyCode(KeyNumber(key));
    keyDown_ = false;
}

void DeviceSimulatorWindow::focusInEvent(QFocusEvent*) {
    if (pictures_[0]) pictures_[0]->setFocus();
}

void DeviceSimulatorWindow::changeEvent(QEvent* event) {
    // Coming back to the window, the PC keys go to the device again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pictures_[0]) pictures_[0]->setFocus();
    QWidget::changeEvent(event);
}

void DeviceSimulatorWindow::resizeEvent(QResizeEvent* event) {
    CentreBoard();
    PlaceScrollBars();
    QWidget::resizeEvent(event);
}

void DeviceSimulatorWindow::RunClosingSteps() {
    if (closingDone_) return;
    closingDone_ = true;
    startTimer_.Stop();
    stepTimer_.Stop();
    if (libraryStarted_) library_.EndDLLTimer();
    HoldStill();
    EnableEditingUI(true);
    try {
        if (!gblnSimRunning && handOver_.TakeBack()) RefreshLadderView(Check::Yes);
        handOver_.Discard();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
    }
    emit Closed();
}

void DeviceSimulatorWindow::closeEvent(QCloseEvent* event) {
    RunClosingSteps();
    event->accept();
}
