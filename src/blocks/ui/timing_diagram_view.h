// The function diagram of a timer mode: the rows T (trigger), R (reset) and Vodiz (the output) on a green ground,
// guide lines where a signal changes or a set time ends, and the set times marked under the output. One painter
// draws every mode from its table of edges, for the dialog and for printing.
#pragma once

#include <QWidget>

class QPainter;

inline constexpr QSize kDiagramSize{300, 150};

void PaintTimingDiagram(QPainter& painter, const QRectF& area, int mode);

class TimingDiagramView final : public QWidget {
public:
    explicit TimingDiagramView(const QString& objectName);

    int Mode() const { return mode_; }
    void SetMode(int mode);

    QSize sizeHint() const override { return kDiagramSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mode_ = 0;
};
