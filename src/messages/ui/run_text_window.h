// `run_text_form`, the window of the soft text messages, in one of two roles. While no simulation runs it is the
// modal editor of one message; while one runs it is the device screen, refreshed after each scan, with the key
// panel whose arrow keys are the program's Z keys.
#pragma once

#include <QDialog>

#include <memory>

#include "messages/device_screen.h"
#include "messages/embedded_token.h"
#include "messages/message_editor.h"
#include "messages/z_key_panel.h"
#include "platform/clock.h"

class DisplayView;
class KeyPanel;
class QLabel;
class QPushButton;

class RunTextWindow : public QDialog {
    Q_OBJECT

public:
    enum class Role { Editor, DeviceScreen };

    // The role follows whether a simulation runs.
    explicit RunTextWindow(QWidget* owner = nullptr);
    ~RunTextWindow() override;

    Role WindowRole() const { return role_; }

    // The editor of message 0-15. OK stores it.
    void LoadMessage(int message);
    const MessageEditor& Editor() const { return editor_; }

    // The device screen after a scan. False when the simulation must end.
    bool RefreshAfterScan(bool viewChecked);
    // With the device as inputs and outputs the panel is out of reach: the device's own keys drive it.
    void ShowForSimulation(bool withDevice);
    void ApplyDeviceKeys(Byte keyBits);
    const DeviceScreen& Screen() const { return screen_; }
    const ZKeyPanel& ZKeys() const { return zKeys_; }

    // The token that the embedded-data dialog left; empty after each insertion.
    EmbeddedDataToken gstrEmbeddedChar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void BuildEditor();
    void BuildDeviceScreen();
    bool HandleKey(QKeyEvent* key);
    void Click(QPoint point);
    void Paint(QPainter& painter);
    void InsertEmbeddedData();
    void AfterEdit();
    void ToggleKeyPanel();
    void OnZKey(PanelKey key, bool pressed);
    void ShowScreenChanges();

    Role role_;
    MessageEditor editor_;
    Timer blink_;
    DeviceScreen screen_;
    ZKeyPanel zKeys_;

    DisplayView* display_ = nullptr;
    QLabel* messageNumber_ = nullptr;  // `lblMessageNum`
    QPushButton* clearAll_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* hideKeys_ = nullptr;  // `HideKeyWndButton`
    KeyPanel* keyPanel_ = nullptr;
    QWidget* rule_ = nullptr;  // `Line6`, left of the key panel
    bool withDevice_ = false;
    const QEvent* filteredKey_ = nullptr;  // handled on its way to a control already
};

// The device screen of the running simulation, if any.
RunTextWindow* CurrentDeviceScreen();

// The properties command on an X element: the modal editor of the message while no simulation runs; during one, the
// device screen is shown.
void ShowSoftTextMessageWindow(int message, RunTextWindow* deviceScreen);
