// Program files and the device hold one byte a character. Texts stay in that form (std::string) and are converted only
// at the window, so a text that nobody touched is saved unchanged.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

enum class CodePage { Windows1250, Windows1252 };
inline constexpr CodePage kCodePages[]{CodePage::Windows1250, CodePage::Windows1252};

void SetCodePage(CodePage page);

QChar CharacterOf(unsigned char byte);
std::optional<unsigned char> ByteOf(QChar character);

QString FromCodePage(std::string_view bytes);
// In a page other than the chosen language's: for bytes written while another language was chosen.
QString FromCodePage(std::string_view bytes, CodePage page);

// A character that the code page lacks becomes "?".
std::string ToCodePage(QStringView text);
