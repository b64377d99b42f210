// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's settings: the file radiksa/radiksa.conf in the configuration folders, the
// school's and the user's ($XDG_CONFIG_HOME, ~/.config by default), and the command line. Plain
// C++: the files are read here, as INI text whose values run to the end of their line, commas
// and all.
//
// The school's settings are those of two files: the one in the system's configuration folder
// the program was installed with (/etc/xdg in the package), read whatever the environment says,
// so that a pupil cannot switch it off with XDG_CONFIG_DIRS; and the one in the first folder of
// $XDG_CONFIG_DIRS (/etc/xdg by default), for a desktop that points it elsewhere. A key the
// installed file sets takes its value from there.
//
// One rule decides every key: what the school's files set wins, so that a pupil's own file or
// command line can neither turn it off nor redirect it; otherwise the command line wins over the
// user's file. An empty value counts as not set.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Message.h"

namespace app {

// Where a key's value came from.
enum class SettingSource { kNone, kSchool, kUser, kCommandLine };

// A key's value in each place that may set it; none where a place does not set it.
struct SettingSources {
    std::optional<std::string> school;
    std::optional<std::string> user;
    std::optional<std::string> commandLine;
};

struct Setting {
    std::string value;  // "" when no place sets the key
    SettingSource source = SettingSource::kNone;
    // The command line set the key too, and the school's file overruled it.
    bool commandLineOverruled = false;
};

// The rule: the school's value, else the command line's, else the user's.
Setting Decide(const SettingSources& sources);

// The keys of an INI text's top (before any section, or in [General]): "key=value" lines,
// key and value trimmed of blanks; a value wholly in double quotes loses them, with \" and
// a doubled backslash inside standing for a quote and a backslash. Lines starting with # or ;
// are comments. A key given twice keeps its last value.
std::map<std::string, std::string> ReadIni(std::string_view text);

struct ConfigurationFiles {
    std::string installed;  // <the installed system folder>/radiksa/radiksa.conf
    std::string school;     // <first of $XDG_CONFIG_DIRS>/radiksa/radiksa.conf
    std::string user;       // <$XDG_CONFIG_HOME>/radiksa/radiksa.conf
};

// The system's configuration folder the program was installed with: /etc/xdg in the package.
extern const char* const kInstalledConfigFolder;

// The files for the given environment (null or empty: not set; a relative folder is ignored,
// as the XDG base directory rules say) and the installed folder.
ConfigurationFiles ConfigurationFilesFor(const char* xdgConfigHome, const char* xdgConfigDirs, const char* home,
                                         const std::string& installedFolder = kInstalledConfigFolder);
ConfigurationFiles ConfigurationFilesOfEnvironment();

struct Configuration {
    ConfigurationFiles files;
    // The school's keys (the installed file's, and the first XDG folder's file's where the
    // installed one sets none), and the user's.
    std::map<std::string, std::string> school, user;
    std::map<std::string, std::string> schoolFileOf;  // a school's key -> the file it is from
    std::vector<i18n::Message> problems;              // a file that exists but could not be read, one sentence each
};

// Reads the files; a missing file sets nothing.
Configuration ReadConfiguration(const ConfigurationFiles& files);

// A key of the configuration decided with the command line's value.
Setting SettingOf(const Configuration& configuration, const std::string& key,
                  const std::optional<std::string>& commandLine);

}  // namespace app
