// The rules of the embedded-data dialog: which counters, timers and analog inputs it offers, what its data options
// mean for the chosen kind and block, and the token or the refusal that OK gives. The dialog shows this state.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "messages/embedded_token.h"
#include "shell/text_id.h"

enum class DataKind { None, Counter, Timer, Analog, Date, Time };

inline constexpr Byte kNoDataOption = 255;
inline constexpr int kDataOptionCount = 3;

struct DataOptionView {
    bool shown = false;
    Text caption = Text::CounterSp;
};

// What OK says when a choice is missing.
struct Refusal {
    Text text;
    bool withIcon;  // the information icon; "Select at least one parameter." has none
};

class EmbeddedDataChoice {
public:
    // Recomputes which blocks the program uses and fills the lists; the counter kind is chosen.
    EmbeddedDataChoice();

    const std::vector<int>& Counters() const { return counters_; }  // 1-based numbers
    const std::vector<int>& Timers() const { return timers_; }
    const QStringList& AnalogInputs() const { return analogInputs_; }  // "V1 BASE" .. "V8 EXT C"
    bool AnalogAvailable() const { return !analogInputs_.isEmpty(); }

    void ChooseKind(DataKind kind);
    // Indexes into the lists above.
    void ChooseCounter(int index);
    void ChooseTimer(int index);
    void ChooseAnalog(int index);
    // 0-2 for Option1-Option3.
    void ChooseDataOption(int option);

    DataKind Kind() const { return kind_; }
    bool FrameShown() const { return frameShown_; }
    const std::array<DataOptionView, kDataOptionCount>& DataOptions() const { return options_; }
    Byte DataOption() const { return dataOption_; }

    // The token to insert, or what is missing.
    std::optional<Refusal> Check() const;
    EmbeddedDataToken Token() const;

private:
    std::optional<int> ChosenTimer() const;
    bool ChosenTimerHasTwoPresets() const;

    std::vector<int> counters_;
    std::vector<int> timers_;
    QStringList analogInputs_;
    DataKind kind_ = DataKind::None;
    std::optional<int> counter_;
    std::optional<int> timer_;
    std::optional<int> analog_;
    bool frameShown_ = false;
    std::array<DataOptionView, kDataOptionCount> options_{};
    Byte dataOption_ = kNoDataOption;
    bool counterKind_ = true;  // the counter kind was chosen after the timer kind
};
