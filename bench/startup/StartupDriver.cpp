// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts start-up probes alternately, many rounds, and measures for each run the time from
// just before the process is started to the moment that it reports its first complete frame
// (see FirstFrameProbe.cpp), and its peak resident memory. Ratios are taken between the runs
// of one round, which lie close together in time, so a slower stretch of a shared machine
// weighs on both sides alike.
//
//   startup_driver [--rounds N] [--warmup N] [--title TEXT]
//                  [--ratio A/B:GOAL]... [--rss A-B:MEGABYTES]... NAME=PATH...
//
// A goal of 0 reports the ratio without a goal.
// Exits non-zero if a probe fails; goals that are missed are printed, not treated as errors.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Runs each probe program as a child process, round after round, and turns what it prints and the
// memory it used into one table and a list of goals. The arguments fill a list of probes and two
// lists of goals first. Each run then yields one result, which is appended to the series of its
// probe unless the round is a warm-up. The summaries, ratios and differences are computed from
// those series only after the last round, and they rely on equal indexes in two series meaning the
// same round.
extern char** environ;

namespace {

struct Probe {
    std::string name;
    std::string path;
    std::vector<double> ms;                             // start to first frame, per round
    std::vector<double> rssMb;                          // peak resident set, per round
    std::map<std::string, std::vector<double>> extras;  // "extra NAME VALUE" lines, per round
};

// For a ratio, a limit of 0 means that no verdict is printed. For a memory difference 0 is a real
// limit: the median of A must not lie above that of B.
struct Goal {
    std::string a, b;
    double limit;
};

struct Stats {
    double median, min, max;
};

// Takes its own copy, so sorting leaves the caller's series in round order, which the pairing of
// rounds needs. An even count averages the middle two: {4, 1, 3, 2} gives 2.5. The values must not
// be empty; main ensures this by refusing fewer than one round.
Stats Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "startup_driver: %s\n", what.c_str());
    std::exit(1);
}

struct RunResult {
    double ms;     // to the first frame
    double rssMb;  // peak resident set
    std::map<std::string, double> extras;
};

