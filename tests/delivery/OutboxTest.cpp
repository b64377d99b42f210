// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Outbox.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <set>

#include "delivery/DeliverySupport.h"
#include "delivery/TestId.h"
#include "records/RecordsSupport.h"
#include "support/ChildOutput.h"
#include "support/FailingSync.h"
#include "support/SampleTests.h"

using delivery::Fault;
using delivery::FaultKind;
using delivery::Ok;
using delivery::Outbox;
using delivery::OutboxEntry;
using testing_support::SampleTest;

namespace {

void ExpectSameTest(const OutboxEntry& a, const OutboxEntry& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.who.host, b.who.host);
    EXPECT_EQ(a.who.login, b.who.login);
    EXPECT_EQ(a.who.fullName, b.who.fullName);
    EXPECT_EQ(a.test.test, b.test.test);
    EXPECT_EQ(a.test.mode, b.test.mode);
    EXPECT_EQ(a.test.startedAt, b.test.startedAt);
    EXPECT_EQ(a.test.endedAt, b.test.endedAt);
    EXPECT_EQ(a.test.completed, b.test.completed);
    EXPECT_EQ(a.test.reachedPosition, b.test.reachedPosition);
    EXPECT_EQ(a.test.rightAnswers, b.test.rightAnswers);
    EXPECT_EQ(a.test.grade, b.test.grade);
    ASSERT_EQ(a.test.problems.size(), b.test.problems.size());
    for (std::size_t i = 0; i < a.test.problems.size(); ++i) {
        const drill::ProblemRecord &p = a.test.problems[i], &q = b.test.problems[i];
        EXPECT_EQ(p.position, q.position);
        EXPECT_EQ(p.problem, q.problem);
        EXPECT_EQ(p.expectedAnswer, q.expectedAnswer);
        EXPECT_EQ(p.checked, q.checked);
        EXPECT_EQ(p.givenAnswer, q.givenAnswer);
        EXPECT_EQ(p.right, q.right);
        EXPECT_EQ(p.attempts, q.attempts);
    }
}

// --- The file's text ------------------------------------------------------------------------

TEST(OutboxText, KeepsEveryFieldAndAnyCharacterOfAnAnswer) {
    for (const bool completed : {true, false}) {
        OutboxEntry entry = SampleTest(4, completed, 3);
        entry.who.fullName = "Ąžuolas\tTab \\ back\nline";
        entry.test.problems[0].givenAnswer = "a\tb\\t\r\nc,\"d\" ";
        entry.test.problems[1].problem = "\\";
        delivery::FileProblem problem;
        const std::optional<OutboxEntry> back = delivery::ParseOutboxText(delivery::OutboxText(entry), problem);
        ASSERT_TRUE(back) << problem.why.Lithuanian();
        ExpectSameTest(*back, entry);
    }
}

TEST(OutboxText, IsOneFieldALine) {
    const OutboxEntry entry = SampleTest(1, false, 2);
    const std::string text = delivery::OutboxText(entry);
    EXPECT_EQ(text.rfind("radiksa-outbox 1\nid\t" + entry.id + "\nhost\tlab-07\nlogin\tona\n", 0), 0u) << text;
    EXPECT_NE(text.find("\ncompleted\t0\nreached_position\t2\nright_answers\t1\ngrade\t\nproblem\t1\t1011\t11\t1\t"
                        "11\t1\t1\nproblem\t2\t1100\t12\t0\t\t0\t1\nend\n"),
              std::string::npos)
        << text;
}

