// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classwindow/ServerLink.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include "window/Translated.h"

namespace classwindow {

// Lives in the link's thread; every call of the server is made there.
class ServerWorker : public QObject {
public:
    // Runs in the window's thread, before moveToThread, so it only stores its arguments; the timer
    // waits for Start.
    ServerWorker(std::string conninfo, ServerLink* link) : server_(std::move(conninfo)), link_(link) {}

    void Start() {
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        // Single shot: a failed attempt starts the next wait of 2 s itself, so attempts never pile
        // up while one blocks this thread.
        retry_->setInterval(2000);
        connect(retry_, &QTimer::timeout, this, [this] { Connect(); });
    }

    void Connect(std::optional<std::string> password = std::nullopt) {
        // Without a new password the last one stays, which is how the retry timer reconnects
        // without asking again.
        if (password) password_ = *password;
        // The old notifier watches the previous connection's socket, so it must go before the
        // server connects anew.
        delete notifier_;
        notifier_ = nullptr;
        const classview::ServerOutcome outcome = server_.Connect(password_);
        if (!outcome) return Failed(outcome);
        notifier_ = new QSocketNotifier(server_.ListenSocket(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Announced(); });
        classview::Classes classes;
        if (server_.LoadClasses(classes)) Post([classes](ServerLink* link) { emit link->ClassesLoaded(classes); });
        Tell(outcome);
        // Runs last, so the window gets the classes, then the state, then the tests: queued calls
        // to one object arrive in order.
        if (filter_) Load(*filter_);  // what the window shows, and what came while it was away
    }

    void Load(const classview::Filter& filter) {
        // Kept before the connection is checked: a filter chosen while the server is away is
        // loaded by the next successful Connect.
        filter_ = filter;
        if (!server_.Connected()) return;
        std::vector<classview::TestRow> tests;
        const classview::ServerOutcome outcome = server_.Load(filter, tests);
        if (!outcome) return Failed(outcome);
        Post([tests = std::move(tests)](ServerLink* link) { emit link->Loaded(tests); });
    }

    void SaveClass(const std::string& name, const std::set<std::string>& logins) {
        if (!server_.Connected()) return;
        if (const classview::ServerOutcome outcome = server_.SaveClass(name, logins); !outcome) Failed(outcome);
    }

private:
    void Announced() {
        std::vector<classview::TestRow> tests;
        const classview::ServerOutcome outcome = server_.TakeNewTests(tests);
        if (!outcome) return Failed(outcome);
        if (!tests.empty()) Post([tests = std::move(tests)](ServerLink* link) { emit link->NewTests(tests); });
    }

    // Told to the window; a server away is tried again, a refusal waits for the teacher.
    void Failed(const classview::ServerOutcome& outcome) {
        // The socket of a lost connection stays readable and would wake this thread without end.
        // Only Connect makes a new notifier.
        if (notifier_) notifier_->setEnabled(false);
        Tell(outcome);
        if (outcome.state == classview::ServerState::kDown) retry_->start();
    }

    void Tell(const classview::ServerOutcome& outcome) {
        Post([state = outcome.state, message = outcome.message](ServerLink* link) {
            // Runs in the window's thread, so the translation is made there too; a message without
            // text becomes a null QString.
            emit link->StateChanged(state, message.text[0] ? window::Translated(message) : QString());
        });
    }

    template <typename Call>
    void Post(Call call) {
        // Carries a signal to the window's thread. link_ itself is valid whenever this runs, since
        // ~ServerLink waits for the thread to end; the QPointer covers the time the call spends in
        // the queue.
        QPointer<ServerLink> link(link_);
        QMetaObject::invokeMethod(
            link_,
            [link, call = std::move(call)] {
                if (link) call(link.data());
            },
            Qt::QueuedConnection);
    }

    classview::Server server_;
    ServerLink* link_;
    std::string password_;  // in memory only, for the reconnections
    std::optional<classview::Filter> filter_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* retry_ = nullptr;
};

ServerLink::ServerLink(std::string conninfo, QObject* parent) : QObject(parent) {
    thread_ = new QThread(this);
    // Made without a parent, since Qt does not move an object that has one to another thread.
    worker_ = new ServerWorker(std::move(conninfo), this);
    worker_->moveToThread(thread_);
    // The worker is deleted in its own thread as that ends, together with its timer and notifier,
    // which must not be destroyed from another thread.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    // Queued first, so retry_ exists before any Connect that could fail and start it. The timer
    // has to be created in the worker's thread.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->Start(); }, Qt::QueuedConnection);
}

ServerLink::~ServerLink() {
    // quit() lets the call in progress finish, and wait() blocks until then, so the worker never
    // outlives the link it posts to.
    thread_->quit();
    thread_->wait();
}

void ServerLink::Start(const QString& password) {
    std::optional<std::string> typed;
    // Null and empty differ: QString() keeps the password used before, while a non-null empty
    // string replaces it.
    if (!password.isNull()) typed = password.toStdString();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, typed] { worker->Connect(typed); }, Qt::QueuedConnection);
}

void ServerLink::Load(const classview::Filter& filter) {
    // The lambda holds its own copy of the filter, so the two threads share no data.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, filter] { worker->Load(filter); }, Qt::QueuedConnection);
}

void ServerLink::SaveClass(const std::string& name, const std::set<std::string>& logins) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, name, logins] { worker->SaveClass(name, logins); }, Qt::QueuedConnection);
}

}  // namespace classwindow