// Starts the probe with its stdout on a pipe, reads until the probe closes it, then reaps the
// process and parses the text. Any failure ends the whole driver, so a returned result always has
// a first-frame time.
RunResult RunOnce(const Probe& probe) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) Fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: the write end must become stdout before both
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    char* argv[] = {const_cast<char*>(probe.path.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see end of
    // file.
    close(pipeFds[1]);
    if (spawned != 0) Fail("cannot start " + probe.path + ": " + std::strerror(spawned));

    std::string out;
    char buffer[4096];
    // Reading comes before waiting, because a probe that filled the pipe would block and never
    // exit.
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) Fail("reading from " + probe.name + " failed");
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, so the peak of an earlier, larger probe cannot leak
    // into the figure.
    if (wait4(pid, &status, 0, &usage) != pid) Fail("wait for " + probe.name + " failed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(probe.name + " did not end cleanly");

    const std::string key = "first-frame-ns ";
    const std::size_t at = out.find(key);
    if (at == std::string::npos) Fail(probe.name + " reported no first frame");
    const long long frameNs = std::atoll(out.c_str() + at + key.size());
    const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    // Both readings come from the same monotonic clock, so they can be subtracted across
    // processes: 183500000 ns become 183.5 ms. Linux gives ru_maxrss in kilobytes, hence the
    // division by 1024.
    RunResult result{(frameNs - startNs) / 1e6, usage.ru_maxrss / 1024.0, {}};
    for (std::size_t line = out.find("extra "); line != std::string::npos; line = out.find("extra ", line + 1)) {
        char name[64];
        double value = 0;
        // The width 63 leaves room for the terminating zero in name. Text that does not parse as a
        // name and a number is skipped, and a name repeated within a run keeps its last value.
        if (std::sscanf(out.c_str() + line, "extra %63s %lf", name, &value) == 2) result.extras[name] = value;
    }
    return result;
}

Probe& Find(std::vector<Probe>& probes, const std::string& name) {
    for (Probe& p : probes)
        if (p.name == name) return p;
    Fail("no probe named " + name);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 20, warmup = 2;
    std::string title = "start-up";
    std::vector<Goal> ratioGoals, rssGoals;
    std::vector<Probe> probes;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not take it for an argument of its own.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--rounds") {
            rounds = std::atoi(value().c_str());
        } else if (arg == "--warmup") {
            warmup = std::atoi(value().c_str());
        } else if (arg == "--title") {
            title = value();
        } else if (arg == "--ratio" || arg == "--rss") {
            const std::string goalText = value();
            const char separator = arg == "--ratio" ? '/' : '-';
            // In "full/empty:1.5" the separator is at 4 and the colon at 10, which gives "full",
            // "empty" and 1.5. The first separator counts, so with --rss the name A cannot contain
            // a hyphen.
            const std::size_t sep = goalText.find(separator), colon = goalText.find(':');
            if (sep == std::string::npos || colon == std::string::npos || colon < sep) Fail("bad goal " + goalText);
            Goal goal{goalText.substr(0, sep), goalText.substr(sep + 1, colon - sep - 1),
                      std::atof(goalText.c_str() + colon + 1)};
            (arg == "--ratio" ? ratioGoals : rssGoals).push_back(goal);
        } else if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            probes.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}, {}});
        } else {
            Fail("unknown argument " + arg);
        }
    }
    if (probes.empty() || rounds < 1) Fail("nothing to measure");

    // Rounds start with each probe in turn, so that none always runs first.
    for (int round = -warmup; round < rounds; ++round) {
        for (std::size_t k = 0; k < probes.size(); ++k) {
            // Adding warmup keeps the index from going negative in warm-up rounds. With three
            // probes and two warm-ups, round 0 runs them in the order 2, 0, 1.
            Probe& probe = probes[(static_cast<std::size_t>(round + warmup) + k) % probes.size()];
            const RunResult run = RunOnce(probe);
            if (round < 0) continue;
            probe.ms.push_back(run.ms);
            probe.rssMb.push_back(run.rssMb);
            for (const auto& [name, value] : run.extras) probe.extras[name].push_back(value);
        }
    }

    std::printf("\n== %s: %d interleaved rounds (after %d warm-up rounds)\n", title.c_str(), rounds, warmup);
    std::printf("%-10s %28s %28s\n", "probe", "to first frame, ms", "peak RSS, MB");
    std::printf("%-10s %10s %17s %10s %17s\n", "", "median", "min-max", "median", "min-max");
    for (const Probe& p : probes) {
        const Stats t = Summarise(p.ms), m = Summarise(p.rssMb);
        std::printf("%-10s %10.2f %8.2f-%-8.2f %10.1f %8.1f-%-8.1f\n", p.name.c_str(), t.median, t.min, t.max, m.median,
                    m.min, m.max);
    }
    for (const Probe& p : probes)
        for (const auto& [name, values] : p.extras) {
            // A probe need not print an extra in every run, so the number of values is shown and
            // may be below the number of rounds.
            const Stats e = Summarise(values);
            std::printf("%s %s: median %.3f (min-max %.3f-%.3f, %zu runs)\n", p.name.c_str(), name.c_str(), e.median,
                        e.min, e.max, values.size());
        }
    for (const Goal& g : ratioGoals) {
        Probe &a = Find(probes, g.a), &b = Find(probes, g.b);
        std::vector<double> perRound;
        // The goal is judged on the median of these quotients, which can differ from the quotient
        // of medians: 10, 20, 30 against 10, 5, 20 gives 1.5 by rounds but 2 by medians.
        for (std::size_t i = 0; i < a.ms.size(); ++i) perRound.push_back(a.ms[i] / b.ms[i]);
        const Stats r = Summarise(perRound);
        const double ofMedians = Summarise(a.ms).median / Summarise(b.ms).median;
        std::printf("ratio %s/%s: median of rounds %.3f (min-max %.3f-%.3f, %zu rounds), of medians %.3f", g.a.c_str(),
                    g.b.c_str(), r.median, r.min, r.max, perRound.size(), ofMedians);
        if (g.limit > 0) std::printf("; goal <= %.2f: %s", g.limit, r.median <= g.limit ? "met" : "NOT MET");
        std::printf("\n");
    }
    for (const Goal& g : rssGoals) {
        Probe &a = Find(probes, g.a), &b = Find(probes, g.b);
        std::vector<double> perRound;
        for (std::size_t i = 0; i < a.rssMb.size(); ++i) perRound.push_back(a.rssMb[i] - b.rssMb[i]);
        const Stats d = Summarise(perRound);
        std::printf("peak RSS %s - %s: median %+.1f MB (min-max %+.1f..%+.1f, %zu rounds); goal <= %+.0f MB: %s\n",
                    g.a.c_str(), g.b.c_str(), d.median, d.min, d.max, perRound.size(), g.limit,
                    d.median <= g.limit ? "met" : "NOT MET");
    }
    return 0;
}
