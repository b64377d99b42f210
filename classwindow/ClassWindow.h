// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's window: a class's results at a glance, the hard problems, the mistakes, the
// grades and one pupil's tests. It shows what the plain report (class/Report.h) returns: every
// chart beside a table of its numbers, which a screen reader reads.

#include <QMainWindow>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "class/Classes.h"
#include "class/Filter.h"
#include "class/Report.h"
#include "class/TestRows.h"

class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QPagedPaintDevice;

class QChartView;

namespace classwindow {

class Dialogs;
class ServerLink;

// The tables and charts, by the page that shows them; each chart's numbers are its table's.
struct Views {
    QTableWidget* overview = nullptr;
    QTableWidget* hardProblems = nullptr;
    QChartView* hardProblemsChart = nullptr;
    QTableWidget* mistakes = nullptr;
    QChartView* mistakesChart = nullptr;
    QTableWidget* pupilMistakes = nullptr;
    QTableWidget* grades = nullptr;
    QChartView* gradesChart = nullptr;
    QComboBox* pupil = nullptr;
    QTableWidget* pupilTests = nullptr;
    QTableWidget* testGrid = nullptr;  // a test's ten problems as the pupil's results grid showed them
    QLabel* testGrade = nullptr;
    QLabel* server = nullptr;  // the school's database's state, when the view reads from it
    QTableWidget* pupilGrades = nullptr;
    QChartView* pupilGradesChart = nullptr;
    QListWidget* messages = nullptr;
};

class ClassWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ClassWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    // The tests to show (from journals or the school's database), replacing those shown.
    void SetTests(std::vector<classview::TestRow> tests);
    // Reads journals and shows their tests; every skipped line is listed with its file and line.
    // A journal that grows (a pupil finishes a test) is read again, and so is one that appears.
    void OpenJournals(const QStringList& files);
    // Reads the class's tests from the school's database instead, live: a new test shows as it
    // arrives. A password is asked for when the server wants one; a fault is told above the
    // pages, and the view tries again while the server is away.
    void ConnectToServer(const std::string& conninfo);

    // Where the classes are kept, and the clock the periods are measured by (tests fix both).
    void SetClassesFile(const std::string& path);
    void SetClock(std::function<std::time_t()> now);

    // The filters, as the controls set them.
    void SetPeriod(classview::Period period);
    void SetLessonStart(std::time_t start);
    void SetTestKind(int test);          // 0: every kind
    void SetClass(const QString& name);  // "": every pupil
    void ShowPupil(const std::string& login);
    void OpenTest(int row);  // a row of the pupil's tests

    // File menu, and the classes.
    void ExportCurrentTable();
    void SaveReportPdf();
    void PrintReport();
    void NewClassFromSelection();
    void NewClassFromList();
    void NewClassFromGroup();

    const Views& views() const { return views_; }
    QTabWidget* pages() const { return pages_; }
    // The table the export takes: the one of the page shown that has the focus or comes first.
    QTableWidget* CurrentTable() const;
    // The report on paper: the class, the period, the date, and the three parts.
    void PaintReport(QPagedPaintDevice& device) const;

private:
    void BuildMenus();
    QWidget* BuildFilters();
    void BuildPages();
    void Refresh();
    void RefreshPupil();
    void ReadJournals();
    void WatchJournals();
    void ListClasses();
    void AddClass(const QString& name, const std::set<std::string>& logins);
    classview::Filter CurrentFilter() const;
    QString PeriodText() const;
    QString ReportFileName() const;  // the name a saved or printed report is offered under
    QString ClassText() const;

    Dialogs& dialogs_;
    std::function<std::time_t()> now_;
    std::vector<classview::TestRow> all_;
    std::vector<classview::TestRow> shown_;  // those the filters let through
    std::vector<classview::PupilSummary> pupils_;
    std::vector<const classview::TestRow*> pupilTests_;
    classview::Classes classes_;
    std::string classesFile_;
    QStringList journals_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* reread_ = nullptr;

    QComboBox* period_ = nullptr;
    QDateTimeEdit* lessonStart_ = nullptr;
    QDateEdit* rangeFrom_ = nullptr;
    QDateEdit* rangeTo_ = nullptr;
    QComboBox* testKind_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* class_ = nullptr;
    QLabel* rule_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* pages_ = nullptr;
    Views views_;
    bool refreshing_ = false;
    ServerLink* server_ = nullptr;
    std::optional<classview::Filter> requested_;  // what the server was last asked for
};

}  // namespace classwindow
