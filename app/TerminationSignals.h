// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end of the desktop session (SIGTERM), Ctrl+C in a terminal (SIGINT) and a terminal that
// goes away (SIGHUP) close the program in order, through its event loop, as its close box does:
// a test under way is kept as abandoned before the program ends. A signal handler only writes a
// byte into a pipe; the event loop reads it and runs the closing.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace app {

class TerminationSignals : public QObject {
public:
    // From now on the three signals run `close` on the event loop of this thread, which needs a
    // QCoreApplication. A signal that was ignored when the program started (as nohup leaves
    // SIGHUP) stays ignored. One at a time.
    explicit TerminationSignals(std::function<void()> close, QObject* parent = nullptr);
    // The signals get their earlier actions back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the signals are caught: false when no pipe could be had, and they act as before.
    bool Catching() const { return notifier_ != nullptr; }

private:
    void Closing();

    std::function<void()> close_;
    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace app
