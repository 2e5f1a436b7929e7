// The splash window `opening_form`: the product's name, logo and version while the program comes up. It closes by
// itself after four seconds, or at once at a click or a key press.
#pragma once

#include <QDialog>

#include "platform/clock.h"

class SplashWindow : public QDialog {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* owner);

    // Shows it modally over the owner, with the hourglass on both, until it closes.
    static void ShowModal(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Timer splashTimer_;
};

// Four seconds, unless ZORSOFT_SPLASH_MS names another wait, as the start-up measurements do.
Duration SplashTime();
