// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Outbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "records/DateTime.h"
#include "records/FileWrites.h"
#include "records/PupilIdentity.h"

namespace records {

namespace {

// Stores finished tests as escaped text files and reads them back, one file per test named by its
// id. OutboxText and ParseOutboxText are a pair: what one writes the other must read, field for
// field. The Outbox methods are const and share just the folder path, so what is waiting is read
// from the disk on each call. A new file goes through MakeFolders and WriteWhole; reading goes
// through IdsIn, ReadWhole and the parser. Failures travel up as errno values and become a
// Lithuanian reason in the public methods.
constexpr std::string_view kMagic = "radiksa-outbox";
constexpr std::string_view kSuffix = ".test";

// Leaves no raw TAB or line feed in a value, so those two bytes can only be separators and the
// parser may split a file before it unescapes anything. A value of a, TAB, b becomes the four
// characters a\tb. The backslash is doubled so that a backslash followed by t in the original text
// does not come back as a TAB.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Undoes Escaped and accepts nothing that Escaped could not have produced after a backslash:
// another letter makes the whole value invalid.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then passes it. A
        // backslash at the very end has no partner, and reading on would leave the text.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Gives one part more than there are separators, keeping empty ones: "grade" followed by a TAB
// yields "grade" and "". Even an empty line yields one part, so callers may use front() and
// parts[0] unchecked. The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    // Nine characters at most, so the largest value is 999999999, which fits a 32-bit int.
    if (text.empty() || text.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits followed by something else, such as "12x", stop the conversion early and are refused.
    // A leading minus is accepted.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> Flag(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

std::string LocalIso(std::time_t when) { return TimeText(when, TimeForm::kIso8601); }

std::string Cause(const std::string& path, int error) { return "„" + path + "“: " + std::strerror(error); }

OutboxResult Failed(const std::string& path, int error) { return {false, Cause(path, error)}; }

// mkdir -p with mode 0700 for what it creates; 0 or errno.
int MakeFolders(const std::string& path) {
    // Starts at 1 so that the root is not created. For "/a/b" the prefixes are "/a" and then
    // "/a/b", the last one taken when the index reaches the end of the path.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat info {};
    // mkdir reports EEXIST for a plain file as well as for a folder, so the final path still has
    // to be checked.
    if (stat(path.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// Syncing a file does not make its name durable; a rename or removal is on disk only after the
// folder holding it is synced too.
int SyncFolder(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return error;
}

// How much must survive a system crash: nothing in particular, the file's contents, or the
// contents and the new name. Whatever the choice, the file still appears under its name by a
// rename.
enum class Sync { kNothing, kFile, kFileAndFolder };

// Writes `text` as the file `folder/name`, whole or not at all: a new temporary file, locked
// while it is written, synced, renamed into place, and the folder synced. 0 or errno.
int WriteWhole(const std::string& folder, const std::string& name, std::string_view text, Sync sync) {
    const std::string temporary = folder + "/." + name + ".tmp";
    const std::string final = folder + "/" + name;
    // O_EXCL makes a temporary file left by an earlier writer an error (EEXIST) instead of
    // overwriting it. This return comes before the cleanup below, so the other writer's file is
    // left alone.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = flock(fd, LOCK_EX) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(fd, text);
    // The contents must be synced before the rename; otherwise a crash could leave the final name
    // on a file whose data never reached the disk.
    if (error == 0 && sync != Sync::kNothing && fsync(fd) != 0) error = errno;
    // Closes in every case, but an earlier error is the cause and is not replaced by one from
    // close.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), final.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    return sync == Sync::kFileAndFolder ? SyncFolder(folder) : 0;
}

// Sets `error` just on failure, so callers start it at 0. An empty file gives an empty string, not
// nullopt. No lock is taken, as files under their final names arrive whole by rename.
std::optional<std::string> ReadWhole(const std::string& path, int& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// The ids of the "<id><suffix>" files of a folder, sorted; none when it does not exist.
std::vector<std::string> IdsIn(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> ids;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return ids;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The leading dot rules out ".", ".." and WriteWhole's temporaries, and the length test a
        // file with nothing before the suffix. In the rejected folder the suffix test also passes
        // over the ".reason" files.
        if (name.size() <= suffix.size() || name.front() == '.' || name.substr(name.size() - suffix.size()) != suffix)
            continue;
        ids.emplace_back(name.substr(0, name.size() - suffix.size()));
    }
    closedir(dir);
    // readdir gives no particular order; Waiting relies on this sort to order tests that ended at
    // the same moment.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

Identity OwnIdentity() {
    Identity who;
    who.host = HostName();
    who.login = LoginName();
    who.fullName = PupilName();
    return who;
}

std::string NewTestId() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        // getrandom may be interrupted or return fewer bytes than asked, so the loop goes on
        // filling from where it stopped.
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) std::abort();  // the kernel has had getrandom since 3.17
        got += static_cast<std::size_t>(n);
    }
    // The upper half of the byte is replaced and the lower stays random: 0xab becomes 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // The top two bits become 10, so this byte's first digit is 8, 9, a or b: 0xff becomes 0xbf.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 fall at characters 8, 13, 18 and 23, where IsTestId
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 15];
    }
    return id;
}

// Checks the length, the dashes and the lower-case digits, but not the version or variant digits.
// The id becomes part of file names, and this form admits no slash or dot.
bool IsTestId(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The single-value lines may come in any order for the parser, but each name here must also be in
// its kNames list. Adding, dropping or renaming one changes the format and calls for a new
// kOutboxFormat.
std::string OutboxText(const OutboxEntry& entry) {
    const drill::TestRecord& t = entry.test;
    std::string text = std::string(kMagic) + " " + std::to_string(kOutboxFormat) + "\n";
    const auto line = [&](std::string_view name, std::string_view value) {
        text += name;
        text += '\t';
        text += Escaped(value);
        text += '\n';
    };
    line("id", entry.id);
    line("host", entry.who.host);
    line("login", entry.who.login);
    line("full_name", entry.who.fullName);
    line("test", std::to_string(t.test));
    line("mode", drill::ModeName(t.mode));
    line("started_at", LocalIso(t.startedAt));
    line("finished_at", LocalIso(t.endedAt));
    line("completed", t.completed ? "1" : "0");
    line("reached_position", std::to_string(t.reachedPosition));
    line("right_answers", std::to_string(t.rightAnswers));
    // An absent grade is written as an empty value, not left out, because the parser requires
    // every field name to be present.
    line("grade", t.grade ? std::to_string(*t.grade) : "");
    for (const drill::ProblemRecord& p : t.problems) {
        // The order of these seven values is the contract with ParseOutboxText, which takes them
        // by index from 0 (position) to 6 (attempts). Just the texts are escaped; numbers and
        // flags cannot contain a separator.
        text += "problem\t" + std::to_string(p.position) + '\t' + Escaped(p.problem) + '\t' +
                Escaped(p.expectedAnswer) + '\t' + (p.checked ? '1' : '0') + '\t' + Escaped(p.givenAnswer) + '\t' +
                (p.right ? '1' : '0') + '\t' + std::to_string(p.attempts) + '\n';
    }
    text += "end\n";
    return text;
}

// Checks from the outside in: the closing line feed, the heading, the version, the last line, then
// the fields. The first failure fills `problem` and ends the parse, so no partly read entry is
// returned.
std::optional<OutboxEntry> ParseOutboxText(std::string_view text, std::string& problem, bool* newer) {
    if (newer) *newer = false;
    const auto refuse = [&](std::string why) -> std::optional<OutboxEntry> {
        problem = std::move(why);
        return std::nullopt;
    };
    if (text.empty() || text.back() != '\n') return refuse("failas nebaigtas");
    // Without this the split would end in an empty part and the last line would not be "end".
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> heading = Split(lines.front(), ' ');
    if (heading.size() != 2 || heading[0] != kMagic || !Number(heading[1]))
        return refuse("tai ne laukiančio testo failas");
    // The version is judged before the rest, since another format may be laid out differently.
    // This way a file of a later version is reported as newer and not as damaged.
    if (*Number(heading[1]) != kOutboxFormat) {
        if (newer && *Number(heading[1]) > kOutboxFormat) *newer = true;
        return refuse("failo formato versija " + std::string(heading[1]) + ", o ši programa skaito " +
                      std::to_string(kOutboxFormat));
    }
    if (lines.back() != "end") return refuse("failas nebaigtas");

    OutboxEntry entry;
    drill::TestRecord& t = entry.test;
    // std::less<> lets the map be searched by string_view without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> fields;
    // Skips the heading at index 0 and "end" at the last index. Messages use i + 1 because people
    // count lines from 1.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::vector<std::string_view> parts = Split(lines[i], '\t');
        std::vector<std::string> values;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            std::optional<std::string> value = Unescaped(parts[k]);
            if (!value) return refuse("netinkama reikšmė eilutėje " + std::to_string(i + 1));
            values.push_back(std::move(*value));
        }
        if (parts[0] == "problem") {
            if (values.size() != 7) return refuse("netinkama uždavinio eilutė " + std::to_string(i + 1));
            drill::ProblemRecord p;
            const auto position = Number(values[0]), attempts = Number(values[6]);
            const auto checked = Flag(values[3]), right = Flag(values[5]);
            if (!position || !attempts || !checked || !right)
                return refuse("netinkama uždavinio eilutė " + std::to_string(i + 1));
            p.position = *position;
            p.problem = values[1];
            p.expectedAnswer = values[2];
            p.checked = *checked;
            p.givenAnswer = values[4];
            p.right = *right;
            p.attempts = *attempts;
            t.problems.push_back(std::move(p));
            continue;
        }
        // A repeated name is refused here, which the count of fields below depends on. Problem
        // lines have already left the loop and may repeat.
        if (values.size() != 1 || fields.count(parts[0])) return refuse("netinkama eilutė " + std::to_string(i + 1));
        fields.emplace(std::string(parts[0]), values[0]);
    }

