// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Server.h"

#include "class/Queries.h"

#include <cstdlib>
#include "delivery/Passwords.h"
#include "i18n/Marked.h"

namespace classview {

namespace {

// The first version of the schema that announces new tests and keeps classes.
constexpr int kFirstSchemaVersion = 3;

// Hands a query on with its values still apart from the SQL text, as parameters of the statement.
delivery::Statement StatementOf(const Query& query) { return {query.sql, query.parameters}; }

// The state a fault of the delivery's kinds means here.
ServerState StateOf(delivery::FaultKind kind) {
    switch (kind) {
        case delivery::FaultKind::kNone: return ServerState::kReady;
        case delivery::FaultKind::kSchemaMissing:
        case delivery::FaultKind::kSchemaBroken:
        case delivery::FaultKind::kSchemaOlder:
        case delivery::FaultKind::kSchemaNewer: return ServerState::kNoSchema;
        case delivery::FaultKind::kRefused:
        case delivery::FaultKind::kRefusedRow:
        case delivery::FaultKind::kRolledBack: return ServerState::kRefused;
        // A kind not named above counts as a server that is down. A failed connection takes this
        // way, and Run lowers connected_ for such a kind, so a new kind that leaves the connection
        // in use needs a case of its own.
        default: return ServerState::kDown;
    }
}

}  // namespace

i18n::Message ServerMessage(ServerState state, const std::string& words) {
    switch (state) {
        case ServerState::kReady: return {};
        case ServerState::kPasswordNeeded:
            //: The school's database asks for the teacher's password.
            return {kContext, RADIKSA_TEXT("class", "Duomenų bazė prašo slaptažodžio."), {}};
        case ServerState::kWrongPassword:
            //: The teacher's password was refused; %1 the server's words.
            return {kContext, RADIKSA_TEXT("class", "Neteisingas slaptažodis arba prisijungimo vardas (%1)."), {words}};
        case ServerState::kNotTeacher:
            //: The login is a pupil's (or any other that is not a teacher's).
            return {kContext,
                    RADIKSA_TEXT("class",
                                 "Šis prisijungimo vardas negali skaityti rezultatų: jis nėra "
                                 "radiksa_teacher narys. Prisijunkite mokytojo vardu."),
                    {}};
        case ServerState::kDown:
            //: The school's database cannot be reached; %1 why. The program tries again.
            return {
                kContext, RADIKSA_TEXT("class", "Duomenų bazės serveris nepasiekiamas (%1). Bandoma vėl…"), {words}};
        case ServerState::kNoSchema:
            //: The database has no Radiksa schema the program can read; %1 the details.
            return {kContext, RADIKSA_TEXT("class", "Duomenų bazėje nėra tinkamos Radiksos schemos (%1)."), {words}};
        case ServerState::kRefused:
            //: The server refused what the program asked; %1 its words.
            return {kContext, RADIKSA_TEXT("class", "Serveris atsisakė: %1"), {words}};
    }
    // Reached by a value outside the enumeration alone. The switch has no default, so that a
    // compiler can warn when a state is added without its sentence.
    return {};
}

Server::Server(std::string conninfo) : conninfo_(std::move(conninfo)) {}
Server::~Server() = default;

// Turns a fault into a state and its sentence. `connection` is given where a failed connection may
// be a matter of the password; with nullptr such a fault stays kDown.
ServerOutcome Server::Outcome(const delivery::Fault& given, const delivery::Connection* connection) const {
    if (!given) return {};
    // Masked before anything else reads it, because fault.Text() ends up in the sentence the
    // window shows, and the connection string may hold a password.
    const delivery::Fault fault = delivery::MaskPasswords(given, conninfo_);
    ServerState state = StateOf(fault.kind);
    // What the connection saw decides: a password asked for gives kPasswordNeeded, otherwise one
    // that was used gives kWrongPassword, and a failure with neither, such as a host that does not
    // answer, stays kDown.
    if (connection && fault.kind == delivery::FaultKind::kConnectionFailed) {
        if (connection->NeedsPassword())
            state = ServerState::kPasswordNeeded;
        else if (connection->UsedPassword())
            state = ServerState::kWrongPassword;
    }
    return {state, ServerMessage(state, fault.Text())};
}

ServerOutcome Server::Connect(const std::string& password) {
    // Lowered before the first step, so that a Connect that stops halfway leaves Connected() false
    // and ListenSocket() at -1, even when an earlier call had succeeded.
    connected_ = false;
    // Both connections are made anew at each call, which lets the window try again with another
    // password; assigning to the pointer ends the connection it held.
    for (auto* connection : {&queries_, &listener_}) {
        *connection = std::make_unique<delivery::Connection>(
            delivery::Connection::Settings{std::chrono::milliseconds(15000), std::nullopt, nullptr, "radiksa-class"});
        if (const delivery::Fault fault = (*connection)->Open(conninfo_, password))
            return Outcome(fault, connection->get());
    }
    // The login's role first: a pupil's may not read results, and is told so before anything
    // fails; then the schema, which must have the views and announce new tests.
    delivery::Answer role;
    if (const delivery::Fault fault =
            queries_->Run({"SELECT pg_has_role(current_user, 'radiksa_teacher', 'MEMBER')", {}}, role))
        return Outcome(fault, nullptr);
    // The run can succeed while the statement fails. Where no role radiksa_teacher exists,
    // pg_has_role raises an error, so the outcome comes from the server's words here and not from
    // kNotTeacher.
    if (!role.ok) return Outcome(queries_->FaultOf(role), nullptr);
    // PostgreSQL writes a true boolean as "t"; "f", a null or no row at all means not a teacher.
    if (role.rows.empty() || role.rows[0][0] != "t")
        return {ServerState::kNotTeacher, ServerMessage(ServerState::kNotTeacher)};
    delivery::Answer version;
    if (const delivery::Fault fault = queries_->Run({"SELECT version FROM radiksa.schema_version", {}}, version))
        return Outcome(fault, nullptr);
    // The size is checked before the row is read. atoi gives 0 for text that is no number, which
    // fails like an old version: "2" ends in kNoSchema, "3" and "12" pass.
    if (!version.ok || version.rows.size() != 1 || !version.rows[0][0] ||
        std::atoi(version.rows[0][0]->c_str()) < kFirstSchemaVersion)
        return {ServerState::kNoSchema,
                ServerMessage(ServerState::kNoSchema, version.ok ? "radiksa.schema_version" : version.message)};
    delivery::Answer listened;
    // LISTEN works for the session that ran it, so it goes over listener_. It takes a name and no
    // parameter, hence the constant joined to the text.
    if (const delivery::Fault fault = listener_->Run({"LISTEN " + std::string(kNewTestChannel), {}}, listened))
        return Outcome(fault, listener_.get());
    if (!listened.ok) return Outcome(listener_->FaultOf(listened), listener_.get());
    connected_ = true;
    return {};
}

// Sends the statements over queries_ as one pipeline. When the outcome is ready, the callers read
// `answers` by the position of their statements.
ServerOutcome Server::Run(const std::vector<delivery::Statement>& statements, std::vector<delivery::Answer>& answers) {
    if (!queries_) return {ServerState::kDown, ServerMessage(ServerState::kDown)};
    if (const delivery::Fault fault = queries_->RunPipeline(statements, answers)) {
        connected_ = false;
        return Outcome(fault, nullptr);
    }
    // A statement that fails in a pipeline makes the later ones come back aborted. Those are
    // passed over, so that of the answers ok, refused, aborted it is the second whose words are
    // told.
    for (const delivery::Answer& answer : answers)
        if (!answer.ok && !answer.aborted) {
            const delivery::Fault fault = queries_->FaultOf(answer);
            // A refusal leaves the connection in use; connected_ falls just for faults that mean
            // the server is gone.
            if (StateOf(fault.kind) == ServerState::kDown) connected_ = false;
            return Outcome(fault, nullptr);
        }
    return {};
}

ServerOutcome Server::Load(const Filter& filter, std::vector<TestRow>& tests) {
    std::vector<delivery::Answer> answers;
    // The order is relied on below: answers[0] holds the tests and answers[1] their problems. A
    // failed run leaves `tests` as it was.
    if (auto outcome = Run({StatementOf(TestsQuery(filter)), StatementOf(ProblemsQuery(filter))}, answers); !outcome)
        return outcome;
    tests = TestsOfRows(answers[0].rows, answers[1].rows);
    return {};
}

int Server::ListenSocket() const { return listener_ && connected_ ? listener_->Socket() : -1; }

ServerOutcome Server::TakeNewTests(std::vector<TestRow>& tests) {
    // Emptied before the first return, so that a call that finds the connection down does not hand
    // back the tests of the call before.
    tests.clear();
    if (!listener_ || !connected_) return {ServerState::kDown, ServerMessage(ServerState::kDown)};
    std::vector<delivery::Notification> notifications;
    if (const delivery::Fault fault = listener_->TakeNotifications(notifications)) {
        connected_ = false;
        return Outcome(fault, nullptr);
    }
    if (notifications.empty()) {
        // Woken with no announcement: the server may have closed the connection (a restart says
        // so before it goes), which a statement tells for certain.
        delivery::Answer alive;
        const delivery::Fault fault = listener_->Run({"SELECT 1", {}}, alive);
        if (fault || !alive.ok) {
            connected_ = false;
            return {ServerState::kDown, ServerMessage(ServerState::kDown, fault ? fault.Text() : alive.message)};
        }
        // Announcements may have arrived along with the answer to SELECT 1. Left untaken they
        // would wait in the client, with nothing new on the socket to wake the one who waits
        // there.
        if (const delivery::Fault again = listener_->TakeNotifications(notifications)) {
            connected_ = false;
            return Outcome(again, nullptr);
        }
    }
    for (const delivery::Notification& notification : notifications) {
        if (notification.channel != kNewTestChannel) continue;
        std::vector<delivery::Answer> answers;
        // The payload is the test's id. The test is read over queries_, which leaves listener_ to
        // the announcements, and the tests are added in the order they were announced.
        if (auto outcome = Run(
                {StatementOf(TestQuery(notification.payload)), StatementOf(TestProblemsQuery(notification.payload))},
                answers);
            !outcome)
            return outcome;
        for (TestRow& test : TestsOfRows(answers[0].rows, answers[1].rows)) tests.push_back(std::move(test));
    }
    return {};
}

ServerOutcome Server::LoadClasses(Classes& classes) {
    std::vector<delivery::Answer> answers;
    if (auto outcome = Run({StatementOf(ClassesQuery())}, answers); !outcome) return outcome;
    classes = ClassesOfRows(answers[0].rows);
    return {};
}

ServerOutcome Server::SaveClass(const std::string& name, const std::set<std::string>& logins) {
    std::vector<delivery::Statement> statements;
    for (const Query& query : SaveClassQueries(name, logins)) statements.push_back(StatementOf(query));
    std::vector<delivery::Answer> answers;
    return Run(statements, answers);
}

}  // namespace classview
