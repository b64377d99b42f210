// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Settings.h"

#include <QDir>

#include "app/Configuration.h"
#include "i18n/Marked.h"
#include "records/Journal.h"
#include "records/PupilIdentity.h"

namespace app {

// Works out single settings: SettingOf weighs a key's value in the configuration against the
// command line's, which CommandLineValue passes on as UTF-8. An option not given stays nullopt,
// distinct from one given as an empty string. The journal and database lookups read the
// configuration files themselves at each call, while the language and the notes use a
// configuration the caller has already read.
std::optional<std::string> CommandLineValue(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    return value->toStdString();
}

std::string JournalPath(const StartOptions& options) {
    const Setting journal =
        SettingOf(ReadConfiguration(ConfigurationFilesOfEnvironment()), "journal", CommandLineValue(options.journal));
    // An empty value means no journal, so it returns before the home folder and the login come
    // into play.
    if (journal.value.empty()) return {};
    return records::ExpandJournalPath(journal.value, QDir::homePath().toStdString(), records::LoginName());
}

std::string DatabaseSetting(const StartOptions& options) {
    return SettingOf(ReadConfiguration(ConfigurationFilesOfEnvironment()), "database",
                     CommandLineValue(options.database))
        .value;
}

std::string LanguageSetting(const Configuration& configuration, const StartOptions& options) {
    return SettingOf(configuration, "language", CommandLineValue(options.language)).value;
}

std::string SettingNotes(const Configuration& configuration, const StartOptions& options, const TerminalTexts& texts) {
    std::string notes;
    for (const auto& [key, given] : {std::pair{"journal", &options.journal}, std::pair{"database", &options.database},
                                     std::pair{"language", &options.language}}) {
        // schoolFileOf.at() throws for a missing key, so SettingOf must report
        // commandLineOverruled only for keys recorded there.
        if (SettingOf(configuration, key, CommandLineValue(*given)).commandLineOverruled)
            notes += "radiksa: " +
                     texts({i18n::kSettings,
                            RADIKSA_TEXT("settings", "--%1 nepaisoma: mokyklos nustatymų failas „%2“ nustato „%1“"),
                            {key, configuration.schoolFileOf.at(key)}}) +
                     "\n";
    }
    for (const i18n::Message& problem : configuration.problems) notes += "radiksa: " + texts(problem) + "\n";
    return notes;
}

}  // namespace app
