// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's program as a whole process (bench_class_probe: radiksa-class with the probe of
// ClassFirstFrame.cpp), for bench/class_server.sh:
//   bench_class_window journal FILE
//       writes a class's school year as one journal: 30 pupils, 200 finished tests each
//   bench_class_window open TITLE GOAL_MS RSS_GOAL_MB ROUNDS PUPILS -- PROBE ARGS...
//       starts PROBE ARGS ROUNDS times (after one warm-up run); each time from just before the
//       process is started to its first complete frame with the class's PUPILS rows, and the
//       process's peak resident memory (an RSS_GOAL_MB of 0: no goal)
//   bench_class_window live ROUNDS WRITER LOGIN -- PROBE ARGS...
//       starts PROBE ARGS once, to its first frame; then ROUNDS times a test of LOGIN added by
//       WRITER (a pupil's connection string), in one autocommitted statement, from just before
//       it is sent to the moment the open view has painted it
// Prints the median and the range of each figure and whether it meets its goal.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "delivery/Connection.h"
#include "support/ClassOfPupils.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

pid_t running = -1;  // the probe, ended on a failure

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_class_window: %s\n", what.c_str());
    if (running > 0) kill(running, SIGTERM);
    std::exit(1);
}

struct Range {
    double median, min, max;
};

Range Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.front(), values.back()};
}

