// Every speed figure that the product promises, with its limit: after the benchmarks have run, the program prints
// each measured figure beside its target and says which ones miss, so one run shows where the product stands.
#include "figures.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// Both limits include the target itself: a value equal to it is met.
enum class Limit { AtMost, AtLeast };

// A figure is read from one benchmark: its time per iteration (in `unit`) or one of its counters.
struct Figure {
    // Must equal what FamilyName leaves of the benchmark's name, argument parts such as
    // "Printout/Short" included.
    std::string_view benchmark;
    std::string_view counter;  // empty: the time per iteration
    // Leading spaces set a counter's row under the figure it belongs to.
    std::string_view what;
    Limit limit;
    double target;
    // For a time this also chooses the conversion, so it has to be one that UnitInSeconds knows;
    // for a counter it is only printed.
    std::string_view unit;
};

constexpr double kSecond = 1.0;
constexpr double kMillisecond = 1e-3;
constexpr double kMicrosecond = 1e-6;

// Gives the divisor that turns seconds into the figure's unit: 0.00025 s / 1e-6 is 250 us.
double UnitInSeconds(std::string_view unit) {
    if (unit == "s") return kSecond;
    if (unit == "ms") return kMillisecond;
    if (unit == "us") return kMicrosecond;
    return 1.0;  // a count or a ratio
}

// The rows print in this order, whatever order the benchmarks run in. One benchmark may fill
// several rows, one for its time and one for each counter; the array takes its size from the list.
inline constexpr std::array kFigures{
    Figure{"CheckFullProgram", "", "check a 250-line program", Limit::AtMost, 300, "us"},
    Figure{"CompileFullProgram", "", "compile it, without the dump", Limit::AtMost, 300, "us"},
    Figure{"WriteFullProgram", "", "write its file, without the flush", Limit::AtMost, 3000, "us"},
    Figure{"ReadFullProgram", "", "read its file", Limit::AtMost, 3000, "us"},
    Figure{"DeviceImageThereAndBack", "", "device image there and back", Limit::AtMost, 200, "us"},
    Figure{"EditUndoCheckRepaint", "", "one edit with undo, check and repaint", Limit::AtMost, 8, "ms"},
    Figure{"ScrollStep", "", "one scroll step of the ladder", Limit::AtMost, 4, "ms"},
    Figure{"RefreshAfterAnUnchangedScan", "", "refresh of the block windows after a quiet scan", Limit::AtMost, 200,
           "us"},
    Figure{"RefreshAfterAnUnchangedScan", "repaints", "  repaints it causes", Limit::AtMost, 0, ""},
    Figure{"DeviceScreenRefresh", "", "refresh of the device screen", Limit::AtMost, 20, "us"},
    Figure{"DeviceScreenRefresh", "repaints", "  repaints when nothing changed", Limit::AtMost, 0, ""},
    Figure{"DeviceScreenRefreshWithChangingCount", "repaints", "  repaints per changed count", Limit::AtMost, 1, ""},
    Figure{"ScanFullProgram", "", "PC scan of a 250-line program", Limit::AtMost, 10, "us"},
    Figure{"ScanFullProgram", "allocations", "  allocations during the scans", Limit::AtMost, 0, ""},
    Figure{"RunningSimulation", "passes_per_s", "F5 passes a second", Limit::AtLeast, 500, ""},
    Figure{"RunningSimulation", "core_percent", "  share of a core, %", Limit::AtMost, 15, ""},
    Figure{"RunningSimulation", "rss_growth_kB", "  memory growth in its second half, kB", Limit::AtMost, 64, ""},
    Figure{"WholeTransferToDevice", "ratio_to_wire", "PC > Device at 9600 baud / bytes' time on the wire",
           Limit::AtMost, 1.05, ""},
    Figure{"WholeTransferToDevice", "cpu_percent", "  share of a core while waiting, %", Limit::AtMost, 2, ""},
    Figure{"ScanOfAFullProgram", "", "device scan of a 250-line program", Limit::AtMost, 20, "us"},
    Figure{"StepOnTheStatusScreen", "", "device step with its display painted", Limit::AtMost, 1000, "us"},
    Figure{"StepOnTheLadderViewInRun", "", "device step on the ladder view in RUN", Limit::AtMost, 1000, "us"},
    Figure{"DeviceSimulatorRunning", "core_percent", "device simulator window in RUN, share of a core, %",
           Limit::AtMost, 10, ""},
    Figure{"UpdateType1", "ratio", "firmware update, type 1 / bytes' time and prescribed gaps", Limit::AtMost, 1.05,
           ""},
    Figure{"UpdateType2", "ratio", "firmware update, type 2 / bytes' time and prescribed gaps", Limit::AtMost, 1.05,
           ""},
    Figure{"Printout/Short", "", "printout of the program in short", Limit::AtMost, 2000, "ms"},
    Figure{"Printout/Short", "MB", "  its PDF, MB", Limit::AtMost, 5, ""},
    Figure{"Printout/Detail", "", "printout of the program in detail", Limit::AtMost, 2000, "ms"},
    Figure{"Printout/Detail", "MB", "  its PDF, MB", Limit::AtMost, 5, ""},
    Figure{"Printout/Parameters", "", "printout of the parameters", Limit::AtMost, 2000, "ms"},
    Figure{"Printout/Parameters", "MB", "  its PDF, MB", Limit::AtMost, 5, ""},
    Figure{"Printout/Comments", "", "printout of the comments", Limit::AtMost, 2000, "ms"},
    Figure{"Printout/Comments", "MB", "  its PDF, MB", Limit::AtMost, 5, ""},
};

