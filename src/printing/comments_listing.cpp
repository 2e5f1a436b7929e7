/*
 * Prints the comments of the elements in use, section by section, and then those of the program
 * lines. A table gives each section its title, its element kinds and the test for use: a search of
 * the ladder or a look at stored flags. The usage update has to come before the sections, and the
 * listing is closed after the last line.
 */
#include "printing/comments_listing.h"

#include "core/ladder_program.h"
#include "editor/find_element.h"
#include "platform/code_page.h"

namespace {

const QString kFourTabs = QStringLiteral("\t\t\t\t");

// How a section learns that an element is used.
enum class UseTest { InLadder, UsedBit };

// The kinds of one section share its title and its test, and are printed in the order given here.
struct CommentSection {
    const char* title;               // padded, so that "Comments" stands in one column for every section
    std::vector<ElementKind> kinds;  // by value: a list would dangle once the section is copied into the table
    UseTest test;
};

// The order of the table is the order on paper. A kind listed with UsedBit needs a case in
// HasUsedBit, or its elements count as unused and are left out.
const std::array kSections{
    CommentSection{
        "Inputs                 ", {ElementKind::I, ElementKind::J, ElementKind::K, ElementKind::L}, UseTest::InLadder},
    CommentSection{
        "Outputs              ", {ElementKind::Q, ElementKind::U, ElementKind::V, ElementKind::W}, UseTest::InLadder},
    CommentSection{"Auxiliary Vodiz      ", {ElementKind::M}, UseTest::InLadder},
    CommentSection{"Timers               ", {ElementKind::T}, UseTest::UsedBit},
    CommentSection{"Counters             ", {ElementKind::C}, UseTest::UsedBit},
    CommentSection{"Compare Counters     ", {ElementKind::P}, UseTest::UsedBit},
    CommentSection{"Analog Function      ", {ElementKind::A}, UseTest::UsedBit},
    CommentSection{"Time Switch          ", {ElementKind::TimeSwitch}, UseTest::UsedBit},
    CommentSection{"Soft Text Message Box", {ElementKind::X}, UseTest::UsedBit},
    CommentSection{"Z - Keys             ", {ElementKind::Z}, UseTest::InLadder},
};

// Serves both as the search text for FindElement and as the name on paper.
QString NameOf(ElementKind kind) {
    return kind == ElementKind::TimeSwitch ? QStringLiteral("RTC") : QString::fromUtf8(InfoOf(kind).letter);
}

// The index counts from 0. Kind X keeps its mark in an array of its own, where 1 means used, and
// not as a bit among other flags.
bool HasUsedBit(ElementKind kind, int index) {
    const auto used = [](Byte flags) { return (flags & BlockFlag::Used) != 0; };
    switch (kind) {
        case ElementKind::T: return used(gbytTimerParams[index][TimerField::Flags]);
        case ElementKind::C: return used(gbytCounterParams[index][CounterField::Flags]);
        case ElementKind::P: return used(gbytCompareParams[index][CompareField::Flags]);
        case ElementKind::A: return used(gbytAnalogParams[index][AnalogField::Flags]);
        case ElementKind::TimeSwitch: return used(gbytTimeSwitchParams[index][TimeSwitchField::Flags]);
        case ElementKind::X: return gbytSoftMessageUsed[index] == 1;
        default: return false;
    }
}

// Every search starts at the first cell, so an element whose only place is the first contact of line 1 is listed.
bool IsUsed(ElementKind kind, int index, UseTest test) {
    if (test == UseTest::UsedBit) return HasUsedBit(kind, index);
    // Elements are numbered from 1 and indexed from 0, so index 0 is searched for as number 1. A
    // negative result means that the element was not found.
    return FindElement(NameOf(kind), OperandCode(index + 1), true, 0) >= 0;
}

void PrintElementSection(ListingPage& listing, const CommentSection& section) {
    bool titled = false;
    for (const ElementKind kind : section.kinds) {
        for (int index = 0; index < InfoOf(kind).count; ++index) {
            if (!IsUsed(kind, index, section.test)) continue;
            // The title waits for the first element in use, so a section without one leaves no
            // trace. If only index 2 of a section's second kind is used, the title is printed
            // once, followed by one line numbered 3. An element in use is listed even when its
            // comment is empty.
            if (!titled) listing.PrintCommentSectionTitle(section.title);
            titled = true;
            listing.PrintLine(kFourTabs + NameOf(kind) + QString::number(index + 1) + "\t - \t\t" +
                              FromCodePage(CommentOf(kind, index)));
        }
    }
}

}  // namespace

// Unlike the element sections, this one prints its title even when no line is used.
void PrintProgramLineComments(ListingPage& listing) {
    listing.PrintCommentSectionTitle("Program Lines           ");
    const int used = GetUsedLineCount();
    for (int line = 0; line < used; ++line) {
        // A comment that spans lines on screen reads as one run of text on paper.
        QString comment = FromCodePage(gstrLineComments[line]);
        // The pair goes first, so that it becomes one space: replaced singly, its two characters
        // would leave two.
        comment.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ');
        for (const QString& piece :
             WrapLine(kFourTabs + "Line - " + QString::number(line + 1) + " : " + comment, kFourTabs)) {
            listing.PrintLine(piece);
        }
        // An empty line sets each comment, which may have been wrapped into several pieces, apart
        // from the next.
        listing.PrintLine({});
    }
}

void WriteCommentListing(ListingPage& listing) {
    UpdateBlockUsage();
    for (const CommentSection& section : kSections) PrintElementSection(listing, section);
    PrintProgramLineComments(listing);
    listing.Close();
}
