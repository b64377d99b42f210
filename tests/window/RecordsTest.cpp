// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's records through the real window: the results sheet's menu and shortcuts
// (copy, print, PDF), and the journal a teacher may turn on.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "records/Journal.h"

namespace {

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
    EXPECT_TRUE(boxes.warnings.empty());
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

}  // namespace
