// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The school's server checks every test by the drill's rules (radiksa.deliver in
// postgresql/schema.sql): the rules in SQL against the C++ drill on thousands of problems of
// real walks, every forgery refused by the rule it breaks, what the server fills in, the
// pupil's own role against a shared lab login, and the upgrade from the schema's version 1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "delivery/DeliverySupport.h"
#include "delivery/Sender.h"
#include "delivery/Statements.h"
#include "delivery/TestId.h"
#include "drill/Flow.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "support/PostgresServer.h"
#include "support/SampleTests.h"
#include "support/SeededDraws.h"
#include "support/TempFolder.h"

using testing_support::PostgresServer;
using testing_support::SampleTest;

namespace {

using Folder = testing_support::TempFolder;

// A test walked through the drill's own flows: right and wrong answers, repetitions, the tick
// moving, and now and then the window closed in the middle.
delivery::OutboxEntry WalkedTest(std::mt19937& random, int index) {
    SeededDraws draws(random);
    drill::DrillState state;
    const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    for (int ticks = std::uniform_int_distribution<int>(0, 250)(random); ticks > 0; --ticks) drill::AdvanceTick(state);
    const int kind = 1 + index % 3;
    drill::BeginTest(state, draws, kind);
    const int leaveAt = chance(20) ? std::uniform_int_distribution<int>(1, 10)(random) : 0;
    delivery::OutboxEntry entry;
    entry.id = delivery::NewTestId();
    entry.who = {"lab-07", "ona", "Ona Onaitytė"};
    const drill::Mode mode = index % 2 ? drill::Mode::kControl : drill::Mode::kLearning;
    const std::time_t started = std::time(nullptr) - 3600;
    for (;;) {
        const int p = state.ProblemNo;
        for (int ticks = std::uniform_int_distribution<int>(0, 20)(random); ticks > 0; --ticks)
            drill::AdvanceTick(state);
        const bool check = !(p == leaveAt && chance(50));
        if (p == leaveAt && !check) {
            entry.test = drill::AbandonedTest(state, mode, false, started, started + 60);
            return entry;
        }
        const std::string& expected = state.ExpectedAnswers[p];
        const std::string typed = chance(60) ? expected : chance(50) ? expected + "0" : "";
        drill::CheckAnswer(state, typed);
        if (p == leaveAt) {
            entry.test = drill::AbandonedTest(state, mode, true, started, started + 60);
            return entry;
        }
        if (chance(25)) {
            drill::RepeatProblem(state, draws);
            continue;
        }
        if (drill::NextProblem(state, draws).results) break;
    }
    entry.test = drill::FinishedTest(state, mode, started, started + 600);
    return entry;
}

// `json` as an SQL literal: dollar quoting, which no test's text holds.
std::string Literal(const std::string& json) {
    EXPECT_EQ(json.find("$radiksa$"), std::string::npos);
    return "$radiksa$" + json + "$radiksa$";
}

class ServerRules : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        database = server.CleanDatabase();
        lab = server.PupilConninfo(database);
        own = server.PupilConninfo(database, "ona-secret", "ona");
    }

    // Delivers `entry` as `conninfo`: "" and the function's answer, or the server's error.
    std::string Deliver(const std::string& conninfo, const std::string& json, std::string* answer = nullptr) {
        std::vector<std::vector<std::string>> rows;
        const std::string error = PostgresServer::Try(conninfo, "SELECT radiksa.deliver(" + Literal(json) + ")", &rows);
        if (answer && error.empty()) *answer = rows.at(0).at(0);
        return error;
    }

    PostgresServer& server = PostgresServer::Shared();
    std::string database, lab, own;
};

// Hundreds of whole tests through the drill's flows, thousands of their problems, all of them
// delivered by the sender and taken by the server; what it stores is what the drill said.
TEST_F(ServerRules, TakeEveryTestOfTheDrillsOwnWalks) {
    std::mt19937 random(20270103);
    Folder folder;
    const delivery::Outbox outbox(folder.Path() + "/radiksa");
    std::set<std::string> ids;
    int problems = 0, grades = 0;
    long gradeSum = 0;
    for (int i = 0; i < 450; ++i) {
        const delivery::OutboxEntry entry = WalkedTest(random, i);
        problems += static_cast<int>(entry.test.problems.size());
        if (entry.test.grade) {
            ++grades;
            gradeSum += *entry.test.grade;
        }
        ASSERT_TRUE(delivery::Ok(outbox.Add(entry)));
        ids.insert(entry.id);
    }
    ASSERT_GT(problems, 4000);
    const delivery::Report report = delivery::DeliverWaiting(outbox, lab);
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.setAside, 0);
    for (const delivery::SetAsideTest& aside : outbox.SetAsideTests()) ADD_FAILURE() << aside.reason.Text();
    EXPECT_EQ(report.delivered, 450);
    EXPECT_EQ(server.TestIds(database), std::vector<std::string>(ids.begin(), ids.end()));
    const auto rows = server.Query(database,
                                   "SELECT (SELECT count(*) FROM radiksa.problems), count(grade), sum(grade)"
                                   " FROM radiksa.tests");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {std::to_string(problems), std::to_string(grades), std::to_string(gradeSum)}}));
}

