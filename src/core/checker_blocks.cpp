// The checker's rules on coils, function blocks, the model and the extension modules.
#include "core/checker_rules.h"
#include "shell/texts.h"

namespace {

// Joins a message around a block number. The number keeps its place between the two halves, so the
// caller supplies the spaces in the end texts, as in "Timer T" + 3 + " Reset is used ...".
QString Numbered(const char* english, const char* portuguese, int number, const char* englishEnd,
                 const char* portugueseEnd) {
    return Say(english, portuguese) + QString::number(number) + Say(englishEnd, portugueseEnd);
}

// The bounds test comes first, so an index outside the table counts as unused and never reaches
// the row read. Flag byte 0 has to be current: CheckProgram calls UpdateBlockUsage before it runs
// any rule.
bool IsUsed(const auto& table, int index) {
    return index >= 0 && index < std::ssize(table) && (table[index][0] & BlockFlag::Used) != 0;
}

// A coil of a block that no contact names: a timer or counter driven only by reset or direction coils.
void CheckCoilsOfUnusedBlocks(ElementKind kind, const auto& table, int code, const char* english,
                              const char* portuguese) {
    for (int line = 0; line < kLineCount; ++line) {
        // A coil's element cell holds the open code of its kind, so comparing with that one code
        // is enough to pick out the coils wanted here.
        if (CoilElementAt(line) != OpenCode(kind)) continue;
        const auto index = OperandOf(CoilOperandAt(line), kind);
        // An operand that names no block of the kind gives no index and is passed over; CheckCells
        // gives such a coil its own row. The index counts from 0 and the message from 1, so index
        // 4 of the timers is reported as T5.
        if (index && !IsUsed(table, *index)) {
            Report(code, line + 1, ErrorPlace::None, 0,
                   Numbered(english, portuguese, *index + 1, " must be used as contact.",
                            " deve ter usado como contato."));
        }
    }
}

// A timer needs a trigger coil, a counter a count coil, once a contact names it or another coil of it exists.
void CheckInputCoil(ElementKind kind, int number, CoilFunction input, std::initializer_list<CoilFunction> others,
                    const std::function<QString()>& text) {
    // The text comes as a function so that it is built only when a row is really added; the
    // callers run this for each block number, and mostly nothing is found.
    const bool hasInput = Index().CountCoils(kind, number, input) > 0;
    if (const auto contact = Index().FirstContactNaming(kind, number)) {
        // A contact that names the block settles the matter: the row points at the first such
        // contact, and the other coils are not looked at whether or not the input coil exists.
        if (!hasInput) Report(9, contact->line + 1, ErrorPlace::Contact, contact->column, text());
        return;
    }
    bool hasOther = false;
    for (const CoilFunction other : others) hasOther = hasOther || Index().CountCoils(kind, number, other) > 0;
    if (!hasInput && hasOther) Report(9, 0, ErrorPlace::None, 0, text());
}

void CheckOnce(ElementKind kind, int number, CoilFunction function, int code, const std::function<QString()>& text) {
    if (Index().CountCoils(kind, number, function) > 1) Report(code, 0, ErrorPlace::None, 0, text());
}

// Modules count from 0, so 0, 1 and 2 give A, B and C.
QString ModuleLetter(int module) {
    return QString(QChar(u'A' + module));
}

}  // namespace

// Kept apart from CheckTimers because CheckProgram runs it earlier, before the coil assignments;
// the order of the calls is the order of the rows in the error list. Counters have the same test
// inside CheckCounters.
void CheckTimerCoilUse() {
    CheckCoilsOfUnusedBlocks(ElementKind::T, gbytTimerParams, 26, "Timer - T", "Temporizador - T");
}

