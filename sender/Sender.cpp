// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sender/Sender.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "sender/LibPq.h"

namespace sender {

namespace {

using Clock = std::chrono::steady_clock;

// The mask has a fixed length, so the masked text doesn't show how long the password was.
constexpr std::string_view kMask = "********";

// The statements, every one unnamed: a connection pooler in transaction mode hands each
// transaction a server connection of its own, where a statement prepared by name in another
// would be missing or already there. The pupil's role may only call radiksa.deliver.
constexpr const char* kSchemaVersionQuery = "SELECT version FROM radiksa.schema_version";
constexpr const char* kDeliver = "SELECT radiksa.deliver($1::jsonb)";
// The bounds of the server's side of a pass, for this transaction alone (SET LOCAL: a pooler
// hands the connection on after it).
constexpr const char* kBoundTheSession =
    "SELECT set_config('idle_in_transaction_session_timeout', $1, true), set_config('lock_timeout', $2, true), "
    "set_config('statement_timeout', $3, true)";

// libpq ends its messages with a newline, which would split the line these texts are put into.
// Only the end is trimmed; line breaks inside a longer message stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The explicit +00 keeps the server from reading the time in its session's time zone. A `when` of
// 0 gives "1970-01-01 00:00:00+00".
std::string UtcTime(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S+00", &utc);
    return text;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, so the loop would insert `with` without end.
    if (what.empty()) return;
    // The search goes on after the replacement, not inside it: with a password of "*" it would
    // otherwise find the mask's own asterisks again and never finish.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Masks the value after every "password=" (a key=value string or a URI's query) in `text`.
void MaskPasswordValues(std::string& text) {
    // For "password = 'a b' host=x" the value starts at the quote and ends after the closing one,
    // which gives "password = ******** host=x".
    for (std::size_t at = text.find("password"); at != std::string::npos; at = text.find("password", at + 1)) {
        std::size_t value = at + 8;
        while (value < text.size() && text[value] == ' ') ++value;
        // The word without a "=" after it, as in "password authentication failed", is plain prose
        // and stays readable.
        if (value >= text.size() || text[value] != '=') continue;
        ++value;
        while (value < text.size() && text[value] == ' ') ++value;
        std::size_t end = value;
        if (end < text.size() && text[end] == '\'') {
            // In a quoted value a backslash takes the next character with it, so \' does not end
            // the value.
            for (++end; end < text.size() && text[end] != '\''; ++end)
                if (text[end] == '\\') ++end;
            // Steps over the closing quote. With no closing quote, or a backslash as the last
            // character, `end` is already at or past the end of the text, and the limit keeps the
            // replace within it.
            end = std::min(end + 1, text.size());
        } else {
            while (end < text.size() && text[end] != ' ' && text[end] != '&' && text[end] != '"' && text[end] != '\n')
                ++end;
        }
        text.replace(value, end - value, kMask);
    }
}

// Masks "scheme://user:secret@" in `text`.
void MaskUriPasswords(std::string& text) {
    for (std::size_t at = text.find("://"); at != std::string::npos; at = text.find("://", at + 3)) {
        const std::size_t start = at + 3;
        const std::size_t end = text.find_first_of("@/? \n\"", start);
        if (end == std::string::npos || text[end] != '@') continue;
        const std::size_t colon = text.find(':', start);
        // A user without a password: the next colon, if there is one, lies beyond the "@" and
        // belongs to the port.
        if (colon == std::string::npos || colon > end) continue;
        text.replace(colon + 1, end - colon - 1, kMask);
    }
}

std::string CancelledText() { return "siuntimas nutrauktas: programa baigia darbą"; }

// A connection to the server whose every wait ends by a deadline, or when told to stop.
class Connection {
public:
    // `options` is kept by reference, so it must outlive the connection; its cancel flag is read
    // again in every wait.
    Connection(std::string conninfo, const Options& options) : conninfo_(std::move(conninfo)), options_(options) {}
    ~Connection() {
        if (conn_) PQfinish(conn_);
    }
    // The destructor finishes conn_, so a copy would finish the same connection twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "" or why not.
    std::string Open() {
        const std::vector<std::pair<std::string, std::string>> parameters = ConnectionParameters(conninfo_);
        std::vector<const char*> keywords, values;
        for (const auto& [keyword, value] : parameters) {
            keywords.push_back(keyword.c_str());
            values.push_back(value.c_str());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        if (const std::string problem = LibPqProblem(); !problem.empty())
            return "nepavyko įkelti PostgreSQL kliento bibliotekos: " + problem;
        conn_ = PQconnectStartParams(keywords.data(), values.data(), 1);
        if (!conn_) return "nepavyko prisijungti prie duomenų bazės: trūksta atminties";
        if (PQstatus(conn_) == CONNECTION_BAD) return ConnectionError();
        // PQconnectPoll leaves the timeout to its caller: libpq's rule for one host, for each.
        std::string timeout, hosts;
        if (PQconninfoOption* used = PQconninfo(conn_)) {
            for (const PQconninfoOption* o = used; o->keyword; ++o) {
                if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val) timeout = o->val;
                if (std::strcmp(o->keyword, "host") == 0 && o->val) hosts = o->val;
            }
            PQconninfoFree(used);
        }
        const int seconds = ConnectTimeoutSeconds(timeout);
        const int hostCount = 1 + static_cast<int>(std::count(hosts.begin(), hosts.end(), ','));
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds * hostCount);
        PostgresPollingStatusType status = PGRES_POLLING_WRITING;
        for (;;) {
            if (status == PGRES_POLLING_OK) break;
            if (status == PGRES_POLLING_FAILED) return ConnectionError();
            const Wait waited = WaitFor(status == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline);
            if (waited == Wait::kTimedOut)
                return "duomenų bazės serveris neatsakė per " + std::to_string(seconds * hostCount) + " s";
            if (waited == Wait::kCancelled) return CancelledText();
            status = PQconnectPoll(conn_);
        }
        if (PQsetnonblocking(conn_, 1) != 0) return ConnectionError();
        return {};
    }

    struct Result {
        // Owns the result and clears it through PQclear, so whoever holds a Result must not clear
        // the pointer again.
        std::unique_ptr<PGresult, decltype(&PQclear)> result{nullptr, &PQclear};
        std::string error;  // the connection's or the wait's failure; "" when the server answered
        bool Ok() const {
            if (!error.empty() || !result) return false;
            const ExecStatusType status = PQresultStatus(result.get());
            return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        }
        // The five-character SQLSTATE, or "" when the failure came from the connection or a wait
        // and the server gave no code.
        std::string State() const {
            const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
            return state ? state : "";
        }
        // The server's message and its detail, or the failure.
        std::string Message() const {
            if (!error.empty()) return error;
            if (!result) return "nėra atsakymo";
            const char* primary = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
            const char* detail = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_DETAIL);
            std::string text = primary ? primary : Trimmed(PQresultErrorMessage(result.get()));
            if (detail) text += " (" + std::string(detail) + ")";
            return text;
        }
    };

