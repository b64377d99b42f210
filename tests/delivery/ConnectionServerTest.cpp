// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection as any program of the school's uses it, against a real PostgreSQL: a query's
// rows, its parameters kept apart from its text, a refusal by its kind, a pipeline that stops at
// a failed statement, and the notifications of LISTEN.

#include <poll.h>

#include <gtest/gtest.h>

#include "delivery/Connection.h"
#include "delivery/DeliverySupport.h"
#include "support/PostgresServer.h"

namespace {

using delivery::Answer;
using delivery::Connection;
using delivery::FaultKind;
using delivery::Ok;
using testing_support::PostgresServer;

class ConnectionToServer : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        database = server.CleanDatabase();
        ASSERT_TRUE(Ok(db.Open(server.TeacherConninfo(database))));
    }

    PostgresServer& server = PostgresServer::Shared();
    std::string database;
    Connection db{Connection::Settings{}};
};

TEST_F(ConnectionToServer, GivesRowsWithNullsAndKeepsParametersApartFromTheText) {
    Answer answer;
    const std::string typed = "x'); DROP TABLE radiksa.tests; --";
    ASSERT_TRUE(
        Ok(db.Run({"SELECT $1::text, $2::int + 1, NULL::text UNION ALL SELECT 'b', 7, 'c'", {typed, "41"}}, answer)));
    ASSERT_TRUE(answer.ok) << answer.message;
    using Row = std::vector<std::optional<std::string>>;
    EXPECT_EQ(answer.rows, (std::vector<Row>{{typed, "42", std::nullopt}, {"b", "7", "c"}}));
    EXPECT_EQ(answer.command, "SELECT 2");
}

TEST_F(ConnectionToServer, TellsARefusalByItsKindAndGoesOn) {
    Answer answer;
    ASSERT_TRUE(Ok(db.Run({"DELETE FROM radiksa.tests"}, answer)));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.state, "42501");
    EXPECT_EQ(db.FaultOf(answer).kind, FaultKind::kRefused);
    ASSERT_TRUE(Ok(db.Run({"SELECT 1"}, answer)));
    EXPECT_TRUE(answer.ok);
}

TEST_F(ConnectionToServer, APipelineSkipsWhatFollowsAFailedStatement) {
    std::vector<Answer> answers;
    ASSERT_TRUE(Ok(db.RunPipeline({{"BEGIN"}, {"SELECT 1/0"}, {"SELECT 2"}, {"ROLLBACK"}}, answers)));
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(db.FaultOf(answers[1]).kind, FaultKind::kRefusedRow);  // 22012, a data exception
    EXPECT_TRUE(answers[2].aborted);
    EXPECT_TRUE(answers[3].aborted);
}

TEST_F(ConnectionToServer, HandsOnTheNotificationsItListensFor) {
    Answer answer;
    ASSERT_TRUE(Ok(db.Run({"LISTEN results"}, answer)));
    ASSERT_TRUE(answer.ok) << answer.message;
    ASSERT_EQ(PostgresServer::Try(server.TeacherConninfo(database), "NOTIFY results, 'lab-07'"), "");
    pollfd socket{db.Socket(), POLLIN, 0};
    ASSERT_EQ(poll(&socket, 1, 10000), 1);
    std::vector<delivery::Notification> arrived;
    ASSERT_TRUE(Ok(db.TakeNotifications(arrived)));
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].channel, "results");
    EXPECT_EQ(arrived[0].payload, "lab-07");
}

}  // namespace
