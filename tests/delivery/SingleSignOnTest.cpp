// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Single sign-on: the pupil's program reaches the school's database under the pupil's own role
// with only a Kerberos ticket, through libpq's GSSAPI, against a real MIT Kerberos KDC of the
// test's own (support/KerberosRealm.h) and the tests' PostgreSQL, whose pg_hba.conf says
// "gss include_realm=0" for the pupils. No password is anywhere. The tests of that role are
// marked as verified, and a test that claims another login is refused.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "delivery/DeliverySupport.h"
#include "delivery/Sender.h"
#include "delivery/Statements.h"
#include "delivery/TestId.h"
#include "support/KerberosRealm.h"
#include "support/PostgresServer.h"
#include "support/Processes.h"
#include "support/SampleTests.h"
#include "support/TempFolder.h"

using testing_support::KerberosRealm;
using testing_support::PostgresServer;
using testing_support::SampleTest;
using testing_support::TempFolder;

namespace {

// The realm, made before the program's server starts: the server needs its keytab and the
// realm's files in its environment.
class Realm : public ::testing::Environment {
public:
    void SetUp() override {
        unsigned uid = 0, gid = 0;
        ASSERT_TRUE(testing_support::ServerUser(uid, gid));
        error = realm.Start({"jonas", "petras"}, uid, gid);
        ASSERT_EQ(error, "");
        setenv("PGPASSFILE", "/nonexistent", 1);  // no password from anywhere
        unsetenv("PGPASSWORD");
        PostgresServer::PlanShared({{"krb_server_keyfile=" + realm.ServerKeytab()},
                                    {std::string("host all jonas,petras 127.0.0.1/32 gss include_realm=0 krb_realm=") +
                                     KerberosRealm::kRealm}});
    }
    KerberosRealm realm;
    std::string error;
};

Realm* const realm = static_cast<Realm*>(::testing::AddGlobalTestEnvironment(new Realm));

class SingleSignOn : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_EQ(realm->error, "");
        ASSERT_TRUE(server.Running());
        server.Query("postgres",
                     "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'jonas') THEN"
                     " CREATE ROLE jonas LOGIN IN ROLE radiksa_pupil; END IF; END $$");
        database = server.CleanDatabase();
        // host names the service principal (postgres/localhost), hostaddr spares resolving it.
        conninfo = "host=localhost hostaddr=127.0.0.1 port=" + std::to_string(server.Port()) +
                   " user=jonas dbname=" + database + " connect_timeout=3 sslmode=disable";
    }

    PostgresServer& server = PostgresServer::Shared();
    std::string database, conninfo;
};

TEST_F(SingleSignOn, APupilWithATicketDeliversOwnTestsVerifiedAndNoOneElses) {
    ASSERT_EQ(realm->realm.Kinit("jonas"), "");
    TempFolder folder;
    const delivery::Outbox outbox(folder / "radiksa");
    delivery::OutboxEntry own = SampleTest(1), claimed = SampleTest(2);
    own.who.login = "jonas";
    claimed.who.login = "petras";
    ASSERT_TRUE(delivery::Ok(outbox.Add(own)));
    ASSERT_TRUE(delivery::Ok(outbox.Add(claimed)));

    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.delivered, 1);
    EXPECT_EQ(report.setAside, 1);
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].id, claimed.id);
    EXPECT_NE(aside[0].reason.Text().find("by its rule \"login\""), std::string::npos) << aside[0].reason.Text();
    EXPECT_EQ(server.Query(database, "SELECT test_id, login, received_by, identity_verified FROM radiksa.tests"),
              (std::vector<std::vector<std::string>>{{own.id, "jonas", "jonas", "t"}}));

    // The session was authenticated by GSSAPI, as the realm's principal.
    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(
        PostgresServer::Try(
            conninfo, "SELECT gss_authenticated, principal FROM pg_stat_gssapi WHERE pid = pg_backend_pid()", &rows),
        "");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"t", std::string("jonas@") + KerberosRealm::kRealm}}));
}

// Without a ticket there is no way in: the pass fails, and the test waits for the next one.
TEST_F(SingleSignOn, WithoutATicketNothingIsDeliveredAndTheTestWaits) {
    realm->realm.Kdestroy();
    TempFolder folder;
    const delivery::Outbox outbox(folder / "radiksa");
    delivery::OutboxEntry own = SampleTest(1);
    own.who.login = "jonas";
    ASSERT_TRUE(delivery::Ok(outbox.Add(own)));
    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
    EXPECT_NE(report.error.Text().find("No Kerberos credentials available"), std::string::npos) << report.error.Text();
    EXPECT_EQ(report.waiting, 1);
    EXPECT_EQ(server.TestIds(database), std::vector<std::string>{});

    ASSERT_EQ(realm->realm.Kinit("jonas"), "");
    EXPECT_EQ(delivery::DeliverWaiting(outbox, conninfo).delivered, 1);
}

}  // namespace