    // Runs one statement outside a pipeline. The deadline is set once for the sending and all the
    // results together, unlike RunPipeline's, which moves on with each sign of progress. A
    // parameter of nullopt goes as SQL NULL; without parameters the simple protocol is used.
    Result Run(const char* sql, const std::vector<std::optional<std::string>>& parameters = {}) {
        std::vector<const char*> values;
        for (const std::optional<std::string>& p : parameters) values.push_back(p ? p->c_str() : nullptr);
        Result answer;
        const Clock::time_point deadline = Clock::now() + options_.statementTimeout;
        const int sent = parameters.empty() ? PQsendQuery(conn_, sql)
                                            : PQsendQueryParams(conn_, sql, static_cast<int>(values.size()), nullptr,
                                                                values.data(), nullptr, nullptr, 0);
        if (!sent) {
            answer.error = ConnectionError();
            return answer;
        }
        // Send what is buffered, taking in what arrives meanwhile.
        for (int flushed; (flushed = PQflush(conn_)) != 0;) {
            if (flushed < 0) {
                answer.error = ConnectionError();
                return answer;
            }
            // Waits for reading as well as writing: a server that is itself blocked sending to us
            // takes nothing more until its data is read.
            if (const std::string failed = Await(POLLIN | POLLOUT, deadline); !failed.empty()) {
                answer.error = failed;
                return answer;
            }
            if (!PQconsumeInput(conn_)) {
                answer.error = ConnectionError();
                return answer;
            }
        }
        // Every result of the statement; the first error is the one that counts.
        for (;;) {
            // PQgetResult blocks while libpq is busy, and neither the deadline nor a cancel could
            // end that wait, so it is called only once a result is complete.
            while (PQisBusy(conn_)) {
                if (const std::string failed = Await(POLLIN, deadline); !failed.empty()) {
                    answer.error = failed;
                    return answer;
                }
                if (!PQconsumeInput(conn_)) {
                    answer.error = ConnectionError();
                    return answer;
                }
            }
            PGresult* next = PQgetResult(conn_);
            // Null marks the end of the statement. Results must be read up to it, or libpq refuses
            // the next command on this connection.
            if (!next) break;
            const ExecStatusType status = PQresultStatus(next);
            const bool failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
            // The first result is kept, and a later one replaces it only if it is the first
            // failure: once a failure is held, Ok() is false and later results are cleared.
            if (!answer.result || (failed && answer.Ok()))
                answer.result.reset(next);
            else
                PQclear(next);
        }
        if (!answer.result) answer.error = ConnectionError();
        return answer;
    }

