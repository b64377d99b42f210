// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bench {

namespace {

// Gathers the timings of the benchmark runs by name and, once they have all ended, prints a table
// of medians and then the ratios and time goals registered beforehand. AddRatio and AddLimit fill
// two process-wide lists, so they must be called before Main, which fills in default flags and
// runs the benchmarks through TableReporter. The link between a goal and its samples is the
// benchmark's name, which must match exactly: a name without samples leaves its line out.
struct Ratio {
    std::string numerator, denominator;
    // Highest accepted numerator / denominator; 0 prints the ratio without a verdict.
    double goal;
    std::string note;
};

struct Limit {
    std::string name;
    double goalMs;
    std::string note;
};

// The list is made on the first call and returned by reference, so AddRatio and Finalize work on
// the same one.
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> ratios;
    return ratios;
}

std::vector<Limit>& Limits() {
    static std::vector<Limit> limits;
    return limits;
}

// With runs at 0 the other values mean nothing; Finalize tests runs before it divides or compares.
struct Stats {
    double median = 0, min = 0, max = 0;
    std::size_t runs = 0;
};

// Takes a copy because sorting would reorder the caller's samples. An even count averages the
// middle two: 1, 2, 4, 9 gives 3, while 1, 2, 9 gives 2.
Stats Summarise(std::vector<double> values) {
    Stats s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    s.runs = n;
    return s;
}

// Takes the first "model name" line and skips the colon and the space after it; without such a
// line, or without the file, the answer is "unknown".
std::string CpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

// A time in milliseconds, printed with a precision that suits its size.
std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, ms < 0.1 ? "%.4f" : ms < 10 ? "%.3f" : "%.1f", ms);
    return text;
}

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        // The library's context goes to the error stream, which keeps standard output for the
        // machine line and the tables.
        PrintBasicContext(&GetErrorStream(), context);
        std::printf("machine: %u hardware threads, %s\n", std::thread::hardware_concurrency(), CpuModel().c_str());
        std::fflush(stdout);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; counting them
            // as samples would distort the median.
            if (run.run_type != Run::RT_Iteration) continue;
            // The name as registered, without the suffixes the library adds for iterations or
            // manual time, so that it equals the name given to AddLimit.
            const std::string& name = run.run_name.function_name;
            if (samples_.find(name) == samples_.end()) order_.push_back(name);
            if (run.error_occurred) {
                errors_[name] = run.error_message;
                continue;
            }
            // The adjusted time is per iteration in the run's own unit; dividing by the units per
            // second gives seconds. 4 ms reported in microseconds: 4000 * 1e3 / 1e6 = 4.
            const double ms = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            samples_[name].push_back(ms);
            for (const auto& [counter, value] : run.counters) counters_[name][counter].push_back(value);
        }
    }

    void Finalize() override {
        std::printf("\n%-46s %11s %23s %5s  %s\n", "benchmark (ms per iteration)", "median", "min - max", "runs",
                    "counters (median)");
        for (const std::string& name : order_) {
            if (const auto error = errors_.find(name); error != errors_.end()) {
                std::printf("%-46s FAILED: %s\n", name.c_str(), error->second.c_str());
                // Errors alone set the exit code; a missed goal just prints NOT MET.
                failed_ = true;
                continue;
            }
            const Stats s = Summarise(samples_[name]);
            std::string extra;
            for (const auto& [counter, values] : counters_[name]) {
                char text[64];
                std::snprintf(text, sizeof text, "%s%s=%.4g", extra.empty() ? "" : ", ", counter.c_str(),
                              Summarise(values).median);
                extra += text;
            }
            std::printf("%-46s %11s %11s - %-9s %5zu  %s\n", name.c_str(), Ms(s.median).c_str(), Ms(s.min).c_str(),
                        Ms(s.max).c_str(), s.runs, extra.c_str());
        }
        std::printf("\n");
        for (const Ratio& r : Ratios()) {
            const Stats a = Summarise(samples_[r.numerator]), b = Summarise(samples_[r.denominator]);
            if (a.runs == 0 || b.runs == 0) continue;  // filtered out
            // Medians of 6 ms and 5 ms give 1.2, which meets a goal of 1.3.
            const double ratio = a.median / b.median;
            std::printf("ratio %s / %s = %.3f (%s / %s ms, %zu and %zu interleaved runs)", r.numerator.c_str(),
                        r.denominator.c_str(), ratio, Ms(a.median).c_str(), Ms(b.median).c_str(), a.runs, b.runs);
            if (r.goal > 0) std::printf("; goal <= %.2f: %s", r.goal, ratio <= r.goal ? "met" : "NOT MET");
            if (!r.note.empty()) std::printf("  [%s]", r.note.c_str());
            std::printf("\n");
        }
        for (const Limit& l : Limits()) {
            const Stats s = Summarise(samples_[l.name]);
            if (s.runs == 0) continue;
            std::printf("goal %s: median %s ms <= %s ms: %s", l.name.c_str(), Ms(s.median).c_str(),
                        Ms(l.goalMs).c_str(), s.median <= l.goalMs ? "met" : "NOT MET");
            if (!l.note.empty()) std::printf("  [%s]", l.note.c_str());
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    bool failed() const { return failed_; }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, std::map<std::string, std::vector<double>>> counters_;
    std::map<std::string, std::string> errors_;
    bool failed_ = false;
};

// Compares the beginning of each argument, so "--benchmark_repetitions=5" counts as given and
// keeps its value.
bool Given(int argc, char** argv, const std::string& flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
    return false;
}

}  // namespace

void AddRatio(const std::string& numerator, const std::string& denominator, double goal, const std::string& note) {
    Ratios().push_back({numerator, denominator, goal, note});
}

void AddLimit(const std::string& name, double goalMs, const std::string& note) {
    Limits().push_back({name, goalMs, note});
}

int Main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (!Given(argc, argv, "--benchmark_repetitions")) args.push_back("--benchmark_repetitions=20");
    if (!Given(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back("--benchmark_enable_random_interleaving=true");
    if (!Given(argc, argv, "--benchmark_min_time")) args.push_back("--benchmark_min_time=0.05");
    std::vector<char*> pointers;
    // Taken after the last push_back, since growing args could move the strings and leave these
    // pointers dangling.
    for (std::string& arg : args) pointers.push_back(arg.data());
    int count = static_cast<int>(pointers.size());
    // Ends the array as argv ends, and is not included in count.
    pointers.push_back(nullptr);

    benchmark::Initialize(&count, pointers.data());
    // Initialize has removed the flags it knows, so what remains is a mistyped or foreign argument
    // and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

}  // namespace bench
