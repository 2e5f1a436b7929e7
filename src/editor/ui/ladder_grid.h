// The ladder area's cells: one widget that paints the ten visible lines with the cell painter, maps a click to a
// cell and a zone, and holds the column headers and the line comment boxes.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "editor/editor_view.h"
#include "editor/ui/cell_painter.h"

class QLabel;
class QPlainTextEdit;

// The column headers above the ten rows, which the first row overlaps by a pixel.
inline constexpr int kHeaderHeight = 19;

// Where in a cell the pointer is: on the element label, on the comment strip, or elsewhere.
enum class CellZone { Label, Comment, Body };

struct CellHit {
    VisibleCell cell;
    CellZone zone = CellZone::Body;
    double x = 0;  // fractions of the cell's width and height
    double y = 0;
};

class LadderGrid : public QWidget {
    Q_OBJECT

public:
    explicit LadderGrid(QWidget* parent = nullptr);

    std::optional<CellHit> HitAt(QPoint point) const;
    QRect CellRect(VisibleCell cell) const;

    void SetSymbolStyle(SymbolStyle style);
    SymbolStyle Symbols() const { return style_.symbols; }
    // The simulation's live view colours contacts and coils by their state; nothing gives the normal colours.
    void SetLiveColours(std::function<std::optional<QColor>(VisibleCell)> colourOf);

    // Fills the comment boxes from the program; typing in them writes the program's line comments.
    void FillLineComments();

    // Draws the visible lines onto a page: the printouts share this with the screen.
    void PaintLines(QPainter& painter, const CellStyle& style, const QColor& connectBack) const;

signals:
    void CellPressed(const CellHit& hit, Qt::MouseButton button);
    void CellReleased(const CellHit& hit, Qt::MouseButton button);
    void CellDoubleClicked(const CellHit& hit);
    void KeyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor BackOf(VisibleCell cell) const;
    void StoreLineComment(int row);

    CellStyle style_;
    std::function<std::optional<QColor>(VisibleCell)> liveColour_;
    std::array<QLabel*, 8> headers_{};
    std::array<QPlainTextEdit*, kVisibleRows> comments_{};
    bool filling_ = false;
};
