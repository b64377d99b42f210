// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the teacher's journal goes, if anywhere: the command line's --journal, else the key
// "journal" of the configuration file radiksa/radiksa.conf in the XDG configuration folders
// (the user's own first, then the system's, /etc/xdg, so that a school can turn it on for
// every pupil). Off unless one of them names a file.

#include <string>

#include "app/CommandLine.h"

namespace app {

// The journal file, with "~/" and "%u" worked out; empty when the journal is off. Reads the
// configuration file only when the command line says nothing.
std::string JournalPath(const StartOptions& options);

}  // namespace app
