// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Configuration.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/Settings.h"

using app::SettingSource;

namespace {

// --- The rule ---------------------------------------------------------------------------------

struct RuleCase {
    const char* school;  // nullptr: the place does not set the key
    const char* user;
    const char* commandLine;
    const char* value;
    SettingSource source;
    bool overruled;
};

std::optional<std::string> Given(const char* value) { return value ? std::optional<std::string>(value) : std::nullopt; }

class Rule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rule, TheSchoolWinsThenTheCommandLineThenTheUser) {
    const RuleCase c = GetParam();
    const app::Setting setting = app::Decide({Given(c.school), Given(c.user), Given(c.commandLine)});
    EXPECT_EQ(setting.value, c.value);
    EXPECT_EQ(setting.source, c.source);
    EXPECT_EQ(setting.commandLineOverruled, c.overruled);
}

constexpr SettingSource kNone = SettingSource::kNone, kSchool = SettingSource::kSchool, kUser = SettingSource::kUser,
                        kCommandLine = SettingSource::kCommandLine;

INSTANTIATE_TEST_SUITE_P(
    Table, Rule,
    ::testing::Values(
        // school   user     command line  value      from
        RuleCase{nullptr, nullptr, nullptr, "", kNone, false}, RuleCase{nullptr, "u", nullptr, "u", kUser, false},
        RuleCase{nullptr, "u", "c", "c", kCommandLine, false},
        RuleCase{nullptr, nullptr, "c", "c", kCommandLine, false}, RuleCase{"s", nullptr, nullptr, "s", kSchool, false},
        // neither the user's file nor the command line redirects the school's
        RuleCase{"s", "u", nullptr, "s", kSchool, false}, RuleCase{"s", "u", "c", "s", kSchool, true},
        // nor turns it off
        RuleCase{"s", "", nullptr, "s", kSchool, false},
        // an empty value is no value: it neither locks nor turns anything off
        RuleCase{"", "u", nullptr, "u", kUser, false}, RuleCase{"", nullptr, "c", "c", kCommandLine, false},
        RuleCase{nullptr, "", nullptr, "", kNone, false}));

// --- The INI text -------------------------------------------------------------------------------

struct IniCase {
    const char* text;
    const char* value;  // of the key "k"; nullptr: not set
};

class Ini : public ::testing::TestWithParam<IniCase> {};

