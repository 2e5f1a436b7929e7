// Writes rungs into the program by name, as an electrician reads them:
//   Load({Rung("I1").And("/I2").Coil("Q1"), Rung("I3").Or(1, "Q1").Coil("M1", CoilFunction::Set)});
// A contact is a kind's letter and number ("I1", "T3", "RTC2" for a time switch, "-" for a joining link); a leading
// "/" makes it normally closed. Each rung takes one line, and one more for each parallel contact.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/ladder_program.h"

// The element and operand codes of a name.
struct NamedElement {
    Cell element = kEmptyCell;
    Cell operand = kEmptyCell;
};
NamedElement ElementNamed(const std::string& name);

class Rung {
public:
    explicit Rung(const std::string& firstContact);

    // The next contact in series; empty slots before the coil are joining links.
    Rung& And(const std::string& contact);
    // A contact in parallel with the contact of the slot (1-3), on a line of its own below.
    Rung& Or(int slot, const std::string& contact);
    Rung& Coil(const std::string& name, CoilFunction function = CoilFunction::Direct);

    int LineCount() const { return 1 + static_cast<int>(branches_.size()); }
    // Writes the rung from the line on; lines are 0-based.
    void WriteAt(int line) const;

private:
    std::vector<std::string> contacts_;
    std::vector<std::pair<int, std::string>> branches_;
    std::string coil_;
    CoilFunction function_ = CoilFunction::None;
};

// Empties the program and writes the rungs one after the other from line 1.
void Load(std::initializer_list<Rung> rungs);
void Load(const std::vector<Rung>& rungs);

// Writes the timer's first preset in its time base.
void SetTimer(int number, int mode, int presetDigits, TimeBase base = TimeBase::Seconds);
void SetCounter(int number, int preset, bool retentive = false);
