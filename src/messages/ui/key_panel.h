// `frameKeys`: the eight keys of the relay beside the device screen, laid out as on the device, each a picture button
// with its grey name. Only Z1-Z4 and ALT take presses; the panel passes presses and releases on by key number.
#pragma once

#include <QFrame>

#include <array>

#include "messages/z_key_panel.h"

class QToolButton;

class KeyPanel : public QFrame {
    Q_OBJECT

public:
    explicit KeyPanel(QWidget* parent = nullptr);

    QToolButton* Button(PanelKey key) const { return buttons_[static_cast<int>(key)]; }

signals:
    void KeyPressed(PanelKey key);
    void KeyReleased(PanelKey key);

private:
    std::array<QToolButton*, kPanelKeyCount> buttons_{};
};
