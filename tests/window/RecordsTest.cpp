// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's records through the real window: the results sheet's menu and shortcuts
// (copy, print, PDF), and the journal a teacher may turn on.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "WindowFixture.h"
#include "records/Journal.h"
#include "records/PupilIdentity.h"
#include "records/Sheet.h"
#include "support/ModulePrintDialog.h"
#include "window/FileDialogs.h"
#include "window/ResultsSheet.h"

extern char** environ;

namespace {

// Set in the copy of this program that runs under an account of its own: where it saves the sheet.
constexpr const char* kSheetFileVariable = "RADIKSA_TEST_SHEET_PDF";
constexpr int kCannotSetUp = 200;

// Between fork and exec only system calls: the window's program has threads.
bool WriteProcFile(const char* path, std::string_view text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// Runs this test program again, for the test `test` alone, in a mount namespace of its own
// where the file `passwd` stands for /etc/passwd and the program is root: directly, or as root
// of a new user namespace. The copy's environment is this one's, without GoogleTest's shards,
// and with `extra`. Returns its exit status, or kCannotSetUp.
int RunUnderPasswd(const QString& passwd, const std::string& test, const std::string& extra) {
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return kCannotSetUp;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("GTEST_")) environment.emplace_back(*e);
    environment.push_back(extra);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {exe, filter.data(), nullptr};
    const std::string uidMap = "0 " + std::to_string(geteuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(getegid()) + " 1";
    const QByteArray source = QFile::encodeName(passwd);

    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) return kCannotSetUp;
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0 &&
            (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProcFile("/proc/self/setgroups", "deny") ||
             !WriteProcFile("/proc/self/uid_map", uidMap) || !WriteProcFile("/proc/self/gid_map", gidMap)))
            _exit(kCannotSetUp);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(source.constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0)
            _exit(kCannotSetUp);
        execve(exe, argv, envp.data());
        _exit(kCannotSetUp);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RecordsTest : public WindowFixture {
protected:
    // A whole test of kind 1: every answer right but the third, which is "x".
    void FinishTest(QPushButton* start) {
        Click(start);
        for (int p = 1; p <= 10; ++p) {
            if (p == 3) {
                AnswerWrong();
            } else {
                AnswerRight();
            }
            Click(form->BitBtn7);
        }
        ASSERT_TRUE(form->StringGrid1->isVisible());
    }

    // The grid as the pupil sees it, row by row, cells between tabs, then the grade line.
    QString GridAsTable() const {
        QString table;
        for (int r = 0; r < 11; ++r) {
            QStringList row;
            for (int c = 0; c < 6; ++c) row << form->StringGrid1->Cell(c, r);
            table += row.join(u'\t') + u'\n';
        }
        return table + form->Label5->text() + u'\n';
    }

    static QString PdfText(const QString& file, bool layout = false) {
        QProcess pdftotext;
        QStringList arguments{file, QStringLiteral("-")};
        if (layout) arguments.prepend(QStringLiteral("-layout"));
        pdftotext.start(QStringLiteral("pdftotext"), arguments);
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    static int PdfPages(const QString& file) {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QTemporaryDir folder;
};

TEST_F(RecordsTest, TheMenuBelongsToTheResultsAlone) {
    const QList<QAction*> menu = form->StringGrid1->actions();
    ASSERT_EQ(menu.size(), 3);
    const std::pair<const char*, const char*> entries[] = {
        {"Kopijuoti", "Ctrl+C"}, {"Spausdinti…", "Ctrl+P"}, {"Išsaugoti PDF…", "Ctrl+S"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu[i]->text(), entries[i].first);
        EXPECT_EQ(menu[i]->shortcut(), QKeySequence(QString::fromLatin1(entries[i].second)));
        EXPECT_FALSE(menu[i]->isEnabled()) << "before any results";
    }
    EXPECT_EQ(form->StringGrid1->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(form->StringGrid1->toolTip().contains(QStringLiteral("Shift+F10")));

    // While a problem is on screen Ctrl+C is the answer field's own.
    Click(form->BitBtn1);
    Type(QStringLiteral("101"));
    form->Edit1->selectAll();
    QTest::keySequence(form->Edit1, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "101");
    for (QAction* action : menu) EXPECT_FALSE(action->isEnabled());

    Click(form->BitBtn5);
    FinishTest(form->BitBtn1);
    for (QAction* action : menu) EXPECT_TRUE(action->isEnabled());
    Click(form->BitBtn2);  // a new test hides the results, and their menu with them
    for (QAction* action : menu) EXPECT_FALSE(action->isEnabled());
}

// A checked answer is not a finished test: the results' shortcuts do nothing after either
// verdict, and no save dialog opens for a sheet that does not exist yet.
TEST_F(RecordsTest, TheResultsShortcutsDoNothingAfterACheck) {
    Click(form->BitBtn1);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "after a right answer" : "after a wrong answer");
        if (right) {
            AnswerRight();
        } else {
            Click(form->BitBtn7);
            AnswerWrong();
        }
        ASSERT_EQ(form->Label3->text(), right ? "Teisingai" : "Klaida!");
        for (QAction* action : form->StringGrid1->actions())
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        QApplication::clipboard()->setText(QStringLiteral("iki patikrinimo"));
        for (const char* keys : {"Ctrl+C", "Ctrl+P", "Ctrl+S"})
            QTest::keySequence(form.get(), QKeySequence(QString::fromLatin1(keys)));
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "iki patikrinimo");
        EXPECT_EQ(dialogs.printDialogs, 0);
        EXPECT_TRUE(dialogs.suggestions.empty());
    }
}

TEST_F(RecordsTest, CopyPutsTheGridAndTheGradeOnTheClipboardAsATable) {
    FinishTest(form->BitBtn1);
    QApplication::clipboard()->clear();
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+C")));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), GridAsTable());
    EXPECT_TRUE(copied->text().endsWith("Pažymys  9\n"));
    const QString html = copied->html();
    EXPECT_TRUE(html.contains("<table")) << html.toStdString();
    EXPECT_EQ(html.count("<tr"), 11);
    EXPECT_TRUE(html.contains("Pažymys  9"));
}

TEST_F(RecordsTest, PdfHoldsEveryRowAndTheGradeOnOneA4Page) {
    FinishTest(form->BitBtn3);
    const QString file = folder.filePath(QStringLiteral("rezultatai.pdf"));
    dialogs.pdfFileName = file;
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+S")));

    // The save dialog offered the Documents folder and a name that tells the test and the time.
    ASSERT_EQ(dialogs.suggestions.size(), 1u);
    const QString suggested = dialogs.suggestions.front();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/radiksa-3-testas-\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.pdf$"))
                    .match(suggested)
                    .hasMatch())
        << suggested.toStdString();
    EXPECT_TRUE(suggested.startsWith(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(PdfPages(file), 1);
    // Words as they stand, whatever line a long cell wraps onto.
    const QString text = PdfText(file).simplified();
    for (const char* heading : {"Radiksa", "3 testas", "(sudėtis ir daugyba dvejetainėje sistemoje)", "Mokomės"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString cell = form->StringGrid1->Cell(c, r).simplified();
            if (!cell.isEmpty()) {
                EXPECT_TRUE(text.contains(cell)) << "row " << r << ": " << cell.toStdString();
            }
        }
    EXPECT_TRUE(PdfText(file, true).contains(QRegularExpression(QStringLiteral("Pažymys\\s+9"))));
    EXPECT_TRUE(text.contains("Mokinys: " + QString::fromStdString(records::PupilName()))) << text.toStdString();
    EXPECT_TRUE(boxes.warnings.empty());
}

// The sheet names the pupil by the account's full name (the comment field of passwd up to
// its first comma), not by the login: told by a copy of this program under the account
// "ona", whose full name is "Ona Onaitė".
TEST_F(RecordsTest, ThePdfNamesThePupilByTheAccountsFullName) {
    if (const char* sheet = std::getenv(kSheetFileVariable)) {
        // The copy: a finished test, saved where the first program reads it.
        FinishTest(form->BitBtn1);
        dialogs.pdfFileName = QFile::decodeName(sheet);
        form->SaveResultsPdfAction->trigger();
        EXPECT_TRUE(boxes.warnings.empty());
        return;
    }
    const QString passwd = folder.filePath(QStringLiteral("passwd"));
    QFile entries(passwd);
    ASSERT_TRUE(entries.open(QIODevice::WriteOnly));
    entries.write("ona:x:0:0:Ona Onait\xc4\x97,5a klas\xc4\x97,,:/nonexistent:/bin/sh\n");
    entries.close();
    const QString file = folder.filePath(QStringLiteral("ona.pdf"));
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    const int status = RunUnderPasswd(passwd, std::string(self->test_suite_name()) + "." + self->name(),
                                      std::string(kSheetFileVariable) + "=" + QFile::encodeName(file).toStdString());
    if (status == kCannotSetUp) GTEST_SKIP() << "this machine cannot give a program an account of its own";
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QFile::exists(file));
    const QString text = PdfText(file).simplified();
    EXPECT_TRUE(text.contains("Mokinys: Ona Onaitė")) << text.toStdString();
}

TEST_F(RecordsTest, PrintGoesThroughThePrintDialog) {
    FinishTest(form->BitBtn2);
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+P")));  // cancelled
    EXPECT_EQ(dialogs.printDialogs, 1);

    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    dialogs.printToFile = file;
    form->PrintResultsAction->trigger();
    EXPECT_EQ(dialogs.printDialogs, 2);
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_TRUE(PdfText(file).simplified().contains("Ne dešimtainis sk. Jūsų ats."));

    // Printing to a file suggests the file "Išsaugoti PDF…" does.
    form->SaveResultsPdfAction->trigger();  // cancelled
    ASSERT_EQ(dialogs.suggestions.size(), 1u);
    ASSERT_EQ(dialogs.printSuggestions.size(), 2u);
    EXPECT_EQ(dialogs.printSuggestions[0], dialogs.suggestions[0]);
    EXPECT_EQ(dialogs.printSuggestions[1], dialogs.suggestions[0]);
}

// Without its printing module the program still runs: printing says why in one box, and the
// sheet is still copied and saved.
TEST_F(RecordsTest, PrintingThatCannotBeHadIsToldAndTheRestWorks) {
    FinishTest(form->BitBtn1);
    const QString why = QStringLiteral("Cannot load library /usr/lib/radiksa/radiksa-print.so: no such file");
    dialogs.unavailable = why;
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+P")));
    ASSERT_EQ(boxes.warnings.size(), 1u);
    EXPECT_EQ(boxes.warnings.front(),
              "Spausdinti negalima: " + why + ". Rezultatus vis tiek galima išsaugoti PDF faile arba nukopijuoti.");
    EXPECT_TRUE(form->StringGrid1->isVisible());
    EXPECT_TRUE(form->PrintResultsAction->isEnabled());

    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(QApplication::clipboard()->text(), GridAsTable());
    const QString file = folder.filePath(QStringLiteral("rezultatai.pdf"));
    dialogs.pdfFileName = file;
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_EQ(boxes.warnings.size(), 1u);
}

// The real print dialog, from the printing module the program loads when it is first asked to
// print. `answer` runs once the dialog is up.
class PrintingModule : public ::testing::Test {
protected:
    std::optional<QString> PrintThrough(const QString& module, const std::function<void(QPrintDialog*)>& answer,
                                        const QString& suggested = QString()) {
        return PrintThroughModule(
            module, nullptr, suggested,
            [&](QPrintDialog* dialog) {
                ++dialogs;
                answer(dialog);
            },
            [&](QPagedPaintDevice& device) {
                ++painted;
                window::PaintSheet(records::Sheet{}, device);
            });
    }

    int dialogs = 0;
    int painted = 0;
};

TEST_F(PrintingModule, WithoutItPrintingSaysWhyAndShowsNothing) {
    QTemporaryFile notALibrary;
    ASSERT_TRUE(notALibrary.open());
    notALibrary.write("not a library");
    notALibrary.close();
    struct Case {
        const char* what;
        QString module;
    };
    const std::vector<Case> cases = {
        {"no such file", QStringLiteral("/nonexistent/radiksa-print.so")},
        {"not a library", notALibrary.fileName()},
        {"a library without the function", QStringLiteral("libm.so.6")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> why = PrintThrough(c.module, [](QPrintDialog* dialog) { dialog->reject(); });
        ASSERT_TRUE(why.has_value());
        EXPECT_FALSE(why->isEmpty());
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(painted, 0);
}

// The system's dialog for an A4 printer named after the program; a cancel prints nothing, an
// acceptance prints the one page, here into a PDF file.
TEST_F(PrintingModule, ShowsTheSystemsPrintDialogAndPrintsOnceAccepted) {
    const QString module = QStringLiteral(RADIKSA_PRINTING_MODULE_FILE);
    const auto check = [](QPrintDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Spausdinti rezultatus");
        EXPECT_EQ(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(dialog->printer()->docName(), "Radiksa");
    };
    EXPECT_EQ(PrintThrough(module,
                           [&](QPrintDialog* dialog) {
                               check(dialog);
                               dialog->reject();
                           }),
              std::nullopt);
    EXPECT_EQ(painted, 0);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    EXPECT_EQ(PrintThrough(module,
                           [&](QPrintDialog* dialog) {
                               check(dialog);
                               dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                               dialog->printer()->setOutputFileName(file);
                               dialog->done(QDialog::Accepted);
                           }),
              std::nullopt);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(painted, 1);
    QFile printed(file);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
}

// Qt's own print dialog shows the suggestion in its field for printing to a file, and printing
// to a file, accepted as it is, prints into that file.
TEST_F(PrintingModule, SuggestsTheGivenFileForPrintingToAFile) {
    const QString module = QStringLiteral(RADIKSA_PRINTING_MODULE_FILE);
    QTemporaryDir folder;
    const QString suggested = folder.filePath(QStringLiteral("radiksa-2-testas-2027-01-03-10-15.pdf"));
    const auto field = [](QPrintDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("filename")); };
    PrintThrough(
        module,
        [&](QPrintDialog* dialog) {
            QLineEdit* file = field(dialog);
            ASSERT_NE(file, nullptr) << "Qt's print dialog has no field for the file";
            EXPECT_EQ(file->text(), suggested);
            dialog->reject();
        },
        suggested);
    EXPECT_FALSE(QFile::exists(suggested));

    PrintThrough(
        module,
        [&](QPrintDialog* dialog) {
            // The printer that prints to a file is the last of Qt's list.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr) << "Qt's print dialog has no list of printers";
            printers->setCurrentIndex(printers->count() - 1);
            ASSERT_NE(field(dialog), nullptr);
            EXPECT_EQ(field(dialog)->text(), suggested);
            dialog->accept();
        },
        suggested);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(painted, 1);
    QFile printed(suggested);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << "nothing printed into the suggested file";
    EXPECT_TRUE(printed.read(5) == "%PDF-");
}

TEST_F(RecordsTest, APdfThatCannotBeWrittenIsToldAndTheResultsStay) {
    FinishTest(form->BitBtn1);
    dialogs.pdfFileName = QStringLiteral("/nonexistent-folder/rezultatai.pdf");
    form->SaveResultsPdfAction->trigger();
    ASSERT_EQ(boxes.warnings.size(), 1u);
    EXPECT_TRUE(boxes.warnings.front().contains("/nonexistent-folder/rezultatai.pdf"));
    EXPECT_TRUE(form->StringGrid1->isVisible());
    EXPECT_TRUE(form->SaveResultsPdfAction->isEnabled());
}

// Keeps a journal in a temporary folder from the start of the window on.
class JournalTest : public RecordsTest {
protected:
    void SetUp() override {
        journalFile = folder.filePath(QStringLiteral("zurnalas.csv")).toStdString();
        journalPath = [this] { return journalFile; };
        RecordsTest::SetUp();
    }

    QStringList JournalLines() const {
        QFile file(QString::fromStdString(journalFile));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        return lines;
    }

    std::string journalFile;
};

TEST_F(JournalTest, EachFinishedTestAddsItsTenRows) {
    FinishTest(form->BitBtn1);
    QStringList lines = JournalLines();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith("Laikas,"));
    for (int p = 1; p <= 10; ++p) {
        const QStringList fields = lines[p].split(u',');
        ASSERT_EQ(fields.size(), records::kJournalColumns) << lines[p].toStdString();
        EXPECT_EQ(fields[2], "1");
        EXPECT_EQ(fields[3], "Mokomės");
        EXPECT_EQ(fields[4], QString::number(p));
        EXPECT_EQ(fields[5].toStdString(), state().ShownNumbers[p]);
        EXPECT_EQ(fields[6].toStdString(), state().GivenAnswers[p]);
        EXPECT_EQ(fields[7].toStdString(), state().ExpectedAnswers[p]);
        EXPECT_EQ(fields[8], p == 3 ? "klaida" : "gerai");
        EXPECT_EQ(fields[10], "9");
    }
    EXPECT_TRUE(boxes.warnings.empty());

    // A test under way is not kept yet; once finished, it is.
    Click(form->BitBtn2);
    AnswerRight();
    Click(form->BitBtn7);
    EXPECT_EQ(JournalLines().size(), 11);
    while (state().ProblemNo <= 10) {
        if (form->BitBtn5->isVisible()) AnswerRight();
        Click(form->BitBtn7);
    }
    lines = JournalLines();
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines[20].contains(",2,Mokomės,10,"));

    // A test ended by "Baigti" is kept as far as it went, without a grade.
    Click(form->BitBtn3);
    AnswerRight();
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
    lines = JournalLines();
    ASSERT_EQ(lines.size(), 22);
    EXPECT_TRUE(lines[21].contains(",3,Mokomės,1,")) << lines[21].toStdString();
    EXPECT_TRUE(lines[21].endsWith(",gerai,1,")) << lines[21].toStdString();
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    journalFile = "/nonexistent-folder/zurnalas.csv";
    FinishTest(form->BitBtn1);
    ASSERT_EQ(boxes.warnings.size(), 1u);
    EXPECT_TRUE(boxes.warnings.front().contains("/nonexistent-folder/zurnalas.csv"));
    // The drill goes on, the results stay on screen to be copied.
    EXPECT_TRUE(form->StringGrid1->isVisible());
    EXPECT_EQ(form->Label5->text(), "Pažymys  9");
    EXPECT_TRUE(form->CopyResultsAction->isEnabled());

    // The next finished test tries again, and succeeds once the place can be written.
    journalFile = folder.filePath(QStringLiteral("zurnalas.csv")).toStdString();
    FinishTest(form->BitBtn3);
    EXPECT_EQ(boxes.warnings.size(), 1u);
    EXPECT_EQ(JournalLines().size(), 11);
}

// A torn last line of the journal is moved to the .torn file beside it and told on standard
// error, not in a box: the pupil's rows follow the complete ones.
TEST_F(JournalTest, ATornLastLineIsToldOnStandardError) {
    const std::string complete = "Laikas,Mokinys\r\na,b\r\n";
    {
        QFile file(QString::fromStdString(journalFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((complete + "2026-12-16T10:31:00+02:00,ona,1,\"10").c_str());
    }
    ::testing::internal::CaptureStderr();
    FinishTest(form->BitBtn1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(boxes.warnings.empty());
    EXPECT_NE(err.find("radiksa: žurnalo „" + journalFile + "“ paskutinė eilutė buvo nebaigta; ji perkelta į „" +
                       journalFile + ".torn“."),
              std::string::npos)
        << err;
    EXPECT_EQ(JournalLines().size(), 12);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(journalFile + ".torn")));
}

}  // namespace