// Judges each element of one kind by how many coils of each function it has. For each number, the
// rows for contacts without a coil come first, then at most one row for conflicting coils.
void CheckCoilAssignments(ElementKind kind) {
    const QString letter = QString::fromLatin1(InfoOf(kind).letter.data(), 1);
    for (int number = 1; number <= InfoOf(kind).count; ++number) {
        const auto name = [&] { return letter + QString::number(number); };
        // Only an element that a contact names, and no coil defines, needs the walk to find every such contact.
        if (!Index().HasCoil(kind, number) && Index().FirstContactNaming(kind, number)) {
            ForEachContact([&](const Slot& at, Cell element, Cell operand) {
                // The walk passes every contact, so both the kind and the number must match; the
                // operand is compared as a cell code, which OperandCode makes from the number
                // counted from 1.
                if (!IsKind(element, kind) || operand != OperandCode(number)) return;
                Report(5, at.line + 1, ErrorPlace::Contact, at.column,
                       Say("Coil ", "Bobina ") + name() +
                           Say(" should be defined, since it is used as a contact",
                               " deve ser definido já que é usado como contato."));
            });
        }
        // The counts cover the whole program, so coils on distant lines still conflict. The chain
        // below takes the first rule that fits: two Direct coils and a Set coil give code 6 only,
        // not 7 as well.
        const int direct = Index().CountCoils(kind, number, CoilFunction::Direct);
        const int pulse = Index().CountCoils(kind, number, CoilFunction::Pulse);
        const int set = Index().CountCoils(kind, number, CoilFunction::Set);
        const int reset = Index().CountCoils(kind, number, CoilFunction::Reset);
        const auto moreThanOnce = [&] {
            return Say("Coil ", "Bobina ") + name() + Say(" is assigned more than once", " atribuída mais de uma vez");
        };
        const auto multipleWays = [&] {
            return Say("Coil ", "Bobina ") + name() +
                   Say(" is assigned in multiple ways", " atribuída de várias maneiras");
        };
        // The rules are tried in a fixed order, and two of them give the same finding.
        if (direct >= 2) {  // NOLINT(bugprone-branch-clone)
            Report(6, 0, ErrorPlace::None, 0, moreThanOnce());
        } else if (direct == 1 && pulse + set + reset >= 1) {  // NOLINT(bugprone-branch-clone)
            // One Direct coil tolerates no other function. Example: direct 1, set 1 adds up to one
            // other coil and gives code 7, while direct 1 alone passes.
            Report(7, 0, ErrorPlace::None, 0, multipleWays());
        } else if (direct == 0 && pulse >= 2) {
            Report(6, 0, ErrorPlace::None, 0, moreThanOnce());
        } else if (direct == 0 && pulse == 1 && set + reset >= 1) {
            // The same mix for a single Pulse coil, reached only when there is no Direct coil.
            // Pulse 1 with reset 1 gives code 7; pulse 2 with reset 1 was already taken by the
            // rule above as code 6.
            Report(7, 0, ErrorPlace::None, 0, multipleWays());
        } else if (direct == 0 && pulse == 0 && set + reset >= 1 && !(set == 1 && reset == 1)) {
            // Set and Reset pass only as a pair of exactly one each. Set 1 with reset 0 gives code
            // 8, as does set 2 with reset 1.
            Report(8, 0, ErrorPlace::None, 0,
                   Say("Coil ", "Bobina  ") + name() +
                       Say(" Set/ Reset Improper", " armada / definição / reiniciar imprópria"));
        }
    }
}

// Works in separate passes, first missing triggers, then presets, then repeated coils, so the
// findings of one sort stand together in the list. Merging the loops would change the order of the
// rows.
void CheckTimers() {
    for (int n = 1; n <= kTimerCount; ++n) {
        CheckInputCoil(ElementKind::T, n, CoilFunction::Trigger, {CoilFunction::Reset}, [n] {
            return Numbered("Timer T", "Temporizador - T", n, " must have Trigger input in Coil column",
                            " deve ter acionador da conta na coluna da bobina");
        });
    }
    // Whatever the coil's element, a trigger coil takes its timer from its operand.
    for (int line = 0; line < kLineCount; ++line) {
        if (CoilFunctionAt(line) != Code(CoilFunction::Trigger)) continue;
        const auto index = OperandOf(CoilOperandAt(line), ElementKind::T);
        if (!index) continue;
        const auto& row = gbytTimerParams[*index];
        // The range stops before Preset2, so only the digits of the first preset are tested. A
        // single digit other than 0 is enough to pass.
        if (std::all_of(row.begin() + TimerField::Preset1, row.begin() + TimerField::Preset2,
                        [](Byte digit) { return digit == 0; })) {
            Report(0, line + 1, ErrorPlace::Coil, 0,
                   Numbered("Timer T", "Temporizador T", *index + 1, " must have non-zero Preset Time",
                            " não deve ter zero no tempo presente"));
        }
    }
    for (int n = 1; n <= kTimerCount; ++n) {
        CheckOnce(ElementKind::T, n, CoilFunction::Trigger, 11, [n] {
            return Numbered("Timer T", "O acionador do temporizador T", n, " Trigger is used more than then once",
                            " está sendo usado mais de uma vez");
        });
        CheckOnce(ElementKind::T, n, CoilFunction::Reset, 12, [n] {
            return Numbered("Timer T", "O reiniciar do temporizador T", n, " Reset is used more than then once",
                            " está sendo usado mais de uma vez");
        });
    }
}

