/*
 * Holds the names and help texts of the timer modes in one table and turns a mode number into its
 * letter, its name or its description. The mode number is the table index, the same value that
 * ReadTimer takes from a timer's row, so the order of the entries is part of the meaning of a
 * stored program. ModeName depends on the current language in gintLangOffset, while ModeLetter and
 * ModeDescription do not. The table is constant, so a result varies only with the mode and the
 * language.
 */
#include "blocks/timer_modes.h"

#include "shell/texts.h"

// Entries are found by position. Moving one would give timers already saved another mode, so a new
// mode belongs at the end, together with a larger kTimerModeCount. The entries with presets = 2
// stand at 3 to 6 and have to match HasTwoPresets, which decides from the number alone. The
// compiler rejects more entries than kTimerModeCount, but fewer would leave entries without texts
// at the end. Close relatives differ in their points: mode 3 runs on until RESET, while mode 4
// also stops when TRIGGER is removed, and mode 5 is like 4 but begins with the OFF time.
const std::array<TimerMode, kTimerModeCount> kTimerModes{{
    TimerMode{
        .english = "On-Delay",
        .otherLanguages = "Temporizador em retardo",
        .polish = "Opóźnienie załączenia",
        .presets = 1,
        .diagram = "OnDelayTimer",
        .title = "On-Delay Timer",
        .points = {"When TRIGGER is applied and RESET input is OFF then Timer  STARTS. After completion of Set Time, "
                   "output will get switched ON and  remain ON until TRIGGER gets removed or RESET is applied.",
                   "If Timer is running and TRIGGER is removed, then Timer will STOP. For the next TRIGGER, Timer will "
                   "be initialized and it will continue its operation.",
                   "If Timer is running and RESET signal is applied, then Timer will STOP and output will be switched "
                   "OFF, if it is in ON state. If RESET signal is removed and TRIGGER is applied, Timer will get "
                   "initialize and it will START its operation."}},
    TimerMode{.english = "Off-Delay",
              .otherLanguages = "Temporizador sem retardo",
              .polish = "Opóźnienie wyłączenia",
              .presets = 1,
              .diagram = "OffDelayTimer",
              .title = "Off-Delay Timer",
              .points = {"When TRIGGER is applied and RESET input is OFF, then output will get switched ON and Timer "
                         "is in STOP condition. When TRIGGER input is removed (Trailing edge) then, Timer  STARTS and  "
                         "output will remain ON  until completion of Set Time, After completion of Set Time, output "
                         "will gets switched OFF and Timer STOPS.",
                         "If Timer is running and TRIGGER is applied then, Timer will STOP and get initialized. For "
                         "the next trailing Edge it will continue its operation.",
                         "If TRIGGER is applied then output will switched ON and then, if RESET input is applied "
                         "output will switched OFF. When RESET get removed output will get switched ON. When TRIGGER "
                         "get removed Timer get START and START its  Operation."}},
    TimerMode{
        .english = "Single Pulse",
        .otherLanguages = "Temporizador de pulso simples",
        .polish = "Pojedynczy impuls",
        .presets = 1,
        .diagram = "SinglePulseTimer",
        .title = "Single Pulse Timer",
        .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set Time. "
                   "After completion of Set Time, output will get switched OFF and Timer STOPS.",
                   "Once Timer  STARTS, it will not STOP until Set Time gets completed. If In between TRIGGER is "
                   "removed or TRIGGER is applied, it will not make any difference in operation of running Timer.",
                   "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched "
                   "OFF, if it is in ON state. If RESET signal is removed and TRIGGER is applied, Timer will get "
                   "initialize and it will START its operation."}},
    TimerMode{
        .english = "Equal/Unequal ON/OFF 1",
        .otherLanguages = "Equal/ Unequal ON / OFF 1",
        .presets = 2,
        .diagram = "AsyncTimer",
        .title = "Equal/Unequal ON/OFF 1 Timer",
        .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set ON Time. "
                   "After completion of Set ON Time output will get switched OFF for the Set OFF Time. This ON-OFF "
                   "procedure will get repeated until RESET is applied.",
                   "Once Timer  STARTS, it will not STOP until RESET is applied. If In between TRIGGER is removed or "
                   "TRIGGER is applied this will not make any difference in operation of running Timer.",
                   "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched "
                   "OFF, if it is in ON state. If RESET signal is removed and TRIGGER is applied, Timer will get "
                   "initialize and it will START its operation."}},
    TimerMode{.english = "Equal/Unequal ON/OFF 2",
              .otherLanguages = "Equal/Unequal ON/OFF 2",
              .presets = 2,
              .diagram = "Cyclic On-Off Timer",
              .title = "Equal/Unequal ON/OFF 2 Timer",
              .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set ON "
                         "Time. After completion of Set ON Time, output will get switched OFF for the Set OFF "
                         "Time.This ON-OFF procedure will get repeated until TRIGGER is removed or RESET is applied.",
                         "If Timer is running and TRIGGER is removed then Timer will STOP and output will be switched "
                         "OFF, if it is in ON state. For the next TRIGGER, Timer will be initialized and it will "
                         "continue its operation till TRIGGER is present.",
                         "If Timer is running and RESET signal is applied then Timer will STOP and output will be "
                         "switched OFF, if it is in ON state. If RESET signal is removed, Timer will not START "
                         "although TRIGGER input is high. It will START only on next positive edge of TRIGGER input."}},
    TimerMode{.english = "Equal/Unequal OFF/ON 2",
              .otherLanguages = "Equal/Unequal OFF/ON 2",
              .presets = 2,
              .diagram = "Cyclic Off-On Timer",
              .title = "Equal/Unequal OFF/ON 2 Timer",
              .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will remain OFF for Set "
                         "OFF Time. After completion of Set OFF Time, output will get switched ON for the Set ON "
                         "Time.This OFF-ON procedure will get repeated until TRIGGER is removed or RESET is applied.",
                         "If Timer is running and TRIGGER is removed then Timer will STOP and output will be switched "
                         "OFF, if it is in ON state. For the next TRIGGER, Timer will be initialized and it will "
                         "continue its operation till TRIGGER is present.",
                         "If Timer is running and RESET signal is applied then Timer will STOP and output will be "
                         "switched OFF, if it is in ON state. If RESET signal is removed, Timer will not START "
                         "although TRIGGER input is high. It will START only on next positive edge of TRIGGER input."}},
    TimerMode{
        .english = "Delayed Impulse",
        .otherLanguages = "Delayed Impulse",
        .presets = 2,
        .diagram = "Delayed Impulse",
        .title = "Delayed Impulse Timer",
        .points =
            {"When TRIGGER is applied and RESET is OFF, Timer STARTS and output will remain OFF for Set OFF Time. "
             "After completion of Set OFF Time, output will get switched ON for the Set ON Time and then Timer will "
             "STOP and output will switched OFF.",
             "If Timer OFF Time is running and TRIGGER is removed then it will not STOP its operation but If TRIGGER "
             "is removed and again applied, Timer will gets initialized and it will continue its operation. If Timer "
             "ON Time is running and TRIGGER is removed then it will not STOP its operation. If TRIGGER is removed and "
             "again applied, Timer will not get initialized. Timer will continue its operation.",
             "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched OFF, if "
             "it is in ON state. If RESET signal is removed, Timer will not START although TRIGGER input is high. It "
             "will START only on next positive edge of TRIGGER input."}},
    TimerMode{
        .english = "Leading Edge Impulse 1",
        .otherLanguages = "Leading Edge Impulse 1",
        .presets = 1,
        .diagram = "Leading Edge1",
        .title = "Leading Edge Impulse 1 Timer",
        .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set Time. "
                   "After completion of Set Time, output will get switched OFF and Timer get STOP.",
                   "Once Timer STARTS, it will not STOP until Set Time gets completed. If in between TRIGGER is "
                   "removed or TRIGGER is applied, it will not make any difference in operation of running Timer.",
                   "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched "
                   "OFF, if it is in ON state. If RESET signal is removed, Timer will not START although TRIGGER input "
                   "is high. It will START only on next positive edge of TRIGGER input."}},
    TimerMode{.english = "Leading Edge Impulse 2",
              .otherLanguages = "Leading Edge Impulse 2",
              .presets = 1,
              .diagram = "Leading Edge2",
              .title = "Leading Edge Impulse 2 Timer",
              .points = {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set "
                         "Time. After completion of Set Time, output will get switched OFF and Timer STOPS.",
                         "If Timer is running and TRIGGER is removed then Timer will STOP and output will be switched "
                         "OFF, if it is in ON state. For the next TRIGGER, Timer will be initialized and it will "
                         "continue its operation till TRIGGER is present.",
                         "If Timer is running and RESET signal is applied then Timer will STOP and output will be "
                         "switched OFF, if it is in ON state. If RESET signal is removed, Timer will not START "
                         "although TRIGGER input is high. It will START only on next positive edge of TRIGGER input."}},
    TimerMode{.english = "Trailing Edge Impulse 1",
              .otherLanguages = "Trailing Edge Impulse 1",
              .presets = 1,
              .diagram = "Trailing Edge1",
              .title = "Trailing Edge Impulse 1 Timer",
              .points = {"When TRIGGER is removed and RESET is OFF, Timer  STARTS and output will become ON for Set "
                         "Time. After completion of Set Time, output will get switched OFF and Timer STOPS.",
                         "Once Timer  STARTS, it will not STOP until completion of Set Time. If In between TRIGGER is "
                         "applied or removed, it will not make any difference in operation of running Timer.",
                         "If Timer is running and RESET signal is applied, then Timer will STOP and output will be "
                         "switched OFF, if it is in ON state. If RESET signal is removed, Timer will not START "
                         "although TRIGGER input is low. It will START only on next Trailing  edge of TRIGGER input."}},
    TimerMode{.english = "Trailing Edge Impulse 2",
              .otherLanguages = "Trailing Edge Impulse 2",
              .presets = 1,
              .diagram = "Trailing Edge2",
              .title = "Trailing Edge Impulse 2 Timer",
              .points = {"When TRIGGER is removed and RESET is OFF, Timer  STARTS and output will become ON for Set "
                         "Time. After completion of Set Time, output will get switched OFF and Timer get STOP.",
                         "If Timer is running and TRIGGER is applied, then Timer will STOP and output will be switched "
                         "OFF, if it is in ON state. For the next Trailing Edge, Timer will be initialized and it will "
                         "continue its operation.",
                         "If Timer is running and RESET signal is applied then Timer will STOP and output will be "
                         "switched OFF, if it is in ON state. If RESET signal is removed, Timer will not START "
                         "although TRIGGER input is low. It will START only on next Trailing  edge of TRIGGER input."}},
    TimerMode{
        .english = "Signal OFF/ON",
        .otherLanguages = "Signal OFF/ON",
        .presets = 1,
        .diagram = "Signal Off On",
        .title = "Signal OFF/ON Timer",
        .points =
            {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will remain OFF for Set Time.After "
             "completion of Set Time, output will get switched ON. If TRIGGER is removed, then output will remain ON "
             "for the Set Time and After completion of Set Time output will get switched OFF.",
             "When TRIGGER is applied and RESET is OFF, Timer gets START and output will remain OFF for Set Time, but "
             "before completion of Set Time if TRIGGER is removed, then Timer will STOP and output will remain OFF.",
             "If TRIGGER is removed output will remain switched ON for the Set Time. But before completion of Set "
             "Time, if TRIGGER is applied then Timer gets STOP and output will remain switched ON.",
             "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched OFF, if "
             "it is in ON state. If RESET signal is removed, Timer will not START although TRIGGER input is high. It "
             "will START only on next positive edge of TRIGGER input."}},
    TimerMode{
        .english = "Impulse ON/OFF",
        .otherLanguages = "Impulse ON/OFF",
        .presets = 1,
        .diagram = "Impulse On Off",
        .title = "Impulse ON/OFF Timer",
        .points =
            {"When TRIGGER is applied and RESET is OFF, Timer  STARTS and output will become ON for Set Time. After "
             "completion of Set Time, output will get switched OFF. When TRIGGER to Timer is removed, Timer  STARTS "
             "and output will become ON for Set Time.",
             "If Timer is running and TRIGGER is removed before Set Time then Timer will be initialized and it will "
             "continue trailing edge operation. ",
             "If Timer is running and RESET signal is applied then Timer will STOP and output will be switched OFF, if "
             "it is in ON state. If RESET signal is removed and TRIGGER input is high Timer will START . "}},
}};

