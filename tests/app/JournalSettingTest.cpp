// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which journal the program keeps: the teacher's --journal before the user's configuration
// file, the file when the command line names none, none when neither does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "support/ChildOutput.h"

namespace {

// JournalPath as a program started with these configuration folders sees it: in a child
// process, since Qt reads the folders once per process.
std::string JournalPathStartedWith(const QString& configHome, const QString& configDirs,
                                   const app::StartOptions& options) {
    return OutputOfChild([&] {
        setenv("XDG_CONFIG_HOME", QFile::encodeName(configHome).constData(), 1);
        setenv("XDG_CONFIG_DIRS", QFile::encodeName(configDirs).constData(), 1);
        return app::JournalPath(options);
    });
}

struct SettingCase {
    const char* name;
    const char* usersFile;               // the file's key journal; no file when null
    std::optional<QString> commandLine;  // --journal
    std::string journal;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

class JournalSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(JournalSetting, IsTakenInItsOrder) {
    const SettingCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    // The machine's own folders stay out of it: the system's configuration folder is empty.
    ASSERT_TRUE(root.mkpath(QStringLiteral("system")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("user/radiksa")));
    if (c.usersFile) {
        QFile conf(root.filePath(QStringLiteral("user/radiksa/radiksa.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QByteArray("journal=") + c.usersFile + "\n");
    }
    app::StartOptions options;
    options.journal = c.commandLine;
    const std::string journal =
        JournalPathStartedWith(root.filePath(QStringLiteral("user")), root.filePath(QStringLiteral("system")), options);
    EXPECT_EQ(journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalSetting,
    ::testing::Values(SettingCase{"command_line_over_the_users_file", "/srv/klase/mokinio.csv",
                                  QStringLiteral("/srv/klase/mokytojo.csv"), "/srv/klase/mokytojo.csv"},
                      SettingCase{"the_users_file_when_the_command_line_names_none", "/srv/klase/mokinio.csv",
                                  std::nullopt, "/srv/klase/mokinio.csv"},
                      SettingCase{"off_when_neither_names_one", nullptr, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
