/*
 * Builds a random but well-formed ladder program in the global program data, driven by one seeded
 * random engine. Coils are planned first within the line budget, which also settles the timers,
 * counters and relays that contacts, compare blocks and messages may name. Rungs are then made
 * around the planned coils and loaded, and block parameters and message texts are filled in last.
 * Relay programs use a narrower choice of coils and contacts.
 */
#include "support/program_generator.h"

#include <random>
#include <string>
#include <vector>

#include "core/message_items.h"
#include "support/ladder_builder.h"

namespace {

// Serves for one program: the lists below start empty and are filled as Run proceeds, so a second
// Run would add to the first one's plan.
class Generator {
public:
    // Every draw advances the same engine, so adding, removing or reordering one changes the
    // programs that existing seeds give.
    Generator(std::uint32_t seed, ProgramKinds kinds) : random_(seed), relaysOnly_(kinds == ProgramKinds::Relays) {}

    GeneratedProgram Run(int maxLines) {
        ClearLadderData();
        gintPlcModel = kDcModel;
        // The modules must be chosen before the coils are planned, since they decide which output
        // and input letters may occur.
        for (auto& module : gintExtModules) module = Chance(2, 3) ? 1 : 0;
        PlanCoils(maxLines);
        std::vector<Rung> rungs;
        int lines = 0;
        for (const Planned& coil : coils_) {
            rungs.push_back(MakeRung(coil));
            lines += rungs.back().LineCount();
            // Added only after its own rung is made, so a relay rung cannot name its own coil.
            placed_.push_back(coil.coil);
        }
        Load(rungs);
        FillBlocks();
        FillMessages();
        return {lines, static_cast<int>(rungs.size())};
    }

private:
    // The series count leaves out the first contact and is at most 2, which keeps a rung within
    // its three slots. Each branch costs one more line.
    struct Planned {
        std::string coil;
        CoilFunction function;
        int branches = 0;
        int series = 0;
    };
    // A coil name with all its coils: they go into the program together or not at all.
    struct Unit {
        std::vector<Planned> coils;
        char kind = 0;
        int number = 0;
    };

    // Both ends are included.
    int Number(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    // Chance(2, 3) draws 1 to 3 and holds for 1 and 2.
    bool Chance(int times, int outOf) { return Number(1, outOf) <= times; }
    // The list must not be empty, or the upper bound would be -1; callers test the list or give a
    // fallback first.
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Number(0, static_cast<int>(items.size()) - 1)];
    }

    std::string Name(const char* letter, int number) { return letter + std::to_string(number); }

    void PlanCoils(int maxLines) {
        std::vector<Unit> units;
        // Each function becomes a coil of the same name with its own random number of branches and
        // series contacts.
        const auto unit = [&](const char* kind, int number, std::initializer_list<CoilFunction> functions) {
            Unit planned{.kind = kind[0], .number = number};
            for (const CoilFunction function : functions) {
                planned.coils.push_back({Name(kind, number), function, Number(0, 3), Number(0, 2)});
            }
            units.push_back(planned);
        };
        for (const char* kind : OutputKinds()) {
            const int count = std::string(kind) == "M" ? 64 : 4;
            for (int n = 1; n <= count; ++n) {
                if (!Chance(2, 3)) continue;
                // Relay programs have direct coils only, so that what they settle to does not depend on the order
                // in which a scan visits the lines.
                switch (relaysOnly_ ? 0 : Number(0, 2)) {
                    case 0: unit(kind, n, {CoilFunction::Direct}); break;
                    case 1: unit(kind, n, {CoilFunction::Pulse}); break;
                    // Set and Reset form one unit, so a latched relay never appears with only one
                    // of them.
                    default: unit(kind, n, {CoilFunction::Set, CoilFunction::Reset});
                }
            }
        }
        for (int n = 1; n <= 16 && !relaysOnly_; ++n) {
            if (Chance(1, 2))
                unit("T", n,
                     Chance(1, 2) ? std::initializer_list<CoilFunction>{CoilFunction::Trigger, CoilFunction::Reset}
                                  : std::initializer_list<CoilFunction>{CoilFunction::Trigger});
            if (Chance(1, 2)) {
                unit("C", n,
                     Chance(1, 2) ? std::initializer_list<CoilFunction>{CoilFunction::Count, CoilFunction::Reset,
                                                                        CoilFunction::Direction}
                                  : std::initializer_list<CoilFunction>{CoilFunction::Count});
            }
            if (Chance(1, 3))
                unit("X", n,
                     Chance(1, 2) ? std::initializer_list<CoilFunction>{CoilFunction::Direct, CoilFunction::Reset}
                                  : std::initializer_list<CoilFunction>{CoilFunction::Direct});
        }
        // Units were planned outputs first; without the shuffle these would use up a small line
        // budget before any timer or counter had its turn.
        std::shuffle(units.begin(), units.end(), random_);

        int lines = 0;
        for (const Unit& planned : units) {
            int needed = 0;
            // A Set coil with 2 branches and a Reset coil with none need 3 + 1 = 4 lines.
            for (const Planned& coil : planned.coils) needed += 1 + coil.branches;
            // A unit that does not fit is passed over, not the end of the search: with 8 of 10
            // lines used, one of 4 is skipped and a later one of 2 still goes in.
            if (lines + needed > maxLines) continue;
            lines += needed;
            coils_.insert(coils_.end(), planned.coils.begin(), planned.coils.end());
            // Numbers are noted only for units that got in, so contacts and messages do not name a
            // timer or counter without a coil.
            if (planned.kind == 'T') {
                timers_.push_back(planned.number);
            } else if (planned.kind == 'C') {
                counters_.push_back(planned.number);
            } else if (planned.kind != 'X') {
                // All coils of a unit share one name, so the first stands for them.
                driven_.push_back(planned.coils.front().coil);
            }
        }
        // More parallel contacts until the program is as long as asked.
        for (; lines < maxLines && !coils_.empty(); ++lines) {
            // Each added branch is one line, so the total ends exactly at maxLines unless no unit
            // fitted at all.
            coils_[Number(0, static_cast<int>(coils_.size()) - 1)].branches++;
        }
        // This mixes single coils, not units, so a Reset may land above its Set. For relay
        // programs it also fixes which relays a rung can name.
        std::shuffle(coils_.begin(), coils_.end(), random_);
    }

