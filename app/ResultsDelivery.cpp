// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ResultsDelivery.h"

#include <ctime>
#include <vector>

#include "app/Settings.h"
#include "delivery/Outbox.h"
#include "delivery/TestId.h"
#include "records/DateTime.h"

namespace app {

namespace {

std::string FolderOr(const std::string& folder) {
    return folder.empty() ? delivery::OutboxFolderOfEnvironment() : folder;
}

void Say(std::FILE* to, const std::string& line) {
    std::fputs(("radiksa: " + line + "\n").c_str(), to);
    std::fflush(to);
}

// The context of the outbox's lines in the translations.
constexpr char kContext[] = "ResultsDelivery";

// One of the sentences below in the run's language, filled in.
std::string Sentence(const TerminalTexts& texts, const char* text, std::vector<std::string> arguments = {}) {
    return texts({kContext, text, std::move(arguments)});
}

// A report's line in the run's language: its parts joined by "; ", the fault's sentence, the
// argument of the first, translated too.
std::string Summary(const TerminalTexts& texts, const delivery::Report& report) {
    std::vector<i18n::Message> parts = delivery::SummaryParts(report);
    if (report.error && !parts.empty()) parts.front().arguments = {texts(report.error.Message())};
    std::string line;
    for (const i18n::Message& part : parts) line += (line.empty() ? "" : "; ") + texts(part);
    return line;
}

// The mode in --pending as the window's mode selector names it (the records keep its name,
// drill::ModeName, as data).
constexpr char kModeContext[] = "TForm1";
const char* ModeWord(drill::Mode mode) {
    return mode == drill::Mode::kControl ? QT_TRANSLATE_NOOP("TForm1", "Kontrolinis")
                                         : QT_TRANSLATE_NOOP("TForm1", "Mokomės");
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
    settings.log = [](const delivery::Report& report) { Say(stderr, Summary(TerminalTexts(), report)); };
    settings.options = senderOptions_;
    courier_ = std::make_unique<delivery::Courier>(std::move(settings));
}

void ResultsDelivery::TestEnded(const drill::TestRecord& test) {
    if (Database().empty()) return;
    const delivery::OutboxEntry entry{delivery::NewTestId(), records::OwnIdentity(), test};
    // The file is synced here; the folder, a second sync, on the courier's thread before it sends.
    if (const delivery::Fault written = delivery::Outbox(folder_).Add(entry, false)) {
        const TerminalTexts texts;  // the window's translations
        Say(stderr,
            Sentence(texts,
                     QT_TRANSLATE_NOOP("ResultsDelivery", "testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1"),
                     {texts(written.Message())}));
    }
    StartCourier();
    courier_->Kick();
}

void ResultsDelivery::Start() {
    if (Database().empty()) return;
    StartCourier();
    courier_->Kick();
}

int SendWaiting(const StartOptions& options, const TerminalTexts& texts, std::FILE* out, std::FILE* err,
                const std::string& outboxFolder) {
    const std::string nothing = Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "Nieko nelaukia.")) + "\n";
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::string database = DatabaseSetting(options);
    if (database.empty()) {
        const std::size_t waiting = outbox.Waiting().size();
        if (waiting == 0) {
            std::fputs(nothing.c_str(), out);
            return 0;
        }
        Say(err, Sentence(texts,
                          QT_TRANSLATE_NOOP("ResultsDelivery",
                                            "duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia "
                                            "testų: %1"),
                          {std::to_string(waiting)}));
        return 1;
    }
    const delivery::Report report = delivery::DeliverWaiting(outbox, database);
    if (!report.tried) {
        std::fputs(nothing.c_str(), out);
        return 0;
    }
    if (!report.error)
        std::fputs((Summary(texts, report) + "\n").c_str(), out);
    else
        Say(err, Summary(texts, report));
    return report.waiting == 0 ? 0 : 1;
}

int ListWaiting(const StartOptions& options, const TerminalTexts& texts, std::FILE* out,
                const std::string& outboxFolder) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    std::string text;
    if (waiting.empty()) {
        text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "Nieko nelaukia.")) + "\n";
    } else {
        text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "Laukia testų: %1 (%2)"),
                         {std::to_string(waiting.size()), outbox.OutboxPath()}) +
                "\n";
        for (const delivery::WaitingTest& w : waiting) {
            text += "  " + w.id + "  ";
            if (!w.entry) {
                text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "neperskaitomas: %1"),
                                 {texts(w.problem.why)}) +
                        "\n";
                continue;
            }
            const drill::TestRecord& t = w.entry->test;
            const std::string state = t.completed
                                          ? Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "baigtas, pažymys %1"),
                                                     {t.grade ? std::to_string(*t.grade) : std::string("?")})
                                          : Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "nebaigtas, %1 iš 10"),
                                                     {std::to_string(t.reachedPosition)});
            //: A test waiting: when it ended, the test's number, its mode, how far it came, who took it.
            text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "%1  %2 testas  %3  %4  %5 (%6)"),
                             {records::TimeText(t.endedAt, records::TimeForm::kSheet), std::to_string(t.test),
                              texts(kModeContext, ModeWord(t.mode)).toStdString(), state, w.entry->who.login,
                              w.entry->who.fullName}) +
                    "\n";
        }
    }
    if (const delivery::Fault error = outbox.LastError())
        text +=
            Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "Paskutinė klaida: %1"), {texts(error.Message())}) +
            "\n";
    if (!aside.empty()) {
        text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery", "Atidėta, duomenų bazė atmetė: %1 (%2)"),
                         {std::to_string(aside.size()), outbox.RejectedPath()}) +
                "\n";
        for (const delivery::SetAsideTest& a : aside) text += "  " + a.id + "  " + texts(a.reason.Message()) + "\n";
    }
    if (!waiting.empty() && DatabaseSetting(options).empty())
        text += Sentence(texts, QT_TRANSLATE_NOOP("ResultsDelivery",
                                                  "Duomenų bazė nenustatyta: raktas „database“ arba --database.")) +
                "\n";
    std::fputs(text.c_str(), out);
    return 0;
}

}  // namespace app
