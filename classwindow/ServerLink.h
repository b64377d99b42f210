// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The school's database for the teacher's window: class/Server.h on a thread of its own, so that
// no wait on the server ever stops the window. It connects, loads what the filter asks for,
// listens for new tests (a socket notifier on the listening connection), and, while the server
// is away, tries again every few seconds and catches up when it is back. Its answers come to the
// window's thread as signals.

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "class/Classes.h"
#include "class/Filter.h"
#include "class/Server.h"
#include "class/TestRows.h"

class QThread;

namespace classwindow {

class ServerWorker;

class ServerLink : public QObject {
    Q_OBJECT

public:
    explicit ServerLink(std::string conninfo, QObject* parent = nullptr);
    ~ServerLink() override;

    // Connects (again) with a password typed in (none: the connection string's or ~/.pgpass);
    // then loads the last filter asked for and the classes.
    void Start(const QString& password = QString());
    // The tests of the filter, now if connected, else once connected.
    void Load(const classview::Filter& filter);
    void SaveClass(const std::string& name, const std::set<std::string>& logins);

signals:
    void Loaded(const std::vector<classview::TestRow>& tests);
    void NewTests(const std::vector<classview::TestRow>& tests);
    void ClassesLoaded(const classview::Classes& classes);
    // How the last step ended: ready, or why not (the window tells it, asks for a password).
    void StateChanged(classview::ServerState state, const QString& message);

private:
    friend class ServerWorker;
    QThread* thread_ = nullptr;
    ServerWorker* worker_ = nullptr;
};

}  // namespace classwindow
