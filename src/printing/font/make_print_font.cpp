// Builds the short printout's font file "pascii2.txt" from the dot pictures of print_font_glyphs.txt: 274 glyphs of
// 84 values (12 rows of 7, 1 a dot), and one value more that belongs to no glyph. Usage: make_print_font SOURCE OUT
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 12;
constexpr int kGlyphCount = 274;
constexpr int kSmallColumns = 3;
constexpr int kSmallRows = 5;
constexpr int kSmallTop = 4;  // the small digits stand on the capitals' base line
constexpr int kWireBits = 4;

using Glyph = std::array<std::array<char, kColumns>, kRows>;
using SmallDigit = std::array<std::array<char, kSmallColumns>, kSmallRows>;

// Keeps the line number next to the stream so that Fail can name the place of an error. Whoever
// reads from the stream directly, as ReadPicture does, must raise the count too, or later messages
// point to the wrong line.
struct Source {
    std::ifstream in;
    int line = 0;

    // The next entry, past blank lines and comments ("#" alone or followed by a blank).
    bool Next(std::string& text) {
        while (std::getline(in, text)) {
            ++line;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            // A picture row left over after the last one expected, such as "##.....", has no blank
            // after its "#". It is therefore not skipped as a comment but ends as an unknown
            // entry.
            const bool comment = text == "#" || text.starts_with("# ");
            if (!text.empty() && !comment) return true;
        }
        return false;
    }
};

[[noreturn]] void Fail(const Source& source, const std::string& why) {
    std::cerr << "print_font_glyphs.txt:" << source.line << ": " << why << "\n";
    std::exit(1);
}

// Reads the rows straight from the stream, not through Next, so a blank line or a comment inside a
// picture is an error. The result holds 0 and 1, not the characters.
template <std::size_t Width, std::size_t Height>
std::array<std::array<char, Width>, Height> ReadPicture(Source& source) {
    std::array<std::array<char, Width>, Height> picture{};
    for (auto& row : picture) {
        std::string text;
        if (!std::getline(source.in, text)) Fail(source, "the picture ends early");
        ++source.line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.size() != Width || text.find_first_not_of("#.") != std::string::npos) {
            Fail(source, "a row must be " + std::to_string(Width) + " of '#' and '.'");
        }
        for (std::size_t c = 0; c < Width; ++c) row[c] = text[c] == '#' ? 1 : 0;
    }
    return picture;
}

// Copies the digit to rows 4 to 8 and to three columns from left on; left must be 0 to 4 to stay
// within the seven columns.
void PlaceSmall(Glyph& glyph, const SmallDigit& digit, int left) {
    for (int r = 0; r < kSmallRows; ++r) {
        for (int c = 0; c < kSmallColumns; ++c) glyph[kSmallTop + r][left + c] = digit[r][c];
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_print_font SOURCE OUT\n";
        return 2;
    }
    Source source{std::ifstream(argv[1])};
    if (!source.in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    // Glyphs start without dots, so a code that the source never gives is written as an empty
    // picture and is no error.
    std::vector<Glyph> glyphs(kGlyphCount, Glyph{});
    std::vector<bool> given(kGlyphCount, false);
    std::map<int, Glyph> arms;
    std::map<int, SmallDigit> small;
    // Stores a glyph once per code. An entry without its number leaves the code at -1, which is
    // refused here. The picture has been read by then, so the message names its last line.
    const auto set = [&](int code, const Glyph& glyph) {
        if (code < 0 || code >= kGlyphCount) Fail(source, "no glyph has the code " + std::to_string(code));
        if (given[code]) Fail(source, "the glyph " + std::to_string(code) + " is given twice");
        glyphs[code] = glyph;
        given[code] = true;
    };
    std::string text;
    while (source.Next(text)) {
        std::istringstream words(text);
        std::string what;
        words >> what;
        if (what == "glyph") {
            int code = -1;
            words >> code;
            set(code, ReadPicture<kColumns, kRows>(source));
        } else if (what == "arm") {
            int bit = 0;
            words >> bit;
            // The key is the value of the bit, not its position, because the connections test it
            // with a mask.
            arms[bit] = ReadPicture<kColumns, kRows>(source);
        } else if (what == "small") {
            int digit = -1;
            words >> digit;
            small[digit] = ReadPicture<kSmallColumns, kSmallRows>(source);
        } else if (what == "connections") {
            int first = -1;
            words >> first;
            // Makes sixteen glyphs, one for each combination of the four bits, by laying the arms
            // on top of each other: bits = 5 joins the arms 1 and 4 and gets the code first + 5.
            // Arms must stand before this entry in the source; later ones do not take part.
            for (int bits = 0; bits < 1 << kWireBits; ++bits) {
                Glyph glyph{};
                for (const auto& [bit, arm] : arms) {
                    if ((bits & bit) == 0) continue;
                    for (int r = 0; r < kRows; ++r) {
                        for (int c = 0; c < kColumns; ++c) glyph[r][c] |= arm[r][c];
                    }
                }
                set(first + bits, glyph);
            }
        } else if (what == "operands") {
            int first = -1;
            int count = 0;
            words >> first >> count;
            // Indexing the map below would quietly create an empty digit for a missing key, so the
            // entry is refused until ten digits have been read.
            if (small.size() != 10) Fail(source, "the ten small digits come before the operands");
            for (int n = 1; n <= count; ++n) {
                Glyph glyph{};
                // One digit stands in the middle, in columns 2 to 4. Two digits take columns 0 to
                // 2 and 4 to 6 with column 3 empty between them: 37 puts the 3 at 0 and the 7 at
                // 4.
                if (n < 10) {
                    PlaceSmall(glyph, small[n], 2);
                } else {
                    PlaceSmall(glyph, small[n / 10 % 10], 0);
                    PlaceSmall(glyph, small[n % 10], 4);
                }
                set(first + n - 1, glyph);
            }
        } else {
            Fail(source, "unknown entry '" + what + "'");
        }
    }
    // The output is opened after the whole source has been read, so an error in the source leaves
    // an existing file as it was. Binary mode keeps "\r\n" from being changed on Windows.
    std::ofstream out(argv[2], std::ios::binary);
    for (const Glyph& glyph : glyphs) {
        std::string line;
        for (const auto& row : glyph) {
            // The comma after a line's last value does no harm, because ParsePrintFont skips any
            // run of commas and line ends.
            for (const char dot : row) line += dot ? "1," : "0,";
        }
        out << line << "\r\n";
    }
    // ParsePrintFont asks for 274 * 84 + 1 = 23017 values and would reject the file as incomplete
    // without this one.
    out << "0\r\n";
    return out ? 0 : 1;
}
