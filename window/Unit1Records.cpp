// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1's side of the teacher's records: the results sheet's menu on StringGrid1 (copy,
// print, PDF), and each test, finished or abandoned, in the journal a teacher may turn on and
// to whoever the program tells of ended tests. In the default run nothing is stored.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>
#include <ctime>

#include "records/DateTime.h"
#include "records/Journal.h"
#include "records/PupilIdentity.h"
#include "records/Sheet.h"
#include "window/Controls.h"
#include "window/FileDialogs.h"
#include "window/MessageBoxes.h"
#include "window/ResultsSheet.h"
#include "window/Translated.h"
#include "window/Unit1.h"

namespace {

// The journal is off for an empty path: then nothing is asked of the account either. A torn
// last line the append set aside is told on standard error.
records::AppendResult AppendToJournal(const std::string& path, const drill::TestRecord& test) {
    if (path.empty()) return {};
    const records::AppendResult result =
        records::AppendToJournal(path, records::JournalRows(test, records::LoginName()));
    if (result.notice) std::fputs(window::Translated(*result.notice).toLocal8Bit().constData(), stderr);
    return result;
}

// A failed append's sentence (its path, then its cause) in the run's language, the cause too.
QString ShownFailure(i18n::Message failure, const records::AppendResult& result) {
    failure.arguments[1] = window::Translated(result.Message()).toStdString();
    return window::Translated(failure);
}

}  // namespace

drill::Mode TForm1::ModeOfRun() const {
    return RadioGroup1->ItemIndex() == 1 ? drill::Mode::kControl : drill::Mode::kLearning;
}

void TForm1::CreateResultsMenu() {
    const auto make = [this](const QString& text, const QKeySequence& keys, void (TForm1::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setEnabled(false);  // only while the results are shown
        connect(action, &QAction::triggered, this, run);
        addAction(action);  // on the window for the shortcuts; on the grid as it is made
        return action;
    };
    CopyResultsAction = make(tr("Kopijuoti"), QKeySequence(QStringLiteral("Ctrl+C")), &TForm1::CopyResults);
    PrintResultsAction = make(tr("Spausdinti…"), QKeySequence(QStringLiteral("Ctrl+P")), &TForm1::PrintResults);
    SaveResultsPdfAction = make(tr("Išsaugoti PDF…"), QKeySequence(QStringLiteral("Ctrl+S")), &TForm1::SaveResultsPdf);
}

// The grid's context menu: the three actions, and a tooltip that tells of them.
void TForm1::AttachResultsMenu(window::StringGrid* grid) {
    grid->addActions({CopyResultsAction, PrintResultsAction, SaveResultsPdfAction});
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->setToolTip(
        tr("Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės "
           "klavišu arba paspauskite Shift+F10."));
}

// The sheet as the window shows it: in another language than Lithuanian, its words, headings,
// verdicts, test and mode translated. The records keep the data.
records::Sheet TForm1::ResultsSheet() const {
    records::Sheet sheet = records::MakeSheet(finished_, shownResults_, records::PupilName());
    const auto shown = [](const char* context, const std::string& text) {
        return window::Translated(context, text).toStdString();
    };
    const drill::TestTitle& title = drill::TitleOfTest(finished_.test);
    const std::string caption = shown(i18n::kDrill, title.caption);
    if (caption != title.caption) {  // the source language keeps the record's own texts
        sheet.test = drill::CaptionWithoutAccelerator(caption);
        sheet.testDescription = QString::fromStdString(shown(i18n::kDrill, title.tooltip)).trimmed().toStdString();
        sheet.language = QLocale().bcp47Name().section(u'-', 0, 0).toStdString();
    }
    sheet.mode = QCoreApplication::translate("TForm1", sheet.mode.c_str()).toStdString();
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c)
            if (r > 0 || c > 0) sheet.cells[r][c] = window::ShownResultsCell(shownResults_, c, r).toStdString();
    sheet.gradeLine = window::Translated(shownResults_.gradeLine).toStdString();
    for (std::string* line : {&sheet.testLine, &sheet.modeLine, &sheet.dateLine, &sheet.pupilLine})
        *line = shown(i18n::kRecords, *line);
    return sheet;
}