    static const std::vector<std::string_view> kNames = {
        "id",         "host",        "login",     "full_name",        "test",          "mode",
        "started_at", "finished_at", "completed", "reached_position", "right_answers", "grade"};
    for (const std::string_view name : kNames)
        if (!fields.count(name)) return refuse("nėra lauko „" + std::string(name) + "“");
    // With every known name present and no duplicates, an equal count proves there is no unknown
    // field; 13 fields would mean one too many.
    if (fields.size() != kNames.size()) return refuse("nežinomas laukas");
    // Dereferences the result of find unchecked, which holds only after the loop above has found
    // all the names. Ask it for no name outside kNames.
    const auto get = [&](std::string_view name) -> const std::string& { return fields.find(name)->second; };

    entry.id = get("id");
    if (!IsTestId(entry.id)) return refuse("netinkamas testo identifikatorius");
    entry.who = {get("host"), get("login"), get("full_name")};
    const auto test = Number(get("test")), reached = Number(get("reached_position")),
               right = Number(get("right_answers"));
    const auto completed = Flag(get("completed"));
    const auto started = ParseIsoTime(get("started_at")), ended = ParseIsoTime(get("finished_at"));
    if (!test || !reached || !right || !completed || !started || !ended) return refuse("netinkamas testo laukas");
    t.test = *test;
    // The mode is recognised by the same ModeName text that the writer stores, so changing that
    // text would make files already waiting unreadable.
    if (get("mode") == drill::ModeName(drill::Mode::kControl))
        t.mode = drill::Mode::kControl;
    else if (get("mode") == drill::ModeName(drill::Mode::kLearning))
        t.mode = drill::Mode::kLearning;
    else
        return refuse("nežinomas režimas");
    t.startedAt = *started;
    t.endedAt = *ended;
    t.completed = *completed;
    t.reachedPosition = *reached;
    t.rightAnswers = *right;
    if (!get("grade").empty()) {
        const auto grade = Number(get("grade"));
        if (!grade) return refuse("netinkamas pažymys");
        t.grade = *grade;
    }
    return entry;
}

std::string OutboxFolderFor(const char* xdgStateHome, const char* home) {
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory specification asks, and HOME
    // is tried next.
    if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/radiksa";
    if (home && home[0] != '\0') return std::string(home) + "/.local/state/radiksa";
    return {};
}

std::string OutboxFolderOfEnvironment() { return OutboxFolderFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

Outbox::Outbox(std::string folder) : folder_(std::move(folder)) {}

// An empty folder means that neither variable gave a place; it is refused first, as the paths
// would otherwise start at the root.
OutboxResult Outbox::Add(const OutboxEntry& entry, bool syncFolder) const {
    if (folder_.empty()) return {false, "nežinomas namų aplankas"};
    if (const int error = MakeFolders(OutboxPath())) return Failed(OutboxPath(), error);
    if (const int error = WriteWhole(OutboxPath(), entry.id + std::string(kSuffix), OutboxText(entry),
                                     syncFolder ? Sync::kFileAndFolder : Sync::kFile))
        return Failed(OutboxPath() + "/" + entry.id + std::string(kSuffix), error);
    return {};
}

// A file that cannot be read or parsed is still listed, with `problem` set and no entry, so that
// the caller learns of it.
std::vector<WaitingTest> Outbox::Waiting() const {
    std::vector<WaitingTest> waiting;
    for (const std::string& id : IdsIn(OutboxPath(), kSuffix)) {
        WaitingTest test;
        test.id = id;
        test.path = OutboxPath() + "/" + id + std::string(kSuffix);
        int error = 0;
        const std::optional<std::string> text = ReadWhole(test.path, error);
        if (!text) {
            if (error == ENOENT) continue;  // sent and removed meanwhile
            test.problem = std::strerror(error);
        } else {
            test.entry = ParseOutboxText(*text, test.problem, &test.newer);
            // Remove and SetAside build their paths from the id in the file name, so an entry
            // carrying a different id is not handed out.
            if (test.entry && test.entry->id != id) {
                test.entry.reset();
                test.problem = "failo vardas nesutampa su testo identifikatoriumi";
            }
        }
        waiting.push_back(std::move(test));
    }
    std::stable_sort(waiting.begin(), waiting.end(), [](const WaitingTest& a, const WaitingTest& b) {
        // Tests without an entry count as ended at 0 and come before those with later end times.
        // The stable sort keeps the order by id among equals.
        const std::time_t endA = a.entry ? a.entry->test.endedAt : 0, endB = b.entry ? b.entry->test.endedAt : 0;
        return endA < endB;
    });
    return waiting;
}

std::vector<std::string> Outbox::WaitingIds() const { return IdsIn(OutboxPath(), kSuffix); }

OutboxResult Outbox::Remove(const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) {
        const std::string path = OutboxPath() + "/" + id + std::string(kSuffix);
        // A file already gone counts as removed, so the call can be repeated after a partial
        // failure. Another error stops at that file and leaves the later ids in place.
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return Failed(path, errno);
    }
    // Returns before the sync, since the outbox folder may not exist yet and opening it would
    // fail.
    if (ids.empty()) return {};
    if (const int error = SyncFolder(OutboxPath())) return Failed(OutboxPath(), error);
    return {};
}

OutboxResult Outbox::SetAside(const std::string& id, const std::string& reason) const {
    if (const int error = MakeFolders(RejectedPath())) return Failed(RejectedPath(), error);
    const std::string reasonName = id + ".reason";
    unlink((RejectedPath() + "/" + reasonName).c_str());
    // The reason is written before the test is moved, so a crash between the two leaves the test
    // waiting in the outbox, and SetAsideTests, which goes by the ".test" files, does not list the
    // lone reason.
    if (const int error = WriteWhole(RejectedPath(), reasonName, reason + "\n", Sync::kFileAndFolder))
        return Failed(RejectedPath() + "/" + reasonName, error);
    const std::string from = OutboxPath() + "/" + id + std::string(kSuffix);
    const std::string to = RejectedPath() + "/" + id + std::string(kSuffix);
    if (rename(from.c_str(), to.c_str()) != 0) return Failed(from, errno);
    // The destination is synced first, so that the new name is on disk before the removal of the
    // old one is asked for.
    if (const int error = SyncFolder(RejectedPath())) return Failed(RejectedPath(), error);
    if (const int error = SyncFolder(OutboxPath())) return Failed(OutboxPath(), error);
    return {};
}

std::vector<SetAsideTest> Outbox::SetAsideTests() const {
    std::vector<SetAsideTest> tests;
    for (const std::string& id : IdsIn(RejectedPath(), kSuffix)) {
        SetAsideTest test{id, RejectedPath() + "/" + id + std::string(kSuffix), {}};
        int error = 0;
        // A missing or unreadable reason becomes "", and the test is listed all the same.
        test.reason = ReadWhole(RejectedPath() + "/" + id + ".reason", error).value_or("");
        while (!test.reason.empty() && test.reason.back() == '\n') test.reason.pop_back();
        tests.push_back(std::move(test));
    }
    return tests;
}

// Best effort: failures are dropped, as this is just a note about another failure. For the same
// reason nothing is synced.
void Outbox::KeepLastError(const std::string& error) const {
    if (MakeFolders(folder_) == 0) {
        // A temporary left by an interrupted call would make WriteWhole's O_EXCL open fail from
        // then on.
        unlink((folder_ + "/.last-error.tmp").c_str());
        WriteWhole(folder_, "last-error", error + "\n", Sync::kNothing);
    }
}

void Outbox::ClearLastError() const { unlink((folder_ + "/last-error").c_str()); }

std::string Outbox::LastError() const {
    int error = 0;
    std::string text = ReadWhole(folder_ + "/last-error", error).value_or("");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// An outbox that was never created has nothing to sync. The result of the sync is not reported.
void Outbox::SyncOutboxFolder() const {
    if (access(OutboxPath().c_str(), F_OK) == 0) SyncFolder(OutboxPath());
}

// Works in two passes: names are collected first and files renamed or removed after closedir, so
// the folder does not change while it is being read.
void Outbox::TidyTemporaries(int seconds) const {
    DIR* dir = opendir(OutboxPath().c_str());
    if (!dir) return;
    std::vector<std::string> old;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() < 5 || name.front() != '.' || name.substr(name.size() - 4) != ".tmp") continue;
        const std::string path = OutboxPath() + "/" + std::string(name);
        struct stat info {};
        // Age is measured from the last modification, because a young temporary may belong to a
        // program still writing it. `seconds` must exceed the time a write can take.
        if (stat(path.c_str(), &info) == 0 && now - info.st_mtime > seconds) old.emplace_back(name);
    }
    closedir(dir);
    for (const std::string& name : old) {
        // ".<id>.test.tmp": a whole test whose rename was lost goes on waiting; the rest goes.
        const std::string path = OutboxPath() + "/" + name;
        // Drops the leading dot and the four characters of ".tmp", five in all: ".x.test.tmp" (11
        // characters) gives the 6 characters "x.test".
        const std::string final = name.substr(1, name.size() - 5);
        int error = 0;
        std::string problem;
        const std::optional<std::string> text = ReadWhole(path, error);
        const std::optional<OutboxEntry> entry = text ? ParseOutboxText(*text, problem) : std::nullopt;
        // A successful parse proves the text reached its "end" line, and the comparison that the
        // file is named after the id inside it.
        if (entry && final == entry->id + std::string(kSuffix))
            rename(path.c_str(), (OutboxPath() + "/" + final).c_str());
        else
            unlink(path.c_str());
    }
}

}  // namespace records
