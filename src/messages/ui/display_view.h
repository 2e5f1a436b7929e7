// `Picture1`: the dark green frame of the display's cells. It paints with a function of its window and passes clicks
// on as points of the display; it knows nothing of messages.
#pragma once

#include <QWidget>

#include <functional>

class DisplayView : public QWidget {
public:
    DisplayView(std::function<void(QPainter&)> paint, std::function<void(QPoint)> click, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(QPainter&)> paint_;
    std::function<void(QPoint)> click_;
};
