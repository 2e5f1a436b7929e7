// Reads the letters back from the dots that the library painted, by the device's own font, so that a window test
// can say what the display shows.
#pragma once

#include <QString>
#include <QStringList>

#include "devsim/display_capture.h"
#include "emulator/display_font.h"

// The character a cell of 7 x 8 dots shows: printable ASCII as itself, the blank as a space, the right arrow as
// ">", the colon as ":" and anything else (a wire, an inverse number, the cursor) as "#".
inline QChar ReadCell(const DisplayCapture& display, int line, int cell) {
    devemu::Glyph dots{};
    for (int column = 0; column < devemu::kGlyphColumns; ++column) {
        for (int bit = 0; bit < 8; ++bit) {
            if (display.DotOn(kFirstDisplayColumn + cell * devemu::kGlyphColumns + column, line * 8 + bit)) {
                dots[column] |= static_cast<uint8_t>(1 << bit);
            }
        }
    }
    for (uint16_t code = 33; code <= 126; ++code) {
        if (devemu::GlyphOf(code) == dots) return QChar(code);
    }
    if (devemu::GlyphOf(128) == dots) return ' ';
    if (devemu::GlyphOf(32) == dots) return '>';
    if (devemu::GlyphOf(29) == dots) return ':';
    return '#';
}

// The four lines of the display, trailing blanks left out.
inline QStringList ReadDisplay(const DisplayCapture& display) {
    QStringList lines;
    for (int line = 0; line < 4; ++line) {
        QString text;
        for (int cell = 0; cell < kVisibleDisplayColumns / devemu::kGlyphColumns; ++cell) {
            text += ReadCell(display, line, cell);
        }
        while (text.endsWith(' ')) text.chop(1);
        lines << text;
    }
    return lines;
}

// Whether the display shows the expected lines ("/" between lines); a cell read as "#" may stand for any
// character, since the blinking cursor covers one cell in every other phase.
inline bool DisplayShows(const QStringList& shown, const QString& expected) {
    const QString actual = shown.join('/');
    if (actual.size() != expected.size()) return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i] && actual[i] != '#') return false;
    }
    return true;
}
