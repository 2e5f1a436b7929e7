// The controls of the device panel that are pictures: the input and supply switches, the output lamps, and the
// board behind them with its wiring and the expansion bus, drawn by one painter function.
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "devsim/device_panel.h"

// A switch drawn as its picture, "switch-on" or "switch-off" and the like. The focus stays on the device.
class PictureSwitch : public QAbstractButton {
    Q_OBJECT

public:
    PictureSwitch(const QString& name, QString onPicture, QString offPicture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString on_;
    QString off_;
};

// An output lamp: "lamp-on" when its output is on. It repaints only when it changes.
class BenchLamp : public QWidget {
    Q_OBJECT

public:
    BenchLamp(const QString& name, QWidget* parent);
    void SetLit(bool lit);
    bool IsLit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};

// What the board shows of the panel's set-up.
struct BoardSetup {
    std::array<bool, kUnitCount> fitted{};
    bool dcModel = false;
    int busReach = 0;  // DevicePanel::BusReach
};

// The wiring of every fitted unit and the bus, in design pixels.
void PaintBoard(QPainter& painter, const BoardSetup& setup);

// `picDeviceSimulation`: the board that holds every other control of the panel.
class PanelBoard : public QWidget {
    Q_OBJECT

public:
    PanelBoard(const BoardSetup& setup, double zoom, QWidget* parent);
    // The colour of the bench, which the window shows around the board too.
    static QColor BenchColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardSetup setup_;
    double zoom_;
};