    // One statement's outcome in a pipeline.
    struct Outcome {
        // Neither `ok` nor `aborted` means the server refused this very statement; `state` and
        // `message` are filled only then.
        bool ok = false;
        bool aborted = false;  // skipped after an earlier statement failed
        std::string state, message;
    };
    // A statement to run, unnamed.
    struct Statement {
        std::string sql;
        std::vector<std::optional<std::string>> parameters;
    };

    // Sends all the statements at once, then a Sync, and reads every outcome: one round trip
    // however many there are. After a failed statement the server skips the rest up to the
    // Sync. "" or the connection's failure. The wait ends when nothing moves for a statement's
    // timeout.
    std::string RunPipeline(const std::vector<Statement>& statements, std::vector<Outcome>& outcomes) {
        outcomes.assign(statements.size(), {});
        if (!PQenterPipelineMode(conn_)) return ConnectionError();
        for (const Statement& statement : statements) {
            std::vector<const char*> values;
            for (const std::optional<std::string>& p : statement.parameters) values.push_back(p ? p->c_str() : nullptr);
            const int count = static_cast<int>(values.size());
            const int sent =
                PQsendQueryParams(conn_, statement.sql.c_str(), count, nullptr, values.data(), nullptr, nullptr, 0);
            if (!sent) return ConnectionError();
            if (PQflush(conn_) < 0) return ConnectionError();
        }
        if (!PQpipelineSync(conn_)) return ConnectionError();
        Clock::time_point deadline = Clock::now() + options_.statementTimeout;
        for (int flushed; (flushed = PQflush(conn_)) != 0;) {
            if (flushed < 0) return ConnectionError();
            if (std::string failed = Await(POLLIN | POLLOUT, deadline); !failed.empty()) return failed;
            deadline = Clock::now() + options_.statementTimeout;
            if (!PQconsumeInput(conn_)) return ConnectionError();
        }
        std::size_t index = 0;
        for (bool synced = false; !synced;) {
            while (PQisBusy(conn_)) {
                if (std::string failed = Await(POLLIN, deadline); !failed.empty()) return failed;
                deadline = Clock::now() + options_.statementTimeout;
                if (!PQconsumeInput(conn_)) return ConnectionError();
            }
            PGresult* result = PQgetResult(conn_);
            if (!result) {
                if (PQstatus(conn_) == CONNECTION_BAD || ++index > statements.size()) return ConnectionError();
                continue;
            }
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_PIPELINE_SYNC) {
                synced = true;
            } else if (index < outcomes.size()) {
                Outcome& outcome = outcomes[index];
                outcome.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
                outcome.aborted = status == PGRES_PIPELINE_ABORTED;
                if (!outcome.ok && !outcome.aborted) {
                    Result failed;
                    failed.result.reset(result);
                    outcome.state = failed.State();
                    outcome.message = failed.Message();
                    continue;  // the result went with `failed`
                }
            }
            PQclear(result);
        }
        if (!PQexitPipelineMode(conn_)) return ConnectionError();
        if (index != statements.size()) return ConnectionError();
        return {};
    }

