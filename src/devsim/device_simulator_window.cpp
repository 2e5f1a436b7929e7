#include "devsim/device_simulator_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include "core/ladder_program.h"
#include "devsim/editing_lock.h"
#include "devsim/panel_controls.h"
#include "devsim/panel_layout.h"
#include "devsim/unit_picture.h"
#include "editor/editor_view.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

using namespace panel_layout;

constexpr Duration kStartTick = 20ms;
constexpr Duration kStepTick = 50ms;
constexpr int kStartRepaints = 4;
constexpr int kScrollPositions = 2;
constexpr int kScrollShiftTwips = 3240;
constexpr int kTwipsPerPixel = 15;
constexpr int kNarrowScreen = 1024;  // pixels; a narrower screen scrolls the panel

Duration gHandOverPause = 1000ms;
// Counts the start-up ticks for the life of the program: only the first opening repaints before the library starts.
int intStartTicks = 0;

constexpr std::array<const char*, kUnitCount> kSuffix{"Base", "_ExtA", "_ExtB", "_ExtC"};

QString SwitchName(Unit unit, int input) {
    return Indexed(unit == Unit::Base ? "chkInputBase" : QString("chkInput") + kSuffix[Index(unit)], input);
}

QString VoltName(const char* prefix, Unit unit, int channel) {
    return Indexed(QString(prefix) + (unit == Unit::Base ? "_Base" : kSuffix[Index(unit)]), channel);
}

QString LampName(Unit unit, int output) {
    return Indexed(unit == Unit::Base ? "picBaseOuput" : QString("picOutputs") + kSuffix[Index(unit)], output);
}

QRect Zoomed(const QRect& area, double zoom) {
    return {(QPointF(area.topLeft()) * zoom).toPoint(), (QSizeF(area.size()) * zoom).toSize()};
}

// The panel fills the screen as far as it goes, in steps of a twentieth.
double ZoomForScreen(const QScreen* screen) {
    if (!screen) return 1;
    const QSize room = screen->availableSize() - QSize(8, 40);
    const double fit = std::min(double(room.width()) / kPanelSize.width(), double(room.height()) / kPanelSize.height());
    return std::max(1.0, std::floor(fit * 20) / 20);
}

void HoldStill() {
    // The library has closed the image file before; the rest lets the device come to a stop as on the bench.
    if (gHandOverPause > 0ms) QThread::msleep(std::chrono::ceil<std::chrono::milliseconds>(gHandOverPause).count());
}

}  // namespace

void DeviceSimulatorWindow::SetHandOverPause(Duration pause) {
    gHandOverPause = pause;
}