// Mode 0 is A and mode 12, the last, is M. The parameter listing shows this letter in a timer's
// mode column. The number is used as it comes, so callers pass 0 to 12, the range that ReadTimer
// delivers.
QString ModeLetter(int mode) {
    // Adding an int to the character gives an int, which QChar turns back into a character;
    // without that step the sum would be a number and not a letter.
    return QString(QChar(u'A' + mode));
}

// English has its own text, Polish is used where the entry has one, and the remaining cases take
// otherLanguages. For mode 1 that gives "Off-Delay", "Opóźnienie wyłączenia" or "Temporizador sem
// retardo"; for mode 9 it is "Trailing Edge Impulse 1" in each language. The language is read on
// each call, so a name fetched earlier does not follow a later change of language and has to be
// fetched again.
QString ModeName(int mode) {
    // at() throws std::out_of_range for a number outside the table. A negative mode ends there
    // too, since it converts to a huge unsigned index. The reference avoids copying the entry.
    const TimerMode& info = kTimerModes.at(mode);
    // English needs no test for a missing text, because each entry has an english name. A new
    // entry has to supply one as well, or the mode would show as blank.
    if (gintLangOffset == Language::English) return QString::fromUtf8(info.english);
    // The second condition lets modes 3 to 12, which have no Polish name, go on to the line below;
    // without it they would show as blank in Polish. Adding a polish text to an entry is enough to
    // make it appear. These names hold letters outside ASCII, such as ó and ź, so they have to be
    // UTF-8 in the program for fromUtf8 to decode them.
    if (gintLangOffset == Language::Polish && !info.polish.empty()) return QString::fromUtf8(info.polish);
    // Reached for languages other than English and Polish, and for Polish where the name is
    // missing. Modes 0 to 2 have a translated text here, mode 3 differs from the english name only
    // in its spacing, and from mode 4 on the two are the same.
    return QString::fromUtf8(info.otherLanguages);
}

// Builds one plain text: the title, an empty line, then the points as paragraphs that each start
// with a dash. The language is not consulted, so the title and points are English even where
// ModeName returns a translated name. Mode 0 gives "On-Delay Timer" and three paragraphs; mode 11
// is the entry with four.
QString ModeDescription(int mode) {
    // The same checked lookup as in ModeName, so a mode outside 0 to 12 ends in an exception and
    // not in an empty description.
    const TimerMode& info = kTimerModes.at(mode);
    // The title is the english name with the word Timer added, so "On-Delay" is headed "On-Delay
    // Timer". This line break only ends the title's line; the one that begins the first point
    // makes the empty line below it.
    QString text = QString::fromUtf8(info.title) + "\r\n";
    // Points appear in table order, so the order within an entry is the reading order. They are
    // views of string literals, which last as long as the program, so taking them by value copies
    // no text.
    for (const std::string_view point : info.points) {
        // Twelve entries have three points and one has four; the test skips unused slots, which
        // would otherwise leave a lone dash in the text. A point brings a line break before and
        // after it, so neighbours are parted by an empty line and the finished text ends with a
        // line break.
        if (!point.empty()) text += "\r\n - " + QString::fromUtf8(point) + "\r\n";
    }
    return text;
}
