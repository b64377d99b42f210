// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The school's database as the teacher's program sees it: a teacher's login that reads the
// views, the class's tests by the filter, a test the server announces (LISTEN radiksa_new_test),
// and the classes kept there. Two connections through delivery/Connection.h, one for the
// queries and one that listens; every wait ends by its deadline. Plain C++; the window runs it
// on a thread of its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "class/Classes.h"
#include "class/Filter.h"
#include "class/TestRows.h"
#include "delivery/Connection.h"
#include "i18n/Message.h"

namespace classview {

// How a step with the server ended, as the window tells it.
enum class ServerState {
    kReady,
    kPasswordNeeded,  // the server asks for a password and none was given
    kWrongPassword,   // a password was given, and refused
    kNotTeacher,      // the login is not a member of radiksa_teacher: it may not read results
    kDown,            // no connection, or it broke, or the server did not answer in time
    kNoSchema,        // the database has no radiksa schema of a version with the views
    kRefused,         // the server refused a statement
};

struct ServerOutcome {
    ServerState state = ServerState::kReady;
    i18n::Message message{};  // for the window; passwords masked; empty when ready
    explicit operator bool() const { return state == ServerState::kReady; }
};

class Server {
public:
    explicit Server(std::string conninfo);
    ~Server();

    // Connects both connections with the password (none: the connection string's, ~/.pgpass,
    // a service file's), checks the login's role and LISTENs.
    ServerOutcome Connect(const std::string& password = {});
    bool Connected() const { return connected_; }

    // The tests the filter lets through, with their problems: two statements, both bounded by
    // the filter (Queries.h).
    ServerOutcome Load(const Filter& filter, std::vector<TestRow>& tests);
    // The tests the server announced since the last call, read by their ids; none when there
    // were none. A broken listening connection comes back as kDown.
    ServerOutcome TakeNewTests(std::vector<TestRow>& tests);
    // The socket to wait on for an announcement; -1 when not connected.
    int ListenSocket() const;

    ServerOutcome LoadClasses(Classes& classes);
    ServerOutcome SaveClass(const std::string& name, const std::set<std::string>& logins);

private:
    ServerOutcome Outcome(const delivery::Fault& fault, const delivery::Connection* connection) const;
    ServerOutcome Run(const std::vector<delivery::Statement>& statements, std::vector<delivery::Answer>& answers);

    std::string conninfo_;
    std::unique_ptr<delivery::Connection> queries_, listener_;
    bool connected_ = false;
};

// The sentence of each state, to translate, with the server's words (%1) where it has them.
i18n::Message ServerMessage(ServerState state, const std::string& words = {});

}  // namespace classview
