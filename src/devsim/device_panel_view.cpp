// The panel of the device simulator window: its controls, built once at opening from the program's model and
// modules, shown from the panel's state after every change, and scrolled on a narrow screen.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/ladder_program.h"
#include "devsim/device_simulator_window.h"
#include "devsim/panel_controls.h"
#include "devsim/panel_layout.h"
#include "devsim/unit_picture.h"
#include "platform/clock.h"
#include "shell/ui/controls.h"
#include "shell/ui/wheel_to_bar.h"

namespace {

using namespace panel_layout;

constexpr int kScrollPositions = 2;
constexpr int kScrollShiftTwips = 3240;
constexpr int kTwipsPerPixel = 15;
constexpr int kNarrowScreen = 1024;  // pixels; a narrower screen scrolls the panel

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

}  // namespace

void DeviceSimulatorWindow::BuildPanel() {
    BoardSetup setup{.dcModel = panel_->ShowsAnalogControls(), .busReach = panel_->BusReach()};
    for (int unit = 0; unit < kUnitCount; ++unit) setup.fitted[unit] = panel_->State(static_cast<Unit>(unit)).fitted;
    board_ = new PanelBoard(setup, zoom_, this);
    QPalette bench = palette();
    bench.setColor(QPalette::Window, PanelBoard::BenchColour());
    setPalette(bench);
    setAutoFillBackground(true);
    for (int unit = 0; unit < kUnitCount; ++unit) BuildUnit(static_cast<Unit>(unit));
    pictures_[0]->ShowDisplay(&display_);
    pictures_[0]->ColourZKeys(true);
    connect(pictures_[0], &UnitPicture::KeyPressed, this, [this](DeviceKey key) {
        pendingRelease_.reset();
        stepsSincePress_ = 0;
        library_.SetNewKeyCode(KeyNumber(key));
        keyDown_ = true;
    });
    // A tap shorter than a step would end before the device saw it; its release waits for the next step.
    connect(pictures_[0], &UnitPicture::KeyReleased, this, [this](DeviceKey key) {
        if (stepsSincePress_ == 0 && stepTimer_.IsRunning()) {
            pendingRelease_ = key;
        } else {
            ReleaseKey(key);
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
        lamps_[u][output] = new BenchLamp(LampName(unit, output), board_);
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
    if (stepping) stepTimer_.StartRepeating(kStepInterval);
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
    PlaceScrollBars();
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this, lastH](int value) mutable { ScrollPanel(value, lastH, true); });
    connect(vertical_, &QScrollBar::valueChanged, this,
            [this, lastV](int value) mutable { ScrollPanel(value, lastV, false); });
}

// The bars lie along the window's right and bottom edges, over the board, whatever the window's size.
void DeviceSimulatorWindow::PlaceScrollBars() {
    if (!horizontal_) return;
    const int thickness = horizontal_->sizeHint().height();
    horizontal_->setGeometry(0, height() - thickness, width() - thickness, thickness);
    vertical_->setGeometry(width() - thickness, 0, thickness, height() - thickness);
    horizontal_->raise();
    vertical_->raise();
}

// On a screen wide enough not to scroll, the board stands in the middle of the window.
void DeviceSimulatorWindow::CentreBoard() {
    if (!board_ || (horizontal_ && horizontal_->isVisibleTo(this))) return;
    board_->move(std::max(0, (width() - board_->width()) / 2), std::max(0, (height() - board_->height()) / 2));
}

// Where the bars show, the wheel turned over the panel moves them as in any scrolled view: up and down, or sideways
// for a sideways turn. An analog control under the pointer takes the wheel for its value instead.
void DeviceSimulatorWindow::wheelEvent(QWheelEvent* event) {
    if (!horizontal_ || !horizontal_->isVisibleTo(this)) return QWidget::wheelEvent(event);
    const QPoint turn = event->angleDelta();
    event->setAccepted(TurnBarByWheel(std::abs(turn.x()) > std::abs(turn.y()) ? horizontal_ : vertical_, *event));
}

// The first position shows the panel's edge, the last shifts it by 3240 twips.
void DeviceSimulatorWindow::ScrollPanel(int value, int& last, bool horizontal) {
    int twips = (horizontal ? board_->x() : board_->y()) * kTwipsPerPixel;
    twips += value < last ? value : -value;
    if (value == 0) twips = 0;
    if (value == kScrollPositions) twips = -kScrollShiftTwips;
    last = value;
    const int pixels = twips / kTwipsPerPixel;
    board_->move(horizontal ? pixels : board_->x(), horizontal ? board_->y() : pixels);
    pictures_[0]->setFocus();
}
