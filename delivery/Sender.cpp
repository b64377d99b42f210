// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Sender.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "delivery/Connection.h"
#include "delivery/Passwords.h"
#include "delivery/SendLock.h"
#include "delivery/Statements.h"
#include "i18n/Marked.h"

namespace delivery {

namespace {

Fault DamagedFile(const FileProblem& problem) {
    Fault fault{FaultKind::kDamagedFile, {problem.why.text}};
    fault.details.insert(fault.details.end(), problem.why.arguments.begin(), problem.why.arguments.end());
    return fault;
}

struct Pass {
    std::vector<std::string> delivered;
    std::map<std::string, Fault> refused;  // id -> the server's reason
    Fault error;
};

// One transaction for all `tests`: BEGIN, its bounds and every test in one pipeline, then the
// COMMIT.
// A test the server refuses for its values alone makes the transaction roll back; it is set
// aside and the others go again, until none is refused (a refused test is rare: each costs
// one more round).
Pass Deliver(Connection& db, std::vector<const OutboxEntry*> tests, const Options& options) {
    Pass pass;
    const auto fail = [&](Fault error) {
        pass.error = std::move(error);
        pass.delivered.clear();
        pass.refused.clear();
        return pass;
    };
    Answer answer;
    const Fault asked = db.Run(SchemaVersionQuery(), answer);
    if (Fault schema = SchemaFault(answer, asked ? asked : db.FaultOf(answer))) return fail(std::move(schema));
    constexpr std::size_t kFirstTest = 2;  // after BEGIN and the bounds
    while (!tests.empty()) {
        std::vector<Statement> statements{
            {"BEGIN"},
            BoundTheTransaction(options.idleInTransactionTimeout, options.serverLockTimeout,
                                options.serverStatementTimeout)};
        for (const OutboxEntry* test : tests) statements.push_back(DeliverTest(*test));
        std::vector<Answer> answers;
        if (Fault failed = db.RunPipeline(statements, answers)) return fail(std::move(failed));
        const auto refused =
            std::find_if(answers.begin(), answers.end(), [](const Answer& a) { return !a.ok && !a.aborted; });
        if (refused == answers.end()) break;
        const std::size_t at = static_cast<std::size_t>(refused - answers.begin());
        Fault fault = db.FaultOf(*refused);
        if (at < kFirstTest || fault.kind != FaultKind::kRefusedRow) {
            if (fault.kind == FaultKind::kRefusedRow) fault.kind = FaultKind::kRefused;
            return fail(std::move(fault));
        }
        Answer back;
        if (Fault failed = db.Run({"ROLLBACK"}, back)) return fail(std::move(failed));
        if (!back.ok) return fail(db.FaultOf(back));
        pass.refused[tests[at - kFirstTest]->id] = std::move(fault);
        tests.erase(tests.begin() + static_cast<std::ptrdiff_t>(at - kFirstTest));
    }
    if (tests.empty()) return pass;  // every one refused: nothing to commit
    if (options.beforeCommit) options.beforeCommit();
    Answer committed;
    if (Fault failed = db.Run({"COMMIT"}, committed)) return fail(std::move(failed));
    if (!committed.ok) return fail(db.FaultOf(committed));
    // A COMMIT of a transaction that failed answers ROLLBACK.
    if (committed.command != "COMMIT") return fail({FaultKind::kRolledBack});
    for (const OutboxEntry* test : tests) pass.delivered.push_back(test->id);
    if (options.afterCommit) options.afterCommit();
    return pass;
}

}  // namespace

Report DeliverWaiting(const Outbox& outbox, const std::string& conninfo, const Options& options,
                      const std::vector<OutboxEntry>& unwritten) {
    Report report;
    // Counted by the files' names (a damaged file is set aside before the count that ends a
    // pass), and the tests held in memory that are neither delivered nor set aside.
    const auto waitingNow = [&] {
        const std::vector<std::string> files = outbox.WaitingIds();
        int held = 0;
        for (const OutboxEntry& test : unwritten)
            if (std::count(report.deliveredIds.begin(), report.deliveredIds.end(), test.id) == 0 &&
                std::count(report.setAsideIds.begin(), report.setAsideIds.end(), test.id) == 0 &&
                !std::binary_search(files.begin(), files.end(), test.id))
                ++held;
        return static_cast<int>(files.size()) + held;
    };
    if (outbox.WaitingIds().empty() && unwritten.empty()) return report;  // nothing to do, and nothing created
    report.tried = true;
    const auto finish = [&](Fault error) {
        report.error = MaskPasswords(std::move(error), conninfo);
        report.waiting = waitingNow();
        // A pass cut short because the program quits tells nothing of the server: the last
        // error stays as it was rather than alarm whoever reads --pending.
        if (!report.error)
            outbox.ClearLastError();
        else if (report.error.kind != FaultKind::kCancelled)
            outbox.KeepLastError(report.error);
        return report;
    };

    const SendLock lock(outbox.LockPath(), options.lockTimeout, options.cancel);
    // A folder where not even the lock can be made (a full disk, one that cannot be written)
    // leaves its files to a later pass, but the tests held in memory go: the server stores a
    // test id once, so two programs sending one test at once cannot store it twice.
    const bool memoryOnly = lock.Error().kind == FaultKind::kFile && !unwritten.empty();
    if (lock.Error() && !memoryOnly) return finish(lock.Error());
    if (!memoryOnly) {
        outbox.TidyTemporaries(600);
        outbox.SyncOutboxFolder();  // for the tests whose writer left the folder's sync to the sender
    }

    // A file this program cannot read is set aside at once; one of a newer format waits.
    std::vector<WaitingTest> waiting = memoryOnly ? std::vector<WaitingTest>{} : outbox.Waiting();
    std::vector<const OutboxEntry*> tests;
    bool newer = false;
    for (const WaitingTest& test : waiting) {
        if (test.entry) {
            tests.push_back(&*test.entry);
        } else if (test.problem.newer) {
            newer = true;
        } else if (!outbox.SetAside(test.id, DamagedFile(test.problem))) {
            ++report.setAside;
            ++report.damaged;
        }
    }
    // A test held in memory whose file has been written meanwhile goes once, from its file.
    for (const OutboxEntry& test : unwritten)
        if (std::none_of(waiting.begin(), waiting.end(), [&](const WaitingTest& w) { return w.id == test.id; }))
            tests.push_back(&test);
    if (tests.empty()) return finish(newer ? Fault{FaultKind::kNewerFormat} : Fault{});

    Connection::Settings settings;
    settings.answerTimeout = options.statementTimeout;
    settings.cancel = options.cancel;
    Connection db(settings);
    if (Fault failed = db.Open(conninfo)) return finish(std::move(failed));
    const Pass pass = Deliver(db, tests, options);
    if (pass.error) return finish(pass.error);

    Fault error;
    report.deliveredIds = pass.delivered;
    const auto hasFile = [&](const std::string& id) {
        return std::any_of(waiting.begin(), waiting.end(), [&](const WaitingTest& w) { return w.id == id; });
    };
    std::vector<std::string> files;  // a test delivered from memory has none
    std::copy_if(pass.delivered.begin(), pass.delivered.end(), std::back_inserter(files), hasFile);
    if (Fault removed = outbox.Remove(files))
        error = {FaultKind::kNotRemoved, {removed.Text()}};
    else
        report.delivered = static_cast<int>(pass.delivered.size());
    // The server's words may repeat what a pupil typed, a password too.
    for (const auto& refused : pass.refused) {
        const std::string& id = refused.first;  // a name, not a binding: lambdas capture it
        const Fault masked = MaskPasswords(refused.second, conninfo);
        const auto held =
            std::find_if(unwritten.begin(), unwritten.end(), [&](const OutboxEntry& test) { return test.id == id; });
        const Fault kept =
            hasFile(id) || held == unwritten.end() ? outbox.SetAside(id, masked) : outbox.SetAside(*held, masked);
        if (!kept) {
            ++report.setAside;
            report.setAsideIds.push_back(id);
        }
    }
    return finish(std::move(error));
}

std::string Summary(const Report& report, const Translate& translate) {
    if (!report.tried) return {};
    std::string text;
    const auto part = [&](const char* sentence, std::string argument) {
        text += (text.empty() ? "" : "; ") + translate({i18n::kDelivery, sentence, {std::move(argument)}});
    };
    if (!report.error)
        //: What a try to send results did: %1 the number of tests the school's database now has.
        part(RADIKSA_TEXT("delivery", "nusiųsta testų: %1"), std::to_string(report.delivered));
    else
        //: A try to send results failed: %1 why.
        part(RADIKSA_TEXT("delivery", "rezultatų nepavyko nusiųsti: %1"), FaultText(report.error, translate));
    if (report.setAside > report.damaged)
        //: Follows the line on a try to send results: %1 tests the database refused, set aside.
        part(RADIKSA_TEXT("delivery", "atidėta atmestų testų: %1"), std::to_string(report.setAside - report.damaged));
    if (report.damaged > 0)
        //: Follows the line on a try to send results: %1 files in the outbox that hold no test, set aside.
        part(RADIKSA_TEXT("delivery", "atidėta sugadintų failų: %1"), std::to_string(report.damaged));
    if (report.waiting > 0)
        //: Follows the line on a try to send results: %1 tests that still wait.
        part(RADIKSA_TEXT("delivery", "dar laukia: %1"), std::to_string(report.waiting));
    return text;
}

std::string Summary(const Report& report) {
    return Summary(report, [](const i18n::Message& message) { return message.Lithuanian(); });
}

}  // namespace delivery
