// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's program's command line: radiksa-class [--database CONNINFO] [--language lt|en]
// [FILE.csv…], --help, --version. Read before a window is made, so that help, version and mistakes are answered on
// the terminal alone. An argument starting with "-" that is not one of these is left for Qt
// (-platform, -style, …), which takes its own out when the application is made.

#include <QString>
#include <QStringList>
#include <optional>

namespace classapp {

struct ClassOptions {
    std::optional<QString> language;  // --language CODE
    std::optional<QString> database;  // --database CONNINFO
    QStringList journals;             // the files to open
    std::optional<int> exitStatus;    // end at once: 0 after --help or --version, 2 after a mistake
};

// Help and version go to `out`, mistakes to `err`, translated by the translators installed.
ClassOptions ParseClassCommandLine(const QStringList& arguments, QString& out, QString& err);

// The settings' file of the teacher's program beside the pupil's: radiksa/radiksa-class.conf in
// the same two folders, with the same rule (the school's file wins).
std::string ClassSettingsFile(const std::string& pupilsFile);

}  // namespace classapp
