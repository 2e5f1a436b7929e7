// Find: the contacts and coils of one element, by category and number, selected one after the other and wrapping
// from the end of the program to its start. The printouts use FindElement to learn whether an element occurs.
#pragma once

#include <QString>

#include <optional>
#include <span>

#include "core/ladder_cells.h"
#include "shell/text_id.h"

struct FindCategory {
    const char* name;  // as the category list shows it
    Cell normallyOpen;
    Cell normallyClosed;
    int largestNumber;
};

// In the order of the category list.
std::span<const FindCategory> FindCategories();
const FindCategory* FindCategoryNamed(const QString& name);

// The first cell from the start index on (forward up to 2998, backward down to 0) that holds the element, with the
// operand code, or any operand for kAnyOperand. -1 when there is none or the name is no category.
int FindElement(const QString& name, Cell numberCode, bool forward, int startIndex);

// FindElement, then the hit is selected in the editor.
bool FindAndShowElement(const QString& name, Cell numberCode, bool forward, int startIndex);

// The operand code to search for, or the text that tells the user what is wrong.
struct FindRequest {
    QString category;
    Cell numberCode = kAnyOperand;
};
std::optional<Text> ProblemOfFindInput(const QString& category, const QString& digits);

// One search of the Find window: the first click validates and starts, the next ones go on from the editor's
// current cell, and the search ends when it comes back to its first hit.
class FindSearch {
public:
    enum class Outcome { Refused, Found, WrappedToFirst, NotFound };

    // Starts anew at the next FindNext.
    void Restart() { firstHit_ = -1; }
    bool IsRunning() const { return firstHit_ != -1; }
    // The user is told of a refusal, a wrap and nothing found.
    Outcome FindNext(const QString& category, const QString& digits);

private:
    int firstHit_ = -1;
    FindRequest request_;
};
