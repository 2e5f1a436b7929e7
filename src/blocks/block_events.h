// What the block dialogs tell the parts above them. app/ connects the signals.
#pragma once

#include <QObject>

class BlockEvents : public QObject {
    Q_OBJECT

signals:
    // A timer was saved with a change from a two-preset mode to a one-preset mode: its embedded items (1-based
    // timer number) no longer show what they named and leave the 16 soft text messages.
    void TimerItemsObsolete(int timerNumber);
    // A block's row or comment was saved.
    void BlockSaved();
};

BlockEvents& TheBlockEvents();
