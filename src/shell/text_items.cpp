/*
 * Reads and writes items by moving a view over the content: each read takes characters off the
 * front of the rest and then the one separator behind them. Texts and words differ in where they
 * stop, which the small character tests decide. The append functions write the forms that the
 * reads take back.
 */
#include "shell/text_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/failure.h"

namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) {
    return c == ' ';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool IsSpacing(char c) {
    return IsBlank(c) || IsLineEnd(c) || c == '\t';
}

bool IsInText(char c) {
    return c != ',' && !IsLineEnd(c);
}

bool IsInWord(char c) {
    return c != ',' && !IsSpacing(c);
}

bool IsInNumber(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

[[noreturn]] void FailAtEnd() {
    throw Failure("Input past end of file");
}

}  // namespace

std::string ItemReader::ReadText() {
    if (AtEnd()) FailAtEnd();
    TakeWhile(IsBlank);
    std::string text = rest_.starts_with(kQuote) ? ReadQuoted() : std::string(TakeWhile(IsInText));
    SkipSeparator();
    return text;
}

// Rounding comes before the range check, so for a byte "255.4" gives 255 while "255.5" becomes 256
// and throws. "2.5" gives 2, and "1e5" gives 1 because the digits stop at the letter.
int ItemReader::ToIntegerWithin(std::string_view text, int lowest, int highest) {
    ItemReader reader(text);
    reader.TakeWhile(IsSpacing);
    const bool negative = reader.rest_.starts_with('-');
    if (negative || reader.rest_.starts_with('+')) reader.rest_.remove_prefix(1);
    const std::string_view digits = reader.TakeWhile(IsInNumber);

    double value = 0;
    const std::errc error = std::from_chars(digits.begin(), digits.end(), value).ec;
    value = std::nearbyint(negative ? -value : value);
    // On an out-of-range error from_chars leaves the value at 0, so the error needs its own test.
    if (error == std::errc::result_out_of_range || value < lowest || value > highest) throw Failure("Overflow");
    return static_cast<int>(value);
}

std::string_view ItemReader::ReadWord() {
    TakeWhile(IsSpacing);
    if (AtEnd()) FailAtEnd();
    const std::string_view word = TakeWhile(IsInWord);
    SkipSeparator();
    return word;
}

// Expects the rest to begin with a quote. Each round takes one stretch up to the next quote, and a
// quote right behind that one starts another: "a""b" gives a"b. Without a closing quote the text
// runs to the end.
std::string ItemReader::ReadQuoted() {
    std::string text;
    do {
        rest_.remove_prefix(1);
        text += TakeWhile([](char c) { return c != kQuote; });
        if (AtEnd()) return text;
        rest_.remove_prefix(1);
        if (rest_.starts_with(kQuote)) text += kQuote;
    } while (rest_.starts_with(kQuote));
    return text;
}

std::string_view ItemReader::TakeWhile(bool (*belongs)(char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
}

void ItemReader::SkipSeparator() {
    TakeWhile(IsBlank);
    // The pair goes as one separator; taken singly, its line feed would leave an empty item
    // behind.
    if (rest_.starts_with(kLineEnd)) {
        rest_.remove_prefix(kLineEnd.size());
    } else if (!AtEnd() && !IsInText(rest_.front())) {
        rest_.remove_prefix(1);
    }
}

void AppendTextItem(std::string& content, std::string_view text) {
    if (std::ranges::all_of(text, IsInText) && !text.starts_with(kQuote) && !text.starts_with(' ')) {
        content += text;
    } else {
        content += kQuote;
        for (const char c : text) content.append(c == kQuote ? 2 : 1, c);
        content += kQuote;
    }
    content += kLineEnd;
}

// 5 and then -3 give " 5 -3 ", which ReadWord splits at the blanks.
void AppendNumberItem(std::string& content, int number) {
    if (number >= 0) content += ' ';
    content += std::to_string(number);
    content += ' ';
}
