#pragma once
// Shared by the benchmark programs: each measures the engine against a baseline in the same run and
// prints the ratio of their times with its target.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench_support {

/// Prints as the console does and keeps each benchmark's real time per iteration.
class TimeCollector : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that a log of the run stays plain text.
    TimeCollector() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the mean stands for the benchmark; without, its one run does.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean")
                continue;
            if (run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate || times.count(name) == 0)
                times[name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

/// Runs the registered benchmarks; false when the arguments were bad.
inline bool RunAll(int argc, char** argv, TimeCollector& collector) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return true;
}

/// Runs the registered benchmarks and prints "<label>: X ns (target <= T)": the time of `measured`
/// less the time of `baseline` (the same frame without the work), per item, with both in
/// microseconds. Returns 0 when the target is met.
inline int RunAndReportNsPerItem(int argc, char** argv, const std::string& measured, const std::string& baseline,
                                 double items, const char* label, double targetNs) {
    TimeCollector collector;
    if (!RunAll(argc, argv, collector))
        return 1;
    auto m = collector.times.find(measured);
    auto b = collector.times.find(baseline);
    if (m == collector.times.end() || b == collector.times.end()) {
        std::printf("%s: not measured (run both benchmarks)\n", label);
        return 1;
    }
    const double ns = (m->second - b->second) * 1000.0 / items;
    std::printf("%s: %.1f ns (target <= %.0f)\n", label, ns, targetNs);
    return ns <= targetNs ? 0 : 1;
}

/// Runs the registered benchmarks and prints "ratio <label>: X (target <= T)" for the time of
/// `measured` over the time of `baseline`, each divided by its `per` count. Returns 0 when the target
/// is met, 1 when it is not or the ratio could not be measured.
inline int RunAndReportRatio(int argc, char** argv, const std::string& measured, double measuredPer,
                             const std::string& baseline, double baselinePer, const char* label,
                             double target) {
    TimeCollector collector;
    if (!RunAll(argc, argv, collector))
        return 1;
    auto m = collector.times.find(measured);
    auto b = collector.times.find(baseline);
    if (m == collector.times.end() || b == collector.times.end() || b->second <= 0) {
        std::printf("ratio %s: not measured (run both benchmarks)\n", label);
        return 1;
    }
    const double ratio = (m->second / measuredPer) / (b->second / baselinePer);
    std::printf("ratio %s: %.2f (target <= %.2f)\n", label, ratio, target);
    return ratio <= target ? 0 : 1;
}

} // namespace bench_support