// The grade's rule in SQL against the drill's results, for every count of right answers and
// of problems presented up to thirty.
TEST_F(ServerRules, TheGradeIsTheDrillsForEveryCountAndPenalty) {
    std::string values;
    for (int right = 0; right <= 10; ++right) {
        for (int presented = 10; presented <= 30; ++presented) {
            drill::DrillState s;
            s.TestKind = drill::kIntoBaseTest;
            for (int p = 1; p <= 10; ++p) {
                s.ExpectedAnswers[p] = "1";
                s.GivenAnswers[p] = p <= right ? "1" : "0";
                s.Attempts[p] = 1 + (p == 1 ? presented - 10 : 0);
            }
            drill::ShowResults(s);
            values += (values.empty() ? "" : ",") + std::string("(") + std::to_string(right) + "," +
                      std::to_string(presented) + "," + std::to_string(drill::ShownGrade(s.CorrectCount)) + ")";
        }
    }
    EXPECT_EQ(server.Query(database, "SELECT count(*) FROM (VALUES " + values +
                                         ") v (r, n, g) WHERE radiksa.grade(r, n) IS DISTINCT FROM g"),
              (std::vector<std::vector<std::string>>{{"0"}}));
}

// --- Forgeries ---------------------------------------------------------------------------------

struct Forgery {
    const char* name;
    std::function<void(delivery::OutboxEntry&)> forge;
    const char* rule;  // the rule the server names
};

std::vector<Forgery> Forgeries() {
    const auto allWrong = [](delivery::OutboxEntry& e) {
        for (drill::ProblemRecord& p : e.test.problems) {
            p.givenAnswer = "0";
            p.right = false;
        }
    };
    return {
        {"GradeTenForTenWrongAnswers",
         [=](delivery::OutboxEntry& e) {
             allWrong(e);
             e.test.rightAnswers = 0;
             e.test.grade = 10;
         },
         "grade"},
        {"GradeTenWithNoProblemRows",
         [](delivery::OutboxEntry& e) {
             e.test.problems.clear();
             e.test.rightAnswers = 0;
             e.test.grade = 10;
         },
         "problems_presented"},
        {"FinishedAnHourBeforeItStarted", [](delivery::OutboxEntry& e) { e.test.endedAt = e.test.startedAt - 3600; },
         "times"},
        {"FinishedAnHourFromNow",
         [](delivery::OutboxEntry& e) {
             e.test.endedAt = std::time(nullptr) + 3600;
             e.test.startedAt = e.test.endedAt - 60;
         },
         "times"},
        {"ATenMegabyteHost", [](delivery::OutboxEntry& e) { e.who.host.assign(10 << 20, 'x'); }, "lengths"},
        {"ALongFullName", [](delivery::OutboxEntry& e) { e.who.fullName.assign(1025, 'x'); }, "lengths"},
        {"ALongerAnswerThanTheFieldHolds",
         [](delivery::OutboxEntry& e) {
             e.test.problems[3].givenAnswer.assign(32768, '1');  // a wrong one: the verdict stays
         },
         "lengths"},
        {"AWrongExpectedAnswer",
         [](delivery::OutboxEntry& e) {
             e.test.problems[0].expectedAnswer += "1";
             e.test.problems[0].givenAnswer = e.test.problems[0].expectedAnswer;
         },
         "expected_answer"},
        {"AnExpectedAnswerInSmallLetters",
         [](delivery::OutboxEntry& e) {
             drill::ProblemRecord& p = e.test.problems[8];  // base 16 in test 1
             p.problem = "1015";
             p.expectedAnswer = p.givenAnswer = "3f7";
         },
         "expected_answer"},
        {"AProblemTheDrillNeverShows",
         [](delivery::OutboxEntry& e) { e.test.problems[0].problem = "011"; },  // a leading zero
         "problem"},
        {"ARightVerdictOnAWrongAnswer",
         [](delivery::OutboxEntry& e) {
             e.test.problems[3].right = true;  // "0" for a non-zero number
             ++e.test.rightAnswers;
             e.test.grade = drill::ShownGrade(e.test.rightAnswers);
         },
         "right"},
        {"ARightVerdictOnATrimmedAnswer",
         [](delivery::OutboxEntry& e) {
             drill::ProblemRecord& p = e.test.problems[3];
             p.givenAnswer = " " + p.expectedAnswer;
             p.right = true;
             ++e.test.rightAnswers;
             e.test.grade = drill::ShownGrade(e.test.rightAnswers);
         },
         "right"},
        {"OneRightAnswerMoreThanTheProblems",
         [](delivery::OutboxEntry& e) {
             ++e.test.rightAnswers;
             e.test.grade = drill::ShownGrade(e.test.rightAnswers);
         },
         "right_answers"},
        {"ProblemsOutOfOrder",
         [](delivery::OutboxEntry& e) { std::swap(e.test.problems[0].position, e.test.problems[1].position); },
         "positions"},
        {"AProblemNeverPresented", [](delivery::OutboxEntry& e) { e.test.problems[2].attempts = 0; }, "attempts"},
        {"AnUncheckedProblemInAFinishedTest",
         [](delivery::OutboxEntry& e) {
             drill::ProblemRecord& p = e.test.problems[3];  // a wrong one
             p.checked = false;
             p.givenAnswer.clear();
         },
         "checked"},
        {"AGradeForATestLeftBeforeItsEnd",
         [](delivery::OutboxEntry& e) {
             e.test.completed = false;
             e.test.grade = 5;
         },
         "grade"},
        {"NoSuchTest", [](delivery::OutboxEntry& e) { e.test.test = 4; }, "test"},
    };
}

