/*
 * Loads the print font and finds the dots of single glyphs in it. ReadPrintFont reads the file up
 * to a size limit and hands its text to ParsePrintFont, which returns exactly kFontValueCount
 * values or throws a Failure. The glyphs lie one after the other in that flat list, so GlyphDots
 * reaches one by multiplying its code by kGlyphSize.
 */
#include "printing/print_font.h"

#include <charconv>
#include <limits>

#include "platform/failure.h"
#include "platform/files.h"
#include "shell/texts.h"

namespace {

constexpr qint64 kLargestFontFile = 4 * 1024 * 1024;

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

PrintFont ParsePrintFont(const QByteArray& text, const QString& path) {
    PrintFont font;
    font.reserve(kFontValueCount);
    const char* at = text.constData();
    const char* end = at + text.size();
    // Stops at the last value needed; text after it is neither read nor checked.
    while (std::ssize(font) < kFontValueCount) {
        while (at < end && IsSeparator(*at)) ++at;
        if (at == end) break;
        const char* start = at;
        while (at < end && !IsSeparator(*at)) ++at;
        int value = 0;
        const auto [stop, error] = std::from_chars(start, at, value);
        // The number must fill the whole word, so "12x" fails on stop, and one too large for an
        // int fails on error. The range test keeps the cast to 16 bits below from changing the
        // value.
        if (error != std::errc() || stop != at || value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            // Quotes at most 20 characters, so a long run of text without separators does not
            // swamp the message.
            throw Failure(InLanguage("The print font holds a value that is not a number: %1",
                                     "A fonte de impressão contém um valor que não é um número: %1",
                                     "Czcionka wydruku zawiera wartość, która nie jest liczbą: %1")
                              .arg(QString::fromLatin1(start, std::min<qsizetype>(at - start, 20))) +
                          "\n" + path);
        }
        font.push_back(static_cast<std::int16_t>(value));
    }
    if (std::ssize(font) < kFontValueCount) {
        throw Failure(InLanguage("The print font is incomplete: it holds %1 of its %2 values.",
                                 "A fonte de impressão está incompleta: contém %1 dos seus %2 valores.",
                                 "Czcionka wydruku jest niekompletna: zawiera %1 z %2 wartości.")
                          .arg(font.size())
                          .arg(kFontValueCount) +
                      "\n" + path);
    }
    return font;
}

PrintFont ReadPrintFont(const QString& path) {
    const std::string text = ReadWholeFile(path, kLargestFontFile);
    return ParsePrintFont(QByteArray::fromStdString(text), path);
}

std::vector<Dot> GlyphDots(const PrintFont& font, int code) {
    // The size test covers a font that did not come from ParsePrintFont: the last code, 273, needs
    // 274 * 84 = 23016 values.
    if (code < 0 || code >= kGlyphCount || std::ssize(font) < (code + 1) * kGlyphSize) {
        throw Failure(InLanguage("The print font has no sign for the cell code %1.",
                                 "A fonte de impressão não tem sinal para o código de célula %1.",
                                 "Czcionka wydruku nie ma znaku dla kodu komórki %1.")
                          .arg(code));
    }
    std::vector<Dot> dots;
    const int first = code * kGlyphSize;
    for (int i = 0; i < kGlyphSize; ++i) {
        // Any value but 0 is a dot. Position 37 is row 5, column 2, since 37 = 5 * 7 + 2; the dots
        // come out row by row from the top.
        if (font[first + i] != 0) dots.push_back({i / kGlyphColumns, i % kGlyphColumns});
    }
    return dots;
}