// Unlike a timer, a counter has two coils besides its input, Reset and Direction, and either of
// them alone calls for a Count coil.
void CheckCounters() {
    CheckCoilsOfUnusedBlocks(ElementKind::C, gbytCounterParams, 25, "Counter - C", "Contador - C");
    for (int n = 1; n <= kCounterCount; ++n) {
        CheckInputCoil(ElementKind::C, n, CoilFunction::Count, {CoilFunction::Reset, CoilFunction::Direction}, [n] {
            return Numbered("Counter C", "Contador C", n, " must have Count input in Coil column",
                            " deve ter a entrada da conta na coluna da bobina");
        });
    }
    for (int n = 1; n <= kCounterCount; ++n) {
        CheckOnce(ElementKind::C, n, CoilFunction::Count, 13, [n] {
            return Numbered("Counter C", "Contador C", n, " Count Input is used more than then once",
                            " Entrada da conta está sendo usada mais de uma vez");
        });
        CheckOnce(ElementKind::C, n, CoilFunction::Reset, 14, [n] {
            return Numbered("Counter C", "Contador C", n, " Reset is used more than then once",
                            " Reiniciar está sendo usado mais de uma vez");
        });
        CheckOnce(ElementKind::C, n, CoilFunction::Direction, 15, [n] {
            return Numbered("Counter C", "Contador C", n, " Direction is used more than then once",
                            "  Direção está sendo usada mais de uma vez");
        });
    }
}

void CheckExtensionModules() {
    // The row number is the module, counted from 0 as IsModuleFitted takes it; the pair holds the
    // kind of its inputs and then of its outputs.
    constexpr std::array<std::array<ElementKind, 2>, 3> kModuleKinds{{
        {ElementKind::J, ElementKind::U},
        {ElementKind::K, ElementKind::V},
        {ElementKind::L, ElementKind::W},
    }};
    const auto text = [](int module) {
        return Say("Extension Module ", "O módulo ") + ModuleLetter(module) +
               Say(" should be selected in Configuration", " de extensão deve ser selecionado na configuração");
    };
    for (int module = 0; module < 3; ++module) {
        if (IsModuleFitted(module)) continue;
        const auto [inputs, outputs] = kModuleKinds[module];
        bool found = false;
        // Stops at the first contact found, so a module that is not fitted gets at most one
        // contact row. Outputs are looked for too, since an output can also be read as a contact.
        for (int line = 0; line < kLineCount && !found; ++line) {
            for (int slot = 1; slot <= 3 && !found; ++slot) {
                const Cell element = ContactAt(line, slot);
                if (IsKind(element, inputs) || IsKind(element, outputs)) {
                    Report(16, line + 1, ErrorPlace::Contact, slot, text(module));
                    found = true;
                }
            }
        }
    }
    // A second loop over the modules, so that the contact rows of all three come before any coil
    // row. Only the output kind, entry 1 of the pair, is looked for in the coil column.
    for (int module = 0; module < 3; ++module) {
        if (IsModuleFitted(module)) continue;
        for (int line = 0; line < kLineCount; ++line) {
            if (IsKind(CoilElementAt(line), kModuleKinds[module][1])) {
                Report(16, line + 1, ErrorPlace::Coil, 0, text(module));
                // Leaves the line loop only: the next module is still examined.
                break;
            }
        }
    }
}

