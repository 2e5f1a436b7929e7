// The manual's window: the list of topics beside the topic that is shown.
#pragma once

#include <QDialog>
#include <QMargins>

#include "platform/help_topic.h"

class QListWidget;
class QTextBrowser;

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    // Shows the one viewer. It belongs to the given window, because only then can it be used while that is modal.
    // When that window closes, the viewer stays open and belongs to the window under it. A viewer asked for from a
    // message box or a dialog leaves that window in sight, so that the user can read the help and then answer.
    static void Open(HelpTopic topic, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HelpViewer(QWidget* owner);

    void BelongTo(QWidget* owner);
    void PlaceBeside(QWidget* owner);

    void ListTopics();
    void ShowTopic(HelpTopic topic);
    void MarkShownTopic(const QUrl& source);

    QListWidget* contents_;
    QTextBrowser* page_;
    QMargins shownFrame_;  // the frame the window manager gave the viewer before it last changed its owner
};