DeviceSimulatorWindow::DeviceSimulatorWindow(DevemuLibrary& library)
    : QWidget(nullptr, Qt::Tool),  // a window of its own, without a taskbar button
      library_(library),
      startTimer_([this] { OnStartTick(); }),
      stepTimer_([this] { OnStepTick(); }) {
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

void DeviceSimulatorWindow::BuildPanel() {
    BoardSetup setup{.dcModel = panel_->ShowsAnalogControls(), .busReach = panel_->BusReach()};
    for (int unit = 0; unit < kUnitCount; ++unit) setup.fitted[unit] = panel_->State(static_cast<Unit>(unit)).fitted;
    board_ = new PanelBoard(setup, zoom_, this);
    for (int unit = 0; unit < kUnitCount; ++unit) BuildUnit(static_cast<Unit>(unit));
    pictures_[0]->ShowDisplay(&display_);
    pictures_[0]->ColourZKeys(true);
    connect(pictures_[0], &UnitPicture::KeyPressed, this, [this](DeviceKey key) {
        pendingRelease_.reset();
        stepsSincePress_ = 0;
        library_.SetNewKeyCode(KeyNumber(key));
    });
    // A tap shorter than a step would end before the device saw it; its release waits for the next step.
    connect(pictures_[0], &UnitPicture::KeyReleased, this, [this](DeviceKey key) {
        if (stepsSincePress_ == 0 && stepTimer_.IsRunning()) {
            pendingRelease_ = key;
        } else {
            library_.ResetNewKeyCode(KeyNumber(key));
        }
    });
    const QString supply = setup.dcModel ? "supply-dc" : "supply-ac";
    mainsSwitch_ = new PictureSwitch("chkSupply", supply, supply, board_);
    mainsSwitch_->setGeometry(Zoomed(kMainsSwitch, zoom_));
    mainsSwitch_->setChecked(true);
    // The supply switches only show the supply; the emulation runs whatever they show.
    connect(mainsSwitch_, &QAbstractButton::clicked, this, [this] { pictures_[0]->setFocus(); });
    auto* outputSupply = new PictureSwitch("Check1", "supply-ac", "supply-ac", board_);
    outputSupply->setGeometry(Zoomed(kOutputSwitch, zoom_));
    outputSupply->setChecked(true);
    ShowPanel();
}

void DeviceSimulatorWindow::BuildUnit(Unit unit) {
    const int u = Index(unit);
    const bool dc = panel_->ShowsAnalogControls();
    const bool fitted = panel_->State(unit).fitted;
    pictures_[u] = new UnitPicture(unit, dc, zoom_, board_);
    pictures_[u]->setVisible(fitted);
    for (int input = 0; input < kUnitInputs; ++input) {
        auto* button = new PictureSwitch(SwitchName(unit, input), "switch-on", "switch-off", board_);
        button->setGeometry(Zoomed(SwitchArea(unit, input), zoom_));
        button->setVisible(fitted);
        connect(button, &QAbstractButton::clicked, this,
                [this, unit, input](bool on) { PassToDevice([=, this] { panel_->SetInput(unit, input, on); }); });
        switches_[u][input] = button;
    }
    for (int channel = 0; channel < kAnalogPerUnit; ++channel) {
        auto* label = Named<QLabel>(VoltName("lblVolt", unit, channel), board_);
        label->setGeometry(Zoomed(VoltLabelArea(unit, channel), zoom_));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setStyleSheet("background: white; color: #37474F; border: 1px solid #37474F");
        label->setFont(QFont("DejaVu Sans Mono", std::max(7, int(7 * zoom_))));
        label->setVisible(fitted && dc);
        // The upper arrow raises the value: the bar's value is the maximum less the shown value.
        auto* spin = Named<QScrollBar>(VoltName("scrVolt", unit, channel), Qt::Vertical, board_);
        spin->setRange(0, kAnalogMax);
        spin->setValue(kAnalogMax);
        spin->setFocusPolicy(Qt::NoFocus);
        spin->setGeometry(Zoomed(VoltSpinArea(unit, channel), zoom_));
        spin->setVisible(fitted && dc);
        connect(spin, &QScrollBar::valueChanged, this, [this, unit, channel](int value) {
            PassToDevice([=, this] { panel_->SetVolts(unit, channel, kAnalogMax - value); });
        });
        volts_[u][channel] = spin;
        voltLabels_[u][channel] = label;
    }
    for (int output = 0; output < kUnitOutputs; ++output) {
        lamps_[u][output] = new OutputLamp(LampName(unit, output), board_);
        lamps_[u][output]->setGeometry(Zoomed(LampArea(unit, output), zoom_));
        lamps_[u][output]->setVisible(fitted);
    }
}

// Every handler lets a pending step run first, then keeps the steps off until its change reached the library, so the
// next step sees it.
template <typename Change>
void DeviceSimulatorWindow::PassToDevice(Change change) {
    PumpMessages();
    if (!panel_) return;
    const bool stepping = stepTimer_.IsRunning();
    stepTimer_.Stop();
    change();
    ShowPanel();
    if (stepping) stepTimer_.StartRepeating(kStepTick);
    pictures_[0]->setFocus();
}

void DeviceSimulatorWindow::ShowPanel() {
    for (int u = 0; u < kUnitCount; ++u) {
        const UnitState& state = panel_->State(static_cast<Unit>(u));
        for (int input = 0; input < kUnitInputs; ++input) {
            if (switches_[u][input]->isChecked() == state.InputOn(input)) continue;
            const QSignalBlocker quiet(switches_[u][input]);
            switches_[u][input]->setChecked(state.InputOn(input));
        }
        for (int channel = 0; channel < kAnalogPerUnit; ++channel) {
            const QSignalBlocker quiet(volts_[u][channel]);
            volts_[u][channel]->setValue(kAnalogMax - state.volts[channel]);
            voltLabels_[u][channel]->setText(QString("%1").arg(state.volts[channel], 4, 10, QChar('0')));
        }
        for (int output = 0; output < kUnitOutputs; ++output) lamps_[u][output]->SetLit(state.LampOn(output));
        pictures_[u]->ShowState(state);
    }
}

void DeviceSimulatorWindow::SetUpScrollBars() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool narrow = screen && screen->size().width() < kNarrowScreen;
    int lastH = 0, lastV = 0;
    horizontal_ = Named<QScrollBar>("hsbDeviceSimulation", Qt::Horizontal, this);
    vertical_ = Named<QScrollBar>("vsbDeviceSimulation", Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setRange(0, kScrollPositions);
        bar->setVisible(narrow);
    }
    horizontal_->setGeometry(0, 7850 / kTwipsPerPixel, 12000 / kTwipsPerPixel, 17);
    vertical_->setGeometry(11750 / kTwipsPerPixel, 0, 17, 7850 / kTwipsPerPixel);
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this, lastH](int value) mutable { ScrollPanel(horizontal_, value, lastH, true); });
    connect(vertical_, &QScrollBar::valueChanged, this,
            [this, lastV](int value) mutable { ScrollPanel(vertical_, value, lastV, false); });
}

// The first position shows the panel's edge, the last shifts it by 3240 twips.
void DeviceSimulatorWindow::ScrollPanel(QScrollBar*, int value, int& last, bool horizontal) {
    int twips = (horizontal ? board_->x() : board_->y()) * kTwipsPerPixel;
    twips += value < last ? value : -value;
    if (value == 0) twips = 0;
    if (value == kScrollPositions) twips = -kScrollShiftTwips;
    last = value;
    const int pixels = twips / kTwipsPerPixel;
    board_->move(horizontal ? pixels : board_->x(), horizontal ? board_->y() : pixels);
    pictures_[0]->setFocus();
}

void DeviceSimulatorWindow::OnStartTick() {
    if (intStartTicks >= kStartRepaints) {
        startTimer_.Stop();
        stepTimer_.StartRepeating(kStepTick);
    } else {
        pictures_[0]->update();
    }
    ++intStartTicks;
}

void DeviceSimulatorWindow::OnStepTick() {
    library_.RunInfiniteLoopFunction(display_.Surface());
    ++stepsSincePress_;
    if (pendingRelease_) library_.ResetNewKeyCode(KeyNumber(*std::exchange(pendingRelease_, std::nullopt)));
    if (display_.TakeChanged()) pictures_[0]->RepaintDisplay();
    if (panel_->ShowOutputStates()) ShowPanel();
}

void DeviceSimulatorWindow::focusInEvent(QFocusEvent*) {
    if (pictures_[0]) pictures_[0]->setFocus();
}

void DeviceSimulatorWindow::changeEvent(QEvent* event) {
    // Coming back to the window, the PC keys go to the device again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pictures_[0]) pictures_[0]->setFocus();
    QWidget::changeEvent(event);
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
