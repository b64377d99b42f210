// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

#include "delivery/LibPq.h"

namespace delivery {

namespace {

using Clock = std::chrono::steady_clock;

// Copies everything out of the result, so the caller can clear it at once. An aborted answer gets
// no state or message: its statement was skipped because an earlier one in the pipeline failed,
// and that one holds the reason.
Answer AnswerOf(const PGresult* result) {
    const LibPqFunctions& pq = Pq();
    Answer answer;
    const ExecStatusType status = pq.PQresultStatus(result);
    answer.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    answer.aborted = status == PGRES_PIPELINE_ABORTED;
    // The cast is needed because PQcmdStatus takes a non-const pointer.
    answer.command = pq.PQcmdStatus(const_cast<PGresult*>(result));
    if (!answer.ok && !answer.aborted) {
        const char* state = pq.PQresultErrorField(result, PG_DIAG_SQLSTATE);
        const char* primary = pq.PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        const char* detail = pq.PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
        answer.state = state ? state : "";
        // Errors that libpq raises itself may lack the separate fields, so the whole message takes
        // their place.
        answer.message = OneLine(primary ? primary : pq.PQresultErrorMessage(result));
        if (detail) answer.message += " (" + OneLine(detail) + ")";
    }
    const int rows = pq.PQntuples(result), columns = pq.PQnfields(result);
    for (int row = 0; row < rows; ++row) {
        std::vector<std::optional<std::string>>& values = answer.rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // PQgetvalue returns an empty string for NULL as well; only this test keeps NULL (no
            // value) apart from an empty text.
            if (pq.PQgetisnull(result, row, column))
                values.emplace_back();
            else
                values.emplace_back(pq.PQgetvalue(result, row, column));
        }
    }
    return answer;
}

}  // namespace

int ConnectTimeoutSeconds(std::string_view value) {
    int seconds = 0;
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Empty, non-numeric, too large, zero and negative values all give the default. \" 10\" gives
    // 10, and \"5s\" gives 5, since what follows the digits is ignored.
    if (value.empty() || error != std::errc() || seconds <= 0) return kDefaultConnectTimeoutSeconds;
    (void)end;
    return seconds;
}

int ConnectDeadlineSeconds(int seconds, int hosts) {
    // Each host gets the full time: 10 s and three hosts make 30 s. The product is taken in long
    // long and then capped, so it cannot overflow int.
    const long long total = static_cast<long long>(std::max(seconds, 1)) * std::max(hosts, 1);
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

// The order is the rule here: libpq expands the connection string at dbname, and a later value
// replaces an earlier one. The string may therefore change the keepalive settings before it but
// not client_encoding after it. The fallback name serves only when no application name is given.
std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& conninfo,
                                                                      const std::string& applicationName) {
    // 20 s idle, then three probes 5 s apart; 30 s for data unacknowledged.
    return {{"keepalives", "1"},
            {"keepalives_idle", "20"},
            {"keepalives_interval", "5"},
            {"keepalives_count", "3"},
            {"tcp_user_timeout", "30000"},
            {"dbname", conninfo},
            {"fallback_application_name", applicationName},
            {"client_encoding", "UTF8"}};
}

Connection::Connection(Settings settings) : settings_(std::move(settings)) {}

Connection::~Connection() {
    if (conn_) Pq().PQfinish(conn_);
}

