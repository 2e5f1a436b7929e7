// The 13 function diagrams against a model of the modes written from their descriptions: driven by each diagram's
// trigger and reset, the model must give the output the diagram draws, and every marked span must last its set time.
#include "blocks/timing_diagrams.h"

#include <gtest/gtest.h>

#include <cmath>

#include "blocks/timer_modes.h"

namespace {

// The set times the pictures are drawn with, in their time units.
constexpr double kSetTime = 4;
constexpr double kOnTime = 3;
double OffTime(int mode) {
    return mode == 6 ? 3 : 2;
}

struct Inputs {
    bool trigger, reset, rising, falling, resetReleased;
};

// One timer as the descriptions tell it. Step() advances by dt, then takes the inputs at the new instant.
class ModeModel {
public:
    explicit ModeModel(int mode) : mode_(mode) {}

    bool Output() const { return out_; }

    void Step(double dt, const Inputs& in) {
        if (running_) {
            elapsed_ += dt;
            if (elapsed_ >= Duration() - 1e-9) Complete();
        }
        Take(in);
    }

private:
    double Duration() const {
        if (!HasTwoPresets(mode_)) return kSetTime;
        return onPhase_ ? kOnTime : OffTime(mode_);
    }

    void Start(bool onFirst) {
        running_ = true;
        elapsed_ = 0;
        onPhase_ = onFirst;
        out_ = onFirst && mode_ != 0 && mode_ != 11;
    }

    void Stop() {
        running_ = false;
        out_ = false;
    }

    void Complete() {
        elapsed_ = 0;
        switch (mode_) {
            case 0:
                out_ = true;
                running_ = false;
                break;
            case 3:
            case 4:
            case 5:
                onPhase_ = !onPhase_;
                out_ = onPhase_;
                break;
            case 6:
                if (onPhase_) {
                    Stop();
                } else {
                    onPhase_ = true;
                    out_ = true;
                }
                break;
            case 11:
                out_ = !offDelay_;
                running_ = false;
                break;
            default: Stop();
        }
    }

    void Take(const Inputs& in) {
        if (in.reset) {
            Stop();
            return;
        }
        switch (mode_) {
            case 0:  // on-delay: runs while the trigger is held
                if (!in.trigger)
                    Stop();
                else if (!running_ && !out_)
                    Start(false);
                break;
            case 1:  // off-delay
                if (in.trigger) {
                    running_ = false;
                    out_ = true;
                } else if (in.falling) {
                    running_ = true;
                    elapsed_ = 0;
                }
                break;
            case 2:  // single pulse, also started by the held trigger when the reset ends
            case 3:
                if (!running_ && in.trigger && (in.rising || in.resetReleased)) Start(true);
                break;
            case 4:
            case 5:
            case 8:  // only while the trigger is held, from its rising edge
                if (!in.trigger)
                    Stop();
                else if (in.rising)
                    Start(mode_ != 5);
                break;
            case 6:
                if (in.rising && (!running_ || !onPhase_)) Start(false);
                break;
            case 7:
                if (!running_ && in.rising) Start(true);
                break;
            case 9:
                if (!running_ && in.falling) Start(true);
                break;
            case 10:
                if (in.rising && running_) Stop();
                if (in.falling) Start(true);
                break;
            case 11:  // on after the set time, off the set time after the trigger falls
                if (in.rising) {
                    if (running_ && offDelay_)
                        running_ = false;
                    else if (!out_) {
                        offDelay_ = false;
                        Start(false);
                    }
                } else if (in.falling) {
                    if (out_) {
                        offDelay_ = true;
                        running_ = true;
                        elapsed_ = 0;
                    } else
                        Stop();
                }
                break;
            case 12:
                if (in.rising || in.falling || (in.resetReleased && in.trigger)) Start(true);
                break;
        }
    }

    int mode_;
    bool running_ = false;
    bool out_ = false;
    bool onPhase_ = true;
    bool offDelay_ = false;
    double elapsed_ = 0;
};

Edges ModelOutput(int mode, const TimingDiagram& diagram) {
    constexpr double dt = 0.5;
    ModeModel model(mode);
    Edges edges;
    bool trigger = false, reset = false, out = false;
    for (double at = 0; at <= diagram.length + 1e-9; at += dt) {
        const bool t = IsHighAfter(diagram.trigger, at);
        const bool r = IsHighAfter(diagram.reset, at);
        model.Step(at == 0 ? 0 : dt, {t, r, t && !trigger, !t && trigger, !r && reset});
        trigger = t;
        reset = r;
        if (model.Output() != out) {
            out = model.Output();
            edges.push_back(at);
        }
    }
    return edges;
}

class TimingDiagramOf : public testing::TestWithParam<int> {};

TEST_P(TimingDiagramOf, DrawsWhatTheModeDoes) {
    const int mode = GetParam();
    const TimingDiagram& diagram = DiagramOf(mode);
    EXPECT_EQ(diagram.output, ModelOutput(mode, diagram)) << ModeLetter(mode).toStdString();
    EXPECT_FALSE(diagram.spans.empty());
    for (const MarkedSpan& span : diagram.spans) {
        const double length = span.label == SetTime::T ? kSetTime : span.label == SetTime::On ? kOnTime : OffTime(mode);
        EXPECT_DOUBLE_EQ(span.to - span.from, length) << ModeLetter(mode).toStdString() << " at " << span.from;
        EXPECT_EQ(span.label == SetTime::T, !HasTwoPresets(mode));
    }
    // Every edge lies inside the picture and comes after the one before it.
    for (const Edges* edges : {&diagram.trigger, &diagram.reset, &diagram.output}) {
        EXPECT_TRUE(std::is_sorted(edges->begin(), edges->end()));
        EXPECT_TRUE(edges->empty() || (edges->front() > 0 && edges->back() < diagram.length));
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, TimingDiagramOf, testing::Range(0, kTimerModeCount),
                         [](const auto& info) { return ModeLetter(info.param).toStdString(); });

TEST(TimerModes, DescriptionsAndNames) {
    EXPECT_TRUE(ModeDescription(12).startsWith("Impulse ON/OFF Timer\r\n\r\n - When TRIGGER"));
    EXPECT_TRUE(ModeDescription(11).endsWith("positive edge of TRIGGER input.\r\n"));
    EXPECT_EQ(ModeDescription(11).count(" - "), 4);
    EXPECT_EQ(ModeLetter(12), "M");
}

}  // namespace
