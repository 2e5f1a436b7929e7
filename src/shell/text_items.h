// The syntax that program files and Config.ini share: a text is a series of items, ended by commas and line ends.
#pragma once

#include <limits>
#include <string>
#include <string_view>

inline constexpr std::string_view kLineEnd = "\r\n";

// Every read past the end throws a Failure.
class ItemReader {
public:
    explicit ItemReader(std::string_view content) : rest_(content) {}

    bool AtEnd() const { return rest_.empty(); }

    // Skips leading blanks. An item that begins with a double quote runs to the closing one, and inside it two double
    // quotes stand for one.
    std::string ReadText();

    // Also skips line ends, and ends at a blank too. An item that is no number reads as 0.
    template <typename Integer>
    Integer ReadNumber() {
        return ToInteger<Integer>(ReadWord());
    }

    // The number that the text begins with, rounded half to even; 0 when there is none. Throws when it does not fit.
    template <typename Integer>
    static Integer ToInteger(std::string_view text) {
        using Limits = std::numeric_limits<Integer>;
        return static_cast<Integer>(ToIntegerWithin(text, Limits::min(), Limits::max()));
    }

private:
    static int ToIntegerWithin(std::string_view text, int lowest, int highest);

    std::string_view ReadWord();
    std::string ReadQuoted();
    std::string_view TakeWhile(bool (*belongs)(char));
    void SkipSeparator();

    std::string_view rest_;
};

// Appends the text as one line. Only a text that would not read back as it stands is put in double quotes.
void AppendTextItem(std::string& content, std::string_view text);

// Appends the number between two blanks; a minus sign takes the place of the first.
void AppendNumberItem(std::string& content, int number);