TEST_P(Ini, ValuesRunToTheEndOfTheirLine) {
    const auto keys = app::ReadIni(GetParam().text);
    const auto found = keys.find("k");
    if (!GetParam().value)
        EXPECT_EQ(found, keys.end());
    else
        EXPECT_EQ(found == keys.end() ? "(none)" : found->second, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ini,
    ::testing::Values(IniCase{"k=v\n", "v"}, IniCase{"k=v", "v"}, IniCase{"  k  =  v w  \r\n", "v w"},
                      // a comma is part of the value, not a list
                      IniCase{"k=/srv/a,b.csv\n", "/srv/a,b.csv"}, IniCase{"k=a, b ,c\n", "a, b ,c"},
                      IniCase{"k=host=db port=5432 options='-c a=1,2'\n", "host=db port=5432 options='-c a=1,2'"},
                      // an '=' in the value, a ';' or '#' inside it
                      IniCase{"k=a=b;c#d\n", "a=b;c#d"},
                      // quotes around the whole value are dropped, as the file's usual readers do
                      IniCase{"k=\"a,b\"\n", "a,b"}, IniCase{"k=\"say \\\"hi\\\" \\\\\"\n", "say \"hi\" \\"},
                      IniCase{"k=a \"b\"\n", "a \"b\""}, IniCase{"k=\"\n", "\""},
                      // the top of the file and [General] count; other sections and comments do not
                      IniCase{"[General]\nk=g\n", "g"}, IniCase{"k=t\n[Other]\nk=o\n", "t"},
                      IniCase{"[Other]\nk=o\n[General]\nk=g\n", "g"}, IniCase{"[Other]\nk=o\n", nullptr},
                      IniCase{"# k=c\n; k=d\n", nullptr}, IniCase{"  # k=c\n", nullptr},
                      // the last of two wins; an empty value is kept as empty
                      IniCase{"k=1\nk=2\n", "2"}, IniCase{"k=\n", ""}, IniCase{"k\n", nullptr},
                      // a byte order mark, other keys
                      IniCase{"\xEF\xBB\xBFk=bom\n", "bom"}, IniCase{"kk=1\nK=2\n", nullptr},
                      IniCase{"journal=a\nk=ą,ž\n", "ą,ž"}));

// --- The files ----------------------------------------------------------------------------------

TEST(ConfigurationFiles, FromTheEnvironmentAsTheXdgRulesSay) {
    auto files = app::ConfigurationFilesFor(nullptr, nullptr, "/home/ona");
    EXPECT_EQ(files.user, "/home/ona/.config/radiksa/radiksa.conf");
    EXPECT_EQ(files.school, "/etc/xdg/radiksa/radiksa.conf");
    files = app::ConfigurationFilesFor("/c", "/s1:/s2", "/home/ona");
    EXPECT_EQ(files.user, "/c/radiksa/radiksa.conf");
    EXPECT_EQ(files.school, "/s1/radiksa/radiksa.conf");
    // relative folders are ignored; an empty one is none
    files = app::ConfigurationFilesFor("rel", "rel:/s2", "/h");
    EXPECT_EQ(files.user, "/h/.config/radiksa/radiksa.conf");
    EXPECT_EQ(files.school, "/etc/xdg/radiksa/radiksa.conf");
    files = app::ConfigurationFilesFor("", ":/s2", "");
    EXPECT_EQ(files.user, "");
    EXPECT_EQ(files.school, "/etc/xdg/radiksa/radiksa.conf");
}

// The installed system folder's file is the school's whatever XDG_CONFIG_DIRS says.
TEST(ConfigurationFiles, TheInstalledSchoolsFileWhateverTheEnvironment) {
    for (const char* dirs : {static_cast<const char*>(nullptr), "/nonexistent", "/elsewhere:/etc/xdg", "rel"}) {
        EXPECT_EQ(app::ConfigurationFilesFor(nullptr, dirs, "/h", "/etc/xdg").installed,
                  "/etc/xdg/radiksa/radiksa.conf");
    }
    setenv("XDG_CONFIG_DIRS", "/nonexistent", 1);
    EXPECT_EQ(app::ConfigurationFilesOfEnvironment().installed,
              std::string(app::kInstalledConfigFolder) + "/radiksa/radiksa.conf");
    EXPECT_EQ(app::ConfigurationFilesOfEnvironment().school, "/nonexistent/radiksa/radiksa.conf");
    unsetenv("XDG_CONFIG_DIRS");
}

// The program's own settings through the environment, each place a real file.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/radiksa-settings-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ / "user/radiksa");
        std::filesystem::create_directories(root_ / "school/radiksa");
        setenv("XDG_CONFIG_HOME", (root_ / "user").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root_ / "school").string().append(":/etc/xdg").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
    }
    void Write(const char* place, const std::string& text) {
        std::ofstream(root_ / place / "radiksa/radiksa.conf") << text;
    }
    // The notes of the files as they are now.
    static std::string Notes(const app::StartOptions& given) {
        return app::SettingNotes(app::ReadConfiguration(app::ConfigurationFilesOfEnvironment()), given);
    }
    std::filesystem::path root_;
};

TEST_F(Settings, AValueWithACommaReachesEveryKeyWhole) {
    Write("user", "[General]\njournal=/srv/a,b.csv\ndatabase=host=db,db2 dbname=radiksa\n");
    const app::StartOptions none;
    EXPECT_EQ(app::JournalPath(none), "/srv/a,b.csv");
    EXPECT_EQ(app::DatabaseSetting(none), "host=db,db2 dbname=radiksa");
}