    std::vector<const char*> OutputKinds() const {
        std::vector<const char*> kinds{"Q", "M"};
        if (gintExtModules[0]) kinds.push_back("U");
        if (gintExtModules[1]) kinds.push_back("V");
        if (gintExtModules[2]) kinds.push_back("W");
        return kinds;
    }

    // Any element that a contact may name in this program.
    std::string Contact() {
        std::string name;
        // Relay programs draw only 0, 1, 8 or 9: inputs, driven relays and the inputs of the first
        // two modules. Where a case has nothing to name, it falls back to a plain input.
        switch (relaysOnly_ ? Number(0, 1) * 8 + Number(0, 1) : Number(0, 10)) {
            case 0: name = Name("I", Number(1, 6)); break;
            case 1: name = Driven(); break;
            case 2: name = timers_.empty() ? "I2" : Name("T", Pick(timers_)); break;
            case 3: name = counters_.empty() ? "I3" : Name("C", Pick(counters_)); break;
            case 4: name = Name("A", Number(1, 12)); break;
            case 5: name = counters_.empty() ? "I4" : Name("P", Number(1, 16)); break;
            // Compare blocks work on counters, so they are named only when the program has one.
            case 6: name = Name("RTC", Number(1, 16)); break;
            case 7: name = Name("Z", Number(1, 4)); break;
            case 8: name = gintExtModules[0] ? Name("J", Number(1, 6)) : "I5"; break;
            case 9: name = gintExtModules[1] ? Name("K", Number(1, 6)) : "I6"; break;
            default: name = gintExtModules[2] ? Name("L", Number(1, 6)) : "I1"; break;
        }
        return Chance(1, 4) ? "/" + name : name;
    }

    // A relay with a coil in the program. Relay programs name only relays of the lines above, so that they settle.
    std::string Driven() {
        // The first relay rung finds the list empty and takes I1. Other programs pick from all
        // driven relays, including those further down and the rung's own.
        const std::vector<std::string>& names = relaysOnly_ ? placed_ : driven_;
        return names.empty() ? "I1" : Pick(names);
    }

    Rung MakeRung(const Planned& planned) {
        Rung rung(Contact());
        for (int i = 0; i < planned.series; ++i) rung.And(Chance(1, 6) ? "-" : Contact());
        // The slot is at most the number of contacts given, so a branch never bridges a slot that
        // was only filled up with a link.
        for (int i = 0; i < planned.branches; ++i) rung.Or(Number(1, planned.series + 1), Contact());
        rung.Coil(planned.coil, planned.function);
        return rung;
    }

    // Writes the highest digit first with leading zeros: 123 in 5 places gives 0, 0, 1, 2, 3.
    void Digits(Byte* first, int count, int value) {
        for (int i = count - 1; i >= 0; --i, value /= 10) first[i] = static_cast<Byte>(value % 10);
    }