struct DamageCase {
    const char* what;
    std::string (*damage)(std::string);
    bool newer;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class Damaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damaged, IsRefusedWithAReason) {
    const std::string text = GetParam().damage(delivery::OutboxText(SampleTest(2)));
    delivery::FileProblem problem;
    EXPECT_FALSE(delivery::ParseOutboxText(text, problem)) << text;
    EXPECT_FALSE(problem.why.Lithuanian().empty());
    EXPECT_EQ(problem.newer, GetParam().newer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Damaged,
    ::testing::Values(
        DamageCase{"cut", [](std::string t) { return t.substr(0, t.size() / 2); }, false},
        DamageCase{"no end line", [](std::string t) { return Replace(t, "end\n", ""); }, false},
        DamageCase{"no final line feed", [](std::string t) { return t.substr(0, t.size() - 1); }, false},
        DamageCase{"empty", [](std::string) { return std::string(); }, false},
        DamageCase{"another file", [](std::string t) { return Replace(t, "radiksa-outbox", "radiksa-other"); }, false},
        DamageCase{"a newer format", [](std::string t) { return Replace(t, "radiksa-outbox 1", "radiksa-outbox 2"); },
                   true},
        DamageCase{"a field twice", [](std::string t) { return Replace(t, "login\tona\n", "login\tona\nlogin\tx\n"); },
                   false},
        DamageCase{"a missing field", [](std::string t) { return Replace(t, "login\tona\n", ""); }, false},
        DamageCase{"an unknown field", [](std::string t) { return Replace(t, "end\n", "colour\tred\nend\n"); }, false},
        DamageCase{"a bad escape", [](std::string t) { return Replace(t, "login\tona", "login\to\\x"); }, false},
        DamageCase{"a bad id", [](std::string t) { return Replace(t, "\nhost", "x\nhost"); }, false},
        DamageCase{"a bad time", [](std::string t) { return Replace(t, "started_at\t", "started_at\t1"); }, false},
        DamageCase{"a bad mode", [](std::string t) { return Replace(t, "Mokomės", "Mokomes"); }, false},
        DamageCase{"a short problem line", [](std::string t) { return Replace(t, "\t1\t1\nproblem", "\t1\nproblem"); },
                   false},
        DamageCase{"a number with a sign", [](std::string t) { return Replace(t, "test\t", "test\t+"); }, false}));

TEST(TestIds, AreRandomVersion4Uuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = delivery::NewTestId();
        ASSERT_TRUE(delivery::IsTestId(id)) << id;
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
    EXPECT_FALSE(delivery::IsTestId("0E9C3F3A-0000-4000-8000-000000000000"));
    EXPECT_FALSE(delivery::IsTestId("../../../../etc/passwd-000000000000000"));
}

TEST(OutboxFolder, FollowsTheXdgStateHome) {
    EXPECT_EQ(delivery::OutboxFolderFor("/s", "/home/ona"), "/s/radiksa");
    EXPECT_EQ(delivery::OutboxFolderFor(nullptr, "/home/ona"), "/home/ona/.local/state/radiksa");
    EXPECT_EQ(delivery::OutboxFolderFor("relative", "/home/ona"), "/home/ona/.local/state/radiksa");
    EXPECT_EQ(delivery::OutboxFolderFor("", ""), "");
}

// --- The folder ------------------------------------------------------------------------------

std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Outbox, ReadingCreatesNothing) {
    TempDir dir;
    const Outbox outbox(dir / "state/radiksa");
    EXPECT_TRUE(outbox.Waiting().empty());
    EXPECT_TRUE(outbox.SetAsideTests().empty());
    EXPECT_EQ(outbox.LastError(), Fault{});
    outbox.ClearLastError();
    outbox.TidyTemporaries(0);
    EXPECT_TRUE(Ok(outbox.Remove({})));
    EXPECT_FALSE(std::filesystem::exists(dir / "state"));
}