// Here each offending contact gets its own row, in contrast to the extension modules, where the
// first one stands for the rest.
void CheckModelElements() {
    ForEachContact([](const Slot& slot, Cell element, Cell) {
        if (IsKind(element, ElementKind::A) && IsAcModel()) {
            Report(19, slot.line + 1, ErrorPlace::Contact, slot.column,
                   Say("Analog functions are not permitted in this model",
                       "Funções analógicas não são permitidas neste modelo"));
        }
    });
    ForEachContact([](const Slot& slot, Cell element, Cell operand) {
        const bool isInput = IsKind(element, ElementKind::I) || IsKind(element, ElementKind::J) ||
                             IsKind(element, ElementKind::K) || IsKind(element, ElementKind::L);
        // The index counts from 0, so index 6 is input 7. The test covers the inputs of the
        // extension modules as well as I.
        const int number = OperandIndex(operand) + 1;
        if (isInput && (number == 7 || number == 8) && IsDcModel()) {
            Report(20, slot.line + 1, ErrorPlace::Contact, slot.column,
                   Say("Digital inputs 7 and 8 are not available in this model",
                       " Entradas digitais - 7 e 8 não estão disponíveis neste modelo"));
        }
    });
}

void CheckTimeSwitches() {
    for (int n = 1; n <= kTimeSwitchCount; ++n) {
        const auto& row = gbytTimeSwitchParams[n - 1];
        // A day field other than 0 in either place passes; the row is added only when the switch
        // is in use and both are 0.
        if ((row[0] & BlockFlag::Used) && row[TimeSwitchField::FirstDay] == 0 && row[TimeSwitchField::LastDay] == 0) {
            Report(20, 0, ErrorPlace::None, 0,
                   Numbered("At Least one Block of CLOCK - ", "Pelo Menos um Bloco de CLOCK - ", n,
                            " must have days defined", " deve ter os dias definidos"));
        }
    }
}

void CheckCompareCounters() {
    ForEachContact([](const Slot& slot, Cell element, Cell operand) {
        if (!IsKind(element, ElementKind::P)) return;
        const auto index = OperandOf(operand, ElementKind::P);
        // Without an index there is no parameter row to read. CheckCells has already reported a
        // contact whose operand names no block of its kind.
        if (!index) return;
        const int n = *index + 1;
        const auto& row = gbytCompareParams[*index];
        // One byte holds both counters, each counted from 0: the low four bits are the first, the
        // high four the second. Example: 0x21 gives first = 1 + 1 = 2 and second = 2 + 1 = 3.
        const int first = (row[CompareField::Counters] & 0x0F) + 1;
        const int second = (row[CompareField::Counters] >> 4) + 1;
        // When the block compares with a constant, the high four bits are left out of both rules,
        // so only the first counter must have a coil.
        const bool twoCounters = (row[CompareField::Flags] & BlockFlag::WithConstant) == 0;
        const QString prefix = Say("Parameters of compare counter P", "Parâmetro do Comparando Blocos de contato P");
        if (twoCounters && first == second) {
            Report(23, slot.line + 1, ErrorPlace::Contact, slot.column,
                   prefix + QString::number(n) + Say(" must not be same", " não deve ser same."));
        }
        const auto undefined = [&](int counter) {
            Report(24, slot.line + 1, ErrorPlace::None, 0,
                   prefix + QString::number(n) + Say(", Counter", ", Contador C") + QString::number(counter) +
                       Say(", must be defined in Coil column", " deve ter a entrada da conta na coluna da bobina"));
        };
        if (!Index().HasCoil(ElementKind::C, first)) undefined(first);
        if (twoCounters && !Index().HasCoil(ElementKind::C, second)) undefined(second);
    });
}

void CheckAnalogFunctions() {
    for (int n = 1; n <= kAnalogCount; ++n) {
        const auto& row = gbytAnalogParams[n - 1];
        const Byte operands = row[AnalogField::Operands];
        // The high four bits are doubled before the comparison. Example: 0x24 gives 2 * 2 = 4,
        // equal to the low 4, and is reported if the block is in use; 0x23 is not.
        if ((row[0] & BlockFlag::Used) && (operands >> 4) * 2 == (operands & 0x0F)) {
            Report(0, 0, ErrorPlace::None, 0, GetText(Text::SameAnalogOperands) + QString::number(n));
        }
    }
}
