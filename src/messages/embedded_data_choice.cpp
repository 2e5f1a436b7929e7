#include "messages/embedded_data_choice.h"

#include "blocks/block_rows.h"
#include "core/ladder_program.h"

namespace {

constexpr std::array kAnalogNames{"V1 BASE",  "V2 BASE",  "V3 EXT A", "V4 EXT A",
                                  "V5 EXT B", "V6 EXT B", "V7 EXT C", "V8 EXT C"};
constexpr int kInputsPerUnit = 2;

std::vector<int> UsedBlocks(const auto& table) {
    std::vector<int> used;
    for (int n = 0; n < std::ssize(table); ++n) {
        if (table[n][0] & BlockFlag::Used) used.push_back(n + 1);
    }
    return used;
}

}  // namespace

EmbeddedDataChoice::EmbeddedDataChoice() {
    UpdateBlockUsage();
    counters_ = UsedBlocks(gbytCounterParams);
    timers_ = UsedBlocks(gbytTimerParams);
    // Only the values 1 count: the DC-supplied base unit, and a fitted module.
    if (gintPlcModel == kDcModel) {
        for (int unit = 0; unit <= 3; ++unit) {
            if (unit > 0 && gintExtModules[unit - 1] != 1) continue;
            for (int k = 0; k < kInputsPerUnit; ++k) analogInputs_ << kAnalogNames[unit * kInputsPerUnit + k];
        }
    }
    ChooseKind(DataKind::Counter);
}

void EmbeddedDataChoice::ChooseKind(DataKind kind) {
    if (kind == DataKind::Analog && !AnalogAvailable()) return;
    kind_ = kind;
    if (kind == DataKind::Counter || kind == DataKind::Timer) {
        counterKind_ = kind == DataKind::Counter;
        return;
    }
    frameShown_ = false;
    for (DataOptionView& option : options_) option.shown = false;
}

void EmbeddedDataChoice::ChooseCounter(int index) {
    if (index < 0 || index >= std::ssize(counters_)) return;
    counter_ = index;
    options_ = {DataOptionView{true, Text::CounterSp}, DataOptionView{true, Text::CounterPv},
                DataOptionView{false, Text::CounterSp}};
    frameShown_ = true;
}

void EmbeddedDataChoice::ChooseTimer(int index) {
    if (index < 0 || index >= std::ssize(timers_)) return;
    timer_ = index;
    frameShown_ = true;
    if (TimerHasTwoPresets(timers_[index] - 1)) {
        options_ = {DataOptionView{true, Text::TimerSpOn}, DataOptionView{true, Text::TimerPv},
                    DataOptionView{true, Text::TimerSpOff}};
    } else {
        options_ = {DataOptionView{true, Text::TimerSp}, DataOptionView{true, Text::TimerPv},
                    DataOptionView{false, Text::TimerSpOff}};
    }
}

void EmbeddedDataChoice::ChooseAnalog(int index) {
    if (index >= 0 && index < analogInputs_.size()) analog_ = index;
}

void EmbeddedDataChoice::ChooseDataOption(int option) {
    switch (option) {
        case 0:
            if (counterKind_) {
                dataOption_ = CounterItemField::SetPoint;
            } else if (ChosenTimer()) {
                dataOption_ = ChosenTimerHasTwoPresets() ? TimerItemField::SetPoint : TimerItemField::SetPointOff;
            }
            break;
        case 1: dataOption_ = counterKind_ ? CounterItemField::Value : TimerItemField::Value; break;
        case 2: dataOption_ = TimerItemField::SetPointOff; break;
        default: break;
    }
}

std::optional<Refusal> EmbeddedDataChoice::Check() const {
    switch (kind_) {
        case DataKind::Counter:
            if (!counter_) return Refusal{Text::SelectCounterNumber, true};
            if (dataOption_ > CounterItemField::Value) return Refusal{Text::SelectParameter, false};
            return std::nullopt;
        case DataKind::Timer:
            if (!timer_) return Refusal{Text::SelectTimerNumber, true};
            if (dataOption_ > TimerItemField::SetPoint) return Refusal{Text::SelectParameter, false};
            return std::nullopt;
        case DataKind::Analog:
            if (!analog_) return Refusal{Text::SelectAnalogInputNumber, true};
            return std::nullopt;
        default: return std::nullopt;
    }
}

EmbeddedDataToken EmbeddedDataChoice::Token() const {
    if (Check()) return {};
    switch (kind_) {
        case DataKind::Counter: return CounterToken(counters_[*counter_], dataOption_);
        case DataKind::Timer: return TimerToken(timers_[*timer_], dataOption_);
        // The digit of "V4 EXT A".
        case DataKind::Analog: return AnalogToken(analogInputs_[*analog_][1].digitValue());
        case DataKind::Date: return DateToken();
        case DataKind::Time: return TimeToken();
        case DataKind::None: return {};
    }
    return {};
}

std::optional<int> EmbeddedDataChoice::ChosenTimer() const {
    if (!timer_) return std::nullopt;
    return timers_[*timer_];
}

bool EmbeddedDataChoice::ChosenTimerHasTwoPresets() const {
    const auto timer = ChosenTimer();
    return timer && TimerHasTwoPresets(*timer - 1);
}