// Connects without blocking inside libpq, so that a cancel or the deadline can end the wait. After
// a failure conn_ is kept, for its error message and for NeedsPassword; the next Open or the
// destructor frees it.
Fault Connection::Open(const std::string& conninfo, const std::string& password) {
    if (const std::string problem = LibPqProblem(); !problem.empty()) return {FaultKind::kLibraryMissing, {problem}};
    const LibPqFunctions& pq = Pq();
    std::vector<std::pair<std::string, std::string>> parameters =
        ConnectionParameters(conninfo, settings_.applicationName);
    // A password typed in comes after the string, whose own it replaces.
    if (!password.empty()) parameters.emplace_back("password", password);
    std::vector<const char*> keywords, values;
    for (const auto& [keyword, value] : parameters) {
        keywords.push_back(keyword.c_str());
        // These pointers lead into `parameters`, which must not change until PQconnectStartParams
        // has returned.
        values.push_back(value.c_str());
    }
    // libpq finds the end of both arrays by the null entry.
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    if (conn_) pq.PQfinish(conn_);
    conn_ = pq.PQconnectStartParams(keywords.data(), values.data(), 1);
    if (!conn_) return {FaultKind::kConnectionFailed, {"out of memory"}};
    if (pq.PQstatus(conn_) == CONNECTION_BAD) return ConnectionFault();
    // PQconnectPoll leaves the timeout to its caller: libpq's rule for one host, for each.
    std::string timeout, hosts;
    // Asks for the options in effect, so a timeout from the environment or a service file counts
    // too. Both values are copied before the array is freed.
    if (PQconninfoOption* used = pq.PQconninfo(conn_)) {
        for (const PQconninfoOption* o = used; o->keyword; ++o) {
            if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val) timeout = o->val;
            if (std::strcmp(o->keyword, "host") == 0 && o->val) hosts = o->val;
        }
        pq.PQconninfoFree(used);
    }
    // A timeout in the settings covers the whole attempt, at least 1 s. Otherwise the hosts are
    // counted by commas: \"a,b,c\" has two, so three hosts, and a connect_timeout of 10 allows 30
    // s.
    const int seconds = settings_.connectTimeout
                            ? static_cast<int>(std::clamp<long long>(settings_.connectTimeout->count(), 1, INT_MAX))
                            : ConnectDeadlineSeconds(ConnectTimeoutSeconds(timeout),
                                                     1 + static_cast<int>(std::count(hosts.begin(), hosts.end(), ',')));
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    // libpq wants the first wait to be for writing, before PQconnectPoll is called at all; after
    // that each poll says what to wait for.
    for (PostgresPollingStatusType status = PGRES_POLLING_WRITING; status != PGRES_POLLING_OK;
         status = pq.PQconnectPoll(conn_)) {
        if (status == PGRES_POLLING_FAILED) return ConnectionFault();
        switch (WaitFor(status == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
            case Wait::kReady: break;
            case Wait::kCancelled: return {FaultKind::kCancelled};
            case Wait::kTimedOut: return {FaultKind::kTimedOut, {std::to_string(seconds)}};
        }
    }
    // From here on sends are buffered instead of blocking, which the PQflush loop of RunPipeline
    // relies on.
    if (pq.PQsetnonblocking(conn_, 1) != 0) return ConnectionFault();
    return {};
}

// An empty Fault means only that the exchange worked; whether the server accepted the statement is
// in answer.ok, so callers check both.
Fault Connection::Run(const Statement& statement, Answer& answer) {
    std::vector<Answer> answers;
    Fault fault = RunPipeline({statement}, answers);
    // RunPipeline sizes the vector before anything can fail, so the first element exists even
    // after a fault.
    answer = std::move(answers[0]);
    return fault;
}

// Sends all statements in one go and puts the answer of statement i in answers[i]. The returned
// Fault tells of the connection, a timeout or a cancel; a statement the server refuses shows only
// in its answer.
Fault Connection::RunPipeline(const std::vector<Statement>& statements, std::vector<Answer>& answers) {
    answers.assign(statements.size(), {});
    const LibPqFunctions& pq = Pq();
    if (!conn_ || !pq.PQenterPipelineMode(conn_)) return ConnectionFault();
    for (const Statement& statement : statements) {
        std::vector<const char*> values;
        // A null pointer is sent as SQL NULL, an empty string as an empty text.
        for (const std::optional<std::string>& p : statement.parameters) values.push_back(p ? p->c_str() : nullptr);
        if (!pq.PQsendQueryParams(conn_, statement.sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                  nullptr, nullptr, 0))
            return ConnectionFault();
    }
    // The sync point ends the batch: after an error the server skips the statements up to it, and
    // its own result ends the reading loop below.
    if (!pq.PQpipelineSync(conn_)) return ConnectionFault();

    // The one loop: send what is buffered, taking in what arrives meanwhile, then read every
    // answer; each wait ends when nothing has moved for the answer timeout.
    Clock::time_point deadline = Clock::now() + settings_.answerTimeout;
    for (int flushed; (flushed = pq.PQflush(conn_)) != 0;) {
        if (flushed < 0) return ConnectionFault();
        // Waiting for input too prevents a deadlock: a server blocked on sending its answers would
        // stop reading what is sent here.
        if (Fault failed = Await(POLLIN | POLLOUT, deadline)) return failed;
        if (!pq.PQconsumeInput(conn_)) return ConnectionFault();
    }
    std::size_t index = 0;
    for (bool synced = false; !synced;) {
        // While libpq is busy, PQgetResult would block, out of reach of the deadline and of a
        // cancel.
        while (pq.PQisBusy(conn_)) {
            if (Fault failed = Await(POLLIN, deadline)) return failed;
            if (!pq.PQconsumeInput(conn_)) return ConnectionFault();
        }
        PGresult* result = pq.PQgetResult(conn_);
        if (!result) {  // the end of one statement's answer
            // Two statements arrive as result, null, result, null, sync, which leaves index at 2.
            // A lost connection also yields null, hence the Broken() test, and a third null would
            // be one too many.
            if (Broken() || ++index > statements.size()) return ConnectionFault();
            continue;
        }
        if (pq.PQresultStatus(result) == PGRES_PIPELINE_SYNC)
            synced = true;
        else if (index < answers.size())
            answers[index] = AnswerOf(result);
        pq.PQclear(result);
    }
    // Pipeline mode can be left only when all results are read. A sync that comes before every
    // statement has had its answer counts as a fault.
    if (!pq.PQexitPipelineMode(conn_) || index != statements.size()) return ConnectionFault();
    return {};
}