TEST(Outbox, AddsPrivateFilesAndListsThemOldestFirst) {
    TempDir dir;
    const Outbox outbox(dir / "state/radiksa");
    const OutboxEntry later = SampleTest(9), earlier = SampleTest(1, false, 4);
    ASSERT_TRUE(Ok(outbox.Add(later)));
    ASSERT_TRUE(Ok(outbox.Add(earlier)));
    EXPECT_EQ(FilesUnder(dir / "state/radiksa"),
              (std::vector<std::string>{"outbox", "outbox/" + std::min(later.id, earlier.id) + ".test",
                                        "outbox/" + std::max(later.id, earlier.id) + ".test"}));
    struct stat info {};
    ASSERT_EQ(stat((dir / "state/radiksa").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((dir / "state/radiksa/outbox/" + later.id + ".test").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    ASSERT_TRUE(waiting[0].entry && waiting[1].entry);
    ExpectSameTest(*waiting[0].entry, earlier);
    ExpectSameTest(*waiting[1].entry, later);

    ASSERT_TRUE(Ok(outbox.Remove({earlier.id})));
    ASSERT_EQ(outbox.Waiting().size(), 1u);
    EXPECT_EQ(outbox.Waiting()[0].id, later.id);
}

TEST(Outbox, SetsARejectedTestAsideWithItsReason) {
    TempDir dir;
    const Outbox outbox(dir.path());
    const OutboxEntry kept = SampleTest(1), refused = SampleTest(2);
    ASSERT_TRUE(Ok(outbox.Add(kept)));
    ASSERT_TRUE(Ok(outbox.Add(refused)));
    const Fault reason{FaultKind::kRefusedRow, {"violates check constraint \"tests_test_check\""}};
    ASSERT_TRUE(Ok(outbox.SetAside(refused.id, reason)));
    ASSERT_EQ(outbox.Waiting().size(), 1u);
    EXPECT_EQ(outbox.Waiting()[0].id, kept.id);
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].id, refused.id);
    EXPECT_EQ(aside[0].reason, reason);
    EXPECT_EQ(ReadWhole(aside[0].path), delivery::OutboxText(refused));
}

// A test set aside from a file and one from memory (it had no file) are listed alike, with
// their reasons; --retry-rejected puts both back, whole, and drops the reasons.
TEST(Outbox, PutsTheTestsSetAsideBackWhole) {
    TempDir dir;
    const Outbox outbox(dir.path());
    const OutboxEntry fromFile = SampleTest(1), fromMemory = SampleTest(2, false, 4);
    ASSERT_TRUE(Ok(outbox.Add(fromFile)));
    const Fault reason{FaultKind::kRefusedRow, {"radiksa.deliver refused the test by its rule \"grade\""}};
    ASSERT_TRUE(Ok(outbox.SetAside(fromFile.id, reason)));
    ASSERT_TRUE(Ok(outbox.SetAside(fromMemory, reason)));
    EXPECT_TRUE(outbox.Waiting().empty());
    std::set<std::string> aside;
    for (const delivery::SetAsideTest& test : outbox.SetAsideTests()) {
        EXPECT_EQ(test.reason, reason) << test.id;
        aside.insert(test.id);
    }
    EXPECT_EQ(aside, (std::set<std::string>{fromFile.id, fromMemory.id}));

    int restored = -1;
    ASSERT_TRUE(Ok(outbox.RetryRejected(restored)));
    EXPECT_EQ(restored, 2);
    EXPECT_TRUE(outbox.SetAsideTests().empty());
    EXPECT_TRUE(std::filesystem::is_empty(outbox.RejectedPath())) << "a reason stayed behind";
    std::map<std::string, std::string> waiting;
    for (const delivery::WaitingTest& test : outbox.Waiting()) {
        ASSERT_TRUE(test.entry) << test.problem.why.Lithuanian();
        waiting[test.id] = delivery::OutboxText(*test.entry);
    }
    EXPECT_EQ(waiting, (std::map<std::string, std::string>{{fromFile.id, delivery::OutboxText(fromFile)},
                                                           {fromMemory.id, delivery::OutboxText(fromMemory)}}));
    ASSERT_TRUE(Ok(outbox.RetryRejected(restored)));
    EXPECT_EQ(restored, 0);
}

TEST(Outbox, KeepsTheLastError) {
    TempDir dir;
    const Outbox outbox(dir.path());
    outbox.KeepLastError({FaultKind::kConnectionFailed, {"connection refused"}});
    outbox.KeepLastError({FaultKind::kTimedOut, {"20"}});
    EXPECT_EQ(outbox.LastError(), (Fault{FaultKind::kTimedOut, {"20"}}));
    outbox.ClearLastError();
    EXPECT_EQ(outbox.LastError(), Fault{});
}

// A file that is not a test, or was damaged, is listed with the reason; a writer's temporary
// file is never listed. Once old, a torn one is removed, and a whole one (its rename lost when
// the system went down before the folder's sync) goes on waiting.
TEST(Outbox, ListsADamagedFileAndSkipsTemporariesTillTheyAreTidied) {
    TempDir dir;
    const Outbox outbox(dir.path());
    ASSERT_TRUE(Ok(outbox.Add(SampleTest(1))));
    const std::string damaged = delivery::NewTestId();
    const delivery::OutboxEntry whole = SampleTest(2);
    WriteWhole(dir / "outbox/" + damaged + ".test", "radiksa-outbox 1\nid\t");
    WriteWhole(dir / "outbox/.left-by-a-crash.test.tmp", "radiksa-outbox 1\n");
    WriteWhole(dir / ("outbox/." + whole.id + ".test.tmp"), delivery::OutboxText(whole));
    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, damaged);
    EXPECT_FALSE(waiting[0].entry);
    EXPECT_EQ(waiting[0].problem.why.Lithuanian(), "failas nebaigtas");
    outbox.TidyTemporaries(3600);
    EXPECT_TRUE(std::filesystem::exists(dir / "outbox/.left-by-a-crash.test.tmp"));
    EXPECT_EQ(outbox.Waiting().size(), 2u);
    outbox.TidyTemporaries(-1);
    EXPECT_FALSE(std::filesystem::exists(dir / "outbox/.left-by-a-crash.test.tmp"));
    const std::vector<delivery::WaitingTest> after = outbox.Waiting();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& w) { return w.id == whole.id && w.entry; }));
}

