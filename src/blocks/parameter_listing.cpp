/*
 * Turns block rows and simulation state into the cell texts of the parameter grids. ListedBlocks
 * picks the blocks to show, StoredCells fills a row's settings, and LiveCells yields column and
 * text pairs that replace parts of that row after a scan. ColumnCount, StoredCells and LiveCells
 * share one column layout per kind, so moving a column means changing them together. Settings pass
 * through the Read functions, which bring stored values into range before they serve as indexes or
 * texts. BlockOfRowName undoes RowName, so a row's first cell is enough to find its block.
 */
#include "blocks/parameter_listing.h"

#include <QLocale>

#include "blocks/block_rows.h"
#include "blocks/preset_text.h"
#include "blocks/timer_modes.h"
#include "core/run_state.h"
#include "platform/code_page.h"

namespace {

bool IsUsed(Byte flags) {
    return (flags & BlockFlag::Used) != 0;
}

QString YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

// Comments are kept by element rather than by block kind, hence the lookup through InfoOf; the
// stored text is in a code page and has to be decoded.
QString Comment(BlockKind kind, int block) {
    return FromCodePage(CommentOf(InfoOf(kind).element, block));
}

// Qt numbers the days from Monday as 1 to Sunday as 7, just as the row does, so only 0 needs a
// text of its own.
QString WeekdayText(int day) {
    return day == 0 ? QString("--") : QLocale().dayName(day, QLocale::ShortFormat);
}

QString TimeText(int hour, int minute) {
    return TwoDigits(hour) + " : " + TwoDigits(minute);
}

// The states of one element lie together: T5, block 4, is found at the stateBase of T plus 4.
bool IsOn(int stateIndex) {
    return gintElementState[stateIndex] == 1;
}

// An input that no line drives adds no cell, so the grid keeps what that column showed.
void AddInput(std::vector<LiveCell>& cells, int column, std::optional<bool> input, const char* on, const char* off) {
    if (input) cells.push_back({column, *input ? on : off});
}

QString SecondPresetText(const TimerSettings& timer) {
    return HasTwoPresets(timer.mode) ? PresetText(timer.preset2) : QString("--");
}

QString AnalogInputText(int input) {
    return QString("V%1").arg(input + 1);
}

// The clamp keeps the index within the counters whatever number is passed.
int Count(int counter) {
    return gsngCounterValue[std::clamp(counter, 0, kCounterCount - 1)];
}

}  // namespace

// An index out of range shows the first operator, the same fallback that ReadCompare and
// ReadAnalog use.
QString OperatorText(int op) {
    return QString::fromUtf8(kComparisonOperators[op >= 0 && op < kOperatorCount ? op : 0]);
}

std::vector<int> ListedBlocks(BlockKind kind) {
    std::vector<int> blocks;
    for (int block = 0; block < InfoOf(kind).count; ++block) {
        switch (kind) {
            case BlockKind::Timer:
                if (IsUsed(gbytTimerParams[block][TimerField::Flags])) blocks.push_back(block);
                break;
            case BlockKind::Counter:
                if (IsUsed(gbytCounterParams[block][CounterField::Flags])) blocks.push_back(block);
                break;
            case BlockKind::Compare:
                if (IsUsed(gbytCompareParams[block][CompareField::Flags])) blocks.push_back(block);
                break;
            case BlockKind::Analog:
                if (IsUsed(gbytAnalogParams[block][AnalogField::Flags])) blocks.push_back(block);
                break;
            case BlockKind::TimeSwitch: {
                const auto& row = gbytTimeSwitchParams[block];
                // One chosen weekday, first or last, is enough to list the switch; with both at 0
                // it stays out even if its used bit is set.
                if (IsUsed(row[TimeSwitchField::Flags]) &&
                    (row[TimeSwitchField::FirstDay] != 0 || row[TimeSwitchField::LastDay] != 0))
                    blocks.push_back(block);
                break;
            }
        }
    }
    return blocks;
}

// The count is one more than the highest index that StoredCells writes: for a timer that is 9, the
// comment, hence 10.
int ColumnCount(BlockKind kind) {
    switch (kind) {
        case BlockKind::Timer:
        case BlockKind::Counter: return 10;
        case BlockKind::Analog:
        case BlockKind::Compare: return 9;
        case BlockKind::TimeSwitch: return 8;
    }
    return 0;
}

QString RowName(BlockKind kind, int block) {
    // The table's prefix for a time switch is "Clock - ", meant for the block selector, so the
    // grid names it separately.
    const QString prefix =
        kind == BlockKind::TimeSwitch ? QString("RTC ") : QString::fromUtf8(InfoOf(kind).prefix) + " ";
    return prefix + QString::number(block + 1);
}

std::optional<int> BlockOfRowName(BlockKind kind, const QString& name) {
    // Chopping the 1 from "T 1" leaves the prefix "T ", so this function follows RowName if a
    // prefix changes there.
    const QString prefix = RowName(kind, 0).chopped(1);
    if (!name.startsWith(prefix)) return std::nullopt;
    bool isNumber = false;
    const int number = name.mid(prefix.size()).trimmed().toInt(&isNumber);
    // "T 3" gives block 2, while "T 17" and "T x" give nothing.
    if (!isNumber || number < 1 || number > InfoOf(kind).count) return std::nullopt;
    return number - 1;
}

