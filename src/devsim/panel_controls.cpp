/*
 * Paints the bench board with its wiring, and the switches and lamps that stand on it as pictures.
 * PanelBoard scales its painter by the zoom and hands it to PaintBoard, which works in design
 * pixels throughout: first the supply rails, then each fitted unit's wires, then the bus. All
 * positions come from panel_layout, so a wire follows when a switch, lamp or unit is moved there.
 * The switches and lamps are widgets of their own and repaint apart from the board.
 */
#include "devsim/panel_controls.h"

#include <QPainter>

#include "devsim/panel_layout.h"
#include "shell/ui/artwork.h"

namespace {

using namespace panel_layout;

const QColor kBoard(0xF5, 0xF7, 0xF8);
const QColor kLive(0xE5, 0x39, 0x35);
const QColor kNeutral(0x26, 0x32, 0x38);
const QColor kBus(0x1E, 0x88, 0xE5);
constexpr double kWireWidth = 2;

// The round caps reach half the wire's width past both ends, which closes the corners where
// separately drawn wires meet. The pen stays set on the painter, so other drawing after a wire
// needs its own.
void Wire(QPainter& painter, const QColor& colour, QPointF from, QPointF to) {
    painter.setPen(QPen(colour, kWireWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

// A unit's wiring: live rail to its switches and from them to the input terminals, the supply to its own terminals,
// and from the output terminals through the lamps to the neutral rail.
void PaintUnitWiring(QPainter& painter, Unit unit) {
    const QRect area = UnitArea(unit);
    // Wires end 7 pixels outside the terminal's centre: 244 + 16 - 7 = 253 at the top, 244 + 292 +
    // 7 = 543 at the bottom.
    const int top = area.top() + kTopTerminalY - 7;
    const QRect first = SwitchArea(unit, 0), last = SwitchArea(unit, kUnitInputs - 1);
    Wire(painter, kLive, {double(area.left() + kSupplyTerminalX[0]), double(kLiveRail)},
         {double(last.center().x()), double(kLiveRail)});
    for (int input = 0; input < kUnitInputs; ++input) {
        const QRect sw = SwitchArea(unit, input);
        // QRect's centre is a whole number; the half pixel puts the wire in the middle of a switch
        // 19 wide. The base unit's first switch spans 53 to 72, so x is 62.5.
        const double x = sw.center().x() + 0.5;
        Wire(painter, kLive, {x, double(kLiveRail)}, {x, double(sw.top())});
        // QRect::bottom() is the last row inside the rectangle, so the lower edge is one further:
        // 130 + 43 = 173. The wire slants a little where switch and terminal differ, from 62.5 to
        // 62 for the base unit's first input.
        Wire(painter, kLive, {x, double(sw.bottom() + 1)}, {double(area.left() + InputTerminalX(input)), double(top)});
    }
    // Only the base unit gets a live wire down to a supply terminal; a module gets just the
    // neutral one, at its own x.
    if (unit == Unit::Base) {
        Wire(painter, kLive, {double(area.left() + kSupplyTerminalX[0]), double(kLiveRail)},
             {double(area.left() + kSupplyTerminalX[0]), double(top)});
    }
    const int neutralX = area.left() + (unit == Unit::Base ? kSupplyTerminalX[1] : kModuleNeutralX);
    Wire(painter, kNeutral, {double(neutralX), double(kNeutralRail)}, {double(neutralX), double(top)});
    Wire(painter, kNeutral, {double(neutralX), double(kNeutralRail)}, {double(first.left() - 8), double(kNeutralRail)});
    const int bottom = area.top() + kBottomTerminalY + 7;
    for (int output = 0; output < kUnitOutputs; ++output) {
        const QRect lamp = LampArea(unit, output);
        const double x = lamp.center().x() + 0.5;
        Wire(painter, kLive, {double(area.left() + OutputTerminalX(output)), double(bottom)}, {x, double(lamp.top())});
        Wire(painter, kNeutral, {x, double(lamp.bottom() + 1)}, {x, double(kLampNeutral)});
    }
}

}  // namespace

PictureSwitch::PictureSwitch(const QString& name, QString onPicture, QString offPicture, QWidget* parent)
    : QAbstractButton(parent), on_(std::move(onPicture)), off_(std::move(offPicture)) {
    setObjectName(name);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter, isChecked() ? on_ : off_, rect());
}

BenchLamp::BenchLamp(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void BenchLamp::SetLit(bool lit) {
    // Callers may set the state as often as they like; an unchanged one costs no repaint.
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void BenchLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter, lit_ ? "lamp-on" : "lamp-off", rect());
}

void PaintBoard(QPainter& painter, const BoardSetup& setup) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(), kPanelSize), kBoard);
    // The supply rails run from the mains switch over every fitted unit; the lamps' neutral back to the second switch.
    const double mainsX = kMainsSwitch.center().x();
    Wire(painter, kLive, {double(kUnitLeft[0] + kSupplyTerminalX[0]), double(kLiveRail)},
         {mainsX + 8, double(kLiveRail)});
    Wire(painter, kLive, {mainsX + 8, double(kLiveRail)}, {mainsX + 8, double(kMainsSwitch.bottom())});
    Wire(painter, kNeutral, {double(kUnitLeft[0] + kSupplyTerminalX[1]), double(kNeutralRail)},
         {mainsX - 8, double(kNeutralRail)});
    Wire(painter, kNeutral, {mainsX - 8, double(kNeutralRail)}, {mainsX - 8, double(kMainsSwitch.bottom())});
    // This rail runs under all four lamp rows whether or not their units are fitted; the lamps'
    // own wires come down to it in PaintUnitWiring.
    Wire(painter, kNeutral, {double(LampArea(Unit::Base, 0).center().x()) + 0.5, double(kLampNeutral)},
         {double(kOutputSwitch.left()), double(kLampNeutral)});
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (setup.fitted[unit]) PaintUnitWiring(painter, static_cast<Unit>(unit));
    }
    // The bus runs from the base unit's right side to the last fitted module, past a missing one.
    if (setup.busReach == 0) return;
    const double from = UnitArea(Unit::Base).right() - 4;
    // The reach is used as a unit index, so it must name an existing unit. With 3 the bus runs
    // from x 244 to 770, each end 4 pixels or so inside a unit's area.
    const double to = UnitArea(static_cast<Unit>(setup.busReach)).left() + 4;
    for (const int y : kBusRows) Wire(painter, kBus, {from, double(y)}, {to, double(y)});
}

QColor PanelBoard::BenchColour() {
    return kBoard;
}

PanelBoard::PanelBoard(const BoardSetup& setup, double zoom, QWidget* parent)
    : QWidget(parent), setup_(setup), zoom_(zoom) {
    setObjectName("picDeviceSimulation");
    // Rounded to whole pixels: at zoom 1.5 the board of 1017 by 737 becomes 1526 by 1106.
    setFixedSize((QSizeF(kPanelSize) * zoom).toSize());
    // Qt no longer clears the background, so paintEvent has to fill every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBoard);  // the last pixels of a zoomed board are only part covered by the drawing
    painter.scale(zoom_, zoom_);
    PaintBoard(painter, setup_);
}