    // Every row is filled, whether or not the program uses its block.
    void FillBlocks() {
        for (auto& row : gbytTimerParams) {
            row[TimerField::Mode] = static_cast<Byte>(Number(0, 12));
            const int base1 = Number(0, 2), base2 = Number(0, 2);
            // The first base takes the low half and the second the high half: 2 and 1 give 0x12.
            // Each preset below must be drawn for its own base.
            row[TimerField::TimeBases] = static_cast<Byte>(base1 | base2 << 4);
            Digits(&row[TimerField::Preset1], 4, Preset(base1));
            Digits(&row[TimerField::Preset2], 4, Preset(base2));
            row[TimerField::Flags] = Chance(1, 5) ? BlockFlag::Locked : 0;
        }
        for (auto& row : gbytCounterParams) {
            Digits(&row[CounterField::Preset], 5, Number(1, 99999));
            row[CounterField::Flags] =
                (Chance(1, 3) ? BlockFlag::Retentive : 0) | (Chance(1, 5) ? BlockFlag::Locked : 0);
        }
        for (auto& row : gbytCompareParams) {
            // Comparing two counters needs two different ones. With fewer the constant is forced,
            // which also lets the loop below end, as the listed numbers are distinct.
            const bool withConstant = counters_.size() < 2 || Chance(1, 2);
            const int first = counters_.empty() ? 0 : Pick(counters_) - 1;
            int second = first;
            while (!withConstant && second == first) second = Pick(counters_) - 1;
            row[CompareField::Flags] =
                static_cast<Byte>(Number(0, 5) << 4 | (withConstant ? BlockFlag::WithConstant : 0));
            Digits(&row[CompareField::Constant], 5, Number(0, 99999));
            // Counters are stored from 0: C3 as first and C5 as second give 4 << 4 | 2 = 0x42.
            // With a constant the high half stays 0.
            row[CompareField::Counters] = static_cast<Byte>(withConstant ? first : second << 4 | first);
        }
        for (auto& row : gbytAnalogParams) {
            const int reference = Number(0, 1023);
            // 700 is stored as 2 and 188.
            row[AnalogField::ReferenceHigh] = static_cast<Byte>(reference / 256);
            row[AnalogField::ReferenceLow] = static_cast<Byte>(reference % 256);
            const int first = Number(0, 1);  // the base unit's inputs, fitted on every model that has analog ones
            // The second operand is the reference or the other input, so an input is never
            // compared with itself.
            const int second = Chance(1, 2) ? kReferenceOperand : 1 - first;
            row[AnalogField::Operands] = static_cast<Byte>(second << 4 | first << 1);
            row[AnalogField::Operator] = static_cast<Byte>(Number(0, 5));
        }
        // Days and times are drawn independently, so the last day may come before the first and
        // the off time before the on time.
        for (auto& row : gbytTimeSwitchParams) {
            row[TimeSwitchField::FirstDay] = static_cast<Byte>(Number(1, 7));
            row[TimeSwitchField::LastDay] = static_cast<Byte>(Number(1, 7));
            row[TimeSwitchField::OnHour] = static_cast<Byte>(Number(0, 23));
            row[TimeSwitchField::OnMinute] = static_cast<Byte>(Number(0, 59));
            row[TimeSwitchField::OffHour] = static_cast<Byte>(Number(0, 23));
            row[TimeSwitchField::OffMinute] = static_cast<Byte>(Number(0, 59));
        }
    }

    // Never zero, so that every trigger coil has a preset.
    int Preset(int base) {
        if (base == 0) return Number(1, 9999);
        // Two digits on each side, the right one from 1 to 59: 7 and 5 give 705, stored as 0, 7,
        // 0, 5.
        return Number(0, 99) * 100 + Number(1, 59);
    }

    void FillMessages() {
        for (int m = 0; m < kMessageCount; ++m) {
            auto& text = gbytSoftMessageText[m];
            // The letters go in first, because the items are written over them.
            for (auto& byte : text) byte = static_cast<Byte>(Chance(1, 3) ? kBlank : Number('A', 'Z'));
            for (int row = 0; row < 3; ++row) {
                if (Chance(1, 2)) PutItem(text, row);
            }
        }
    }

    void PutItem(std::array<Byte, kMessageLength>& text, int row) {
        // These three need no timer or counter, so there is always something to pick.
        std::vector<std::array<Byte, 3>> choices{{static_cast<Byte>(ItemKind::DateTime), kBlank, 0},
                                                 {static_cast<Byte>(ItemKind::DateTime), kBlank, 1},
                                                 {static_cast<Byte>(ItemKind::Analog), 1, kBlank}};
        for (const int t : timers_) choices.push_back({static_cast<Byte>(ItemKind::Timer), static_cast<Byte>(t), 1});
        for (const int c : counters_)
            choices.push_back({static_cast<Byte>(ItemKind::Counter), static_cast<Byte>(c), 0});
        const auto [kind, number, field] = Pick(choices);
        const int width = ItemWidth(kind, field);
        // The start is drawn so that the whole item stays inside its row.
        const int position = row * kMessageRowLength + Number(0, kMessageRowLength - width);
        text[position] = kItemMarker;
        text[position + 1] = kind;
        text[position + 2] = number;
        text[position + 3] = field;
        // Blanks the rest of the item's width, where random letters would otherwise remain.
        for (int p = position + 4; p < position + width; ++p) text[p] = kBlank;
    }

    std::mt19937 random_;
    bool relaysOnly_;
    std::vector<Planned> coils_;
    std::vector<std::string> driven_;
    // Coil names of the rungs made so far, from the top down.
    std::vector<std::string> placed_;
    std::vector<int> timers_;
    std::vector<int> counters_;
};

}  // namespace

GeneratedProgram GenerateProgram(std::uint32_t seed, int maxLines, ProgramKinds kinds) {
    // The cap keeps the planned rungs within the program's lines.
    return Generator(seed, kinds).Run(std::min(maxLines, kLineCount));
}
