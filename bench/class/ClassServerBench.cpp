// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's program against a school's database that bench/class_server.sh fills: a class
// of 30 pupils with a school year of tests (30 x 200) among a municipality's million.
//   bench_class_server open CONNINFO ROUNDS        connect as the teacher, load the class's
//                                                 year and make its report, each round anew
//   bench_class_server live CONNINFO WRITER ROUNDS a test COMMITted by WRITER (a pupil's
//                                                 login), until the open view has read it
//   bench_class_server plans CONNINFO              the plans (EXPLAIN ANALYZE) of the statements
//                                                 the view sends for the class's year and for
//                                                 an announced test, and whether an index
//                                                 serves every table they read
// Prints the median and the range of each, and the peak memory of this process.

#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "class/Queries.h"
#include "class/Report.h"
#include "class/Server.h"
#include "delivery/Connection.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Print(const char* what, std::vector<double> ms, double goal) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-58s median %8.1f ms  (%.1f - %.1f, %zu rounds)  goal <= %.0f ms: %s\n", what, median, ms.front(),
                ms.back(), ms.size(), goal, median <= goal ? "met" : "MISSED");
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

classview::Filter TheClass() {
    classview::Filter filter;
    filter.logins.emplace();
    for (int i = 1; i <= 30; ++i) filter.logins->insert("klase" + std::to_string(100 + i).substr(1));
    return filter;
}

int Open(const std::string& conninfo, int rounds) {
    std::vector<double> times;
    std::size_t tests = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        classview::Server server(conninfo);
        if (const auto outcome = server.Connect(); !outcome) {
            std::fprintf(stderr, "%s\n", outcome.message.Lithuanian().c_str());
            return 1;
        }
        std::vector<classview::TestRow> year;
        if (const auto outcome = server.Load(TheClass(), year); !outcome) {
            std::fprintf(stderr, "%s\n", outcome.message.Lithuanian().c_str());
            return 1;
        }
        const auto pupils = classview::Summaries(year);
        const auto hard = classview::HardProblems(year);
        const auto mistakes = classview::CountMistakes(year);
        times.push_back(Ms(Clock::now() - start));
        tests = year.size();
        if (pupils.size() != 30 || hard.empty() || mistakes.classWide.empty()) {
            std::fprintf(stderr, "the class's year is not there: %zu pupils\n", pupils.size());
            return 1;
        }
    }
    std::printf("the class's year: %zu tests\n", tests);
    Print("open the class's year: connect, load, report", times, 600);
    std::printf("peak memory of the view's process: %.1f MB (goal <= 120 MB)\n", PeakKiB() / 1024.0);
    return 0;
}

int Live(const std::string& conninfo, const std::string& writer, int rounds) {
    classview::Server view(conninfo);
    if (!view.Connect()) return 1;
    delivery::Connection pupil({std::chrono::milliseconds(10000), std::nullopt, nullptr, "bench"});
    if (pupil.Open(writer)) return 1;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        delivery::Answer answer;
        // One test as radiksa.deliver or the sender's INSERT adds it: its COMMIT is the start.
        const std::string insert =
            "INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, "
            "completed, reached_position, right_answers, grade) VALUES (gen_random_uuid(), 'lab', 'klase01', "
            "'Klasė 01', 1, 'Mokomės', now(), now(), true, 10, 9, 9)";
        if (pupil.Run({insert, {}}, answer) || !answer.ok) {
            std::fprintf(stderr, "insert: %s\n", answer.message.c_str());
            return 1;
        }
        const auto committed = Clock::now();  // autocommit: the INSERT's answer is its COMMIT
        std::vector<classview::TestRow> arrived;
        while (arrived.empty() && Ms(Clock::now() - committed) < 10000) {
            pollfd fd{view.ListenSocket(), POLLIN, 0};
            poll(&fd, 1, 100);
            if (!view.TakeNewTests(arrived)) return 1;
        }
        if (arrived.empty()) return 1;
        times.push_back(Ms(Clock::now() - committed));
    }
    Print("a new test, from its COMMIT to the open view", times, 2000);
    return 0;
}

// The statements as the view sends them, each planned and run by the server; a sequential scan
// of the tests or of their problems is a plan that reads every school's rows.
int Plans(const std::string& conninfo) {
    delivery::Connection teacher({std::chrono::milliseconds(60000), std::nullopt, nullptr, "bench"});
    if (teacher.Open(conninfo)) return 1;
    delivery::Answer any;
    if (teacher.Run({"SELECT test_id::text FROM radiksa.test_results WHERE login = 'klase01' LIMIT 1", {}}, any) ||
        !any.ok || any.rows.empty() || !any.rows[0][0])
        return 1;
    const std::string testId = *any.rows[0][0];
    const std::pair<const char*, classview::Query> queries[] = {
        {"the class's tests", classview::TestsQuery(TheClass())},
        {"the class's problems", classview::ProblemsQuery(TheClass())},
        {"an announced test", classview::TestQuery(testId)},
        {"an announced test's problems", classview::TestProblemsQuery(testId)},
    };
    bool indexed = true;
    for (const auto& [what, query] : queries) {
        delivery::Answer plan;
        if (teacher.Run({"EXPLAIN (ANALYZE, BUFFERS, COSTS OFF) " + query.sql, query.parameters}, plan) || !plan.ok) {
            std::fprintf(stderr, "EXPLAIN %s: %s\n", what, plan.message.c_str());
            return 1;
        }
        std::printf("-- %s:\n%s\n", what, query.sql.c_str());
        for (const auto& row : plan.rows) {
            const std::string line = row[0].value_or("");
            std::printf("   %s\n", line.c_str());
            if (line.find("Seq Scan on tests") != std::string::npos ||
                line.find("Seq Scan on problems") != std::string::npos)
                indexed = false;
        }
    }
    std::printf("every statement served by the indexes (no sequential scan of the tests or the problems): %s\n",
                indexed ? "yes" : "NO");
    return indexed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "open") return Open(args[1], std::stoi(args[2]));
    if (args.size() == 4 && args[0] == "live") return Live(args[1], args[2], std::stoi(args[3]));
    if (args.size() == 2 && args[0] == "plans") return Plans(args[1]);
    std::fprintf(stderr,
                 "usage: bench_class_server open CONNINFO ROUNDS | live CONNINFO WRITER ROUNDS | plans CONNINFO\n");
    return 2;
}