class Forged : public ServerRules, public ::testing::WithParamInterface<Forgery> {};

TEST_P(Forged, IsRefusedByTheRuleItBreaks) {
    delivery::OutboxEntry entry = SampleTest(3);  // test 1, finished, problems 4 and 8 wrong
    ASSERT_EQ(entry.test.test, 1);
    ASSERT_EQ(Deliver(lab, delivery::TestJson(SampleTest(3))), "");  // the same test unforged is taken
    GetParam().forge(entry);
    const std::string error = Deliver(lab, delivery::TestJson(entry));
    EXPECT_NE(error.find("radiksa.deliver refused the test by its rule \"" + std::string(GetParam().rule) + "\""),
              std::string::npos)
        << error;
    EXPECT_EQ(server.Query(database, "SELECT count(*) FROM radiksa.tests WHERE test_id = '" + entry.id + "'"),
              (std::vector<std::vector<std::string>>{{"0"}}));
}

INSTANTIATE_TEST_SUITE_P(Table, Forged, ::testing::ValuesIn(Forgeries()),
                         [](const ::testing::TestParamInfo<Forgery>& info) { return info.param.name; });

// Not a test at all: the shape is checked before anything is read.
TEST_F(ServerRules, RefuseWhatIsNotATestByItsShape) {
    for (const char* json : {"[]", "{}", "{\"test_id\": 1}", "null"}) {
        EXPECT_NE(Deliver(lab, json).find("by its rule \"shape\""), std::string::npos) << json;
    }
    std::string text = delivery::TestJson(SampleTest(1));
    text.replace(text.find("\"test\":"), 9, "\"test\":1.5,");
    EXPECT_NE(Deliver(lab, text).find("by its rule \"shape\""), std::string::npos) << text;
}

// --- What the server fills in, and who may deliver what ------------------------------------------

TEST_F(ServerRules, FillWhatTheServerKnowsAndStoreATestIdOnce) {
    const delivery::OutboxEntry first = SampleTest(1), second = SampleTest(2);
    std::string answer;
    ASSERT_EQ(Deliver(lab, delivery::TestJson(first), &answer), "");
    EXPECT_EQ(answer, "t");
    ASSERT_EQ(Deliver(lab, delivery::TestJson(first), &answer), "");
    EXPECT_EQ(answer, "f");  // already there: stored once
    // Two in one transaction: each is received at the moment of its own call.
    ASSERT_EQ(PostgresServer::Try(lab, "BEGIN; SELECT radiksa.deliver(" + Literal(delivery::TestJson(second)) +
                                           "); SELECT pg_sleep(0.05); SELECT radiksa.deliver(" +
                                           Literal(delivery::TestJson(SampleTest(4))) + "); COMMIT"),
              "");
    EXPECT_EQ(server.Query(database,
                           "SELECT count(*), count(DISTINCT received_at), bool_and(received_by = 'pupil'),"
                           " bool_and(client_addr = '127.0.0.1'), bool_or(identity_verified),"
                           " bool_and(received_at <= clock_timestamp() AND received_at > now() - interval '1 minute')"
                           " FROM radiksa.tests"),
              (std::vector<std::vector<std::string>>{{"3", "3", "t", "t", "f", "t"}}));
    EXPECT_EQ(server.Query(database, "SELECT count(*) FROM radiksa.problems WHERE test_id = '" + first.id + "'"),
              (std::vector<std::vector<std::string>>{{"10"}}));
}

