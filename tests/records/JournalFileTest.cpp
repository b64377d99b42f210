// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal file: bad places, torn rows, rows already there, two programs
// appending at once, and a program killed while it appends.

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "CsvReader.h"
#include "RecordsSupport.h"
#include "records/Csv.h"
#include "records/Journal.h"
#include "support/FailingSync.h"

extern char** environ;

using records::AppendResult;
using records::AppendToJournal;
using records::JournalRow;

namespace {

// Exit codes of a child beside the errno of its append (0 when it succeeded).
constexpr int kChildCannotSetUp = 200;
constexpr int kChildSignalNotDefault = 201;
constexpr int kChildKilledBase = 1000;  // plus the signal, for a child that did not exit

constexpr const char* kFreshProgramVariable = "RADIKSA_RECORDS_APPEND";

int AppendCode(const std::string& path, const std::vector<JournalRow>& rows) {
    const AppendResult result = AppendToJournal(path, rows);
    return result ? result.errorNumber : 0;
}

// Started again with kFreshProgramVariable naming a journal, this test program
// appends one finished test and exits with the errno before any test runs: a
// freshly started program, with SIGXFSZ at its default action as the parent
// left it, so that only the journal's own handling can keep it alive.
int AppendAsFreshProgram() {
    const char* path = std::getenv(kFreshProgramVariable);
    if (path == nullptr) return 0;
    struct sigaction current {};
    sigaction(SIGXFSZ, nullptr, &current);
    if (current.sa_handler != SIG_DFL) _exit(kChildSignalNotDefault);
    _exit(AppendCode(path, TestRows("fresh program")));
}
[[maybe_unused]] const int kFreshProgram = AppendAsFreshProgram();

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return kChildKilledBase + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Runs `body` in a child process and returns its exit code.
int InChild(const std::function<int()>& body) {
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid < 0 ? -1 : WaitFor(pid);
}

bool WriteSmallFile(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// A mount namespace of the child's own, where mounts stay private: as root
// directly, else as root of a new user namespace.
bool OwnMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteSmallFile("/proc/self/setgroups", "deny") ||
            !WriteSmallFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteSmallFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// --- A table of bad places --------------------------------------------------------------------

enum class Runner {
    InProcess,
    Unprivileged,   // in a child that has given up root, since root may write anywhere
    ReadOnlyMount,  // in a child that mounted a read-only file system on the folder
    FileSizeLimit,  // in a fresh copy of this program under a file-size limit just above the file
    SyncFails,      // in a child whose fsync fails, as on a disk that cannot write
};

struct BadPlace {
    const char* name;
    std::string (*setup)(const TempDir&);  // the path to append to
    Runner runner;
    int error;
};

void PrintTo(const BadPlace& c, std::ostream* os) { *os << c.name; }

// A journal that already holds the heading and one test.
std::string JournalWithRows(const TempDir& dir) {
    const std::string path = dir / "zurnalas.csv";
    EXPECT_FALSE(AppendToJournal(path, TestRows("before")));
    return path;
}

const BadPlace kBadPlaces[] = {
    {"missing_folder", [](const TempDir& d) { return d / "nera/zurnalas.csv"; }, Runner::InProcess, ENOENT},
    {"file_as_folder",
     [](const TempDir& d) {
         WriteWhole(d / "failas", "x");
         return d / "failas/zurnalas.csv";
     },
     Runner::InProcess, ENOTDIR},
    {"folder", [](const TempDir& d) { return d.path(); }, Runner::InProcess, EISDIR},
    {"new_name_ending_in_slash", [](const TempDir& d) { return d / "naujas/"; }, Runner::InProcess, EISDIR},
    {"device_full", [](const TempDir&) { return std::string("/dev/full"); }, Runner::InProcess, ENOSPC},
    {"read_only_file",
     [](const TempDir& d) {
         const std::string path = JournalWithRows(d);
         chmod(d.path().c_str(), 0755);
         chmod(path.c_str(), 0444);
         return path;
     },
     Runner::Unprivileged, EACCES},
    {"read_only_folder",
     [](const TempDir& d) {
         mkdir((d / "tik-skaityti").c_str(), 0555);
         chmod(d.path().c_str(), 0755);
         return d / "tik-skaityti/zurnalas.csv";
     },
     Runner::Unprivileged, EACCES},
    {"read_only_file_system",
     [](const TempDir& d) {
         mkdir((d / "ro").c_str(), 0755);
         return d / "ro/zurnalas.csv";
     },
     Runner::ReadOnlyMount, EROFS},
    {"file_size_limit", JournalWithRows, Runner::FileSizeLimit, EFBIG},
    // The rows are written, but they never reach the disk: the append is undone.
    {"sync_fails", JournalWithRows, Runner::SyncFails, EIO},
};

class BadPlaces : public ::testing::TestWithParam<BadPlace> {};

int RunUnprivileged(const std::string& path) {
    return InChild([&] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return kChildCannotSetUp;
        return AppendCode(path, TestRows("unprivileged"));
    });
}

int RunOnReadOnlyMount(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    return InChild([&] {
        if (!OwnMountNamespace() || mount("radiksa-ro", folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            return kChildCannotSetUp;
        return AppendCode(path, TestRows("read-only"));
    });
}

int RunWithFailingSync(const std::string& path) {
    return InChild([&] {
        if (!SyncFailsWithIoError()) return kChildCannotSetUp;
        return AppendCode(path, TestRows("sync fails"));
    });
}

int RunAsFreshProgramWithSizeLimit(const std::string& path, rlim_t limit) {
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return kChildCannotSetUp;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.push_back(std::string(kFreshProgramVariable) + "=" + path);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {exe, nullptr};
    return InChild([&] {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return kChildCannotSetUp;
        execve(exe, argv, envp.data());
        return kChildCannotSetUp;
    });
}

TEST_P(BadPlaces, FailWithTheCauseAndLeaveTheFileAsItWas) {
    const BadPlace& place = GetParam();
    if (place.runner == Runner::InProcess && std::string(place.name) == "device_full" && access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    const std::string path = place.setup(dir);
    struct stat before {};
    const bool existed = stat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode);
    const std::string bytesBefore = existed ? ReadWhole(path) : std::string();

    int code = 0;
    switch (place.runner) {
        case Runner::InProcess: {
            const AppendResult result = AppendToJournal(path, TestRows("bad place"));
            EXPECT_TRUE(result);
            EXPECT_EQ(result.Text(), records::JournalErrorReason(place.error));
            code = result.errorNumber;
            break;
        }
        case Runner::Unprivileged: code = RunUnprivileged(path); break;
        case Runner::ReadOnlyMount: code = RunOnReadOnlyMount(path); break;
        case Runner::FileSizeLimit: code = RunAsFreshProgramWithSizeLimit(path, bytesBefore.size() + 100); break;
        case Runner::SyncFails: code = RunWithFailingSync(path); break;
    }
    if (code == kChildCannotSetUp) GTEST_SKIP() << "this machine cannot set the case up";
    EXPECT_NE(code, kChildSignalNotDefault) << "the fresh program did not start with SIGXFSZ at its default";
    EXPECT_NE(code, kChildKilledBase + SIGXFSZ) << "killed by SIGXFSZ";
    EXPECT_EQ(code, place.error) << "got " << code << " (" << (code < 1000 ? std::strerror(code) : "signal") << ")";
    if (existed) {
        EXPECT_EQ(ReadWhole(path), bytesBefore) << "the file changed";
    }
    chmod(dir.path().c_str(), 0700);
    chmod((dir / "tik-skaityti").c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Table, BadPlaces, ::testing::ValuesIn(kBadPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Rows already there, torn rows ------------------------------------------------------------

std::string Heading() { return records::CsvRecord(records::JournalHeadings()); }

TEST(JournalFile, NewFileGetsTheHeadingThenTheRows) {
    TempDir dir;
    const auto rows = TestRows("2026-12-16T10:30:05+02:00", {"1\r\n0", "\"x\""});
    ASSERT_FALSE(AppendToJournal(dir / "zurnalas.csv", rows));
    EXPECT_EQ(ReadWhole(dir / "zurnalas.csv"), Heading() + records::JournalCsv(rows));

    WriteWhole(dir / "tuscias.csv", "");
    ASSERT_FALSE(AppendToJournal(dir / "tuscias.csv", rows));
    EXPECT_EQ(ReadWhole(dir / "tuscias.csv"), Heading() + records::JournalCsv(rows));

    const mode_t mask = umask(0022);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat((dir / "zurnalas.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u & ~mask);
}

TEST(JournalFile, RowsAlreadyThereStayByteForByteAndNoSecondHeading) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    for (const char* time : {"a", "b", "c"}) ASSERT_FALSE(AppendToJournal(path, TestRows(time, {"\"1\r\n"})));
    const std::string old = ReadWhole(path);
    const auto rows = TestRows("d", {"101"}, 3);
    ASSERT_FALSE(AppendToJournal(path, rows));
    const std::string now = ReadWhole(path);
    EXPECT_EQ(now, old + records::JournalCsv(rows));
    const CsvText csv = ReadCsv(now);
    ASSERT_TRUE(csv.ok) << csv.error;
    ASSERT_EQ(csv.records.size(), 41u);
    for (std::size_t i = 1; i < csv.records.size(); ++i) EXPECT_NE(csv.records[i], records::JournalHeadings()) << i;
}

// What the bytes after the last line end need to end a line of their own.
std::string LineEndAfter(const std::string& tail) {
    if (tail.empty() || tail.back() == '\n') return "";
    return tail.back() == '\r' ? "\n" : "\r\n";
}

std::string TornPath(const std::string& path) { return path + ".torn"; }

std::string MovedNotice(const std::string& path) {
    return "radiksa: žurnalo „" + path + "“ paskutinė eilutė buvo nebaigta; ji perkelta į „" + TornPath(path) + "“.\n";
}

// Writes `before` then `tail` as the journal, appends a test, and checks the outcome: a torn
// tail moved to the .torn file and said so, or a complete one kept with its line end.
void ExpectTailHandled(const std::string& path, const std::string& before, const std::string& tail, bool torn) {
    WriteWhole(path, before + tail);
    const auto rows = TestRows("after", {"1", "\""});
    const AppendResult result = AppendToJournal(path, rows);
    ASSERT_FALSE(result) << result.Text();
    const std::string kept = torn ? before : before + tail + LineEndAfter(tail);
    const std::string now = ReadWhole(path);
    EXPECT_EQ(now, (kept.empty() ? Heading() : kept) + records::JournalCsv(rows));
    if (torn) {
        EXPECT_EQ(ReadWhole(TornPath(path)), tail + LineEndAfter(tail));
        ASSERT_TRUE(result.notice);
        EXPECT_EQ(result.notice->Lithuanian(), MovedNotice(path));
    } else {
        EXPECT_FALSE(std::filesystem::exists(TornPath(path)));
        EXPECT_FALSE(result.notice);
    }
    // Valid CSV before stays valid CSV, the new rows whole in it.
    if (!ReadCsv(kept).ok) return;
    const CsvText csv = ReadCsv(now);
    ASSERT_TRUE(csv.ok) << csv.error;
    ASSERT_GE(csv.records.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) ExpectRecordIs(csv.records[csv.records.size() - 10 + i], rows[i]);
}

struct TornCase {
    const char* name;
    bool rowsBefore;   // the heading and one test before the tail
    std::string tail;  // what an earlier append, or an editor, left after the last line end
    bool torn;         // whether it is set aside, or is a complete record
};

void PrintTo(const TornCase& c, std::ostream* os) { *os << c.name; }

class TornTails : public ::testing::TestWithParam<TornCase> {};

TEST_P(TornTails, AreSetAsideCompleteRecordsKept) {
    const TornCase& c = GetParam();
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    std::string before;
    if (c.rowsBefore) {
        ASSERT_FALSE(AppendToJournal(path, TestRows("before", {"\"1\r\n0\"", "a,b"})));
        before = ReadWhole(path);
    }
    ExpectTailHandled(path, before, c.tail, c.torn);
}

const std::string kRecordStart = "2026-12-16T10:31:00+02:00,ona,1,Mokomės,2,12,";

std::string HeadingWithout(std::size_t bytes) {
    const std::string heading = Heading();
    return heading.substr(0, heading.size() - bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TornTails,
    ::testing::Values(
        TornCase{"mid_field", true, kRecordStart.substr(0, 30), true},
        TornCase{"mid_row", true, kRecordStart + "1100,11", true},
        TornCase{"inside_quotes", true, kRecordStart + "\"10", true},
        TornCase{"inside_quotes_holding_commas", true, kRecordStart + "\"1,0,1,0,1", true},
        TornCase{"after_closing_quote", true, kRecordStart + "\"a\"\"b\"", true},
        TornCase{"inside_doubled_quote", true, kRecordStart + "\"a\"", true},
        TornCase{"torn_heading", false, "Laikas,Mokinys,Tes", true},
        TornCase{"heading_without_lf", false, "Laikas,Mokinys,Testas,Režimas,Uždavinys,Užduotis,\r", true},
        TornCase{"heading_cut_in_its_last_word", false, HeadingWithout(6), true},
        TornCase{"heading_cut_before_its_last_word", false, HeadingWithout(9), true},
        TornCase{"twelve_fields", true, kRecordStart + "1100,1100,gerai,1,9,x", true},
        // Complete: nothing is cut, and a missing line end is added.
        TornCase{"complete_row", true, kRecordStart + "1100,1100,gerai,1,9\r\n", false},
        TornCase{"complete_row_quoted_crlf_last", true, kRecordStart + "1100,1100,gerai,1,\"9\r\n\"\r\n", false},
        TornCase{"complete_row_quoted_quote_last", true, kRecordStart + "1100,1100,gerai,1,\"\"\"\"\r\n", false},
        TornCase{"without_line_end", true, kRecordStart + "1100,1100,gerai,1,9", false},
        TornCase{"without_lf", true, kRecordStart + "1100,1100,gerai,1,9\r", false},
        TornCase{"quoted_grade_without_line_end", true, kRecordStart + "1100,1100,gerai,1,\"1\"", false},
        TornCase{"stray_quote_without_line_end", true, kRecordStart + "1100 (pagal 5\" skalę),1100,gerai,1,9", false},
        TornCase{"heading_without_line_end", false, HeadingWithout(2), false}),
    [](const auto& info) { return std::string(info.param.name); });

// With all eleven fields there, a torn write can only have cut the grade short: a 10 to 1 or
// to nothing. All rows of a test have its grade, so the row before, of the same test, tells.
struct CutGradeCase {
    const char* name;
    std::optional<int> grade;  // of the last test; none: abandoned
    int rows;                  // of the last test
    std::size_t cut;           // bytes taken off the last row, after its line end
    bool torn;
};

void PrintTo(const CutGradeCase& c, std::ostream* os) { *os << c.name; }

class GradeCutShort : public ::testing::TestWithParam<CutGradeCase> {};

TEST_P(GradeCutShort, IsToldByTheRowBeforeOfTheSameTest) {
    const CutGradeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    auto last = TestRows("last");
    last.resize(static_cast<std::size_t>(c.rows));
    for (JournalRow& row : last) row.grade = c.grade;
    const std::string whole = Heading() + records::JournalCsv(TestRows("first")) + records::JournalCsv(last);
    const std::string written = whole.substr(0, whole.size() - 2 - c.cut);
    const std::size_t lastLf = written.rfind('\n') + 1;
    ExpectTailHandled(path, written.substr(0, lastLf), written.substr(lastLf), c.torn);
}

INSTANTIATE_TEST_SUITE_P(Table, GradeCutShort,
                         ::testing::Values(CutGradeCase{"grade_10_whole", 10, 10, 0, false},
                                           CutGradeCase{"grade_10_cut_to_1", 10, 10, 1, true},
                                           CutGradeCase{"grade_10_cut_to_nothing", 10, 10, 2, true},
                                           CutGradeCase{"grade_7_cut_to_nothing", 7, 10, 1, true},
                                           CutGradeCase{"grade_1_whole", 1, 10, 0, false},
                                           CutGradeCase{"grade_1_cut_to_nothing", 1, 10, 1, true},
                                           CutGradeCase{"abandoned_whole", std::nullopt, 4, 0, false},
                                           // Nothing before it to tell: taken as it is.
                                           CutGradeCase{"first_row_of_its_test_grade_1", 1, 1, 0, false},
                                           CutGradeCase{"first_row_of_its_test_abandoned", std::nullopt, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A teacher typed a quote into a cell of line 4 of a journal of 30 tests (301 lines), and into
// line 100 another, then a quoted field nobody closed: every line stays as it is, the new rows
// follow, and nothing is set aside.
TEST(JournalFile, QuotesTypedIntoEarlyRowsLoseNothing) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    for (int test = 0; test < 30; ++test) ASSERT_FALSE(AppendToJournal(path, TestRows("t-" + std::to_string(test))));
    std::vector<std::string> lines;
    const std::string written = ReadWhole(path);
    for (std::size_t at = 0; at < written.size();) {
        const std::size_t end = written.find("\r\n", at) + 2;
        lines.push_back(written.substr(at, end - at));
        at = end;
    }
    ASSERT_EQ(lines.size(), 301u);
    const auto cellEnd = [](const std::string& line, int cells) {
        std::size_t at = 0;
        for (int i = 0; i < cells; ++i) at = line.find(',', at) + 1;
        return at - 1;
    };
    lines[3].insert(cellEnd(lines[3], 6), " (pagal 5\" skalę)");
    lines[99].insert(cellEnd(lines[99], 6) + 1, "\"");
    lines[99].insert(cellEnd(lines[99], 6), " (5\" skalė)");
    std::string edited;
    for (const std::string& line : lines) edited += line;
    WriteWhole(path, edited);

    const auto rows = TestRows("after");
    const AppendResult result = AppendToJournal(path, rows);
    ASSERT_FALSE(result) << result.Text();
    const std::string now = ReadWhole(path);
    const std::string expected = edited + records::JournalCsv(rows);
    EXPECT_TRUE(now == expected) << "the journal holds " << std::count(now.begin(), now.end(), '\n') << " lines, not "
                                 << std::count(expected.begin(), expected.end(), '\n');
    EXPECT_FALSE(result.notice);
    EXPECT_FALSE(std::filesystem::exists(TornPath(path)));
}

// A journal an editor saved without its final line end, or a spreadsheet saved with every
// field quoted and CRLF line ends, with its final line end or without: every row stays.
std::string EveryFieldQuoted(const std::vector<std::vector<std::string>>& records) {
    std::string out;
    for (const auto& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            out += i > 0 ? ",\"" : "\"";
            for (const char c : record[i]) out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

TEST(JournalFile, SavedByAnEditorOrASpreadsheetKeepsEveryRow) {
    std::vector<std::vector<std::string>> records{records::JournalHeadings()};
    for (const char* time : {"a", "b"})
        for (const JournalRow& row : TestRows(time, {"5\" skalė", "a,b"}))
            records.push_back(records::JournalFields(row));
    std::string program = Heading();
    for (const char* time : {"a", "b"}) program += records::JournalCsv(TestRows(time, {"5\" skalė", "a,b"}));
    const std::string spreadsheet = EveryFieldQuoted(records);
    ASSERT_TRUE(ReadCsv(spreadsheet).ok);

    for (const std::string& saved : {program, spreadsheet}) {
        for (const bool lineEnd : {true, false}) {
            SCOPED_TRACE(saved.substr(0, 1) + (lineEnd ? " with its final line end" : " without its final line end"));
            TempDir dir;
            const std::string path = dir / "zurnalas.csv";
            ExpectTailHandled(path, "", lineEnd ? saved : saved.substr(0, saved.size() - 2), false);
            EXPECT_EQ(ReadWhole(path).substr(0, saved.size()), saved);
        }
    }
}

// Torn tails pile up in the .torn file; where it cannot be written, the tail stays in the
// journal as a line of its own and the new rows follow it.
TEST(JournalFile, TornTailsGoToTheTornFileOrStayWhenItCannotBeWritten) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    ASSERT_FALSE(AppendToJournal(path, TestRows("before")));
    std::string expected = ReadWhole(path);
    for (const std::string& tail : {kRecordStart + "\"10", kRecordStart + "11"}) {
        WriteWhole(path, expected + tail);
        const auto rows = TestRows(tail);
        ASSERT_FALSE(AppendToJournal(path, rows));
        expected += records::JournalCsv(rows);
    }
    EXPECT_EQ(ReadWhole(path), expected);
    EXPECT_EQ(ReadWhole(TornPath(path)), kRecordStart + "\"10\r\n" + kRecordStart + "11\r\n");

    const std::string other = dir / "kitas.csv";
    ASSERT_EQ(mkdir(TornPath(other).c_str(), 0755), 0);
    WriteWhole(other, Heading() + kRecordStart + "11");
    const auto rows = TestRows("after");
    const AppendResult result = AppendToJournal(other, rows);
    ASSERT_FALSE(result) << result.Text();
    EXPECT_EQ(ReadWhole(other), Heading() + kRecordStart + "11\r\n" + records::JournalCsv(rows));
    ASSERT_TRUE(result.notice);
    EXPECT_EQ(result.notice->Lithuanian(), "radiksa: žurnalo „" + other +
                                               "“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „" +
                                               TornPath(other) + "“; ji palikta žurnale atskira eilute.\n");
}

// A file an editor saved with bare LF line ends is taken as complete, not cut away.
TEST(JournalFile, LinesEndingInLfAreNotCut) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    const std::string edited = "Laikas,Mokinys\na,b\n\"c\nd\",e\n";
    WriteWhole(path, edited);
    const auto rows = TestRows("after");
    ASSERT_FALSE(AppendToJournal(path, rows));
    EXPECT_EQ(ReadWhole(path), edited + records::JournalCsv(rows));
}

// --- Many programs ----------------------------------------------------------------------------

// Answers full of quotes and commas, and line ends unless `oneLine` (as the answer field
// gives), `length` bytes or more.
std::string NastyAnswer(std::size_t length, bool oneLine = false) {
    std::string nasty;
    while (nasty.size() < length) nasty += oneLine ? "\"1,\"\" " : "\"1\r\n,\"\" ";
    return nasty;
}

// The answers of test `number` of the two programs: every fifth one nasty.
std::vector<std::string> MixedAnswers(int number) {
    if (number % 5 != 0) return {"1", std::to_string(number)};
    return {NastyAnswer(200), "a,b", "\r\n"};
}

// The answers of test `number` of the killed program: one long enough that
// the kernel copies it page by page, so that a kill may come in the middle of
// the write. One line each, as the answer field gives them: a torn write then
// leaves only the bytes after the last line end.
std::vector<std::string> LongAnswers(int number) {
    std::vector<std::string> answers(drill::kPositions, std::to_string(number));
    answers[static_cast<std::size_t>(number % drill::kPositions)] = NastyAnswer(50000, true);
    answers[static_cast<std::size_t>((number + 1) % drill::kPositions)] = "\",";
    return answers;
}

std::string Marker(const std::string& who, int number) { return who + "-" + std::to_string(number); }

int NumberOf(const std::string& marker) { return std::stoi(marker.substr(marker.rfind('-') + 1)); }

// Checks the records of `csv` after the heading test by test: each test's rows
// consecutive, positions from 1 in order, each row as it was written with the
// answers `answersOf` its number; a test may end early only where a killed
// append left off. Returns the tests' markers in order.
std::vector<std::string> CheckTests(const CsvText& csv, std::vector<std::string> (*answersOf)(int)) {
    std::vector<std::string> markers;
    EXPECT_EQ(csv.records.at(0), records::JournalHeadings());
    int expectedPosition = 1;
    std::vector<JournalRow> rows;
    for (std::size_t i = 1; i < csv.records.size(); ++i) {
        const auto& record = csv.records[i];
        if (record.size() != 11u) {
            ADD_FAILURE() << "record " << i << " has " << record.size() << " fields";
            return markers;
        }
        const int position = std::stoi(record[4]);
        if (position == 1) {
            markers.push_back(record[0]);
            rows = TestRows(record[0], answersOf(NumberOf(record[0])));
        } else if (markers.empty() || record[0] != markers.back() || position != expectedPosition) {
            ADD_FAILURE() << "record " << i << " (" << record[0] << ", position " << position << ") interleaved";
            return markers;
        }
        expectedPosition = position + 1;
        ExpectRecordIs(record, rows[static_cast<std::size_t>(position - 1)]);
    }
    return markers;
}

// Two programs append `tests` finished tests each to one journal, starting
// together; then every test of both is there once, whole, in each program's order.
void TwoProgramsAppend(const std::string& path, int tests, std::vector<std::string> (*answersOf)(int)) {
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> writers;
    for (const char* who : {"A", "B"}) {
        std::cout.flush();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(start[1]);
            char go;
            (void)!read(start[0], &go, 1);
            for (int n = 0; n < tests; ++n)
                if (const int code = AppendCode(path, TestRows(Marker(who, n), answersOf(n)))) _exit(code);
            _exit(0);
        }
        writers.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t pid : writers) EXPECT_EQ(WaitFor(pid), 0);

    const CsvText csv = ReadCsv(ReadWhole(path));
    ASSERT_TRUE(csv.ok) << csv.error;
    EXPECT_EQ(csv.records.size(), 1u + 2 * static_cast<std::size_t>(tests) * drill::kPositions);
    const auto markers = CheckTests(csv, answersOf);
    std::map<std::string, int> next;
    for (const std::string& marker : markers)
        EXPECT_EQ(NumberOf(marker), next[marker.substr(0, marker.find('-'))]++) << marker;
    EXPECT_EQ(next["A"], tests);
    EXPECT_EQ(next["B"], tests);
}

TEST(JournalFile, TwoProgramsAppendingNeverInterleave) {
    TempDir dir;
    TwoProgramsAppend(dir / "bendras.csv", 500, MixedAnswers);
}

// Long rows are written page by page: without the lock, one program's check
// of the last row could see the other's row half written and cut it away. The
// odds are best while the journal is short, so it starts afresh a few times.
TEST(JournalFile, TwoProgramsAppendingLongRowsNeverCutEachOther) {
    TempDir dir;
    for (int round = 0; round < 8 && !HasFailure(); ++round)
        TwoProgramsAppend(dir / ("bendras-" + std::to_string(round) + ".csv"), 6, LongAnswers);
}

// Whether the kernel lists `pid` as waiting for a lock of the file `inode` with flock.
bool WaitsForFlock(pid_t pid, ino_t inode) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // "1: -> FLOCK  ADVISORY  WRITE 1234 fe:00:408224 0 EOF": a request that waits.
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, access, holder, file;
        if (!(fields >> number >> arrow >> kind >> advisory >> access >> holder >> file)) continue;
        if (arrow == "->" && kind == "FLOCK" && holder == std::to_string(pid) &&
            file.substr(file.rfind(':') + 1) == std::to_string(inode))
            return true;
    }
    return false;
}

bool Exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// While another program holds the journal's lock, an append waits and writes nothing; once
// the lock is released, its rows follow those already there. The writer is seen waiting in
// the kernel's list of locks, so no race decides the outcome: a writer that does not wait
// writes and exits meanwhile.
TEST(JournalFile, AnAppendWaitsWhileAnotherProgramHoldsTheLock) {
    TempDir dir;
    const std::string path = JournalWithRows(dir);
    const std::string before = ReadWhole(path);
    const int held = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    struct stat file {};
    ASSERT_EQ(fstat(held, &file), 0);

    const auto rows = TestRows("waited", {"\"1\r\n,", "a,b"});
    std::cout.flush();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(held);  // the lock stays the test's
        _exit(AppendCode(path, rows));
    }

    // A generous bound, for a machine without /proc/locks.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool waiting = false;
    while (!(waiting = WaitsForFlock(writer, file.st_ino)) && !Exited(writer) && ReadWhole(path) == before &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ReadWhole(path) == before) << "the second writer wrote while the lock was held";
    if (!waiting) std::cout << "[ note     ] the writer was not seen waiting in /proc/locks\n";

    EXPECT_EQ(flock(held, LOCK_UN), 0);
    close(held);
    EXPECT_EQ(WaitFor(writer), 0);
    EXPECT_EQ(ReadWhole(path), before + records::JournalCsv(rows));
}

off_t FileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// Kills the child at a random point of its loop of appends: every other round
// as soon as the file grows (the kernel copies a long write page by page, so
// this often lands inside write()), otherwise after a random pause.
void KillAtRandom(pid_t child, const std::string& path, off_t sizeBefore, bool onGrowth, std::mt19937& random) {
    using Clock = std::chrono::steady_clock;
    if (onGrowth) {
        const auto giveUp = Clock::now() + std::chrono::milliseconds(200);
        while (FileSize(path) == sizeBefore && Clock::now() < giveUp) {
        }
        const auto until = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60)(random));
        while (Clock::now() < until) {
        }
    } else {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
    }
    kill(child, SIGKILL);
}

TEST(JournalFile, KilledWhileAppendingLosesNoCompleteRow) {
    constexpr int kRounds = 12;
    constexpr int kMostTestsPerRound = 5;
    const unsigned seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDir dir;

    int torn = 0;
    int number = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string path = dir / ("zurnalas-" + std::to_string(round) + ".csv");
        ASSERT_FALSE(AppendToJournal(path, TestRows(Marker("parent", number), LongAnswers(number))));
        const std::string before = ReadWhole(path);
        const int first = ++number;
        std::cout.flush();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int n = first; n < first + kMostTestsPerRound; ++n)
                if (AppendCode(path, TestRows(Marker("child", n), LongAnswers(n))) != 0) _exit(1);
            _exit(0);
        }
        KillAtRandom(pid, path, static_cast<off_t>(before.size()), round % 3 != 0, random);
        const int code = WaitFor(pid);
        EXPECT_TRUE(code == 0 || code == kChildKilledBase + SIGKILL) << code;
        number = first + kMostTestsPerRound;

        const std::string afterKill = ReadWhole(path);
        ASSERT_EQ(afterKill.compare(0, before.size(), before), 0) << "round " << round << ": earlier rows changed";
        const CsvText killed = ReadCsv(afterKill);
        if (!killed.ok) ++torn;

        ASSERT_FALSE(AppendToJournal(path, TestRows(Marker("parent", number), LongAnswers(number))));
        ++number;
        const std::string now = ReadWhole(path);
        ASSERT_EQ(now.compare(0, killed.completeEnd, afterKill, 0, killed.completeEnd), 0)
            << "round " << round << ": a complete row was lost";
        const CsvText csv = ReadCsv(now);
        ASSERT_TRUE(csv.ok) << "round " << round << ": " << csv.error;
        CheckTests(csv, LongAnswers);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        std::filesystem::remove(path);
    }
    std::cout << "[ kills    ] " << kRounds << " rounds, " << torn << " left a torn row\n";
}

}  // namespace