    // Serves failures in the middle of a statement too, not only those while connecting. The
    // fallback text is for a connection that broke without libpq leaving a message.
    std::string ConnectionError() const {
        std::string message = conn_ ? Trimmed(PQerrorMessage(conn_)) : std::string();
        if (message.empty()) message = "ryšys su serveriu nutrūko";
        return "nepavyko prisijungti prie duomenų bazės: " + message;
    }

private:
    enum class Wait { kReady, kTimedOut, kCancelled };

    // Waits for the socket, in slices short enough to notice a cancel.
    Wait WaitFor(short events, Clock::time_point deadline) const {
        for (;;) {
            // The flag is looked at before each slice, so a cancel is noticed within about 100 ms,
            // even when the deadline is far off.
            if (options_.cancel && options_.cancel->load()) return Wait::kCancelled;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return Wait::kTimedOut;
            // The socket is asked for anew each time, since libpq may open another one while it
            // connects, for instance for the next host.
            pollfd fd{PQsocket(conn_), events, 0};
            const int ready = poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
            if (ready > 0) return Wait::kReady;
            if (ready < 0 && errno != EINTR) return Wait::kReady;  // let libpq find the fault
        }
    }

    std::string Await(short events, Clock::time_point deadline) const {
        switch (WaitFor(events, deadline)) {
            case Wait::kReady: return {};
            case Wait::kCancelled: return CancelledText();
            case Wait::kTimedOut: break;
        }
        // Names the configured timeout rather than the time really waited. One below a second, say
        // 500 ms, would round down to 0 and is told as 1 s.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options_.statementTimeout).count();
        return "duomenų bazės serveris neatsakė per " + std::to_string(std::max<long long>(seconds, 1)) + " s";
    }

    std::string conninfo_;
    const Options& options_;
    PGconn* conn_ = nullptr;
};