// A pupil's own role delivers its own tests, marked as verified, and no one else's; a shared
// lab login delivers anyone's, marked as not verified.
TEST_F(ServerRules, APupilsOwnRoleDeliversOnlyItsOwnTests) {
    delivery::OutboxEntry hers = SampleTest(1), his = SampleTest(2), viaLab = SampleTest(3);
    his.who.login = "jonas";
    EXPECT_EQ(Deliver(own, delivery::TestJson(hers)), "");
    EXPECT_NE(Deliver(own, delivery::TestJson(his)).find("by its rule \"login\""), std::string::npos);
    EXPECT_EQ(Deliver(lab, delivery::TestJson(viaLab)), "");
    EXPECT_EQ(server.Query(database,
                           "SELECT test_id, received_by, identity_verified FROM radiksa.tests"
                           " ORDER BY identity_verified"),
              (std::vector<std::vector<std::string>>{{viaLab.id, "pupil", "f"}, {hers.id, "ona", "t"}}));
    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(PostgresServer::Try(server.TeacherConninfo(database),
                                  "SELECT login, identity_verified FROM radiksa.test_results ORDER BY 2", &rows),
              "");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"ona", "f"}, {"ona", "t"}}));
    // The pupil's roles write through the function alone.
    for (const std::string& conninfo : {lab, own})
        EXPECT_NE(PostgresServer::Try(conninfo,
                                      "INSERT INTO radiksa.problems (test_id, position, problem, expected_answer,"
                                      " checked, \"right\", attempts) VALUES ('" +
                                          viaLab.id + "', 9, '1', '1', false, false, 1)")
                      .find("permission denied"),
                  std::string::npos);
}

// --- The upgrade from version 1 -----------------------------------------------------------------

// A school's database of version 1, with a shared lab login of version 1's kind and a test in
// it: schema.sql upgrades it in place, keeps the test, makes the login a shared lab login, and
// the tests that waited meanwhile go.
TEST_F(ServerRules, TheSchemaUpgradesVersionOneInPlaceAndTheWaitingTestsGo) {
    const std::string old = server.NewDatabase(false);
    // The upgrade makes every login of radiksa_pupil a lab login, and roles are the whole
    // server's: the pupil's own role the other tests share is given back as it was.
    struct OwnRoleKept {
        const PostgresServer& server;
        std::string database;
        ~OwnRoleKept() { server.Query(database, "REVOKE radiksa_lab FROM ona"); }
    } ownRoleKept{server, old};
    std::string output;
    ASSERT_EQ(server.RunSchema(old, &output, RADIKSA_SCHEMA_VERSION_1_SQL), 0) << output;
    server.Query(old,
                 "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'lab1') THEN"
                 " CREATE ROLE lab1 LOGIN PASSWORD 'lab1-secret' IN ROLE radiksa_pupil; END IF; END $$");
    const std::string conninfo = server.PupilConninfo(old, "lab1-secret", "lab1");
    const delivery::OutboxEntry before = SampleTest(5);
    ASSERT_EQ(PostgresServer::Try(conninfo,
                                  "INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode,"
                                  " started_at, finished_at, completed, reached_position, right_answers)"
                                  " VALUES ('" +
                                      before.id +
                                      "', 'lab-07', 'ona', 'Ona', 1, 'Mokomės', now(), now(),"
                                      " false, 0, 0)"),
              "");

    Folder folder;
    const delivery::Outbox outbox(folder.Path() + "/radiksa");
    std::vector<std::string> ids{before.id};
    for (int i = 0; i < 3; ++i) {
        const delivery::OutboxEntry entry = SampleTest(i);
        ASSERT_TRUE(delivery::Ok(outbox.Add(entry)));
        ids.push_back(entry.id);
    }
    std::sort(ids.begin(), ids.end());
    const delivery::Report refused = delivery::DeliverWaiting(outbox, conninfo);
    EXPECT_EQ(refused.error.kind, delivery::FaultKind::kSchemaOlder) << refused.error.Text();
    EXPECT_EQ(refused.waiting, 3);

    ASSERT_EQ(server.RunSchema(old, &output), 0) << output;
    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.delivered, 3);
    EXPECT_EQ(server.TestIds(old), ids);
    EXPECT_EQ(server.Query(old,
                           "SELECT version, pg_has_role('lab1', 'radiksa_lab', 'MEMBER'),"
                           " (SELECT count(*) FROM radiksa.tests WHERE identity_verified)"
                           " FROM radiksa.schema_version"),
              (std::vector<std::vector<std::string>>{{"3", "t", "0"}}));
    EXPECT_NE(PostgresServer::Try(conninfo, "INSERT INTO radiksa.tests (test_id) VALUES (gen_random_uuid())")
                  .find("permission denied"),
              std::string::npos);
}

}  // namespace
