// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: radiksa [--journal FILE] [--language lt|en], --help, --version. It is read before
// any window or display is needed, so that help, version and mistakes are answered on the
// terminal alone.

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

struct StartOptions {
    std::optional<QString> journal;   // --journal FILE, as given
    std::optional<QString> language;  // --language lt|en
};

struct ParsedCommandLine {
    StartOptions options;
    // Set when the program is to end at once with this status: after --help or --version
    // (0), or after a mistake (2), the message already written.
    std::optional<int> exitStatus;
};

// Parses the arguments (the program's name first); writes help and version to `out`,
// mistakes and the usage to `err`.
ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err);

}  // namespace app