// The outbox's lock for sending, held while it lives; waits for another sender up to a limit.
class SendLock {
public:
    explicit SendLock(const std::string& path, const Options& options) {
        // O_CLOEXEC keeps a child program from inheriting the descriptor: flock belongs to the
        // open file, so an inherited copy would hold the lock after this process closed its own.
        fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = "„" + path + "“: " + std::strerror(errno);
            return;
        }
        const Clock::time_point deadline = Clock::now() + options.lockTimeout;
        // Asks without blocking and tries again every 20 ms, because a blocking flock would heed
        // neither the cancel flag nor the time limit.
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = "„" + path + "“: " + std::strerror(errno);
                return;
            }
            if (options.cancel && options.cancel->load()) {
                error_ = CancelledText();
                return;
            }
            if (Clock::now() >= deadline) {
                error_ = "rezultatus siunčia kita šio naudotojo programa";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~SendLock() {
        // Closing the descriptor gives up the lock. The file itself stays for the next sender.
        if (fd_ >= 0) close(fd_);
    }
    SendLock(const SendLock&) = delete;
    SendLock& operator=(const SendLock&) = delete;
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

// A row the server refuses for its values alone: data exceptions (22) and integrity
// constraints (23). Anything else is about the connection, the rights or the schema.
bool RefusesTheRowAlone(const std::string& state) {
    // "23505", a duplicate key, is the row's own doing; "42501", a missing right, would meet every
    // test alike, so it must fail the pass instead of setting tests aside.
    return state.size() == 5 && (state.rfind("22", 0) == 0 || state.rfind("23", 0) == 0);
}

std::string SchemaProblem(const Connection::Result& answer) {
    const std::string state = answer.State();
    // An unknown schema or table. Looked at before Ok(), so that the user reads what to do instead
    // of the server's bare error.
    if (state == "3F000" || state == "42P01")
        return "duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje "
               "paleisti schema.sql";
    if (!answer.Ok()) return "duomenų bazė atsisakė: " + answer.Message();
    if (PQntuples(answer.result.get()) != 1)
        return "duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė";
    const char* text = PQgetvalue(answer.result.get(), 0, 0);
    // Stays 0 if the value is not a number, and 0 is then compared like any other version.
    int version = 0;
    std::from_chars(text, text + std::strlen(text), version);
    if (version < kSchemaVersion)
        return "duomenų bazės Radiksos schema yra " + std::to_string(version) +
               " versijos, senesnė nei šios programos (" + std::to_string(kSchemaVersion) +
               "): administratorius turi paleisti šios Radiksos schema.sql";
    if (version > kSchemaVersion)
        return "duomenų bazės Radiksos schema yra " + std::to_string(version) +
               " versijos, naujesnė nei šios programos (" + std::to_string(kSchemaVersion) +
               "): reikia atnaujinti Radiksą";
    return {};
}

// Milliseconds, as the server's settings take them.
std::string Milliseconds(std::chrono::milliseconds duration) { return std::to_string(duration.count()); }

// With an error set, both lists are empty. Without one, each test handed to Deliver is in exactly
// one of them.
struct Pass {
    std::vector<std::string> delivered;
    std::map<std::string, std::string> refused;  // id -> the server's reason
    std::string error;
};

// One transaction for all `tests`: BEGIN and every INSERT in one pipeline, then the COMMIT.
// A test the server refuses for its values alone makes the transaction roll back; it is set
// aside and the others go again, until none is refused (a refused test is rare: each costs
// one more round).
Pass Deliver(Connection& db, std::vector<const records::OutboxEntry*> tests, const Options& options) {
    Pass pass;
    if (std::string failed = SchemaProblem(db.Run(kSchemaVersionQuery)); !failed.empty()) {
        pass.error = failed;
        return pass;
    }
    const auto fail = [&](std::string error) {
        pass.error = std::move(error);
        pass.delivered.clear();
        pass.refused.clear();
        return pass;
    };
    constexpr std::size_t kFirstTest = 2;  // after BEGIN and the session's bounds
    while (!tests.empty()) {
        std::vector<Connection::Statement> statements{
            {"BEGIN", {}},
            {kBoundTheSession,
             {Milliseconds(options.idleInTransactionTimeout), Milliseconds(options.serverLockTimeout),
              Milliseconds(options.serverStatementTimeout)}}};
        for (const records::OutboxEntry* test : tests) statements.push_back({kDeliver, {TestJson(*test)}});
        std::vector<Connection::Outcome> outcomes;
        if (std::string failed = db.RunPipeline(statements, outcomes); !failed.empty()) return fail(failed);
        const auto refused = std::find_if(outcomes.begin(), outcomes.end(),
                                          [](const Connection::Outcome& o) { return !o.ok && !o.aborted; });
        if (refused == outcomes.end()) break;
        const std::size_t at = static_cast<std::size_t>(refused - outcomes.begin());
        if (at < kFirstTest || !RefusesTheRowAlone(refused->state))
            return fail("duomenų bazė atsisakė: " + refused->message);
        if (auto back = db.Run("ROLLBACK"); !back.Ok()) return fail(back.Message());
        pass.refused[tests[at - kFirstTest]->id] = refused->message;
        tests.erase(tests.begin() + static_cast<std::ptrdiff_t>(at - kFirstTest));
    }
    if (tests.empty()) return pass;  // every one refused: nothing to commit
    if (options.beforeCommit) options.beforeCommit();
    const Connection::Result committed = db.Run("COMMIT");
    // A COMMIT of a transaction that failed answers ROLLBACK.
    if (!committed.Ok())
        return fail(committed.error.empty() ? "duomenų bazė atsisakė: " + committed.Message() : committed.error);
    if (std::strcmp(PQcmdStatus(committed.result.get()), "COMMIT") != 0) return fail("duomenų bazė atšaukė siuntimą");
    for (const records::OutboxEntry* test : tests) pass.delivered.push_back(test->id);
    if (options.afterCommit) options.afterCommit();
    return pass;
}

// A text as a JSON string.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::string TestJson(const records::OutboxEntry& entry) {
    const drill::TestRecord& t = entry.test;
    std::string json;
    const auto key = [&](const char* name) {
        json += json.size() > 1 && json.back() != '{' ? ",\"" : "\"";
        json += name;
        json += "\":";
    };
    const auto text = [&](const char* name, std::string_view value) {
        key(name);
        AppendJsonString(json, value);
    };
    const auto number = [&](const char* name, long long value) {
        key(name);
        json += std::to_string(value);
    };
    const auto truth = [&](const char* name, bool value) {
        key(name);
        json += value ? "true" : "false";
    };
    json += '{';
    text("test_id", entry.id);
    text("host", entry.who.host);
    text("login", entry.who.login);
    text("full_name", entry.who.fullName);
    number("test", t.test);
    text("mode", drill::ModeName(t.mode));
    text("started_at", UtcTime(t.startedAt));
    text("finished_at", UtcTime(t.endedAt));
    truth("completed", t.completed);
    number("reached_position", t.reachedPosition);
    number("right_answers", t.rightAnswers);
    key("grade");
    json += t.grade ? std::to_string(*t.grade) : "null";
    key("problems");
    json += '[';
    for (const drill::ProblemRecord& p : t.problems) {
        if (json.back() != '[') json += ',';
        json += '{';
        number("position", p.position);
        text("problem", p.problem);
        text("expected_answer", p.expectedAnswer);
        truth("checked", p.checked);
        key("given_answer");
        if (p.checked)
            AppendJsonString(json, p.givenAnswer);
        else
            json += "null";
        truth("right", p.right);
        number("attempts", p.attempts);
        json += '}';
    }
    json += "]}";
    return json;
}

