/*
 * Converts between bytes and characters through a table for each code page, where a character's
 * position is its byte value. Decoding reads the table by index, encoding searches it, and ASCII
 * bypasses it both ways. SetCodePage picks the page that calls without a page argument use from
 * then on.
 */
#include "platform/code_page.h"

#include <QStringDecoder>

#include <numeric>

namespace {

CodePage currentPage = CodePage::Windows1252;

QString DecodeAllBytes(const char* encoding) {
    QByteArray bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    QStringDecoder decoder(encoding);
    const QString characters = decoder.isValid() ? decoder(bytes) : QString();
    // A missing decoder or a count other than 256 would break the match of position and byte, so
    // Latin-1, one character a byte, stands in.
    return characters.size() == bytes.size() ? characters : QString::fromLatin1(bytes);
}

// The character of each byte value.
const QString& Characters(CodePage page = currentPage) {
    if (page == CodePage::Windows1250) {
        static const QString centralEuropean = DecodeAllBytes("windows-1250");
        return centralEuropean;
    }
    static const QString western = DecodeAllBytes("windows-1252");
    return western;
}

constexpr char16_t kFirstBeyondAscii = 128;

QChar CharacterIn(unsigned char byte, CodePage page) {
    return byte < kFirstBeyondAscii ? QChar(char16_t{byte}) : Characters(page).at(byte);
}

}  // namespace

void SetCodePage(CodePage page) {
    currentPage = page;
}

QChar CharacterOf(unsigned char byte) {
    return CharacterIn(byte, currentPage);
}

std::optional<unsigned char> ByteOf(QChar character) {
    if (character.unicode() < kFirstBeyondAscii) return static_cast<unsigned char>(character.unicode());
    // The position is the byte: in Windows-1252 the euro sign is found at 128.
    const qsizetype byte = Characters().indexOf(character);
    if (byte < 0) return std::nullopt;
    return static_cast<unsigned char>(byte);
}

QString FromCodePage(std::string_view bytes) {
    return FromCodePage(bytes, currentPage);
}

QString FromCodePage(std::string_view bytes, CodePage page) {
    QString text;
    text.reserve(std::ssize(bytes));
    for (const char byte : bytes) text += CharacterIn(byte, page);
    return text;
}

std::string ToCodePage(QStringView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) bytes += static_cast<char>(ByteOf(character).value_or('?'));
    return bytes;
}
