// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ResultsDelivery.h"

#include <ctime>

#include "app/Settings.h"
#include "delivery/Check.h"
#include "delivery/Outbox.h"
#include "delivery/TestId.h"
#include "i18n/Marked.h"
#include "records/DateTime.h"

namespace app {

namespace {

std::string FolderOr(const std::string& folder) {
    return folder.empty() ? delivery::OutboxFolderOfEnvironment() : folder;
}

// Prefix, text and newline go out in one call, so that lines written from different threads do not
// mix within a line.
void Say(std::FILE* to, const std::string& line) {
    std::fputs(("radiksa: " + line + "\n").c_str(), to);
    std::fflush(to);
}

}  // namespace

ResultsDelivery::ResultsDelivery(StartOptions options, std::string outboxFolder, delivery::Options senderOptions)
    : options_(std::move(options)), folder_(FolderOr(outboxFolder)), senderOptions_(std::move(senderOptions)) {}

ResultsDelivery::~ResultsDelivery() = default;

std::string ResultsDelivery::Database() const { return DatabaseSetting(options_); }

void ResultsDelivery::StartCourier() {
    if (courier_) return;
    delivery::Courier::Settings settings;
    settings.outboxFolder = folder_;
    settings.conninfo = [options = options_] { return DatabaseSetting(options); };
    // On the courier's thread, in the window's language (the translations the application has).
    settings.log = [](const delivery::Report& report) { Say(stderr, delivery::Summary(report, TerminalTexts())); };
    settings.options = senderOptions_;
    courier_ = std::make_unique<delivery::Courier>(std::move(settings));
}

void ResultsDelivery::TestEnded(const drill::TestRecord& test) {
    if (Database().empty()) return;
    delivery::OutboxEntry entry{delivery::NewTestId(), records::OwnIdentity(), test};
    StartCourier();
    // The file is synced here; the folder, a second sync, on the courier's thread before it
    // sends. A test that cannot be written stays in memory, and the courier tries to write it
    // and to deliver it until either works.
    if (const delivery::Fault written = delivery::Outbox(folder_).Add(entry, false)) {
        const TerminalTexts texts;  // the window's translations
        Say(stderr, texts({i18n::kDelivery,
                           //: Standard error: %1 why the test's file could not be written.
                           RADIKSA_TEXT("delivery",
                                        "testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1; "
                                        "jie laikomi atmintyje ir bus siunčiami"),
                           {delivery::FaultText(written, texts)}}));
        courier_->Hold(std::move(entry));
        return;
    }
    courier_->Kick();
}

void ResultsDelivery::Start() {
    if (Database().empty()) return;
    StartCourier();
    courier_->Kick();
}

// The program ends after this: a test still held gets one more pass, bounded, before the pupil
// is told it is lost.
int ResultsDelivery::Unkept() {
    if (!courier_ || courier_->WriteHeld() == 0) return 0;
    courier_->Kick();
    courier_->WaitUntilIdle(kLastTry);
    return courier_->Held();
}

namespace {

i18n::Message Said(const char* text, std::vector<std::string> arguments = {}) {
    return {i18n::kDelivery, text, std::move(arguments)};
}

// The mode in --pending as the window's mode selector names it (the records keep its name,
// drill::ModeName, as data).
std::string ModeWord(drill::Mode mode, const TerminalTexts& texts) {
    return texts("TForm1", mode == drill::Mode::kControl ? QT_TRANSLATE_NOOP("TForm1", "Kontrolinis")
                                                         : QT_TRANSLATE_NOOP("TForm1", "Mokomės"))
        .toStdString();
}

// The tests set aside, listed with their reasons, for --pending and --send.
std::string SetAsideList(const delivery::Outbox& outbox, const TerminalTexts& shown) {
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    if (aside.empty()) return {};
    //: --pending: %1 the number of tests set aside, %2 their folder.
    std::string text =
        shown(Said(RADIKSA_TEXT("delivery", "Atidėta testų: %1 (%2); grąžinti: radiksa --retry-rejected"),
                   {std::to_string(aside.size()), outbox.RejectedPath()})) +
        "\n";
    // A file nobody could read and a test the server refused are told apart: only the second
    // was ever seen by a server.
    for (const bool damaged : {false, true}) {
        std::string lines;
        int count = 0;
        for (const delivery::SetAsideTest& a : aside) {
            if ((a.reason.kind == delivery::FaultKind::kDamagedFile) != damaged) continue;
            lines += "  " + a.id + "  " + delivery::FaultText(a.reason, shown) + "\n";
            ++count;
        }
        if (count == 0) continue;
        text += shown(damaged ? Said(
                                    //: --pending and --send: %1 files set aside that hold no test.
                                    RADIKSA_TEXT("delivery", "Atidėta, failai sugadinti: %1"), {std::to_string(count)})
                              : Said(
                                    //: --pending and --send: %1 tests the school's database refused.
                                    RADIKSA_TEXT("delivery", "Atidėta, duomenų bazė atmetė: %1"),
                                    {std::to_string(count)})) +
                "\n" + lines;
    }
    return text;
}

}  // namespace

int SendWaiting(const StartOptions& options, std::FILE* out, std::FILE* err, const std::string& outboxFolder,
                const TerminalTexts& shown) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::string database = DatabaseSetting(options);
    //: --send and --pending: the outbox is empty.
    const i18n::Message nothing = Said(RADIKSA_TEXT("delivery", "Nieko nelaukia."));
    int status = kNothingWaits;
    if (database.empty()) {
        const std::size_t waiting = outbox.Waiting().size();
        if (waiting == 0) {
            std::fputs((shown(nothing) + "\n").c_str(), out);
        } else {
            //: --send: %1 tests wait, and no database is set.
            Say(err, shown(Said(RADIKSA_TEXT("delivery",
                                             "duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia "
                                             "testų: %1"),
                                {std::to_string(waiting)})));
            status = kTestsWait;
        }
    } else if (const delivery::Report report = delivery::DeliverWaiting(outbox, database); !report.tried) {
        std::fputs((shown(nothing) + "\n").c_str(), out);
    } else {
        const std::string line = delivery::Summary(report, shown);
        if (!report.error)
            std::fputs((line + "\n").c_str(), out);
        else
            Say(err, line);
        status = report.waiting == 0 ? kNothingWaits : kTestsWait;
    }
    if (const std::string aside = SetAsideList(outbox, shown); !aside.empty()) {
        std::fputs(aside.c_str(), err);
        status = kTestsSetAside;
    }
    return status;
}

