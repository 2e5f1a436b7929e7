// The moving picture of the Modbus ID scan: a relay whose signal goes out in waves while the IDs are asked.
#pragma once

#include <QWidget>

class QSvgRenderer;

class ScanAnimation : public QWidget {
    Q_OBJECT

public:
    explicit ScanAnimation(QWidget* parent = nullptr);

    void Start();
    void Stop();
    QSize sizeHint() const override { return {96, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* drawing_;
};