TEST_F(Settings, TheSchoolsFileLocksJournalAndDatabase) {
    Write("user", "journal=~/own.csv\ndatabase=service=own\n");
    app::StartOptions given;
    given.journal = QStringLiteral("/tmp/other.csv");
    given.database = QStringLiteral("service=other");
    EXPECT_EQ(app::JournalPath(given), "/tmp/other.csv");
    EXPECT_EQ(app::DatabaseSetting(given), "service=other");
    EXPECT_EQ(Notes(given), "");
    EXPECT_EQ(app::JournalPath({}), (root_ / "own.csv").string());

    Write("school", "# the school's\njournal=/srv/journal/%u.csv\ndatabase=service=school\n");
    EXPECT_EQ(app::JournalPath(given).rfind("/srv/journal/", 0), 0u);
    EXPECT_EQ(app::DatabaseSetting(given), "service=school");
    EXPECT_EQ(app::DatabaseSetting({}), "service=school");
    const std::string notes = Notes(given);
    EXPECT_NE(notes.find("radiksa: --journal nepaisoma"), std::string::npos) << notes;
    EXPECT_NE(notes.find("radiksa: --database nepaisoma"), std::string::npos) << notes;
}

// A pupil who points XDG_CONFIG_DIRS elsewhere, or at a folder of their own with a file that
// turns the journal off, still has the installed file's settings; the first XDG folder's file is
// read too, for what the installed one leaves unset.
TEST_F(Settings, ThePupilCannotSwitchTheInstalledFileOffWithXdgConfigDirs) {
    std::filesystem::create_directories(root_ / "installed/radiksa");
    std::ofstream(root_ / "installed/radiksa/radiksa.conf") << "journal=/srv/journal/%u.csv\ndatabase=\n";
    const std::string installed = (root_ / "installed").string();
    const auto read = [&](const char* dirs) {
        return app::ReadConfiguration(
            app::ConfigurationFilesFor((root_ / "user").c_str(), dirs, root_.c_str(), installed));
    };
    for (const char* dirs : {"/nonexistent", static_cast<const char*>(nullptr)}) {
        const app::Configuration configuration = read(dirs);
        EXPECT_EQ(app::SettingOf(configuration, "journal", "/tmp/own.csv").value, "/srv/journal/%u.csv");
        EXPECT_EQ(app::SettingOf(configuration, "journal", "/tmp/own.csv").source, app::SettingSource::kSchool);
    }
    Write("school", "journal=\ndatabase=service=school\nlanguage=en\n");
    const app::Configuration configuration = read((root_ / "school").c_str());
    EXPECT_EQ(app::SettingOf(configuration, "journal", std::nullopt).value, "/srv/journal/%u.csv");
    EXPECT_EQ(configuration.schoolFileOf.at("journal"), (root_ / "installed/radiksa/radiksa.conf").string());
    EXPECT_EQ(app::SettingOf(configuration, "database", "service=own").value, "service=school");
    EXPECT_EQ(configuration.schoolFileOf.at("database"), (root_ / "school/radiksa/radiksa.conf").string());
    EXPECT_EQ(app::SettingOf(configuration, "language", std::nullopt).value, "en");
    // The installed file wins over the first XDG folder's where both set a key.
    Write("school", "journal=/tmp/pupils-own.csv\n");
    EXPECT_EQ(app::SettingOf(read((root_ / "school").c_str()), "journal", std::nullopt).value, "/srv/journal/%u.csv");
}

TEST_F(Settings, AnUnreadableFileIsTold) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("school", "database=service=school\n");
    chmod((root_ / "school/radiksa/radiksa.conf").c_str(), 0);
    EXPECT_NE(Notes({}).find("nepavyko perskaityti"), std::string::npos);
}

TEST_F(Settings, AFolderInPlaceOfTheFileIsTold) {
    std::filesystem::create_directories(root_ / "school/radiksa/radiksa.conf");
    EXPECT_EQ(app::DatabaseSetting({}), "");
    EXPECT_NE(Notes({}).find("nepavyko perskaityti"), std::string::npos) << Notes({});
}

}  // namespace