int ListWaiting(const StartOptions& options, std::FILE* out, const std::string& outboxFolder,
                const TerminalTexts& shown) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    std::string text;
    if (waiting.empty()) {
        text += shown(Said(RADIKSA_TEXT("delivery", "Nieko nelaukia."))) + "\n";
    } else {
        //: --pending: %1 the number of tests waiting, %2 their folder.
        text += shown(Said(RADIKSA_TEXT("delivery", "Laukia testų: %1 (%2)"),
                           {std::to_string(waiting.size()), outbox.OutboxPath()})) +
                "\n";
        for (const delivery::WaitingTest& w : waiting) {
            text += "  " + w.id + "  ";
            if (!w.entry) {
                //: --pending: a waiting file that cannot be read: %1 why.
                text += shown(Said(RADIKSA_TEXT("delivery", "neperskaitomas: %1"), {shown(w.problem.why)})) + "\n";
                continue;
            }
            const drill::TestRecord& t = w.entry->test;
            const std::string when = records::TimeText(t.endedAt, records::TimeForm::kSheet);
            const std::string grade = t.grade ? std::to_string(*t.grade) : std::string("?");
            text += t.completed
                        //: --pending, a test: %1 when it ended, %2 the test, %3 the mode, %4 the grade, %5 the
                        //: login, %6 the full name.
                        ? shown(Said(RADIKSA_TEXT("delivery", "%1  %2 testas  %3  baigtas, pažymys %4  %5 (%6)"),
                                     {when, std::to_string(t.test), ModeWord(t.mode, shown), grade, w.entry->who.login,
                                      w.entry->who.fullName}))
                        //: --pending, a test left before its end: %4 the position reached, of 10.
                        : shown(Said(RADIKSA_TEXT("delivery", "%1  %2 testas  %3  nebaigtas, %4 iš 10  %5 (%6)"),
                                     {when, std::to_string(t.test), ModeWord(t.mode, shown),
                                      std::to_string(t.reachedPosition), w.entry->who.login, w.entry->who.fullName}));
            text += "\n";
        }
    }
    if (const delivery::Fault error = outbox.LastError())
        //: --pending: %1 why the last try to send failed.
        text +=
            shown(Said(RADIKSA_TEXT("delivery", "Paskutinė klaida: %1"), {delivery::FaultText(error, shown)})) + "\n";
    text += SetAsideList(outbox, shown);
    if (!waiting.empty() && DatabaseSetting(options).empty())
        text += shown(Said(RADIKSA_TEXT("delivery", "Duomenų bazė nenustatyta: raktas „database“ arba --database."))) +
                "\n";
    std::fputs(text.c_str(), out);
    return 0;
}

int RetryRejected(std::FILE* out, std::FILE* err, const std::string& outboxFolder, const TerminalTexts& shown) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    int restored = 0;
    const delivery::Fault fault = outbox.RetryRejected(restored);
    //: --retry-rejected: %1 the tests put back into the outbox, to be sent by the next try.
    std::fputs(
        (shown(Said(RADIKSA_TEXT("delivery", "Grąžinta į siunčiamų aplanką testų: %1"), {std::to_string(restored)})) +
         "\n")
            .c_str(),
        out);
    if (!fault) return 0;
    Say(err, delivery::FaultText(fault, shown));
    return 1;
}

int CheckDatabase(const StartOptions& options, std::FILE* out, const TerminalTexts& shown) {
    const std::vector<delivery::CheckLine> lines = delivery::CheckDelivery(DatabaseSetting(options));
    for (const delivery::CheckLine& line : lines) {
        //: --check: a check's verdict, at the start of its line.
        const char* const verdict = line.verdict == delivery::CheckVerdict::kPassed ? RADIKSA_TEXT("delivery", "gerai")
                                    : line.verdict == delivery::CheckVerdict::kNotice
                                        //: --check: a check's verdict: worth a look, but a test can go.
                                        ? RADIKSA_TEXT("delivery", "pastaba")
                                        //: --check: a check's verdict: no test can be delivered.
                                        : RADIKSA_TEXT("delivery", "klaida");
        std::fputs((shown(Said(verdict)) + "  " + shown(line.what) + ": " + shown(line.found) + "\n").c_str(), out);
    }
    std::fflush(out);
    return delivery::CouldDeliver(lines) ? 0 : 1;
}

}  // namespace app
