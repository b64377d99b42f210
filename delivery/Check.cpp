// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Check.h"

#include <algorithm>
#include <ctime>

#include "delivery/Connection.h"
#include "delivery/Passwords.h"
#include "delivery/Statements.h"
#include "delivery/TestId.h"
#include "i18n/Marked.h"

namespace delivery {

namespace {

i18n::Message Said(const char* text, std::vector<std::string> arguments = {}) {
    return {i18n::kDelivery, text, std::move(arguments)};
}

// Whose tests the login's are: its own (verified) or those of a shared lab login.
constexpr const char* kLoginQuery =
    "SELECT session_user, pg_catalog.pg_has_role(session_user, 'radiksa_pupil', 'MEMBER'),"
    " EXISTS (SELECT FROM pg_catalog.pg_auth_members m JOIN pg_catalog.pg_roles r ON r.oid = m.member"
    "         WHERE m.roleid = 'radiksa_pupil'::regrole AND r.rolname = session_user)"
    " AND NOT pg_catalog.pg_has_role(session_user, 'radiksa_lab', 'MEMBER')";

}  // namespace

OutboxEntry DryRunTest(const records::Identity& who) {
    OutboxEntry entry;
    entry.id = NewTestId();
    entry.who = who;
    drill::TestRecord& t = entry.test;
    t.test = 1;
    t.testName = "1 testas";
    t.mode = drill::Mode::kControl;
    t.endedAt = std::time(nullptr);
    t.startedAt = t.endedAt - 60;
    t.reachedPosition = 1;
    drill::ProblemRecord& first = t.problems.emplace_back();
    first.position = 1;
    first.problem = "10";
    first.expectedAnswer = "1010";  // in base 2, the first position's
    first.attempts = 1;
    return entry;
}

std::vector<CheckLine> CheckDelivery(const std::string& conninfo, const Options& options) {
    std::vector<CheckLine> lines;
    const auto add = [&](const char* what, CheckVerdict verdict, i18n::Message found) {
        for (std::string& argument : found.arguments) argument = MaskPasswords(argument, conninfo);
        lines.push_back({Said(what), verdict, std::move(found)});
        return verdict != CheckVerdict::kFailed;
    };
    const auto failed = [&](const char* what, const Fault& fault) {
        return add(what, CheckVerdict::kFailed, MaskPasswords(fault, conninfo).Message());
    };
    //: --check: the name of the check of the connection to the school's database.
    const char* const connection = RADIKSA_TEXT("delivery", "prisijungimas");
    if (conninfo.empty()) {
        add(connection, CheckVerdict::kFailed,
            Said(RADIKSA_TEXT("delivery", "duomenų bazė nenustatyta (raktas „database“ arba --database)")));
        return lines;
    }
    Connection::Settings settings;
    settings.answerTimeout = options.statementTimeout;
    settings.cancel = options.cancel;
    Connection db(settings);
    if (const Fault fault = db.Open(conninfo)) {
        failed(connection, fault);
        return lines;
    }
    add(connection, CheckVerdict::kPassed, Said(RADIKSA_TEXT("delivery", "pavyko")));

    //: --check: the name of the check of the connection's encryption.
    const char* const tls = RADIKSA_TEXT("delivery", "TLS");
    if (const std::string used = db.Tls(); !used.empty())
        add(tls, CheckVerdict::kPassed, Said("%1", {used}));
    else
        //: --check: the connection is not encrypted; a local socket may need none.
        add(tls, CheckVerdict::kNotice, Said(RADIKSA_TEXT("delivery", "nenaudojamas: ryšys nešifruotas")));

    //: --check: the name of the check of the database login.
    const char* const login = RADIKSA_TEXT("delivery", "naudotojas");
    Answer answer;
    if (const Fault fault = db.Run({kLoginQuery}, answer)) {
        failed(login, fault);
        return lines;
    }
    const auto value = [&](std::size_t column) {
        return answer.rows.size() == 1 && answer.rows[0].size() > column && answer.rows[0][column]
                   ? *answer.rows[0][column]
                   : std::string();
    };
    if (!answer.ok) {
        // Before version 2 there is no radiksa_lab: the schema's check says what is wrong.
        add(login, CheckVerdict::kNotice, Said("%1", {db.FaultOf(answer).Text()}));
    } else if (value(1) != "t") {
        //: --check: %1 the database login, which may not deliver results.
        add(login, CheckVerdict::kFailed,
            Said(RADIKSA_TEXT("delivery", "„%1“ nėra rolės radiksa_pupil narys: rezultatų siųsti negali"), {value(0)}));
        return lines;
    } else if (value(2) == "t") {
        //: --check: %1 the pupil's own database login; the server checks that each test is hers.
        add(login, CheckVerdict::kPassed,
            Said(RADIKSA_TEXT("delivery", "„%1“, mokinio paties: testai pažymimi patikrintais"), {value(0)}));
    } else {
        //: --check: %1 a shared lab login; its tests are marked as not verified.
        add(login, CheckVerdict::kPassed,
            Said(RADIKSA_TEXT("delivery", "„%1“, bendras klasės: testai pažymimi nepatikrintais"), {value(0)}));
    }

    //: --check: the name of the check of the database's schema version.
    const char* const schema = RADIKSA_TEXT("delivery", "schemos versija");
    answer = {};
    const Fault asked = db.Run(SchemaVersionQuery(), answer);
    if (const Fault fault = SchemaFault(answer, asked ? asked : db.FaultOf(answer))) {
        failed(schema, fault);
        return lines;
    }
    add(schema, CheckVerdict::kPassed, Said("%1", {std::to_string(kSchemaVersion)}));

    //: --check: the name of the dry run of a test's delivery, rolled back.
    const char* const deliver = RADIKSA_TEXT("delivery", "teisė siųsti");
    const std::vector<Statement> statements{
        {"BEGIN"},
        BoundTheTransaction(options.idleInTransactionTimeout, options.serverLockTimeout,
                            options.serverStatementTimeout),
        DeliverTest(DryRunTest(records::OwnIdentity()))};
    std::vector<Answer> answers;
    Fault fault = db.RunPipeline(statements, answers);
    const auto refused = std::find_if(answers.begin(), answers.end(), [](const Answer& a) { return !a.ok; });
    if (!fault && refused != answers.end()) fault = db.FaultOf(*refused);
    Answer back;
    const Fault rolledBack = db.Run({"ROLLBACK"}, back);
    if (fault) {
        failed(deliver, fault);
        return lines;
    }
    if (rolledBack || !back.ok) {
        failed(deliver, rolledBack ? rolledBack : db.FaultOf(back));
        return lines;
    }
    //: --check: the dry run of a delivery went through and was rolled back.
    add(deliver, CheckVerdict::kPassed, Said(RADIKSA_TEXT("delivery", "bandomasis testas priimtas ir atšauktas")));
    return lines;
}

bool CouldDeliver(const std::vector<CheckLine>& lines) {
    return !lines.empty() && std::none_of(lines.begin(), lines.end(),
                                          [](const CheckLine& line) { return line.verdict == CheckVerdict::kFailed; });
}

}  // namespace delivery
