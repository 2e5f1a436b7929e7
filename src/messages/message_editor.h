// The rules of the soft text message editor: 36 cells in 3 rows of 12 with embedded items over them, a cursor that
// never enters an item, and the six item overlays, two a row, that describe and select the items. The window shows
// this state and passes on keys and clicks; OK stores the cells into the program.
#pragma once

#include <QString>

#include <array>
#include <string_view>

#include "messages/embedded_token.h"
#include "messages/message_cells.h"

inline constexpr int kOverlayCount = 2 * kMessageRows;

struct CursorPlace {
    int row = 0;
    int column = 0;

    int Index() const { return CellIndexOf(row, column); }
    bool operator==(const CursorPlace&) const = default;
};

// A boxed label over an item, as wide as the cells the item claims. Overlays 2r and 2r + 1 serve row r.
struct ItemOverlay {
    bool shown = false;
    int column = 0;
    int width = 0;  // in cells
    QString caption;
    bool selected = false;  // drawn cyan instead of white
};

enum class EditorKey { Backspace, Delete, Enter, Left, Up, Right, Down, Other };
enum class CellColour { Ordinary, Item, CursorBlink };
enum class InsertOutcome { Nothing, Inserted, TooLong, OverText };

class MessageEditor {
public:
    // Shows the message (0-15). Empty positions of the stored message become blanks there at once.
    void Load(int message);
    // Writes every cell into the message; a changed message marks the program modified.
    void Store() const;

    // Both return whether the editor used the key or the character; the rest goes on to the window.
    bool KeyDown(EditorKey key, bool ctrlOnly);
    bool Type(Byte code);

    void ClickCell(int index);
    void ClickOverlay(int overlay);
    void ClearAll();
    // The token from the embedded-data dialog, placed at the cursor.
    InsertOutcome Insert(std::string_view token);
    // Removes the item under the selected overlay.
    void DeleteItem();

    // The 300 ms tick of the cursor's blink.
    void BlinkTick();

    int Message() const { return message_; }
    const MessageCells& Cells() const { return cells_; }
    const std::array<ItemOverlay, kOverlayCount>& Overlays() const { return overlays_; }
    CursorPlace Cursor() const { return cursor_; }
    CellColour ColourOf(int index) const;
    bool DeleteEnabled() const { return deleteEnabled_; }
    bool ClearAllEnabled() const { return clearAllEnabled_; }
    bool Modified() const { return modified_; }
    bool Blinking() const { return blinking_; }

private:
    void MoveCursor(int column, int row);
    bool CanPlaceCursor(int column, int row);
    void PlaceCursorAtStart();
    int FreeOverlayOfRow(int row) const;
    int DeletedItemOverlay() const;
    bool IsRowConsistent(int column, int row) const;
    int CountToNextItem(int column, int row) const;
    void UnselectOverlays();
    void BlinkOff();
    void BlinkOn() { blinking_ = true; }
    void MoveKeyed(EditorKey key);

    int message_ = 0;
    MessageCells cells_{};
    std::array<ItemOverlay, kOverlayCount> overlays_{};
    CursorPlace cursor_;
    int selectedOverlay_ = 0;
    bool deleteEnabled_ = false;
    bool clearAllEnabled_ = false;
    bool modified_ = false;
    bool ctrlMark_ = false;
    bool blinking_ = false;
    bool cursorLit_ = false;  // the cursor cell shows the blink colour
};
