// One output lamp of the simulated-I/O window: a round light, red while its output is on.
#pragma once

#include <QWidget>

class OutputLamp : public QWidget {
    Q_OBJECT

public:
    explicit OutputLamp(QWidget* parent = nullptr);

    void SetLit(bool lit);
    bool IsLit() const { return lit_; }
    QColor FillColour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};
