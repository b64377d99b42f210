// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Processes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace testing_support {

// Binding to port 0 (the zeroed address) makes the kernel choose an unused port, which getsockname
// reads back. Returns 0 when either call fails.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

int RunProgram(const std::vector<std::string>& argv, unsigned uid, unsigned gid, const std::string& log, bool wait) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // The child's process id becomes its group id too, so a caller can signal the program and
        // its descendants in that group with the negated id.
        setpgid(0, 0);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, 0);
        if (uid != 0) {
            // The user changes last: after setuid the process no longer has the right to change
            // its groups.
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
        }
        prctl(PR_SET_PDEATHSIG, SIGQUIT);  // after the change of user, which clears it
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv failed; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The caller now has to reap the child with waitpid.
    if (!wait) return child;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program ended by a signal gives -1, just as a failed fork does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as empty text.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ServerUser(unsigned& uid, unsigned& gid) {
    // Zeros tell RunProgram to keep the current user.
    uid = gid = 0;
    if (geteuid() != 0) return true;
    const passwd* postgres = getpwnam("postgres");
    if (!postgres) return false;
    uid = postgres->pw_uid;
    gid = postgres->pw_gid;
    return true;
}

}  // namespace testing_support
