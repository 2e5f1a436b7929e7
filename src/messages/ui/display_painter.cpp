/*
 * Turns editor and device-screen state into pixels of one fixed display, and turns a clicked point
 * back into what was drawn there. EditorCellLooks and ScreenCellLooks reduce their sources to a
 * character and a background per cell, so PaintCells depends on neither source. PaintCells fills
 * the whole display, so overlays and Z keys have to be painted after it. Painting and HitTest
 * share CellRect and OverlayRect, which keeps clicks in step with the picture.
 */
#include "messages/ui/display_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/code_page.h"
#include "shell/ui/artwork.h"

namespace {

constexpr int kOrigin = 4;  // 60 twips
constexpr int kCellSide = 17;
constexpr int kPitch = 16;

// Inside the display: the frame of the Z-key pictures and, within it, the cross of arrows and the column of names.
constexpr QRect kZKeyFrame{3, 3, 195, 51};
// Measured from the corner of kZKeyFrame, like the pictures and names below: PaintZKeys adds (3,
// 3), so the cross starts at display point (83, 3).
constexpr QRect kZKeyCross{80, 0, 67, 47};
// Indexed by key, Z1 to Z4: left, bottom, right, top.
constexpr std::array<QPoint, kZKeyCount> kZKeyPictures{QPoint{86, 16}, QPoint{104, 30}, QPoint{122, 16},
                                                       QPoint{104, 4}};
constexpr int kZKeyPictureSide = 16;
constexpr int kZKeyNameLeft = 18;
constexpr QSize kZKeyNameSize{15, 13};
// One less than the name's height, so each name overlaps the one above by a pixel row.
constexpr int kZKeyNamePitch = 12;

QFont CellFont() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont OverlayFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    return font;
}

void PaintZKeys(QPainter& painter, const ScreenPicture& picture) {
    const QPoint at = kZKeyFrame.topLeft();
    painter.fillRect(kZKeyFrame, kLightGreen);
    painter.setPen(QPen(QColor(0x37, 0x47, 0x4F), 1));
    // A one-pixel pen draws an outline one pixel wider and higher than its rectangle, so the
    // rectangle is shrunk to keep the outline inside.
    painter.drawRect(kZKeyCross.translated(at).adjusted(0, 0, -1, -1));
    QFont font = OverlayFont();
    font.setBold(true);
    painter.setFont(font);
    for (int k = 0; k < kZKeyCount; ++k) {
        const bool pressed = picture.zKeyPressed[k];
        // Picture names count keys from 1: k = 1 while held gives "z2-pressed".
        const QString name = QString("z%1-%2").arg(k + 1).arg(pressed ? "pressed" : "unpressed");
        PaintPicture(painter, name, QRectF(kZKeyPictures[k] + at, QSizeF(kZKeyPictureSide, kZKeyPictureSide)));
        const QRect label(QPoint(kZKeyNameLeft, k * kZKeyNamePitch) + at, kZKeyNameSize);
        painter.fillRect(label, pressed ? kItemRed : kLightGreen);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, QString("Z%1").arg(k + 1));
    }
}

}  // namespace

// With rows of 12, index 14 is row 1, column 2, and its corner is (36, 20). The index is not
// range-checked.
QRect CellRect(int index) {
    const int row = index / kMessageRowLength;
    const int column = index % kMessageRowLength;
    return {kOrigin + kPitch * column, kOrigin + kPitch * row, kCellSide, kCellSide};
}

// The width counts pitches, so the last cell's right border stays uncovered: three cells span 49
// pixels, their overlay 48.
QRect OverlayRect(int row, int column, int width) {
    const QRect first = CellRect(CellIndexOf(row, column));
    return {first.topLeft(), QSize(width * kPitch, kCellSide)};
}

QChar DisplayedCharacter(Byte code) {
    const QChar character = CharacterOf(code);
    return character.isPrint() ? character : QChar(u' ');
}

CellLooks EditorCellLooks(const MessageEditor& editor) {
    CellLooks looks;
    for (int p = 0; p < kMessageLength; ++p) {
        looks[p].character = DisplayedCharacter(editor.Cells()[p].code);
        // A colour without a case would keep the light green that CellLook starts with.
        switch (editor.ColourOf(p)) {
            case CellColour::Ordinary: looks[p].background = kLightGreen; break;
            case CellColour::Item: looks[p].background = kItemRed; break;
            case CellColour::CursorBlink: looks[p].background = kCursorBlink; break;
        }
    }
    return looks;
}

CellLooks ScreenCellLooks(const ScreenPicture& picture) {
    CellLooks looks;
    for (int p = 0; p < kMessageLength; ++p) {
        looks[p].character = DisplayedCharacter(picture.cells[p].code);
        looks[p].background = picture.cells[p].background == CellBackground::Red ? kItemRed : kLightGreen;
    }
    return looks;
}

void PaintCells(QPainter& painter, const CellLooks& cells) {
    painter.fillRect(QRect(QPoint(), kDisplaySize), kDisplayGreen);
    painter.setFont(CellFont());
    for (int p = 0; p < kMessageLength; ++p) {
        const QRect cell = CellRect(p);
        // Each fill also covers the borders shared with cells already painted; the outline drawn
        // next restores them.
        painter.fillRect(cell, cells[p].background);
        painter.setPen(Qt::black);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.drawText(cell, Qt::AlignCenter, QString(cells[p].character));
    }
}

void PaintOverlays(QPainter& painter, std::span<const ItemOverlay, kOverlayCount> overlays) {
    painter.setFont(OverlayFont());
    // Taken after the font is set, so captions are shortened by the widths they are drawn with.
    const QFontMetrics metrics(painter.font());
    for (int k = 0; k < kOverlayCount; ++k) {
        const ItemOverlay& overlay = overlays[k];
        if (!overlay.shown) continue;
        // Each row owns two consecutive overlay slots: k = 2 and k = 3 both lie in row 1.
        const QRect box = OverlayRect(k / 2, overlay.column, overlay.width);
        painter.fillRect(box, overlay.selected ? kOverlayCyan : kOverlayWhite);
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const QRect text = box.adjusted(2, 0, -2, 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(overlay.caption, Qt::ElideRight, text.width()));
    }
}

void PaintDeviceScreen(QPainter& painter, const ScreenPicture& picture) {
    PaintCells(painter, ScreenCellLooks(picture));
    if (picture.zKeyMode) PaintZKeys(painter, picture);
}

DisplayHit HitTest(QPoint point, std::span<const ItemOverlay, kOverlayCount> overlays) {
    // Overlays are tried first, so a covered cell is never reported. At most one field of the
    // result is set, and neither is when the point lies on the bare rim.
    for (int k = 0; k < kOverlayCount; ++k) {
        const ItemOverlay& overlay = overlays[k];
        if (overlay.shown && OverlayRect(k / 2, overlay.column, overlay.width).contains(point)) return {.overlay = k};
    }
    // The later cell wins where two share a border, as the later label lies on top.
    for (int p = kMessageLength - 1; p >= 0; --p) {
        // Column x = 20 belongs to cells 0 and 1; counting down returns cell 1.
        if (CellRect(p).contains(point)) return {.cell = p};
    }
    return {};
}