// The probe, started with its standard output on a pipe that is read line by line.
class Probe {
public:
    explicit Probe(const std::vector<std::string>& command) {
        int fds[2];
        if (pipe(fds) != 0) Fail("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        startNs_ = NowNs();
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        running = pid_;
        if (spawned != 0) Fail("cannot start " + command[0] + ": " + std::strerror(spawned));
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() {
        if (pid_ > 0) End();
        close(out_);
    }

    long long StartNs() const { return startNs_; }

    // The value of the next line "KEY VALUE", waiting at most `limitMs`.
    long long Next(const std::string& key, int limitMs) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                const std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (line.rfind(key + " ", 0) == 0) return std::atoll(line.c_str() + key.size() + 1);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) Fail("no \"" + key + "\" within " + std::to_string(limitMs) + " ms");
            pollfd fd{out_, POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
            char chunk[4096];
            const ssize_t got = (fd.revents & (POLLIN | POLLHUP)) ? read(out_, chunk, sizeof chunk) : -1;
            if (got == 0) Fail("the probe ended before \"" + key + "\"");
            if (got > 0) buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Waits for the process's end (asking it to end unless `ended` by itself); its peak RSS in MB.
    double End(bool ended = false) {
        if (!ended) kill(pid_, SIGTERM);
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) != pid_) Fail("wait4 failed");
        pid_ = running = -1;
        if (ended && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) Fail("the probe did not end cleanly");
        return usage.ru_maxrss / 1024.0;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    long long startNs_ = 0;
    std::string buffer_;
};

std::vector<std::string> CommandAfterDashes(int argc, char** argv, int from) {
    std::vector<std::string> command;
    for (int i = from; i < argc; ++i) {
        if (command.empty() && std::strcmp(argv[i], "--") == 0) continue;
        command.emplace_back(argv[i]);
    }
    if (command.empty()) Fail("no probe to start");
    return command;
}

int WriteJournal(const std::string& path) {
    const auto made = testing_support::MakeClass(30, 200, 1, 1756700000, [](int) { return 0; });
    std::ofstream(path, std::ios::binary) << testing_support::JournalOf(made);
    std::printf("a class's year in %s: %zu tests, %zu problem rows\n", path.c_str(), made.tests.size(),
                made.tests.size() * 10);
    return 0;
}

int Open(const std::string& title, double goalMs, double rssGoalMb, int rounds, int pupils,
         const std::vector<std::string>& command) {
    setenv("RADIKSA_BENCH_PUPILS", std::to_string(pupils).c_str(), 1);
    std::vector<double> ms, rss;
    for (int round = -1; round < rounds; ++round) {
        Probe probe(command);
        const long long frame = probe.Next("first-frame-ns", 60000);
        const double peak = probe.End(true);
        if (round < 0) continue;  // the warm-up: the files and the server's caches
        ms.push_back((frame - probe.StartNs()) / 1e6);
        rss.push_back(peak);
    }
    const Range t = Summarise(ms), m = Summarise(rss);
    std::printf("%-64s median %7.1f ms (%.1f-%.1f, %d rounds)  goal <= %.0f ms: %s\n", title.c_str(), t.median, t.min,
                t.max, rounds, goalMs, t.median <= goalMs ? "met" : "MISSED");
    std::printf("%-64s median %7.1f MB (%.1f-%.1f)", "  its peak resident memory", m.median, m.min, m.max);
    if (rssGoalMb > 0) std::printf("  goal <= %.0f MB: %s", rssGoalMb, m.max <= rssGoalMb ? "met" : "MISSED");
    std::printf("\n");
    return 0;
}

int Live(int rounds, const std::string& writer, const std::string& login, const std::vector<std::string>& command) {
    setenv("RADIKSA_BENCH_LIVE", "1", 1);
    Probe probe(command);
    probe.Next("first-frame-ns", 60000);
    delivery::Connection pupil({std::chrono::milliseconds(10000), std::nullopt, nullptr, "bench"});
    if (pupil.Open(writer)) Fail("the writer cannot connect");
    // A finished test with its ten problems, as one statement: its answer comes after its COMMIT.
    const delivery::Statement insert{
        "WITH id AS (SELECT gen_random_uuid() AS test_id), t AS (INSERT INTO radiksa.tests (test_id, host, login, "
        "full_name, test, mode, started_at, finished_at, completed, reached_position, right_answers, grade) SELECT "
        "test_id, 'lab', $1, $1, 1, 'Mokomės', now() - interval '5 minutes', now(), true, 10, 9, 9 FROM id) "
        "INSERT INTO radiksa.problems (test_id, position, problem, expected_answer, checked, given_answer, \"right\", "
        "attempts) SELECT test_id, p, '13', '1101', true, CASE WHEN p = 4 THEN '1011' ELSE '1101' END, p <> 4, 1 "
        "FROM id, generate_series(1, 10) p",
        {login}};
    std::vector<double> ms;
    for (int round = 0; round < rounds; ++round) {
        delivery::Answer answer;
        const long long sent = NowNs();
        if (pupil.Run(insert, answer) || !answer.ok) Fail("insert: " + answer.message);
        const long long shown = probe.Next("view-ns", 10000);
        ms.push_back((shown - sent) / 1e6);
        usleep(200 * 1000);  // tests apart, as pupils' are
    }
    const double peak = probe.End();
    const Range t = Summarise(ms);
    std::printf("%-64s median %7.1f ms (%.1f-%.1f, %d rounds)  goal <= 2000 ms: %s\n",
                "a new test, from its COMMIT to the open view's painted table", t.median, t.min, t.max, rounds,
                t.max <= 2000 ? "met" : "MISSED");
    std::printf("%-64s %7.1f MB\n", "  the open view's peak resident memory", peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "journal") return WriteJournal(args[1]);
    if (args.size() >= 8 && args[0] == "open")
        return Open(args[1], std::atof(args[2].c_str()), std::atof(args[3].c_str()), std::atoi(args[4].c_str()),
                    std::atoi(args[5].c_str()), CommandAfterDashes(argc, argv, 7));
    if (args.size() >= 6 && args[0] == "live")
        return Live(std::atoi(args[1].c_str()), args[2], args[3], CommandAfterDashes(argc, argv, 5));
    std::fprintf(stderr,
                 "usage: bench_class_window journal FILE\n"
                 "       bench_class_window open TITLE GOAL_MS RSS_GOAL_MB ROUNDS PUPILS -- PROBE ARGS...\n"
                 "       bench_class_window live ROUNDS WRITER LOGIN -- PROBE ARGS...\n");
    return 2;
}
