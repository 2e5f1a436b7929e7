// The About box `about_form`: name, logo and version. Shift with the right mouse button on the logo shows the credits,
// which scroll up through the picture until the same again hides them.
#pragma once

#include <QDialog>

#include "platform/clock.h"

class QLabel;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* owner);

    static void ShowModal(QWidget* owner);

    QLabel* Credits() const { return credits_; }
    // One tick of the scrolling: every 50 ms while the credits are shown.
    void ScrollCredits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleCredits();

    QLabel* picture_;
    QLabel* credits_;
    Timer scroller_;
    int ticks_ = 0;
};
