// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a function returns when it runs in a child process of its own: for what a program reads
// once per process (Qt's locale, the configuration folders), each case starts afresh.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <string>

// Forks, runs `work` in the child (which may set its environment first) and returns what it
// returned; a failed child fails the test that asked.
inline std::string OutputOfChild(const std::function<std::string()>& work) {
    int out[2];
    if (pipe(out) != 0) return "(no pipe)";
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        const std::string output = work();
        _exit(write(out[1], output.data(), output.size()) == static_cast<ssize_t>(output.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(out[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    return output;
}
