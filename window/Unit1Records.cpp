// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1's side of the teacher's records: the results sheet's menu on StringGrid1 (copy,
// print, PDF) and the journal a teacher may turn on. Nothing here runs before a test is
// finished, and in the default run nothing is stored.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <ctime>

#include "records/Journal.h"
#include "records/ResultsSheet.h"
#include "window/Controls.h"
#include "window/FileDialogs.h"
#include "window/MessageBoxes.h"
#include "window/ResultsSheet.h"
#include "window/Unit1.h"

namespace {

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// "Mokomės" or "Kontrolinis", as the mode selector names the mode of the run.
std::string ModeOf(const window::RadioGroup& modes) {
    return modes.Item(modes.ItemIndex() == 1 ? 1 : 0)->text().toStdString();
}

}  // namespace

void TForm1::CreateResultsMenu() {
    const auto make = [this](const QString& text, const QKeySequence& keys, void (TForm1::*run)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(keys);
        action->setEnabled(false);  // only while the results are shown
        connect(action, &QAction::triggered, this, run);
        addAction(action);  // on the window for the shortcuts; on the grid as it is made
        return action;
    };
    CopyResultsAction = make(QStringLiteral("Kopijuoti"), QKeySequence(QStringLiteral("Ctrl+C")), &TForm1::CopyResults);
    PrintResultsAction =
        make(QStringLiteral("Spausdinti…"), QKeySequence(QStringLiteral("Ctrl+P")), &TForm1::PrintResults);
    SaveResultsPdfAction =
        make(QStringLiteral("Išsaugoti PDF…"), QKeySequence(QStringLiteral("Ctrl+S")), &TForm1::SaveResultsPdf);
}

// The grid's context menu: the three actions, and a tooltip that tells of them.
void TForm1::AttachResultsMenu(window::StringGrid* grid) {
    grid->addActions({CopyResultsAction, PrintResultsAction, SaveResultsPdfAction});
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->setToolTip(QStringLiteral(
        "Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės "
        "klavišu arba paspauskite Shift+F10."));
}

// The test's start button names it on the sheet, as the pupil knew it.
records::Sheet TForm1::ResultsSheet() const {
    const QPushButton* start = state_.TestKind == drill::kFromBaseTest           ? BitBtn2
                               : state_.TestKind == drill::kBinaryArithmeticTest ? BitBtn3
                                                                                 : BitBtn1;
    return records::MakeSheet(start->text().toStdString(), start->toolTip().toStdString(), ModeOf(*RadioGroup1),
                              records::SheetDateText(LocalTime(resultsTime_)), records::PupilName(), shownResults_);
}

void TForm1::CopyResults() { QApplication::clipboard()->setMimeData(window::SheetMimeData(ResultsSheet())); }

void TForm1::PrintResults() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Radiksa"));
    if (dialogs_->ChoosePrinter(this, printer)) window::PaintSheet(ResultsSheet(), printer);
}

void TForm1::SaveResultsPdf() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QString::fromStdString(records::PdfFileName(state_.TestKind, LocalTime(resultsTime_)));
    const std::optional<QString> chosen = dialogs_->PdfFileName(this, QDir(folder).filePath(name));
    if (!chosen) return;
    if (const std::optional<QString> failure = window::SaveSheetPdf(ResultsSheet(), *chosen))
        boxes_->Warn(this, QStringLiteral("Nepavyko išsaugoti PDF failo „%1“: %2.").arg(*chosen, *failure));
}

// One row per problem of the finished test, appended at once. A journal that cannot be
// written is told in one box; the results stay in the grid, and the next test tries again.
void TForm1::KeepInJournal() {
    if (!journalPath_) return;
    const std::string path = journalPath_();
    if (path.empty()) return;
    const records::AppendResult result = records::AppendFinishedTest(
        path,
        records::FinishedTestRows(state_, records::IsoLocalTimeNow(), records::LoginName(), ModeOf(*RadioGroup1)));
    if (!result.ok) boxes_->Warn(this, QString::fromStdString(records::JournalFailureMessage(path, result)));
}
