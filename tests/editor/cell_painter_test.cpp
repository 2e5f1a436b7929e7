// The cell painter: the wires of neighbouring cells meet in every symbol style, and labels name their elements.
#include "editor/ui/cell_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/element_kinds.h"
#include "support/qt_print.h"

namespace {

// Paints cells into an image in memory and reads back pixels, so the drawing is checked without a
// window. PaintLine lays out one whole line of seven cells, and the Painter tests look for gaps in
// it once for each symbol style. The remaining tests paint a single connection cell or turn
// element codes into labels and colours.
constexpr Cell kThrough = kEmptyCell + Wire::Left + Wire::Right;

// One ladder line painted as the editor lays it out: I1, a link, a link, then the coil Q1, on the 96-pixel grid.
QImage PaintLine(SymbolStyle symbols) {
    QImage image(7 * kGridWidth + 1, kCellHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it with white keeps leftovers from passing as
    // wire.
    image.fill(Qt::white);
    QPainter painter(&image);
    const CellStyle style = DefaultCellStyle(symbols);
    const auto cell = [](int column) { return QRect(column * kGridWidth, 0, kCellWidth, kCellHeight); };
    const QColor contact = FromColorRef(kContactBack);
    const QColor connect = FromColorRef(kScreenConnectColor);
    PaintContactCell(painter, cell(0), 73, 210, contact, style);
    PaintConnectionCell(painter, cell(1), kThrough, connect, style);
    PaintContactCell(painter, cell(2), kJoiningLink, kJoiningLink, contact, style);
    PaintConnectionCell(painter, cell(3), kThrough, connect, style);
    PaintContactCell(painter, cell(4), kJoiningLink, kJoiningLink, contact, style);
    PaintConnectionCell(painter, cell(5), kThrough, connect, style);
    PaintCoilCell(painter, cell(6), Code(CoilFunction::Direct), 81, 210, FromColorRef(kCoilBack), style);
    return image;
}

class Painter : public testing::TestWithParam<SymbolStyle> {};

TEST_P(Painter, WiresMeetAcrossEveryCellBoundary) {
    const QImage image = PaintLine(GetParam());
    const QRgb wire = FromColorRef(kScreenElementColor).rgb();
    // A wire may lie on either of the two middle pixel rows, so each column passes if one of them
    // has the wire colour.
    const int cy = kCellHeight / 2 + 1;
    for (int boundary = 1; boundary <= 6; ++boundary) {
        // Three pixels on both sides of a boundary are tested: with the 96-pixel grid the first
        // boundary covers x 93 to 99. Seven cells have six inner boundaries.
        for (int x = boundary * kGridWidth - 3; x <= boundary * kGridWidth + 3; ++x) {
            const bool onWire = image.pixel(x, cy) == wire || image.pixel(x, cy - 1) == wire;
            EXPECT_TRUE(onWire) << "gap at x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, Painter,
                         testing::Values(SymbolStyle::Letters, SymbolStyle::Plc, SymbolStyle::Electrical));

TEST(CellPainter, ConnectionBitsDrawTheirHalves) {
    QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const CellStyle style = DefaultCellStyle(SymbolStyle::Letters);
    PaintConnectionCell(painter, image.rect(), kEmptyCell + Wire::Up, FromColorRef(kScreenConnectColor), style);
    painter.end();
    const QRgb wire = FromColorRef(kScreenElementColor).rgb();
    const int cx = kCellWidth / 2 + 1;
    // Five pixels from the top lies well inside the upper half, clear of the centre where the
    // wires would meet.
    EXPECT_TRUE(image.pixel(cx, 5) == wire || image.pixel(cx - 1, 5) == wire) << "the up wire";
    EXPECT_NE(image.pixel(cx, kCellHeight - 5), wire) << "no down wire";
    EXPECT_NE(image.pixel(5, kCellHeight / 2 + 1), wire) << "no left wire";
}

TEST(CellPainter, LabelsNameTheElement) {
    EXPECT_EQ(ElementLabel(73, 210), "I1");
    // Numbers are stored from 210 for 1, so 213 reads as 4. A closed contact has a small letter:
    // 107 is 81 + 26, shown as q.
    EXPECT_EQ(ElementLabel(107, 213), "q4");
    EXPECT_EQ(ElementLabel(kTimeSwitchOpen, 221), QString(QChar(0xD8)) + "12");
    EXPECT_EQ(ElementLabel(kTimeSwitchClosed, 211), QString(QChar(0xF8)) + "2");
    // A Windows colour value holds blue in the highest of its three bytes, so 0xFF0000 is blue and
    // not red.
    EXPECT_EQ(FromColorRef(0xFF0000), QColor(0, 0, 255)) << "colours keep the Windows byte order";
}

}  // namespace
