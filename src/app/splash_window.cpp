/*
 * Shows a modal splash and holds the caller in ShowModal until it closes. Showing the window
 * starts a one-shot timer; the timer, a mouse press and a key press all end in accept(), whose
 * finished signal sets a flag and quits a local event loop. The window lives on ShowModal's stack,
 * so it is gone when the call returns.
 */
#include "app/splash_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>

#include "app/product_heading.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"

namespace {

constexpr Duration kSplashTime = 4000ms;

}  // namespace

Duration SplashTime() {
    bool isNumber = false;
    const int milliseconds = qEnvironmentVariableIntValue("ZORSOFT_SPLASH_MS", &isNumber);
    // Zero is accepted as a wait. A variable that is unset, not a number or negative gives the
    // default: "250" means 250 ms, "-5" means 4000 ms.
    return isNumber && milliseconds >= 0 ? Duration(std::chrono::milliseconds(milliseconds)) : kSplashTime;
}

SplashWindow::SplashWindow(QWidget* owner) : QDialog(owner, Qt::SplashScreen), splashTimer_([this] { accept(); }) {
    setObjectName("opening_form");
    SetCaption(this, Text::ProductName);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x37, 0x47, 0x4F));
    setPalette(colours);

    auto* picture = Named<QLabel>("Picture1");
    picture->setPixmap(LoadPicture("logo", kLogoSize));
    picture->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(ProductTitle());
    layout->addWidget(VersionLabel());
    layout->addWidget(picture);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setCursor(Qt::WaitCursor);
}

void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    splashTimer_.StartOnce(SplashTime());
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    accept();
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    accept();
}

void SplashWindow::ShowModal(QWidget* owner) {
    SplashWindow splash(owner);
    if (owner) owner->setCursor(Qt::WaitCursor);
    // The size must be settled before the move, which centres the window by half of its rect().
    splash.adjustSize();
    if (const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen()) {
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    }
    // Showing the window may already run its timer, so the wait begins only if it is still open.
    bool closed = false;
    QEventLoop wait;
    connect(&splash, &QDialog::finished, &wait, [&] {
        // A quit() that comes before exec() has no effect, so the flag is what keeps the wait from
        // starting.
        closed = true;
        wait.quit();
    });
    splash.setModal(true);
    splash.show();
    if (!closed) wait.exec();
    if (owner) owner->unsetCursor();
}
