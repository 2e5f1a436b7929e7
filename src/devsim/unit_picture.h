// The picture of one unit on the bench, the base unit or an extension module, in the AC or DC model: the unit's
// drawing, the lit LEDs of a module, and on the base unit the display that the library paints and the key shapes
// that the mouse presses. The base unit's picture `picCorvo` also takes the PC keys for the device.
#pragma once

#include <QWidget>

#include "devsim/device_keys.h"
#include "devsim/device_panel.h"

class DisplayCapture;

class UnitPicture : public QWidget {
    Q_OBJECT

public:
    UnitPicture(Unit unit, bool dcModel, double zoom, QWidget* parent);

    // The base unit shows the display.
    void ShowDisplay(const DisplayCapture* display) { display_ = display; }
    const DisplayCapture* Display() const { return display_; }
    // The module's LEDs follow the unit's switches and lamps.
    void ShowState(const UnitState& state);
    // Repaints the display's glass only.
    void RepaintDisplay();
    // The Z keys in their own colour, set when the window opens.
    void ColourZKeys(bool coloured) { zKeysColoured_ = coloured; }

    const KeyPress& Keys() const { return keys_; }

signals:
    void KeyPressed(DeviceKey key);
    void KeyReleased(DeviceKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint DesignPoint(QPointF point) const;
    void PaintDisplay(QPainter& painter) const;
    void PaintDots(QPainter& painter) const;
    void PaintKeyShapes(QPainter& painter) const;
    void PaintLeds(QPainter& painter) const;
    void PaintModuleCaptions(QPainter& painter) const;

    Unit unit_;
    double zoom_;
    QPixmap picture_;
    const DisplayCapture* display_ = nullptr;
    UnitState state_;
    KeyPress keys_;
    bool zKeysColoured_ = false;
};

// The drawing of a unit: "device-dc-base", "device-ac-extension" and so on.
QString UnitPictureName(Unit unit, bool dcModel);