// Writers killed at random moments leave whole files or none: every file listed reads back.
// Each writer tells of every file it finished, and is killed some time after its first, in
// the middle of a later one or between two.
TEST(Outbox, AWriterKilledMidwayLeavesNoTornFile) {
    TempDir dir;
    const Outbox outbox(dir.path());
    OutboxEntry big = SampleTest(3);
    big.test.problems[0].givenAnswer.assign(1 << 18, '1');  // a long paste: a write of many pieces
    for (int round = 0; round < 10; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(finished[0]);
            for (;;) {
                big.id = delivery::NewTestId();
                if (Ok(outbox.Add(big)) && write(finished[1], "+", 1) != 1) _exit(1);
            }
        }
        close(finished[1]);
        char first = 0;
        ASSERT_EQ(read(finished[0], &first, 1), 1);
        usleep(static_cast<useconds_t>(round * 997 % 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(finished[0]);
    }
    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    EXPECT_GE(waiting.size(), 10u);
    for (const delivery::WaitingTest& test : waiting)
        EXPECT_TRUE(test.entry) << test.id << ": " << test.problem.why.Lithuanian();
}

TEST(Outbox, AFailedWriteIsToldAndLeavesNothing) {
    TempDir dir;
    WriteWhole(dir / "state", "a file where the folder should be");
    const Fault result = Outbox(dir / "state/radiksa").Add(SampleTest(1));
    EXPECT_FALSE(Ok(result));
    EXPECT_NE(result.Text().find("state"), std::string::npos) << result.Text();
}

// A file is synced before its rename: on a disk whose sync fails the add fails, and leaves no
// file that a power cut could leave empty or torn under its final name.
TEST(Outbox, AnAddWhoseSyncFailsFailsAndLeavesNoFile) {
    TempDir dir;
    const Outbox outbox(dir.path());
    const OutboxEntry entry = SampleTest(1);
    ASSERT_TRUE(Ok(outbox.Add(SampleTest(2))));  // the folder is there: only the file's sync is left
    const std::string told = OutputOfChild([&] {
        if (!SyncFailsWithIoError()) return std::string("cannot filter");
        return outbox.Add(entry, false).Text();
    });
    if (told == "cannot filter") GTEST_SKIP() << "no seccomp";
    EXPECT_EQ(told, Fault(delivery::FileFault(dir / ("outbox/" + entry.id + ".test"), EIO)).Text());
    EXPECT_EQ(FilesUnder(dir.path()),
              (std::vector<std::string>{"outbox", "outbox/" + outbox.WaitingIds()[0] + ".test"}));
}

}  // namespace