QStringList StoredCells(BlockKind kind, int block) {
    // The cells start empty; those that the case below does not fill are the live columns, such as
    // 1, 2, 6 and 7 of a timer.
    QStringList cells(ColumnCount(kind));
    cells[0] = RowName(kind, block);
    switch (kind) {
        case BlockKind::Timer: {
            const TimerSettings timer = ReadTimer(gbytTimerParams[block]);
            cells[3] = ModeLetter(timer.mode);
            cells[4] = PresetText(timer.preset1);
            cells[5] = SecondPresetText(timer);
            cells[8] = YesNo(timer.locked);
            cells[9] = Comment(kind, block);
            break;
        }
        case BlockKind::Counter: {
            const CounterSettings counter = ReadCounter(gbytCounterParams[block]);
            cells[4] = CountText(counter.preset);
            cells[7] = YesNo(counter.locked);
            cells[8] = YesNo(counter.retentive);
            cells[9] = Comment(kind, block);
            break;
        }
        case BlockKind::Analog: {
            const AnalogSettings analog = ReadAnalog(gbytAnalogParams[block]);
            cells[1] = AnalogInputText(analog.first);
            cells[2] = OperatorText(analog.op);
            cells[3] = analog.second ? AnalogInputText(*analog.second) : QString("Vref");
            cells[7] = YesNo(analog.locked);
            cells[8] = Comment(kind, block);
            break;
        }
        case BlockKind::TimeSwitch: {
            const TimeSwitchSettings time = ReadTimeSwitch(gbytTimeSwitchParams[block]);
            cells[1] = WeekdayText(time.firstDay);
            cells[2] = WeekdayText(time.lastDay);
            cells[3] = TimeText(time.onHour, time.onMinute);
            cells[4] = TimeText(time.offHour, time.offMinute);
            cells[6] = YesNo(time.locked);
            cells[7] = Comment(kind, block);
            break;
        }
        case BlockKind::Compare: {
            const CompareSettings compare = ReadCompare(gbytCompareParams[block]);
            cells[1] = QString("C%1").arg(compare.first + 1);
            cells[2] = OperatorText(compare.op);
            cells[3] = compare.second ? QString("C%1").arg(*compare.second + 1) : QString("Abs.Value");
            cells[7] = compare.locked ? "YES" : "NO";
            cells[8] = Comment(kind, block);
            break;
        }
    }
    return cells;
}

// The vector is emptied first but keeps its storage, so passing the same one for block after block
// saves allocations.
void LiveCells(BlockKind kind, int block, std::vector<LiveCell>& cells) {
    cells.clear();
    switch (kind) {
        case BlockKind::Timer: {
            const TimerSettings timer = ReadTimer(gbytTimerParams[block]);
            // Phases 0 and 1 run against the first preset, later ones against the second, and the
            // elapsed time is shown in that preset's unit.
            const bool firstRuns = gbytTimerPhase[block] <= 1;
            cells.push_back({4, PresetText(timer.preset1)});
            cells.push_back({5, SecondPresetText(timer)});
            cells.push_back(
                {6, ElapsedText(gsngTimerElapsed[block], firstRuns ? timer.preset1.base : timer.preset2.base)});
            cells.push_back({7, YesNo(IsOn(InfoOf(ElementKind::T).stateBase + block))});
            AddInput(cells, 1, DrivenCoilState(ElementKind::T, CoilFunction::Trigger, block), "Y", "N");
            AddInput(cells, 2, DrivenCoilState(ElementKind::T, CoilFunction::Reset, block), "Y", "N");
            break;
        }
        case BlockKind::Counter: {
            const CounterSettings counter = ReadCounter(gbytCounterParams[block]);
            cells.push_back({4, CountText(counter.preset)});
            cells.push_back({5, CountText(gsngCounterValue[block])});
            cells.push_back({6, YesNo(IsOn(InfoOf(ElementKind::C).stateBase + block))});
            AddInput(cells, 1, DrivenCoilState(ElementKind::C, CoilFunction::Count, block), "Y", "N");
            AddInput(cells, 2, DrivenCoilState(ElementKind::C, CoilFunction::Reset, block), "Y", "N");
            // A driven direction coil reads as D and an undriven one as U; without such a coil the
            // column is left alone.
            AddInput(cells, 3, DrivenCoilState(ElementKind::C, CoilFunction::Direction, block), "D", "U");
            break;
        }
        case BlockKind::Analog: {
            const AnalogSettings analog = ReadAnalog(gbytAnalogParams[block]);
            cells.push_back({1, AnalogInputText(analog.first)});
            cells.push_back({2, OperatorText(analog.op)});
            cells.push_back({3, analog.second ? AnalogInputText(*analog.second) : QString("Vref")});
            cells.push_back({4, AnalogText(gintAnalogInputs[analog.first])});
            // The right-hand side of the comparison: the second input's present value, or the
            // stored reference count when no second input is chosen.
            cells.push_back({5, AnalogText(analog.second ? gintAnalogInputs[*analog.second] : analog.reference)});
            cells.push_back({6, YesNo(IsOn(InfoOf(ElementKind::A).stateBase + block))});
            break;
        }
        case BlockKind::TimeSwitch:
            // Only the state is live here; the days and times stay as StoredCells filled them.
            cells.push_back({5, YesNo(IsOn(InfoOf(ElementKind::TimeSwitch).stateBase + block))});
            break;
        case BlockKind::Compare: {
            const CompareSettings compare = ReadCompare(gbytCompareParams[block]);
            cells.push_back({1, QString("C%1").arg(compare.first + 1)});
            cells.push_back({2, OperatorText(compare.op)});
            cells.push_back({3, compare.second ? QString("C%1").arg(*compare.second + 1) : QString("Abs.Value")});
            cells.push_back({4, CountText(Count(compare.first))});
            cells.push_back({5, CountText(compare.second ? Count(*compare.second) : compare.constant)});
            cells.push_back({6, YesNo(IsOn(InfoOf(ElementKind::P).stateBase + block))});
            break;
        }
    }
}
