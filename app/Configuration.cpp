// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Configuration.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "i18n/Marked.h"
#include "records/FileWrites.h"

namespace app {

namespace {

// Works out where the settings files lie, parses them and decides which value of a key counts.
// ConfigurationFilesFor turns environment values into paths; ReadConfiguration passes those paths
// through ReadFile and ReadIni, merging two files into the school's map and keeping the user's
// apart. SettingOf then looks a key up in both maps and lets Decide rank the results with the
// command line's value. A file that cannot be read becomes a message in the configuration's
// problems, and reading goes on with the next one.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's characters and lives no longer than they do. A carriage
// return is dropped at the end only, so lines ending in CRLF parse like those ending in LF.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// "a \"b\"" -> a "b"; anything else as it is.
std::string Unquoted(std::string_view value) {
    // The length is tested first because front() needs a character, and a lone quote would
    // otherwise pass for both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Skipping the backslash copies the next character without looking at it as an escape:
        // a\\b gives a\b, while the backslash in C:\dir stays, as no quote or backslash follows
        // it.
        if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\')) ++i;
        out += value[i];
    }
    return out;
}

std::optional<std::string> NonEmpty(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto found = keys.find(key);
    if (found == keys.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

std::string AbsoluteOrEmpty(const char* folder) {
    return folder && folder[0] == '/' ? std::string(folder) : std::string();
}

// A file that exists but cannot be read, and why.
i18n::Message Unreadable(const std::string& path, int error) {
    return {i18n::kSettings, RADIKSA_TEXT("settings", "nepavyko perskaityti „%1“: %2"), {path, std::strerror(error)}};
}

// The file's keys; a file that exists but cannot be read adds a sentence to `problems`.
std::map<std::string, std::string> ReadFile(const std::string& path, std::vector<i18n::Message>& problems) {
    if (path.empty()) return {};
    const records::WholeFile file = records::ReadWhole(path);
    // A missing file, or a path through something that is not a folder, is the normal case of no
    // settings, so it adds no problem.
    if (file.error == ENOENT || file.error == ENOTDIR) return {};
    if (file.error != 0) {
        problems.push_back(Unreadable(path, file.error));
        return {};
    }
    return ReadIni(file.text);
}

}  // namespace

Setting Decide(const SettingSources& sources) {
    const auto set = [](const std::optional<std::string>& value) { return value && !value->empty(); };
    Setting setting;
    if (set(sources.school)) {
        // The overruled flag is set whenever both places give a value, even if the two are equal.
        setting = {*sources.school, SettingSource::kSchool, set(sources.commandLine)};
    } else if (set(sources.commandLine)) {
        setting = {*sources.commandLine, SettingSource::kCommandLine, false};
    } else if (set(sources.user)) {
        setting = {*sources.user, SettingSource::kUser, false};
    }
    return setting;
}

std::map<std::string, std::string> ReadIni(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
    std::map<std::string, std::string> keys;
    bool atTop = true;  // before any section, or in [General]
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trimmed(text.substr(0, end));
        // The last line may lack a newline; npos + 1 would wrap to 0 and hand back the same text
        // for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            atTop = line == "[General]";
            continue;
        }
        // Only the first equals sign splits the line: database=host=db port=5432 gives the key
        // database and the value host=db port=5432.
        const std::size_t equals = line.find('=');
        if (!atTop || equals == std::string_view::npos) continue;
        const std::string_view key = Trimmed(line.substr(0, equals));
        // Blanks are trimmed before the quotes are removed, so those inside quotes survive. An
        // empty value is stored too, and replaces an earlier one of the same key.
        if (!key.empty()) keys[std::string(key)] = Unquoted(Trimmed(line.substr(equals + 1)));
    }
    return keys;
}

const char* const kInstalledConfigFolder = RADIKSA_INSTALLED_CONFIG_FOLDER;

ConfigurationFiles ConfigurationFilesFor(const char* xdgConfigHome, const char* xdgConfigDirs, const char* home,
                                         const std::string& installedFolder) {
    std::string userFolder = AbsoluteOrEmpty(xdgConfigHome);
    if (userFolder.empty() && home && home[0] != '\0') userFolder = std::string(home) + "/.config";
    std::string schoolFolder;
    const std::string dirs = xdgConfigDirs ? xdgConfigDirs : "";
    const std::string first = dirs.substr(0, dirs.find(':'));
    schoolFolder = first.empty() || first[0] != '/' ? "/etc/xdg" : first;
    ConfigurationFiles files;
    files.installed = installedFolder + "/radiksa/radiksa.conf";
    files.school = schoolFolder + "/radiksa/radiksa.conf";
    // With neither folder known the path stays empty, which ReadFile takes as no file.
    if (!userFolder.empty()) files.user = userFolder + "/radiksa/radiksa.conf";
    return files;
}

ConfigurationFiles ConfigurationFilesOfEnvironment() {
    return ConfigurationFilesFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_CONFIG_DIRS"), std::getenv("HOME"));
}

Configuration ReadConfiguration(const ConfigurationFiles& files) {
    Configuration configuration;
    configuration.files = files;
    // The first XDG folder's keys, then the installed file's over them where it sets them.
    const std::string* places[] = {&files.school, &files.installed};
    for (std::size_t i = 0; i < 2; ++i) {
        // When both paths are the same, one pass is enough, and an unreadable file is reported
        // once.
        if (i == 1 && files.installed == files.school) break;
        for (const auto& [key, value] : ReadFile(*places[i], configuration.problems)) {
            // An empty value in the installed file does not erase one already found: journal=/a
            // followed by journal= leaves /a, and schoolFileOf still names the first file.
            if (value.empty() && configuration.school.count(key)) continue;
            configuration.school[key] = value;
            configuration.schoolFileOf[key] = *places[i];
        }
    }
    // A file already read as the school's is not read again as the user's; its keys keep the
    // school's rank.
    if (files.user != files.school && files.user != files.installed)
        configuration.user = ReadFile(files.user, configuration.problems);
    return configuration;
}

Setting SettingOf(const Configuration& configuration, const std::string& key,
                  const std::optional<std::string>& commandLine) {
    // The fields are filled by position and share one type, so a swapped order would compile and
    // change who wins.
    return Decide({NonEmpty(configuration.school, key), NonEmpty(configuration.user, key), commandLine});
}

}  // namespace app
