// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sender against a local PostgreSQL (bench/sender.sh starts one and gives its connection
// string):
//
//   bench_sender queue N ROUNDS CONNINFO
//       N tests waiting in an outbox on the local disk, delivered in one pass; each round a new
//       outbox. Prints the median, the fastest and the slowest pass, and the goal.
//   bench_sender programs P SECONDS CONNINFO
//       P programs at once, each ending a test, sending it (a new connection and a transaction,
//       as the program does after every test) and starting again, for SECONDS. Prints the tests
//       per second the server took from all of them, and the total. Their outboxes are on
//       /dev/shm: in a school each program has its own computer's disk, and here the server's
//       disk alone is to be measured.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "delivery/Sender.h"
#include "support/SampleTests.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string DiskFolder(const char* preferred = "/var/tmp") {
    const std::string base = access(preferred, W_OK) == 0 ? preferred : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/radiksa-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int Queue(int tests, int rounds, const std::string& conninfo) {
    constexpr double kGoalSeconds = 2.0;
    std::vector<double> passes;
    for (int round = 0; round < rounds; ++round) {
        const std::string folder = DiskFolder();
        const delivery::Outbox outbox(folder + "/radiksa");
        for (int i = 0; i < tests; ++i) outbox.Add(testing_support::SampleTest(i, i % 5 != 4, 1 + i % 9));
        const Clock::time_point start = Clock::now();
        const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
        passes.push_back(Seconds(Clock::now() - start));
        std::filesystem::remove_all(folder);
        if (report.error || report.delivered != tests) {
            std::fprintf(stderr, "pass %d: %s\n", round, delivery::Summary(report).c_str());
            return 1;
        }
    }
    std::sort(passes.begin(), passes.end());
    const double median = passes[passes.size() / 2];
    std::printf(
        "%d queued tests in one pass, %d rounds: median %.3f s, fastest %.3f s, slowest %.3f s"
        " (goal %.1f s: %s)\n",
        tests, rounds, median, passes.front(), passes.back(), kGoalSeconds, median <= kGoalSeconds ? "met" : "MISSED");
    return median <= kGoalSeconds ? 0 : 1;
}

int Programs(int programs, int seconds, const std::string& conninfo) {
    std::vector<pid_t> children;
    std::vector<int> pipes;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::seconds(seconds);
    for (int p = 0; p < programs; ++p) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const std::string folder = DiskFolder("/dev/shm");
            const delivery::Outbox outbox(folder + "/radiksa");
            int delivered = 0, failed = 0, slowest = 0;
            for (int n = 0; Clock::now() < end; ++n) {  // each pupil ends a test, and sends it
                outbox.Add(testing_support::SampleTest(n));
                const Clock::time_point start = Clock::now();
                const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
                slowest = std::max(slowest, static_cast<int>(Seconds(Clock::now() - start) * 1000));
                if (Clock::now() <= end) delivered += report.delivered;  // counted within the time
                failed += report.error ? 1 : 0;
            }
            std::filesystem::remove_all(folder);
            const int counts[3] = {delivered, failed, slowest};
            if (write(fds[1], counts, sizeof counts) != sizeof counts) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        children.push_back(child);
        pipes.push_back(fds[0]);
    }
    int delivered = 0, failed = 0, slowest = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        int counts[3] = {0, 0, 0};
        if (read(pipes[i], counts, sizeof counts) == sizeof counts) {
            delivered += counts[0];
            failed += counts[1];
            slowest = std::max(slowest, counts[2]);
        }
        close(pipes[i]);
        waitpid(children[i], nullptr, 0);
    }
    std::printf(
        "%d programs at once, each sending every test as it ends: %d tests in %d s, %.0f tests/s"
        " (slowest pass %.1f s, failed passes: %d)\n",
        programs, delivered, seconds, delivered / static_cast<double>(seconds), slowest / 1000.0, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 5 && mode == "queue") return Queue(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    if (argc == 5 && mode == "programs") return Programs(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    std::fprintf(stderr, "usage: bench_sender queue N ROUNDS CONNINFO | programs P SECONDS CONNINFO\n");
    return 2;
}
