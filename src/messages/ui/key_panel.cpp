/*
 * Lays out the relay's keys at fixed positions from one table and reports each press and release
 * with its key. The enum value of a key, not its place in the table, selects its slot in buttons_,
 * so Button finds it whatever the table's order.
 */
#include "messages/ui/key_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"

namespace {

// 2175 x 2145 twips; buttons of 345 twips; at 15 twips a pixel.
constexpr QSize kPanelSize{145, 143};
constexpr int kButtonSide = 23;

// Both points are top left corners in pixels of the panel.
struct KeyPlace {
    PanelKey key;
    const char* name;
    const char* picture;
    QPoint button;
    QPoint caption;
    bool enabled;
};

// Every key needs an entry, or Button returns null for it. A disabled key is still drawn but emits
// no presses.
constexpr std::array kKeyPlaces{
    KeyPlace{PanelKey::Z1, "Z1", "key-z1", {32, 56}, {8, 60}, true},
    KeyPlace{PanelKey::Z2, "Z2", "key-z2", {56, 82}, {92, 88}, true},
    KeyPlace{PanelKey::Z3, "Z3", "key-z3", {80, 56}, {108, 60}, true},
    KeyPlace{PanelKey::Z4, "Z4", "key-z4", {56, 32}, {32, 36}, true},
    KeyPlace{PanelKey::Del, "DEL", "key-del", {32, 8}, {6, 12}, false},
    KeyPlace{PanelKey::Alt, "ALT", "key-alt", {72, 8}, {100, 12}, true},
    KeyPlace{PanelKey::Esc, "ESC", "key-esc", {32, 108}, {6, 114}, false},
    KeyPlace{PanelKey::Ok, "OK", "key-ok", {72, 108}, {100, 114}, false},
};

// A key of the panel, which any mouse button presses and releases.
class KeyButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Qt's buttons react to the left button alone, so the base class is handed a copy of the event
    // that names the left button, at the same position.
    void mousePressEvent(QMouseEvent* event) override {
        QMouseEvent left = AsLeftButton(*event, Qt::LeftButton);
        QToolButton::mousePressEvent(&left);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt reports the buttons still held after a release, so the released one is left out.
        QMouseEvent left = AsLeftButton(*event, Qt::NoButton);
        QToolButton::mouseReleaseEvent(&left);
    }

private:
    static QMouseEvent AsLeftButton(const QMouseEvent& event, Qt::MouseButtons held) {
        return QMouseEvent(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                           Qt::LeftButton, held, event.modifiers());
    }
};

}  // namespace

KeyPanel::KeyPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("frameKeys");
    setFixedSize(kPanelSize);
    for (const KeyPlace& place : kKeyPlaces) {
        // Must stay below kPanelKeyCount, the size of buttons_.
        const int index = static_cast<int>(place.key);
        QToolButton* button = Named<KeyButton>(Indexed("ZKeyButton", index), this);
        button->setGeometry(QRect(place.button, QSize(kButtonSide, kButtonSide)));
        button->setIcon(LoadIcon(place.picture));
        button->setIconSize(QSize(kButtonSide - 4, kButtonSide - 4));
        button->setAutoRaise(false);
        // Clicking a key leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setEnabled(place.enabled);
        button->setToolTip(place.name);
        // Press and release are passed on separately, so a key can be held down.
        connect(button, &QToolButton::pressed, this, [this, key = place.key] { emit KeyPressed(key); });
        connect(button, &QToolButton::released, this, [this, key = place.key] { emit KeyReleased(key); });
        buttons_[index] = button;

        auto* caption = new QLabel(place.name, this);
        caption->setStyleSheet("color: rgb(128, 128, 128);");
        caption->move(place.caption);
        // No layout manages the captions, so each must be sized to its text here.
        caption->adjustSize();
    }
}