bool Connection::NeedsPassword() const { return conn_ && Pq().PQconnectionNeedsPassword(conn_); }
bool Connection::UsedPassword() const { return conn_ && Pq().PQconnectionUsedPassword(conn_); }

// Open may change the descriptor, so whoever watches it must ask again after each connection.
int Connection::Socket() const { return conn_ ? Pq().PQsocket(conn_) : -1; }

// Takes in what has already arrived, without waiting, and appends it to the list. Finding nothing
// is no fault: the socket may have become readable for other data.
Fault Connection::TakeNotifications(std::vector<Notification>& notifications) {
    const LibPqFunctions& pq = Pq();
    if (!conn_ || !pq.PQconsumeInput(conn_)) return ConnectionFault();
    while (PGnotify* notify = pq.PQnotifies(conn_)) {
        notifications.push_back({notify->relname ? notify->relname : "", notify->extra ? notify->extra : ""});
        pq.PQfreemem(notify);
    }
    return {};
}

std::string Connection::Tls() const {
    const LibPqFunctions& pq = Pq();
    if (!conn_ || !pq.PQsslInUse(conn_)) return {};
    const char* protocol = pq.PQsslAttribute(conn_, "protocol");
    const char* cipher = pq.PQsslAttribute(conn_, "cipher");
    return std::string(protocol ? protocol : "TLS") + (cipher ? " " + std::string(cipher) : std::string());
}

// For an aborted answer the message is empty, so pass the first answer of a pipeline that is not
// ok. The connection's state is read now, not when the answer came.
Fault Connection::FaultOf(const Answer& answer) const {
    if (answer.ok) return {};
    return {Classify(answer.state, Broken()), {answer.message}};
}

bool Connection::Broken() const { return !conn_ || Pq().PQstatus(conn_) == CONNECTION_BAD; }

Connection::Wait Connection::WaitFor(short events, Clock::time_point deadline) const {
    for (;;) {
        // Looked at before the clock, so a cancel wins over a timeout.
        if (settings_.cancel && settings_.cancel->load()) return Wait::kCancelled;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Wait::kTimedOut;
        pollfd fd{Pq().PQsocket(conn_), events, 0};
        // Waits in slices of at most 100 ms, so a cancel is noticed soon: 250 ms left means polls
        // of 100, 100 and 50. The socket is asked for each time, as libpq may change it while
        // trying hosts.
        const int ready = poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        if (ready > 0) return Wait::kReady;
        if (ready < 0 && errno != EINTR) return Wait::kReady;  // let libpq find the fault
    }
}

Fault Connection::Await(short events, Clock::time_point& deadline) const {
    switch (WaitFor(events, deadline)) {
        // Moves the caller's deadline on, so the timeout limits silence and not the whole
        // exchange: a long answer may take longer as long as data keeps coming.
        case Wait::kReady: deadline = Clock::now() + settings_.answerTimeout; return {};
        case Wait::kCancelled: return {FaultKind::kCancelled};
        case Wait::kTimedOut: break;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(settings_.answerTimeout).count();
    // Whole seconds are reported, and at least 1: a timeout of 500 ms would otherwise read as 0.
    return {FaultKind::kTimedOut, {std::to_string(std::max<long long>(seconds, 1))}};
}

Fault Connection::ConnectionFault() const {
    std::string message = conn_ ? OneLine(Pq().PQerrorMessage(conn_)) : std::string();
    // Covers both a connection never opened and one for which libpq has no message.
    if (message.empty()) message = "the connection to the server was lost";
    return {FaultKind::kConnectionFailed, {message}};
}

}  // namespace delivery
