// The device simulator window `frmDevSimulation`: the relay's base unit and fitted modules on a test bench, running
// the relay's own firmware in the library Devemu. The program goes to the emulated device when the window opens and
// comes back, with whatever was edited on the device, when it closes.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "devsim/device_keys.h"
#include "devsim/device_panel.h"
#include "devsim/display_capture.h"
#include "devsim/hand_over.h"
#include "platform/clock.h"

class QLabel;
class QScrollBar;
class BenchLamp;
class PictureSwitch;
class UnitPicture;

class DeviceSimulatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit DeviceSimulatorWindow(DevemuLibrary& library = TheDevemuLibrary());
    ~DeviceSimulatorWindow() override;

    // The opening steps. False when one failed: the user was told, the main window is usable again and the window
    // is to be closed without its closing steps.
    bool Open();

    // The closing steps, once: the library stops, the main window comes back and the program with what the device
    // holds. The window closes after it, whatever happened.
    void RunClosingSteps();

    const DevicePanel& Panel() const { return *panel_; }
    bool IsStepping() const { return stepTimer_.IsRunning(); }
    bool IsStarting() const { return startTimer_.IsRunning(); }
    const HandOver& Program() const { return handOver_; }

    static constexpr Duration kStepInterval = 50ms;  // `tmrInfinit`

    // The waits of the hand-over, 1000 ms: the thread rests and handles nothing.
    static void SetHandOverPause(Duration pause);

signals:
    // The program came back from the device (changed or not).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildPanel();
    void BuildUnit(Unit unit);
    void ShowPanel();
    void SetUpScrollBars();
    void ScrollPanel(int value, int& last, bool horizontal);
    void CentreBoard();
    void PlaceScrollBars();
    void OnStartTick();
    void OnStepTick();
    void ReleaseKey(DeviceKey key);
    template <typename Change>
    void PassToDevice(Change change);
    void Fail(const std::exception& fault);

    DevemuLibrary& library_;
    std::unique_ptr<LibraryLink> link_;
    std::unique_ptr<DevicePanel> panel_;
    DisplayCapture display_;
    HandOver handOver_;
    double zoom_ = 1;
    bool libraryStarted_ = false;
    int stepsSincePress_ = 0;
    std::optional<DeviceKey> pendingRelease_;
    bool keyDown_ = false;  // the library holds a press that a step may take
    bool closingDone_ = false;

    QWidget* board_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    std::array<UnitPicture*, kUnitCount> pictures_{};
    std::array<std::array<PictureSwitch*, kUnitInputs>, kUnitCount> switches_{};
    std::array<std::array<QScrollBar*, kAnalogPerUnit>, kUnitCount> volts_{};
    std::array<std::array<QLabel*, kAnalogPerUnit>, kUnitCount> voltLabels_{};
    std::array<std::array<BenchLamp*, kUnitOutputs>, kUnitCount> lamps_{};
    PictureSwitch* mainsSwitch_ = nullptr;
    Timer startTimer_;  // `Timer1`
    Timer stepTimer_;   // `tmrInfinit`
};
