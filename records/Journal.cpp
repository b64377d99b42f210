// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "i18n/Marked.h"
#include "records/Csv.h"
#include "records/DateTime.h"
#include "records/FileWrites.h"
#include "records/JournalTail.h"

namespace records {

namespace {

// How much of the journal is read at a time.
constexpr std::size_t kPiece = std::size_t{1} << 16;

AppendResult Failure(int error) { return {JournalFaultOf(error)}; }

// A file-size limit (ulimit -f) would otherwise kill the whole program with
// SIGXFSZ in the middle of an append, taking the pupil's open test with it.
// Ignored, the write fails with EFBIG, and the append is undone and reported.
// Once is enough; a handler the program set itself is left alone.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) != 0) return;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    });
}

int LockExclusive(int fd) {
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

// Moves what a torn write left after the last line end into FILE.torn, or, when that file
// cannot be written, leaves it in the journal as a line of its own: nothing is lost. Returns
// what goes before the new rows, and tells what was done in `notice`.
std::string SetTornTailAside(int fd, const std::string& path, const JournalTail& tail, off_t& size,
                             std::optional<i18n::Message>& notice) {
    const std::string torn = path + ".torn";
    if (KeepTornTail(fd, tail.start, size, tail.lineEnd, torn) == 0 && ftruncate(fd, tail.start) == 0) {
        size = tail.start;
        //: A line on standard error when the journal's last line was cut short (a write torn by
        //: a crash) and was moved out of it: the journal's path, then the file it went to.
        notice = {
            i18n::kRecords,
            RADIKSA_TEXT("records", "radiksa: žurnalo „%1“ paskutinė eilutė buvo nebaigta; ji perkelta į „%2“.\n"),
            {path, torn}};
        return {};
    }
    //: A line on standard error when the journal's last line was cut short and could not be
    //: moved out of it: the journal's path, then the file it should have gone to.
    notice = {i18n::kRecords,
              RADIKSA_TEXT("records",
                           "radiksa: žurnalo „%1“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „%2“; "
                           "ji palikta žurnale atskira eilute.\n"),
              {path, torn}};
    return tail.lineEnd;
}

}  // namespace

std::vector<JournalRow> JournalRows(const drill::TestRecord& test, std::string_view login) {
    const std::string time = TimeText(test.endedAt, TimeForm::kIso8601);
    std::vector<JournalRow> rows;
    rows.reserve(test.problems.size());
    for (const drill::ProblemRecord& problem : test.problems) {
        JournalRow row;
        row.time = time;
        row.login = std::string(login);
        row.test = test.test;
        row.mode = std::string(drill::ModeName(test.mode));
        row.position = problem.position;
        row.problem = problem.problem;
        if (problem.checked) {
            row.givenAnswer = problem.givenAnswer;
            row.right = problem.right;
        }
        row.expectedAnswer = problem.expectedAnswer;
        row.attempts = problem.attempts;
        row.grade = test.grade;
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<std::string>& JournalHeadings() {
    static const std::vector<std::string> headings{"Laikas",
                                                   "Mokinys",
                                                   "Testas",
                                                   "Režimas",
                                                   "Uždavinys",
                                                   "Užduotis",
                                                   "Mokinio atsakymas",
                                                   "Teisingas atsakymas",
                                                   "Įvertinimas",
                                                   "Kiek kartų pateiktas",
                                                   "Pažymys"};
    return headings;
}

std::vector<std::string> JournalFields(const JournalRow& row) {
    return {row.time,
            row.login,
            std::to_string(row.test),
            row.mode,
            std::to_string(row.position),
            row.problem,
            row.givenAnswer,
            row.expectedAnswer,
            row.right ? (*row.right ? "gerai" : "klaida") : "",
            std::to_string(row.attempts),
            row.grade ? std::to_string(*row.grade) : ""};
}

std::string JournalCsv(const std::vector<JournalRow>& rows) {
    std::string out;
    for (const JournalRow& row : rows) out += CsvRecord(JournalFields(row));
    return out;
}

std::string ExpandJournalPath(std::string_view configured, std::string_view home, std::string_view login) {
    std::string out;
    if (configured.substr(0, 2) == "~/" && !home.empty()) {
        out = home;
        while (out.size() > 1 && out.back() == '/') out.pop_back();
        if (out != "/") out += '/';
        configured.remove_prefix(2);
    }
    for (std::size_t i = 0; i < configured.size(); ++i) {
        if (configured.substr(i, 2) == "%u") {
            out += login;
            ++i;
        } else {
            out += configured[i];
        }
    }
    return out;
}

AppendResult AppendToJournal(const std::string& path, const std::vector<JournalRow>& rows) {
    if (path.empty()) return {};
    IgnoreFileSizeSignal();
    const std::string rowBytes = JournalCsv(rows);

    // The file the path names once the lock is held: if it was renamed or removed
    // meanwhile, the rows would go to a file nobody reads, so it is opened again.
    for (int tries = 0;; ++tries) {
        Descriptor fd(open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
        if (fd.get() < 0) return Failure(errno);
        struct stat opened {};
        if (fstat(fd.get(), &opened) != 0) return Failure(errno);
        if (S_ISDIR(opened.st_mode)) return Failure(EISDIR);
        const bool regular = S_ISREG(opened.st_mode);
        if (!regular && !S_ISCHR(opened.st_mode)) return {{JournalFault::kNotAFile, {}, EINVAL}};
        if (const int error = LockExclusive(fd.get())) return Failure(error);
        if (regular) {
            struct stat named {};
            if (stat(path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
                if (tries < 5) continue;
                return Failure(ESTALE);
            }
        }

        if (rows.empty()) return {};
        struct stat locked {};
        if (fstat(fd.get(), &locked) != 0) return Failure(errno);
        off_t size = regular ? locked.st_size : 0;
        AppendResult done;
        std::string before;  // what the bytes after the last line end need
        if (size > 0) {
            JournalTail tail;
            if (const int error = ReadJournalTail(fd.get(), size, kPiece, tail)) return Failure(error);
            before = tail.complete ? tail.lineEnd : SetTornTailAside(fd.get(), path, tail, size, done.notice);
        }

        const std::string bytes = (size == 0 ? CsvRecord(JournalHeadings()) : before) + rowBytes;
        int error = WriteAll(fd.get(), bytes);
        if (error == 0 && regular && fsync(fd.get()) != 0) error = errno;
        if (error != 0) {
            // Undo this append, so that no torn row is left (a device cannot be cut: ignored).
            if (ftruncate(fd.get(), size) == 0 && regular) fsync(fd.get());
            AppendResult failed = Failure(error);
            failed.notice = done.notice;
            return failed;
        }
        return done;
    }
}

Fault<JournalFault> JournalFaultOf(int error) {
    const auto kind = [&] {
        switch (error) {
            case ENOENT: return JournalFault::kNoFolder;
            case ENOTDIR: return JournalFault::kNotAFolder;
            case EACCES:
            case EPERM: return JournalFault::kNoPermission;
            case EISDIR: return JournalFault::kIsAFolder;
            case ENOSPC: return JournalFault::kDiskFull;
            case EFBIG: return JournalFault::kTooBig;
            case EROFS: return JournalFault::kReadOnly;
            case EDQUOT: return JournalFault::kQuota;
            case ENAMETOOLONG: return JournalFault::kNameTooLong;
            case ELOOP: return JournalFault::kTooManyLinks;
            case EIO: return JournalFault::kInputOutput;
            default: return JournalFault::kOther;
        }
    }();
    Fault<JournalFault> fault{kind, {}, error};
    if (kind == JournalFault::kOther) fault.details.push_back(std::strerror(error));
    return fault;
}

i18n::Message FaultMessage(JournalFault kind, const std::vector<std::string>& details) {
    const auto cause = [&](const char* text) { return i18n::Message{i18n::kRecords, text, details}; };
    switch (kind) {
        case JournalFault::kNone: break;
        case JournalFault::kNoFolder:
            return cause(RADIKSA_TEXT("records", "Nėra aplanko, kuriame turi būti žurnalo failas."));
        case JournalFault::kNotAFolder:
            return cause(RADIKSA_TEXT("records", "Dalis kelio į žurnalo failą nėra aplankas."));
        case JournalFault::kNoPermission:
            return cause(RADIKSA_TEXT("records", "Nėra teisės rašyti į šį failą ar į jo aplanką."));
        case JournalFault::kIsAFolder:
            return cause(RADIKSA_TEXT("records", "Nurodytas kelias yra aplankas, o ne failas."));
        case JournalFault::kNotAFile: return cause(RADIKSA_TEXT("records", "Nurodytas kelias nėra paprastas failas."));
        case JournalFault::kDiskFull: return cause(RADIKSA_TEXT("records", "Diske nebeliko vietos."));
        case JournalFault::kTooBig: return cause(RADIKSA_TEXT("records", "Failas pasiekė didžiausią leidžiamą dydį."));
        case JournalFault::kReadOnly:
            return cause(RADIKSA_TEXT("records", "Failų sistema, kurioje yra failas, skirta tik skaityti."));
        case JournalFault::kQuota: return cause(RADIKSA_TEXT("records", "Išnaudota jums skirta vieta diske (kvota)."));
        case JournalFault::kNameTooLong: return cause(RADIKSA_TEXT("records", "Failo kelias per ilgas."));
        case JournalFault::kTooManyLinks:
            return cause(RADIKSA_TEXT("records", "Kelyje į failą per daug simbolinių nuorodų."));
        case JournalFault::kInputOutput:
            return cause(RADIKSA_TEXT("records", "Įvyko disko skaitymo ar rašymo klaida."));
        case JournalFault::kOther:
            //: The cause of a failed write to the journal that has no sentence of its own: the
            //: system's description of the error, in English.
            return cause(RADIKSA_TEXT("records", "Nepavyko įrašyti į žurnalą: %1."));
    }
    return cause("");
}

i18n::Message JournalErrorCause(int error) { return JournalFaultOf(error).Message(); }

std::string JournalErrorReason(int error) { return JournalErrorCause(error).Lithuanian(); }

i18n::Message JournalFailure(const std::string& path, const AppendResult& result) {
    //: The box when a finished test could not be written to the journal: the file's path, then
    //: the cause.
    return {i18n::kRecords,
            RADIKSA_TEXT("records",
                         "Nepavyko įrašyti rezultatų į žurnalą „%1“.\n\nPriežastis: %2\n\n"
                         "Rezultatai liko lentelėje: juos galima nukopijuoti, išspausdinti arba išsaugoti. "
                         "Baigus kitą testą, bus vėl bandoma įrašyti į žurnalą."),
            {path, result.Text()}};
}

std::string JournalFailureMessage(const std::string& path, const AppendResult& result) {
    return JournalFailure(path, result).Lithuanian();
}

i18n::Message AbandonedTestFailure(const std::string& path, const AppendResult& result) {
    //: A line on standard error when a test left unfinished as the window closed could not be
    //: written to the journal: the file's path, then the cause.
    return {i18n::kRecords,
            RADIKSA_TEXT("records", "radiksa: nepavyko įrašyti nebaigto testo į žurnalą „%1“: %2\n"),
            {path, result.Text()}};
}

}  // namespace records
