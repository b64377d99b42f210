// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: radiksa [--journal FILE] [--database CONNINFO] [--language CODE]
// [Qt's options], --send, --pending, --retry-rejected, --check, --help,
// --version. It is read before any window or display is needed, so
// that help, version, mistakes and the class's outbox are answered on the terminal alone. Qt's
// own options (-platform, -style, -reverse, ...) are let through untouched for QApplication,
// which takes them out of the arguments when it is created.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

class QTranslator;

namespace app {

struct StartOptions {
    std::optional<QString> journal;   // --journal FILE, as given
    std::optional<QString> database;  // --database CONNINFO, as given
    std::optional<QString> language;  // --language CODE: lt, or a language with a translation
    bool send = false;                // --send: deliver what waits in the outbox, and end
    bool pending = false;             // --pending: list what waits, and end
    bool retryRejected = false;       // --retry-rejected: put the tests set aside back, and end
    bool check = false;               // --check: check the way to the database, and end
};

struct ParsedCommandLine {
    StartOptions options;
    // Set when the program is to end at once with this status: after --help or --version
    // (0), or after a mistake (2), the message already written.
    std::optional<int> exitStatus;
};

// The translation that help, version and mistakes are written in, chosen from the options
// (--language among them, wherever it stands); null: Lithuanian, the source language.
using CommandLineTranslation = std::function<const QTranslator*(const StartOptions& options)>;

// Parses the arguments (the program's name first); writes help and version to `out`, and a
// mistake to `err`: the first one, on one line, and a line on where to read more. All in the
// language `translation` chooses. A --language that names no language the program has is a
// mistake.
ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err,
                                   const CommandLineTranslation& translation = {});

// One of the options that QApplication takes (QGuiApplication, QApplication and Qt's X11
// platform plugin). Qt accepts each with one dash or two.
struct QtOption {
    QLatin1StringView name;  // without the dash: "platform"
    bool takesValue;         // the next argument is its value: -platform offscreen
    bool joinedValue;        // also written -name=value: -style=Fusion
    bool x11Only;            // taken only by the X11 (xcb) platform; others leave it for the program
};
std::span<const QtOption> QtOptions();

}  // namespace app