void TForm1::CopyResults() { QApplication::clipboard()->setMimeData(window::SheetMimeData(ResultsSheet())); }

// Where a PDF of the results is suggested: in the Documents folder, named after the test and
// its time. Saved or printed to a file, the same.
QString TForm1::SuggestedPdfPath() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name =
        window::Translated(records::PdfFileName(finished_.test, records::LocalTimeAt(finished_.endedAt)));
    return QDir(folder).filePath(name);
}

// Printing may be missing from an installation (it is a module of its own): then the box says
// why, and the sheet can still be copied or saved.
void TForm1::PrintResults() {
    const std::optional<QString> unavailable = dialogs_->Print(
        this, SuggestedPdfPath(), [this](QPagedPaintDevice& printer) { window::PaintSheet(ResultsSheet(), printer); });
    if (unavailable)
        //: A message box. %1 is why the printing module could not be loaded, as the toolkit says it.
        boxes_->Warn(this, tr("Spausdinti negalima: %1. Rezultatus vis tiek galima išsaugoti PDF faile arba "
                              "nukopijuoti.")
                               .arg(*unavailable));
}

void TForm1::SaveResultsPdf() {
    const std::optional<QString> chosen = dialogs_->PdfFileName(this, SuggestedPdfPath());
    if (!chosen) return;
    if (const std::optional<QString> failure = window::SaveSheetPdf(ResultsSheet(), *chosen))
        boxes_->Warn(this, tr("Nepavyko išsaugoti PDF failo „%1“: %2.").arg(*chosen, *failure));
}

std::string TForm1::JournalPath() const { return journalPath_ ? journalPath_() : std::string(); }

// The finished test's rows go to the journal at once, then it is told on. A journal that cannot
// be written is told in one box, last; the results stay in the grid, and the next test tries again.
void TForm1::KeepFinishedTest() {
    const std::string path = JournalPath();
    const records::AppendResult result = AppendToJournal(path, finished_);
    if (testEnded_) testEnded_(finished_);
    if (result) boxes_->Warn(this, ShownFailure(records::JournalFailure(path, result), result));
}

// Closing the window during a test ("Baigti", the close box, the end of the session) keeps what
// there is of it, when anything is kept at all; the window closes in any case. Results that
// could be neither written on the disk nor delivered are lost with the program: the pupil is
// told in a box, as a journal that cannot be written is told, before the window goes.
void TForm1::closeEvent(QCloseEvent* event) {
    if (testUnderWay_) KeepAbandonedTest();
    if (unkeptTests_ && unkeptTests_() > 0)
        //: A message box as the window closes: a test's results could not be written on this
        //: computer's disk (it is full, say) nor sent to the school's database, and are lost.
        boxes_->Warn(this, tr("Jūsų testo rezultatų nepavyko nei išsaugoti šiame kompiuteryje, nei nusiųsti "
                              "mokytojui, todėl mokytojas jų negaus. Pasakykite apie tai mokytojui."));
    QWidget::closeEvent(event);
}

// The positions presented so far, the answers checked so far (the one on screen too once it is
// judged) and no grade. The pupil is leaving: a journal that cannot be written is told on
// standard error rather than in a box that would hold the window open.
void TForm1::KeepAbandonedTest() {
    testUnderWay_ = false;
    const std::string path = JournalPath();
    if (path.empty() && !testEnded_) return;
    const bool judged =
        windowState_ == window::WindowState::JudgedCorrect || windowState_ == window::WindowState::JudgedWrong;
    const drill::TestRecord test = drill::AbandonedTest(state_, ModeOfRun(), judged, testStarted_, std::time(nullptr));
    const records::AppendResult result = AppendToJournal(path, test);
    if (result)
        std::fputs(ShownFailure(records::AbandonedTestFailure(path, result), result).toLocal8Bit().constData(), stderr);
    if (testEnded_) testEnded_(test);
}
