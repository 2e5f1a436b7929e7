// The one painter of ladder cells: the editor's screen, the printed page and the tests all draw a contact, a
// connection or a coil through these functions, from the cells' codes into a rectangle of a QPainter.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

#include "core/ladder_cells.h"

class QPainter;

// The values are those of the "ViewMode" setting.
enum class SymbolStyle { Letters = 0, Plc = 1, Electrical = 2 };

// Colours in the Windows layout: red in the low byte, blue in the high byte.
QColor FromColorRef(std::uint32_t colorRef);

inline constexpr std::uint32_t kScreenElementColor = 0xFF0000;  // blue
inline constexpr std::uint32_t kPrintElementColor = 0x400040;   // dark purple
inline constexpr std::uint32_t kScreenConnectColor = 0xE0E0E0;
inline constexpr std::uint32_t kPrintConnectColor = 0xFFFFFF;
inline constexpr std::uint32_t kContactBack = 0xFFFFFF;
inline constexpr std::uint32_t kCoilBack = 0xFFFFC0;
inline constexpr std::uint32_t kSelectionBack = 0xC0C000;

// A cell's size at 96 dots per inch: 1455 x 735 twips, on a grid of 1440 x 720, so that neighbours overlap.
inline constexpr int kCellWidth = 97;
inline constexpr int kCellHeight = 49;
inline constexpr int kGridWidth = 96;
inline constexpr int kGridHeight = 48;
inline constexpr int kCommentStripHeight = 17;

struct CellStyle {
    SymbolStyle symbols = SymbolStyle::Letters;
    QColor element = FromColorRef(kScreenElementColor);  // every symbol, wire and connection
    double scale = 1.0;  // screen height / 768: sizes the contact symbols and the coil circle
    QFont labelFont;     // the element labels
    QFont commentFont;   // the comment strips
};

// The default fonts of the cells: element labels in a bold serif of 9.75 points, comments small.
CellStyle DefaultCellStyle(SymbolStyle symbols);

// "I1", "q4", or the time switch's sign and number.
QString ElementLabel(Cell element, Cell operand);

void PaintContactCell(QPainter& painter, const QRect& cell, Cell element, Cell operand, const QColor& back,
                      const CellStyle& style);
void PaintConnectionCell(QPainter& painter, const QRect& cell, Cell connection, const QColor& back,
                         const CellStyle& style);
void PaintCoilCell(QPainter& painter, const QRect& cell, Cell function, Cell element, Cell operand, const QColor& back,
                   const CellStyle& style);
// The comment of the element along the bottom of its cell, over what the cell shows.
void PaintCommentStrip(QPainter& painter, const QRect& cell, const QString& comment, const CellStyle& style);

// Where the element label of a contact stands in its cell; a click there is a click on the label.
QRect ContactLabelArea(const QRect& cell, Cell element, Cell operand, const CellStyle& style);
// The same for the element label of a coil.
QRect CoilLabelArea(const QRect& cell, Cell element, Cell operand, const CellStyle& style);
