// Drawing of the relay's display of 3 rows of 12 cells, to its exact geometry: the message editor's cells with their
// item overlays, and the device screen with its Z-key pictures. The windows, the printouts and the tests share these
// functions, so what is tested is what the user sees.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <span>

#include "messages/device_screen.h"
#include "messages/message_editor.h"

class QPainter;

inline const QColor kLightGreen{192, 255, 192};
inline const QColor kItemRed{255, 0, 0};
inline const QColor kCursorBlink{207, 127, 64};
inline const QColor kDisplayGreen{0, 128, 0};
inline const QColor kOverlayWhite{255, 255, 255};
inline const QColor kOverlayCyan{0, 255, 255};

// 3120 x 945 twips at 15 twips a pixel.
inline constexpr QSize kDisplaySize{208, 63};

struct CellLook {
    QChar character = u' ';
    QColor background = kLightGreen;
};
using CellLooks = std::array<CellLook, kMessageLength>;

// The rectangle of a cell inside the display: 17 pixels square on a pitch of 16, so neighbours share a border.
QRect CellRect(int index);
// The rectangle of an overlay over `width` cells from the cell.
QRect OverlayRect(int row, int column, int width);

// What a byte shows: a control code, or a byte without a character, shows a blank.
QChar DisplayedCharacter(Byte code);

CellLooks EditorCellLooks(const MessageEditor& editor);
CellLooks ScreenCellLooks(const ScreenPicture& picture);

void PaintCells(QPainter& painter, const CellLooks& cells);
void PaintOverlays(QPainter& painter, std::span<const ItemOverlay, kOverlayCount> overlays);
// The cells, or while Z-key mode is on the four Z keys drawn over them.
void PaintDeviceScreen(QPainter& painter, const ScreenPicture& picture);

// What lies under a point of the display: an overlay, which lies on top, else a cell.
struct DisplayHit {
    std::optional<int> overlay;
    std::optional<int> cell;
};
DisplayHit HitTest(QPoint point, std::span<const ItemOverlay, kOverlayCount> overlays);