std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& conninfo) {
    // A server that vanished is noticed within about 30 s on an idle connection (20 s, then
    // three probes 5 s apart), and within 30 s when data it was sent stays unacknowledged.
    return {{"keepalives", "1"},
            {"keepalives_idle", "20"},
            {"keepalives_interval", "5"},
            {"keepalives_count", "3"},
            {"tcp_user_timeout", "30000"},
            {"dbname", conninfo},
            {"fallback_application_name", "radiksa"},
            {"client_encoding", "UTF8"}};
}

int ConnectTimeoutSeconds(std::string_view value) {
    int seconds = 0;
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // "", "abc", "0", "-3" and a number too big for an int all give the default, so the wait for a
    // connection has an end. Reading stops at the first character that isn't a digit: "5s" gives
    // 5.
    if (value.empty() || error != std::errc() || seconds <= 0) return kDefaultConnectTimeoutSeconds;
    (void)end;
    return seconds;
}

std::string MaskPasswords(std::string_view text, std::string_view conninfo) {
    std::string masked(text);
    char* error = nullptr;
    // The parsed password is masked wherever it stands, even bare in the middle of a message. If
    // the string can't be parsed, or libpq is not there, only the two pattern searches below do
    // the masking.
    if (PQconninfoOption* options = PQconninfoParse(std::string(conninfo).c_str(), &error)) {
        for (const PQconninfoOption* o = options; o->keyword; ++o)
            if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val) ReplaceAll(masked, o->val, kMask);
        PQconninfoFree(options);
    }
    // libpq allocated the message, so libpq has to free it.
    if (error) PQfreemem(error);
    MaskPasswordValues(masked);
    MaskUriPasswords(masked);
    return masked;
}