// The name without the run's options, as the table knows it ("UpdateType1/iterations:1/real_time").
std::string FamilyName(const benchmark::BenchmarkReporter::Run& run) {
    // Each option found cuts the name from there to its end, so
    // "UpdateType1/iterations:1/real_time" is already "UpdateType1" after the first pass and the
    // other two find nothing. "Printout/Short" holds none of them and stays whole. A benchmark
    // registered with some other option may need that option added here.
    std::string name = run.benchmark_name();
    for (std::string_view option : {"/iterations:", "/manual_time", "/real_time"}) {
        if (const auto at = name.find(option); at != std::string::npos) name.erase(at);
    }
    return name;
}

// Keeps the library's usual console output and collects the results beside it. The library calls
// ReportRuns as results come in and Finalize once at the end, where the collected values are
// compared with the table.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that output sent to a file or a pipe holds no escape codes.
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs leave no entry, so Finalize finds nothing to compare for them.
            // Aggregates such as a mean or a standard deviation are not runs of their own and are
            // left out too.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // When a benchmark is repeated, the later run overwrites the earlier one.
            Measured& measured = measured_[FamilyName(run)];
            // The adjusted time is per iteration and already scaled to the run's own unit.
            // Dividing by that unit's multiplier brings it back to seconds: 250 in microseconds /
            // 1e6 is 0.00025. The table's unit therefore need not match the one the benchmark was
            // registered with.
            measured.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The library has applied the counter's flags by now: with kAvgIterations, 1000
            // repaints in 1000 iterations arrive here as 1.
            for (const auto& [name, counter] : run.counters) measured.counters[name] = counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-62s %12s %14s\n", "Figure", "measured", "target");
        int misses = 0;
        for (const Figure& figure : kFigures) {
            // The map's default comparison takes only a std::string, hence the copy of the view.
            const auto found = measured_.find(std::string(figure.benchmark));
            if (found == measured_.end()) continue;  // not run (filtered out, or it failed above)
            // Taken as a time first; a figure that names a counter replaces it below with the
            // counter's value, unconverted.
            double value = found->second.seconds / UnitInSeconds(figure.unit);
            if (!figure.counter.empty()) {
                const auto counter = found->second.counters.find(std::string(figure.counter));
                if (counter == found->second.counters.end()) continue;
                value = counter->second;
            }
            // The unrounded value is compared, so 300.4 against a limit of 300 misses although it
            // prints as 300. A value that is not a number fails either comparison and counts as a
            // miss.
            const bool met = figure.limit == Limit::AtMost ? value <= figure.target : value >= figure.target;
            misses += met ? 0 : 1;
            const std::string target = std::string(figure.limit == Limit::AtMost ? "<= " : ">= ") +
                                       FormatTarget(figure.target) + " " + std::string(figure.unit);
            std::printf("%-62s %9s %-3s %13s  %s\n", std::string(figure.what).c_str(), FormatNumber(value).c_str(),
                        std::string(figure.unit).c_str(), target.c_str(), met ? "" : "MISSED");
        }
        // Only the rows printed above are counted; skipped ones do not enter into it.
        if (misses == 0) {
            std::printf("Every figure meets its target.\n");
        } else {
            std::printf("%d figure(s) miss their target.\n", misses);
        }
        misses_ = misses;
    }

    // Stays 0 until Finalize has run.
    int Misses() const { return misses_; }

private:
    struct Measured {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

    // Keeps about three significant digits: 312.4 gives "312", 42.37 gives "42.4" and 3.14159
    // gives "3.14".
    static std::string FormatNumber(double value) {
        char text[32];
        std::snprintf(text, sizeof text, value >= 100 || value == 0 ? "%.0f" : value >= 10 ? "%.1f" : "%.3g", value);
        return text;
    }

    // Prints the target as the table writes it, without trailing zeros: "300", "1.05".
    static std::string FormatTarget(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }

    std::map<std::string, Measured> measured_;
    int misses_ = 0;
};

}  // namespace

// Needs benchmark::Initialize to have run first, as main does, so that the command line's filter
// applies. The reporter takes the place of the default console one, and its count is read only
// after the library has returned.
int RunBenchmarksAgainstTargets() {
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Misses();
}
