// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// radiksa --check's checks against the tests' own PostgreSQL: each way a lab machine can be set
// up wrong stops the list at its check, with the reason, and a dry run that goes through
// leaves nothing on the server.

#include "delivery/Check.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/PostgresServer.h"

using delivery::CheckVerdict;
using testing_support::PostgresServer;

namespace {

constexpr CheckVerdict kOk = CheckVerdict::kPassed, kNote = CheckVerdict::kNotice, kFailed = CheckVerdict::kFailed;

struct CheckCase {
    const char* name;
    // The connection string for the database, after whatever the case does to it.
    std::function<std::string(PostgresServer&, const std::string& database)> prepare;
    std::vector<CheckVerdict> verdicts;  // connection, TLS, login, schema, dry run: up to the first failure
    const char* lastSays;                // a part of the last line's finding
    const char* hidden = nullptr;        // a password none of the lines may show
};

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, StopsAtTheFirstCheckThatFails) {
    const CheckCase& c = GetParam();
    PostgresServer& server = PostgresServer::Shared();
    ASSERT_TRUE(server.Running());
    const std::string database = server.CleanDatabase();
    delivery::Options options;
    options.statementTimeout = std::chrono::seconds(5);
    const std::vector<delivery::CheckLine> lines = delivery::CheckDelivery(c.prepare(server, database), options);

    std::vector<CheckVerdict> verdicts;
    std::string said;
    for (const delivery::CheckLine& line : lines) {
        verdicts.push_back(line.verdict);
        said += line.what.Lithuanian() + ": " + line.found.Lithuanian() + "\n";
    }
    EXPECT_EQ(verdicts, c.verdicts) << said;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().found.Lithuanian().find(c.lastSays), std::string::npos) << said;
    for (const delivery::CheckLine& line : lines) EXPECT_EQ(line.found.Lithuanian().find('\n'), std::string::npos);
    if (c.hidden) {
        EXPECT_EQ(said.find(c.hidden), std::string::npos) << said;
    }
    EXPECT_EQ(delivery::CouldDeliver(lines), c.verdicts.back() != kFailed);
    EXPECT_TRUE(server.TestIds(database).empty()) << "the dry run left a test";
}

// Without TLS (the tests' strings turn it off), and with it, the server's name verified.
std::string Plain(PostgresServer& server, const std::string& database) { return server.PupilConninfo(database); }
std::string OverTls(PostgresServer& server, const std::string& database) {
    return "host=" + std::string(PostgresServer::kServerName) +
           " hostaddr=127.0.0.1 port=" + std::to_string(server.Port()) +
           " user=pupil password=pupil-secret dbname=" + database +
           " connect_timeout=3 sslmode=verify-full sslrootcert=" + server.CaFile();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Check,
    ::testing::Values(
        CheckCase{"a_shared_lab_login_over_tls", OverTls, {kOk, kOk, kOk, kOk, kOk}, "atšauktas"},
        CheckCase{"without_tls", Plain, {kOk, kNote, kOk, kOk, kOk}, "atšauktas"},
        CheckCase{"a_wrong_password",
                  [](PostgresServer& s, const std::string& db) { return s.PupilConninfo(db, "Neteisingas-7"); },
                  {kFailed},
                  "password authentication failed",
                  "Neteisingas-7"},
        CheckCase{"no_database_set",
                  [](PostgresServer&, const std::string&) { return std::string(); },
                  {kFailed},
                  "nenustatyta"},
        CheckCase{"a_login_that_is_no_pupil",
                  [](PostgresServer& s, const std::string& db) { return s.TeacherConninfo(db); },
                  {kOk, kOk, kFailed},
                  "radiksa_pupil"},
        CheckCase{"an_older_schema",
                  [](PostgresServer& s, const std::string& db) {
                      s.Query(db, "UPDATE radiksa.schema_version SET version = 1");
                      return Plain(s, db);
                  },
                  {kOk, kNote, kOk, kFailed},
                  "senesnė"},
        CheckCase{"no_right_to_deliver",
                  [](PostgresServer& s, const std::string& db) {
                      s.Query(db, "REVOKE EXECUTE ON FUNCTION radiksa.deliver(jsonb) FROM radiksa_pupil");
                      return Plain(s, db);
                  },
                  {kOk, kNote, kOk, kOk, kFailed},
                  "permission denied"},
        // The pupil's own role delivers only tests of its own login, and this machine's user is
        // another: a test of this user could not be delivered with it.
        CheckCase{"a_pupils_own_role_for_another_user",
                  [](PostgresServer& s, const std::string& db) {
                      // A role of this case's own: the other tests change what the shared ones are.
                      s.Query(db,
                              "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'check_own') THEN"
                              " CREATE ROLE check_own LOGIN PASSWORD 'own-secret' IN ROLE radiksa_pupil; END IF;"
                              " END $$");
                      return s.PupilConninfo(db, "own-secret", "check_own");
                  },
                  {kOk, kNote, kOk, kOk, kFailed},
                  "by its rule \"login\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
