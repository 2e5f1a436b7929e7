// The three panels of the status bar: the base model, the date and the time of day, which keep themselves current.
#pragma once

#include <QObject>

#include "platform/clock.h"

class QLabel;
class QStatusBar;

class StatusPanels : public QObject {
    Q_OBJECT

public:
    explicit StatusPanels(QObject* parent);

    void AddTo(QStatusBar& bar);

    // The program's base model, its supply and its name, as the toolbox shows it.
    void ShowModel();
    // The date and time of now; then again at the start of the next minute.
    void ShowTime();

    // What the panels show.
    QString ModelText() const;
    QString DateText() const;
    QString TimeText() const;

private:
    QLabel* model_;
    QLabel* date_;
    QLabel* time_;
    Timer minute_;
};
