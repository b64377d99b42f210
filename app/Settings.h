// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings the program reads from radiksa/radiksa.conf and the command line
// (app/Configuration.h tells the rule): where the teacher's journal goes, the school's
// database, and the language. Off, or the desktop's language, unless a place names one.

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Configuration.h"
#include "app/TerminalTexts.h"

namespace app {

// The journal file, with "~/" and "%u" worked out; empty when the journal is off. The
// configuration files are read at every call, so a teacher's change counts from the next test.
std::string JournalPath(const StartOptions& options);

// The libpq connection string of the school's database; empty when results are not sent.
std::string DatabaseSetting(const StartOptions& options);

// The language the settings name (lt, en), as given; empty when none names one. A value the
// program has no translation for counts as none (i18n::ChooseLanguage).
std::string LanguageSetting(const Configuration& configuration, const StartOptions& options);

// What the user should know of the settings, one "radiksa: ..." line each, in the run's
// language: an option the school's file overrules, a configuration file that cannot be read.
// Empty when nothing.
std::string SettingNotes(const Configuration& configuration, const StartOptions& options,
                         const TerminalTexts& texts = TerminalTexts());

std::optional<std::string> CommandLineValue(const std::optional<QString>& value);

}  // namespace app