// One pass: take the lock, read the outbox, set damaged files aside, send the rest in one
// transaction, and only then remove what was committed. A stop at any point before the removal
// leaves the tests in the outbox to be sent again.
Report DeliverWaiting(const records::Outbox& outbox, const std::string& conninfo, const Options& options) {
    Report report;
    // Counted by the files' names: a damaged file is set aside before the count that ends a pass.
    const auto waitingNow = [&] { return static_cast<int>(outbox.WaitingIds().size()); };
    if (outbox.WaitingIds().empty()) return report;  // nothing to do, and nothing created
    report.tried = true;
    const auto finish = [&](std::string error) {
        // Masked before it goes anywhere, as the same text is both returned in the report and kept
        // in the outbox.
        report.error = MaskPasswords(error, conninfo);
        report.waiting = waitingNow();
        // A pass cut short because the program quits tells nothing of the server: the last
        // error stays as it was rather than alarm whoever reads --pending.
        const bool cancelled = options.cancel && options.cancel->load();
        if (report.error.empty())
            outbox.ClearLastError();
        else if (!cancelled)
            outbox.KeepLastError(report.error);
        return report;
    };

    // Held until the function returns, so that two senders don't work on the same files. The
    // outbox is read only after this; the check above was made without the lock and may be out of
    // date by now.
    const SendLock lock(outbox.LockPath(), options);
    if (!lock.Error().empty()) return finish(lock.Error());
    outbox.TidyTemporaries(600);
    outbox.SyncOutboxFolder();  // for the tests whose writer left the folder's sync to the sender

    // A file this program cannot read is set aside at once; one of a newer format waits.
    std::vector<records::WaitingTest> waiting = outbox.Waiting();
    // These point into `waiting`, which must stay unchanged until Deliver has returned.
    std::vector<const records::OutboxEntry*> tests;
    bool newer = false;
    for (const records::WaitingTest& test : waiting) {
        if (test.entry) {
            tests.push_back(&*test.entry);
        } else if (test.newer) {
            newer = true;
        } else if (outbox.SetAside(test.id, "sugadintas failas: " + test.problem).ok) {
            ++report.setAside;
        }
    }
    // Files of a newer format make an error only when there is nothing else to send; otherwise
    // they show only in the count of waiting tests.
    if (tests.empty())
        return finish(newer ? "laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji" : "");

    Connection db(conninfo, options);
    if (std::string failed = db.Open(); !failed.empty()) return finish(failed);
    const Pass pass = Deliver(db, tests, options);
    if (!pass.error.empty()) return finish(pass.error);

    std::string error;
    // The rows are already committed here. If the removal fails, `delivered` stays 0 and the error
    // is told; sending the tests again adds no second copy.
    if (const records::OutboxResult removed = outbox.Remove(pass.delivered); !removed.ok)
        error = "nepavyko pašalinti nusiųstų testų: " + removed.reason;
    else
        report.delivered = static_cast<int>(pass.delivered.size());
    for (const auto& [id, reason] : pass.refused) {
        // The reason is masked here because it goes to the outbox directly, not through `finish`.
        if (outbox.SetAside(id, "duomenų bazė atmetė: " + MaskPasswords(reason, conninfo)).ok) ++report.setAside;
    }
    return finish(error);
}

std::string Summary(const Report& report) {
    if (!report.tried) return {};
    std::string text;
    if (report.error.empty())
        text = "nusiųsta testų: " + std::to_string(report.delivered);
    else
        text = "rezultatų nepavyko nusiųsti: " + report.error;
    // Counts damaged files as well as tests the server refused. With 3 delivered, 1 set aside and
    // 2 waiting the line reads "nusiųsta testų: 3; atidėta atmestų testų: 1; dar laukia: 2".
    if (report.setAside > 0) text += "; atidėta atmestų testų: " + std::to_string(report.setAside);
    if (report.waiting > 0) text += "; dar laukia: " + std::to_string(report.waiting);
    return text;
}

}  // namespace sender
