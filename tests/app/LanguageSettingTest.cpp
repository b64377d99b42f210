// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program shows, as started: the key language of the school's
// configuration, else --language, else the user's key, else the desktop's languages (the
// locale's variables), else Lithuanian.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/QtTranslation.h"
#include "support/ChildOutput.h"

namespace {

struct Started {
    const char* locale;                  // "LANG=en_GB.UTF-8", "LC_ALL=C", …
    const char* languages;               // LANGUAGE; unset when null
    const char* usersKey;                // the user's file's key language; no file when null
    const char* systemKey;               // the system's file's key language; no file when null
    std::optional<QString> commandLine;  // --language
    std::string shown;
};

// The language of a program started so: in a child process, since Qt reads the locale and the
// configuration folders once per process.
std::string LanguageStarted(const Started& c, const QDir& root) {
    return OutputOfChild([&] {
        for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(variable);
        const std::string locale = c.locale;
        setenv(locale.substr(0, locale.find('=')).c_str(), locale.substr(locale.find('=') + 1).c_str(), 1);
        if (c.languages) setenv("LANGUAGE", c.languages, 1);
        setenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("user"))).constData(), 1);
        setenv("XDG_CONFIG_DIRS", QFile::encodeName(root.filePath(QStringLiteral("system"))).constData(), 1);
        app::StartOptions options;
        options.language = c.commandLine;
        return app::RunLanguage(app::ReadConfiguration(app::ConfigurationFilesOfEnvironment()), options);
    });
}

void WriteKey(const QDir& root, const char* folder, const char* language) {
    if (!language) return;
    ASSERT_TRUE(root.mkpath(QStringLiteral("%1/radiksa").arg(QLatin1String(folder))));
    QFile conf(root.filePath(QStringLiteral("%1/radiksa/radiksa.conf").arg(QLatin1String(folder))));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QByteArray("language=") + language + "\n");
}

TEST(LanguageSetting, TheSettingThenTheDesktopThenLithuanian) {
    const Started cases[] = {
        {"LANG=en_GB.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "en"},
        {"LANG=lt_LT.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "lt"},
        {"LANG=de_DE.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "lt"},
        {"LANG=de_DE.UTF-8", "de:en", nullptr, nullptr, std::nullopt, "en"},
        {"LC_ALL=C", nullptr, nullptr, nullptr, std::nullopt, "lt"},
        {"LC_ALL=C.UTF-8", "en", nullptr, nullptr, std::nullopt, "lt"},  // C names no language
        {"LANG=en_GB.UTF-8", nullptr, nullptr, nullptr, QStringLiteral("lt"), "lt"},
        {"LC_ALL=C", nullptr, "en", nullptr, std::nullopt, "en"},
        {"LANG=en_GB.UTF-8", nullptr, "lt", nullptr, std::nullopt, "lt"},
        {"LANG=en_GB.UTF-8", nullptr, "lt", nullptr, QStringLiteral("en"), "en"},
        {"LANG=en_GB.UTF-8", nullptr, "xx", nullptr, std::nullopt, "en"},  // a key it cannot show: none
        {"LC_ALL=C", nullptr, nullptr, "en", std::nullopt, "en"},          // the school's file alone
        // the school's file over the command line and the user's file
        {"LANG=en_GB.UTF-8", nullptr, "en", "lt", QStringLiteral("en"), "lt"},
        {"LANG=lt_LT.UTF-8", nullptr, "lt", "en", std::nullopt, "en"},
        // the languages of Lithuania's other classrooms, by each way of choosing one
        {"LANG=uk_UA.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "uk"},
        {"LANG=pl_PL.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "pl"},
        {"LC_ALL=ru_RU.UTF-8", nullptr, nullptr, nullptr, std::nullopt, "ru"},
        {"LANG=lt_LT.UTF-8", "uk:lt", nullptr, nullptr, std::nullopt, "uk"},
        {"LANG=lt_LT.UTF-8", nullptr, nullptr, nullptr, QStringLiteral("pl"), "pl"},
        {"LANG=uk_UA.UTF-8", nullptr, "ru", nullptr, std::nullopt, "ru"},
        {"LANG=uk_UA.UTF-8", nullptr, nullptr, "pl", QStringLiteral("uk"), "pl"},
    };
    for (const Started& c : cases) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        WriteKey(root, "user", c.usersKey);
        WriteKey(root, "system", c.systemKey);
        EXPECT_EQ(LanguageStarted(c, root), c.shown)
            << c.locale << " LANGUAGE=" << (c.languages ? c.languages : "") << " user's key "
            << (c.usersKey ? c.usersKey : "-") << " school's key " << (c.systemKey ? c.systemKey : "-")
            << " --language " << c.commandLine.value_or(QStringLiteral("-")).toStdString();
    }
}

}  // namespace
