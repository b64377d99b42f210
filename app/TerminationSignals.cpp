// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>

namespace app {

namespace {

// Moves a termination signal out of the handler and into the event loop through a pipe. OnSignal
// writes one byte, the notifier sees the read end become readable, and Closing empties the pipe
// and calls the callback as ordinary code. The write end and the earlier actions are shared by the
// whole process, hence one object at a time.
constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; -1 while nothing catches the signals.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free descriptor");

std::array<struct sigaction, kSignals.size()> earlier{};

void OnSignal(int) {
    // write() may change errno, which the interrupted code may be about to check.
    const int saved = errno;
    const int fd = writeEnd.load();
    const char byte = 1;
    if (fd >= 0) (void)!write(fd, &byte, 1);  // a full pipe already holds a closing
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
    int ends[2];
    // Both ends are non-blocking: a full pipe cannot hang the handler, and the reading loop in
    // Closing ends once the pipe is empty.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    writeEnd.store(ends[1]);
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Closing);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &earlier[i]);
        // sa_handler is meaningful only without SA_SIGINFO, so the flag is tested first.
        const bool ignored = !(earlier[i].sa_flags & SA_SIGINFO) && earlier[i].sa_handler == SIG_IGN;
        if (!ignored) sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    // The actions go back before the pipe is closed, so that later signals no longer reach
    // OnSignal.
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &earlier[i], nullptr);
    const int fd = writeEnd.exchange(-1);
    ::close(fd);
    ::close(readEnd_);
}

void TerminationSignals::Closing() {
    char bytes[64];
    // Several signals that arrived together are drained at once and give one closing.
    while (read(readEnd_, bytes, sizeof bytes) > 0) {
    }
    if (close_) close_();
}

}  // namespace app
