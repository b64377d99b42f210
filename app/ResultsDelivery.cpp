// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ResultsDelivery.h"

#include <ctime>

#include "app/JournalSetting.h"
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
    settings.log = [](const delivery::Report& report) { Say(stderr, delivery::Summary(report)); };
    settings.options = senderOptions_;
    courier_ = std::make_unique<delivery::Courier>(std::move(settings));
}

void ResultsDelivery::TestEnded(const drill::TestRecord& test) {
    if (Database().empty()) return;
    const delivery::OutboxEntry entry{delivery::NewTestId(), records::OwnIdentity(), test};
    // The file is synced here; the folder, a second sync, on the courier's thread before it sends.
    if (const delivery::Fault written = delivery::Outbox(folder_).Add(entry, false))
        Say(stderr, "testo rezultatų nepavyko įrašyti į siunčiamų aplanką: " + written.Text());
    StartCourier();
    courier_->Kick();
}

void ResultsDelivery::Start() {
    if (Database().empty()) return;
    StartCourier();
    courier_->Kick();
}

int SendWaiting(const StartOptions& options, std::FILE* out, std::FILE* err, const std::string& outboxFolder) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::string database = DatabaseSetting(options);
    if (database.empty()) {
        const std::size_t waiting = outbox.Waiting().size();
        if (waiting == 0) {
            std::fputs("Nieko nelaukia.\n", out);
            return 0;
        }
        Say(err,
            "duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia testų: " + std::to_string(waiting));
        return 1;
    }
    const delivery::Report report = delivery::DeliverWaiting(outbox, database);
    if (!report.tried) {
        std::fputs("Nieko nelaukia.\n", out);
        return 0;
    }
    if (!report.error)
        std::fputs((delivery::Summary(report) + "\n").c_str(), out);
    else
        Say(err, delivery::Summary(report));
    return report.waiting == 0 ? 0 : 1;
}

int ListWaiting(const StartOptions& options, std::FILE* out, const std::string& outboxFolder) {
    const delivery::Outbox outbox(FolderOr(outboxFolder));
    const std::vector<delivery::WaitingTest> waiting = outbox.Waiting();
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    std::string text;
    if (waiting.empty()) {
        text += "Nieko nelaukia.\n";
    } else {
        text += "Laukia testų: " + std::to_string(waiting.size()) + " (" + outbox.OutboxPath() + ")\n";
        for (const delivery::WaitingTest& w : waiting) {
            text += "  " + w.id + "  ";
            if (!w.entry) {
                text += "neperskaitomas: " + w.problem.why.Lithuanian() + "\n";
                continue;
            }
            const drill::TestRecord& t = w.entry->test;
            text += records::TimeText(t.endedAt, records::TimeForm::kSheet) + "  " + std::to_string(t.test) +
                    " testas  " + std::string(drill::ModeName(t.mode)) + "  " +
                    (t.completed ? "baigtas, pažymys " + (t.grade ? std::to_string(*t.grade) : std::string("?"))
                                 : "nebaigtas, " + std::to_string(t.reachedPosition) + " iš 10") +
                    "  " + w.entry->who.login + " (" + w.entry->who.fullName + ")\n";
        }
    }
    if (const delivery::Fault error = outbox.LastError()) text += "Paskutinė klaida: " + error.Text() + "\n";
    if (!aside.empty()) {
        text += "Atidėta, duomenų bazė atmetė: " + std::to_string(aside.size()) + " (" + outbox.RejectedPath() + ")\n";
        for (const delivery::SetAsideTest& a : aside) text += "  " + a.id + "  " + a.reason.Text() + "\n";
    }
    if (!waiting.empty() && DatabaseSetting(options).empty())
        text += "Duomenų bazė nenustatyta: raktas „database“ arba --database.\n";
    std::fputs(text.c_str(), out);
    return 0;
}

}  // namespace app
