// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classwindow/ClassWindow.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "class/JournalReader.h"
#include "class/ReportPage.h"
#include "classwindow/Dialogs.h"
#include "classwindow/ServerLink.h"
#include "classwindow/Tables.h"
#include "drill/Results.h"
#include "records/DateTime.h"
#include "window/Translated.h"

namespace classwindow {

namespace {

// Gives the window's tables one behaviour: read-only, with whole rows selected. The accessible
// name serves a screen reader and is also the file name that ExportCurrentTable suggests.
QTableWidget* NewTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);  // Tab goes on to the next control
    table->verticalHeader()->setVisible(false);
    table->setWordWrap(false);
    return table;
}

// Starts with an empty chart, which the view owns; DrawBars or RefreshPupil fills it later.
QChartView* NewChart(const QString& name, QWidget* parent) {
    auto* view = new QChartView(new QChart, parent);
    view->setAccessibleName(name);
    view->setFocusPolicy(Qt::NoFocus);  // its numbers are in the table beside it
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->setMinimumSize(320, 240);
    return view;
}

// A chart beside its table.
QWidget* ChartBesideTable(QChartView* chart, QTableWidget* table, QWidget* parent) {
    auto* splitter = new QSplitter(Qt::Horizontal, parent);
    // The table as wide as its columns, the chart the rest.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    splitter->addWidget(table);
    splitter->addWidget(chart);
    // The numbers follow the order of adding above: 0 is the table, which keeps its width, and 1
    // the chart, which takes the room when the window grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

// The number a chart draws of a table's cell: the number the table shows.
double Number(const classview::Table& table, int row, int column) {
    // A row too short for the column, or a cell without a number, counts as 0, so a chart draws an
    // empty cell as no bar.
    const auto& cells = table.rows[row];
    return column < static_cast<int>(cells.size()) && cells[column].number ? *cells[column].number : 0.0;
}

// A bar chart of the table's number columns, one bar set per column (the grades of each test
// kind), a bar per row named by `label` of the row; the sets named by the columns' headings.
// Many bars with long names lie across (horizontal), so that their names can be read.
void DrawBars(QChartView& view, const classview::Table& table, const std::vector<int>& columns,
              const std::function<QString(int row)>& label, double maximum, bool horizontal = false) {
    QChart* chart = view.chart();
    // The chart is emptied and built again at each call. removeAllSeries deletes the series, but
    // removeAxis gives the axis back to the caller, so without the delete below old axes would
    // pile up with each Refresh.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // The two classes have just a base in common, and both arms of the conditional must have one
    // type, hence the casts.
    QAbstractBarSeries* series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                            : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (int column : columns) {
        auto* set = new QBarSet(window::Translated(table.headings[column]));
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) *set << Number(table, r, column);
        series->append(set);
    }
    // The series joins the chart before any axis is attached: attachAxis works when the series and
    // the axis belong to the same chart.
    chart->addSeries(series);
    QStringList categories;
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) categories << label(r);
    // `x` is the axis of the names and `y` that of the numbers even when the bars lie across; then
    // the names stand at the left and the numbers run along the bottom.
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // With nothing to draw the maximum is 0, and a range from 0 to 0 would leave the axis without
    // length; 1 stands in for it.
    y->setRange(0, maximum > 0 ? maximum : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(y);
    // One set is explained by the chart's title; a legend is needed when several have to be told
    // apart.
    chart->legend()->setVisible(columns.size() > 1);
}

// Starts from 0, so a table without rows gives 0, which DrawBars then turns into a scale from 0 to
// 1.
double ColumnMaximum(const classview::Table& table, const std::vector<int>& columns) {
    double maximum = 0;
    for (int column : columns)
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
            maximum = std::max(maximum, Number(table, r, column));
    return maximum;
}

QString Shown(const classview::Table& table, int row, int column) { return CellText(table.rows[row][column]); }

// Columns of the report's tables that the charts draw.
constexpr int kHardShareColumn = 5;  // "Klaidų dalis, %"
// These positions count from 0 and must follow the columns the report's tables are made with. A
// column put in before them would go unnoticed: Number reads a text cell as 0 and the chart would
// stay flat.
constexpr int kMistakeCountColumn = 1;
constexpr int kPupilGradeColumn = 2;

}  // namespace

// Builds the controls first and fills them last. Refresh writes through the pointers that
// BuildFilters, BuildPages and the lines between them set, so it has to come after all of these.
ClassWindow::ClassWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), now_([] { return std::time(nullptr); }) {
    setWindowTitle(tr("Radiksa: klasės rezultatai"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    BuildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(BuildFilters());
    summary_ = new QLabel(central);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    views_.server = new QLabel(central);
    views_.server->setWordWrap(true);
    views_.server->setVisible(false);
    layout->addWidget(views_.server);
    // Makes pages_, whose absence until now is what Refresh checks before it touches any table.
    BuildPages();
    layout->addWidget(pages_, 1);
    auto* messagesLabel = new QLabel(tr("Pr&anešimai:"), central);
    views_.messages = new QListWidget(central);
    views_.messages->setAccessibleName(tr("Pranešimai"));
    views_.messages->setMaximumHeight(90);
    messagesLabel->setBuddy(views_.messages);
    layout->addWidget(messagesLabel);
    layout->addWidget(views_.messages);
    setCentralWidget(central);
    resize(1100, 760);
    // The first fill, with no tests yet: it writes the headings, the rule and the hint to open
    // journals, and makes the axes of the pupil's chart.
    Refresh();
    views_.overview->setFocus(Qt::OtherFocusReason);  // the class's table first
}

void ClassWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Failas"));
    file->addAction(tr("&Atidaryti žurnalus…"), QKeySequence::Open, this, [this] {
        // An empty list means that nothing was chosen, and the journals already open stay.
        const QStringList files = dialogs_.JournalFiles(this);
        if (!files.isEmpty()) OpenJournals(files);
    });
    file->addSeparator();
    file->addAction(tr("&Eksportuoti lentelę (CSV)…"), QKeySequence(tr("Ctrl+E")), this,
                    [this] { ExportCurrentTable(); });
    file->addAction(tr("Išsaugoti ataskaitą &PDF…"), QKeySequence::Save, this, [this] { SaveReportPdf(); });
    file->addAction(tr("&Spausdinti ataskaitą…"), QKeySequence::Print, this, [this] { PrintReport(); });
    file->addSeparator();
    file->addAction(tr("&Baigti"), QKeySequence::Quit, this, [this] { close(); });

    QMenu* classes = menuBar()->addMenu(tr("Kla&sės"));
    classes->addAction(tr("Nauja klasė iš &pažymėtų mokinių…"), this, [this] { NewClassFromSelection(); });
    classes->addAction(tr("Nauja klasė iš &sąrašo…"), this, [this] { NewClassFromList(); });
    classes->addAction(tr("Nauja klasė iš sistemos &grupės…"), this, [this] { NewClassFromGroup(); });
}

QWidget* ClassWindow::BuildFilters() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The buddy lets the letter after "&" in the label move the focus to the control. Label and
    // control join the row in the order of the calls.
    const auto labelled = [&](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, box);
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    };
    period_ = new QComboBox(box);
    // Each entry carries its Period as data. The window looks entries up by that data and not by
    // position or text, so they can be put in another order or translated.
    period_->addItem(tr("Ši pamoka"), int(classview::Period::kLesson));
    period_->addItem(tr("Šiandien"), int(classview::Period::kToday));
    period_->addItem(tr("Ši savaitė"), int(classview::Period::kThisWeek));
    period_->addItem(tr("Šis mėnuo"), int(classview::Period::kThisMonth));
    period_->addItem(tr("Nuo–iki"), int(classview::Period::kRange));
    period_->addItem(tr("Visi"), int(classview::Period::kAll));
    period_->setCurrentIndex(period_->findData(int(classview::Period::kToday)));
    labelled(tr("&Laikotarpis:"), period_);
    // The lesson is first taken to have begun 45 minutes ago: a window opened at 10:00 starts with
    // 09:15.
    lessonStart_ = new QDateTimeEdit(QDateTime::currentDateTime().addSecs(-45 * 60), box);
    lessonStart_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    lessonStart_->setAccessibleName(tr("Pamokos pradžia"));
    labelled(tr("Pa&moka nuo:"), lessonStart_);
    rangeFrom_ = new QDateEdit(QDate::currentDate().addDays(-7), box);
    rangeTo_ = new QDateEdit(QDate::currentDate(), box);
    for (QDateEdit* edit : {rangeFrom_, rangeTo_}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
    }
    rangeFrom_->setAccessibleName(tr("Laikotarpio pradžia"));
    rangeTo_->setAccessibleName(tr("Laikotarpio pabaiga"));
    labelled(tr("&Nuo:"), rangeFrom_);
    labelled(tr("Ik&i:"), rangeTo_);
    testKind_ = new QComboBox(box);
    // The data is the number that goes into the filter: 0 on the entry for all tests, otherwise
    // the kind as TestRow::test keeps it.
    testKind_->addItem(tr("Visi"), 0);
    for (int k = 1; k <= classview::kTestKinds; ++k) testKind_->addItem(window::Translated(classview::TestName(k)), k);
    labelled(tr("&Testas:"), testKind_);
    mode_ = new QComboBox(box);
    mode_->addItem(tr("Abu"), QString());
    // The shown text is translated, but the data stays the word the records keep; a translated
    // word there would match no test.
    mode_->addItem(tr("Mokomės"), QStringLiteral("Mokomės"));
    mode_->addItem(tr("Kontrolinis"), QStringLiteral("Kontrolinis"));
    labelled(tr("&Režimas:"), mode_);
    class_ = new QComboBox(box);
    // This entry stays at index 0. ListClasses clears from 1 on, SetClass falls back to it, and
    // its empty data tells CurrentFilter that no class is chosen.
    class_->addItem(tr("Visi mokiniai"), QString());
    labelled(tr("&Klasė:"), class_);
    row->addStretch(1);

    const auto refresh = [this] { Refresh(); };
    // Connected after the starting values are set, so that filling the boxes does not call
    // Refresh.
    connect(period_, &QComboBox::currentIndexChanged, this, refresh);
    connect(lessonStart_, &QDateTimeEdit::dateTimeChanged, this, refresh);
    connect(rangeFrom_, &QDateEdit::dateChanged, this, refresh);
    connect(rangeTo_, &QDateEdit::dateChanged, this, refresh);
    connect(testKind_, &QComboBox::currentIndexChanged, this, refresh);
    connect(mode_, &QComboBox::currentIndexChanged, this, refresh);
    connect(class_, &QComboBox::currentIndexChanged, this, refresh);
    return box;
}

void ClassWindow::BuildPages() {
    pages_ = new QTabWidget(this);
    pages_->setUsesScrollButtons(false);

    // The class at a glance.
    auto* overview = new QWidget(pages_);
    auto* overviewLayout = new QVBoxLayout(overview);
    rule_ = new QLabel(overview);
    rule_->setWordWrap(true);
    overviewLayout->addWidget(rule_);
    views_.overview = NewTable(tr("Klasė"), overview);
    // Several rows may be chosen, as NewClassFromSelection makes a class of them.
    views_.overview->setSelectionMode(QAbstractItemView::ExtendedSelection);
    overviewLayout->addWidget(views_.overview);
    connect(views_.overview, &QTableWidget::cellActivated, this, [this](int row, int) {
        // The login is read from column 1 of the row as shown. The teacher may have sorted the
        // table, so the row's number is no index into pupils_.
        if (const QTableWidgetItem* login = views_.overview->item(row, 1)) {
            ShowPupil(login->text().toStdString());
            pages_->setCurrentIndex(4);
        }
    });
    pages_->addTab(overview, tr("&1 Klasė"));

    // Hard problems.
    views_.hardProblems = NewTable(tr("Sunkūs uždaviniai"), pages_);
    views_.hardProblemsChart = NewChart(tr("Sunkūs uždaviniai: diagrama"), pages_);
    pages_->addTab(ChartBesideTable(views_.hardProblemsChart, views_.hardProblems, pages_), tr("&2 Sunkūs uždaviniai"));

    // Mistakes: class-wide beside their chart, and per pupil below.
    auto* mistakes = new QSplitter(Qt::Vertical, pages_);
    views_.mistakes = NewTable(tr("Klaidos"), mistakes);
    views_.mistakesChart = NewChart(tr("Klaidos: diagrama"), mistakes);
    mistakes->addWidget(ChartBesideTable(views_.mistakesChart, views_.mistakes, mistakes));
    views_.pupilMistakes = NewTable(tr("Mokinių klaidos"), mistakes);
    mistakes->addWidget(views_.pupilMistakes);
    pages_->addTab(mistakes, tr("&3 Klaidos"));

    // Grades.
    views_.grades = NewTable(tr("Pažymiai"), pages_);
    views_.gradesChart = NewChart(tr("Pažymiai: diagrama"), pages_);
    pages_->addTab(ChartBesideTable(views_.gradesChart, views_.grades, pages_), tr("&4 Pažymiai"));

    // One pupil.
    auto* pupil = new QWidget(pages_);
    auto* pupilLayout = new QVBoxLayout(pupil);
    auto* chooser = new QHBoxLayout;
    views_.pupil = new QComboBox(pupil);
    views_.pupil->setMinimumContentsLength(24);
    auto* pupilLabel = new QLabel(tr("M&okinys:"), pupil);
    pupilLabel->setBuddy(views_.pupil);
    chooser->addWidget(pupilLabel);
    chooser->addWidget(views_.pupil);
    chooser->addStretch(1);
    pupilLayout->addLayout(chooser);
    auto* top = new QSplitter(Qt::Horizontal, pupil);
    views_.pupilTests = NewTable(tr("Mokinio testai"), top);
    views_.pupilTests->setSelectionMode(QAbstractItemView::SingleSelection);
    views_.pupilTests->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    top->addWidget(views_.pupilTests);
    auto* gridBox = new QWidget(top);
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    views_.testGrid = NewTable(tr("Rezultatai"), gridBox);
    // The grid has a fixed size, set once here; OpenTest clears and fills its cells without
    // changing the rows or columns.
    views_.testGrid->setColumnCount(drill::kGridColumns);
    views_.testGrid->setRowCount(drill::kGridRows);
    views_.testGrid->horizontalHeader()->setVisible(false);
    gridLayout->addWidget(views_.testGrid);
    views_.testGrade = new QLabel(gridBox);
    gridLayout->addWidget(views_.testGrade);
    top->addWidget(gridBox);
    top->setStretchFactor(0, 0);
    top->setStretchFactor(1, 1);
    top->setChildrenCollapsible(false);
    pupilLayout->addWidget(top, 2);
    views_.pupilGrades = NewTable(tr("Mokinio pažymiai"), pupil);
    views_.pupilGradesChart = NewChart(tr("Mokinio pažymiai: diagrama"), pupil);
    pupilLayout->addWidget(ChartBesideTable(views_.pupilGradesChart, views_.pupilGrades, pupil), 1);
    // Refilling the box in Refresh sends this signal as well; refreshing_ makes RefreshPupil
    // ignore it until the list is whole.
    connect(views_.pupil, &QComboBox::currentIndexChanged, this, [this] { RefreshPupil(); });
    // The row is used as an index into pupilTests_, so this table must keep the order in which
    // RefreshPupil filled it; it is not to be sorted by the teacher.
    connect(views_.pupilTests, &QTableWidget::currentCellChanged, this, [this](int row) { OpenTest(row); });
    pages_->addTab(pupil, tr("&5 Mokinys"));

    // A page opened by its accelerator (Alt+1 … Alt+5) or Ctrl+Tab takes the focus to its first
    // table, where a screen reader reads it; moving along the tab bar itself leaves it there.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (QApplication::focusWidget() == pages_->tabBar()) return;
        const auto tables = pages_->currentWidget()->findChildren<QTableWidget*>();
        if (!tables.isEmpty()) tables.first()->setFocus(Qt::OtherFocusReason);
    });
}

void ClassWindow::SetTests(std::vector<classview::TestRow> tests) {
    // The new tests take the place of those held, unlike announced tests, which are added to them.
    all_ = std::move(tests);
    Refresh();
}

void ClassWindow::OpenJournals(const QStringList& files) {
    journals_ = files;
    // Watching starts before the reading, so a line written between the two still causes another
    // reading.
    WatchJournals();
    ReadJournals();
}

void ClassWindow::ReadJournals() {
    std::vector<std::string> paths;
    for (const QString& file : journals_) paths.push_back(file.toStdString());
    classview::JournalRead read = classview::ReadJournals(paths);
    // All the journals are read whole each time and the list of messages starts anew, so what it
    // shows belongs to the latest reading alone.
    views_.messages->clear();
    for (const auto& unreadable : read.unreadable) views_.messages->addItem(window::Translated(unreadable));
    for (const auto& skipped : read.skipped) {
        // The reason a line was skipped is a message of its own, so it is translated first and
        // then put in as the third argument of the outer one.
        i18n::Message message = classview::SkippedLineMessage(skipped);
        message.arguments[2] = window::Translated(skipped.why).toStdString();
        views_.messages->addItem(window::Translated(message));
    }
    //: After journals were read: %1 rows, %2 tests, %3 files.
    views_.messages->addItem(tr("Perskaityta eilučių: %1, testų: %2, failų: %3.")
                                 .arg(read.rows)
                                 .arg(read.tests.size())
                                 .arg(journals_.size()));
    // Moved last, because the count in the message above is taken from read.tests.
    SetTests(std::move(read.tests));
}

// The journals and their folders: a pupil's program appends to a file (or makes it), and the
// window reads them again once the writes have settled.
void ClassWindow::WatchJournals() {
    // Made at the first call and kept. This method runs again after each reading, and connecting
    // the signals each time would start the same work several times over.
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        reread_ = new QTimer(this);
        reread_->setSingleShot(true);
        reread_->setInterval(300);
        connect(reread_, &QTimer::timeout, this, [this] {
            ReadJournals();
            WatchJournals();  // a file replaced or made anew is watched again
        });
        // Starting a timer that runs begins its wait again, so a burst of writes leads to one
        // reading: changes at 0, 100 and 250 ms are read at 550 ms.
        connect(watcher_, &QFileSystemWatcher::fileChanged, reread_, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, reread_, qOverload<>(&QTimer::start));
    }
    // The old paths go first, since other journals may have been opened meanwhile. The checks for
    // an empty list are there because Qt prints a warning when asked to remove nothing.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    for (const QString& file : journals_) {
        const QFileInfo info(file);
        // A journal that does not exist yet cannot be watched, but its folder can. When the file
        // appears, the folder's signal leads to a reading, and the call after that adds the file
        // itself.
        if (info.exists()) watcher_->addPath(info.absoluteFilePath());
        if (info.absoluteDir().exists()) watcher_->addPath(info.absolutePath());
    }
}

void ClassWindow::ConnectToServer(const std::string& conninfo) {
    // Deleting the earlier link also ends its signals to this window; on the first call the
    // pointer is null and nothing happens.
    delete server_;
    // The filter last asked for belongs to the old link. Forgotten here, it makes the Refresh at
    // the end ask the new link, even if the controls have not changed.
    requested_.reset();
    server_ = new ServerLink(conninfo, this);
    //: While the view connects to the school's database.
    views_.server->setText(tr("Jungiamasi prie duomenų bazės…"));
    views_.server->setVisible(true);
    connect(server_, &ServerLink::Loaded, this,
            [this](const std::vector<classview::TestRow>& tests) { SetTests(tests); });
    connect(server_, &ServerLink::NewTests, this, [this](const std::vector<classview::TestRow>& tests) {
        // Announced tests are matched by id with those held, so one that a Load has already
        // brought is not counted twice. Refresh then filters them, and a test outside the chosen
        // period or class is kept but not shown.
        std::set<std::string> known;
        for (const auto& test : all_) known.insert(test.id);
        for (const auto& test : tests)
            if (!known.count(test.id)) all_.push_back(test);
        Refresh();
    });
    connect(server_, &ServerLink::ClassesLoaded, this, [this](const classview::Classes& classes) {
        classes_ = classes;
        ListClasses();
    });
    connect(server_, &ServerLink::StateChanged, this, [this](classview::ServerState state, const QString& message) {
        //: Above the pages when the school's database answers.
        views_.server->setText(state == classview::ServerState::kReady ? tr("Duomenų bazė prijungta.") : message);
        // Just the two password states go on to the dialog. When it gives no password back,
        // nothing is started and the label keeps telling why.
        if (state != classview::ServerState::kPasswordNeeded && state != classview::ServerState::kWrongPassword) return;
        // Asked for again after a refusal; kept in memory only.
        if (const auto password = dialogs_.Password(this, message)) server_->Start(*password);
    });
    // Started after the signals are connected, so that none of its reports can be missed.
    server_->Start();
    Refresh();
}

void ClassWindow::SetClassesFile(const std::string& path) {
    // Remembered for AddClass, which writes the classes back to this file when no server is
    // connected.
    classesFile_ = path;
    classes_ = classview::LoadClasses(path);
    ListClasses();
}

void ClassWindow::SetClock(std::function<std::time_t()> now) {
    now_ = std::move(now);
    // The period is counted from this clock, so the tests shown may change with it.
    Refresh();
}

void ClassWindow::SetPeriod(classview::Period period) { period_->setCurrentIndex(period_->findData(int(period))); }
void ClassWindow::SetLessonStart(std::time_t start) { lessonStart_->setDateTime(QDateTime::fromSecsSinceEpoch(start)); }
void ClassWindow::SetTestKind(int test) { testKind_->setCurrentIndex(testKind_->findData(test)); }
// An unknown name gives -1, which is lifted to 0, the entry for all pupils.
void ClassWindow::SetClass(const QString& name) { class_->setCurrentIndex(std::max(0, class_->findData(name))); }

void ClassWindow::ShowPupil(const std::string& login) {
    // The box lists the pupils of the current filter alone; a login that is not among them leaves
    // the choice as it is.
    const int index = views_.pupil->findData(QString::fromStdString(login));
    if (index >= 0) views_.pupil->setCurrentIndex(index);
}

classview::Filter ClassWindow::CurrentFilter() const {
    classview::Filter filter;
    const auto period = static_cast<classview::Period>(period_->currentData().toInt());
    // Noon stands for each chosen day, so that a change of the clocks by an hour cannot move the
    // moment to the day before or after.
    filter.period = classview::BoundsOf(period, now_(), lessonStart_->dateTime().toSecsSinceEpoch(),
                                        QDateTime(rangeFrom_->date(), QTime(12, 0)).toSecsSinceEpoch(),
                                        QDateTime(rangeTo_->date(), QTime(12, 0)).toSecsSinceEpoch());
    filter.test = testKind_->currentData().toInt();
    filter.mode = mode_->currentData().toString().toStdString();
    const QString name = class_->currentData().toString();
    // The logins are set just when a class is chosen; otherwise the filter keeps them as it was
    // made.
    if (!name.isEmpty()) {
        const auto found = classes_.find(name.toStdString());
        filter.logins = found == classes_.end() ? std::set<std::string>{} : found->second;
    }
    return filter;
}

void ClassWindow::Refresh() {
    // The changes made below send signals that could lead back here, so a call during a Refresh
    // returns at once, as does one made before the tables exist.
    if (refreshing_ || !pages_) return;
    refreshing_ = true;
    const auto period = static_cast<classview::Period>(period_->currentData().toInt());
    lessonStart_->setEnabled(period == classview::Period::kLesson);
    rangeFrom_->setEnabled(period == classview::Period::kRange);
    rangeTo_->setEnabled(period == classview::Period::kRange);

    const classview::Filter filter = CurrentFilter();
    // The database is asked when the filter differs from the one last asked for. Its answer comes
    // later through Loaded and SetTests, back to this method; the filter is then the same, so it
    // is not asked again. Meanwhile the tests held are shown.
    if (server_ && requested_ != filter) {
        requested_ = filter;
        server_->Load(filter);
    }
    // Filtered here whatever the source: journals hold all their tests, and announced tests are
    // added without regard to the filter.
    shown_ = classview::Filtered(all_, filter);
    pupils_ = classview::Summaries(shown_);
    rule_->setText(window::Translated(classview::NeedsHelpRule()));
    int needHelp = 0;
    for (const auto& pupil : pupils_) needHelp += pupil.needsHelp;
    // Two kinds of nothing are told apart: no tests held at all, where the teacher has to open
    // something, and tests that the filter leaves out.
    if (shown_.empty())
        summary_->setText(all_.empty() ? tr("Rezultatų dar nėra: atidarykite žurnalus (Ctrl+O).")
                                       : tr("Šiam laikotarpiui ir klasei testų nėra."));
    else
        //: Above the pages: %1 tests, %2 pupils, %3 of them need help.
        summary_->setText(
            tr("Testų: %1, mokinių: %2, reikia pagalbos: %3.").arg(shown_.size()).arg(pupils_.size()).arg(needHelp));

    FillTable(*views_.overview, classview::OverviewTable(pupils_));
    // A pupil who needs help is marked on the whole row, not by colour alone: the last column says it.
    for (int r = 0; r < static_cast<int>(pupils_.size()); ++r)
        if (pupils_[r].needsHelp)
            for (int c = 0; c < views_.overview->columnCount(); ++c)
                if (QTableWidgetItem* item = views_.overview->item(r, c)) {
                    QFont font = item->font();
                    font.setBold(true);
                    item->setFont(font);
                }
    views_.overview->resizeColumnsToContents();  // bold is wider
    // Turning sorting on sorts the table at once. The marking above takes row r to be pupils_[r],
    // so it has to be done before.
    views_.overview->setSortingEnabled(true);

    const auto problems = classview::HardProblems(shown_);
    const auto hard = classview::HardProblemsTable(problems);
    FillTable(*views_.hardProblems, hard);
    // With no problems the loop does not run, so front() is not read and the first way below draws
    // an empty chart.
    bool oneKind = true;
    for (const auto& problem : problems) oneKind = oneKind && problem.test == problems.front().test;
    if (oneKind) {
        // One test's positions, each named as the pupil saw it.
        DrawBars(
            *views_.hardProblemsChart, hard, {kHardShareColumn},
            [&](int r) { return Shown(hard, r, 1) + QStringLiteral(". ") + Shown(hard, r, 2); }, 100, true);
    } else {
        // Thirty bars' names do not fit beside them: the positions 1-10 along, a bar of each test
        // at each; the table names them.
        classview::Table byPosition;
        // Column 0 is the position and column k the test of kind k, so the columns 1, 2 and 3
        // drawn below are the three kinds.
        byPosition.headings = {hard.headings[1]};
        for (int k = 1; k <= classview::kTestKinds; ++k) byPosition.headings.push_back(classview::TestName(k));
        for (int p = 1; p <= drill::kPositions; ++p) {
            // The row is filled with zeros first, so that a position nobody met in some test is
            // there to draw, with no bar.
            std::vector<classview::Cell> row{classview::NumberCell(p)};
            for (int k = 1; k <= classview::kTestKinds; ++k) row.push_back(classview::NumberCell(0));
            byPosition.rows.push_back(std::move(row));
        }
        // Row r of `hard` must belong to problems[r]. A problem at position 4 of test 2 puts its
        // share into row 3, column 2; positions run from 1 to drill::kPositions, or the index
        // would leave the table.
        for (std::size_t r = 0; r < problems.size(); ++r)
            byPosition.rows[problems[r].position - 1][problems[r].test] = hard.rows[r][kHardShareColumn];
        DrawBars(
            *views_.hardProblemsChart, byPosition, {1, 2, 3}, [&](int r) { return Shown(byPosition, r, 0); }, 100);
    }
    views_.hardProblemsChart->chart()->setTitle(tr("Klaidingų pirmų atsakymų dalis, %"));

    // Counted once for both tables, so the class's mistakes and the pupils' come from the same
    // numbers.
    const auto mistakes = classview::CountMistakes(shown_);
    const auto mistakesTable = classview::MistakesTable(mistakes);
    FillTable(*views_.mistakes, mistakesTable);
    DrawBars(
        *views_.mistakesChart, mistakesTable, {kMistakeCountColumn}, [&](int r) { return Shown(mistakesTable, r, 0); },
        ColumnMaximum(mistakesTable, {kMistakeCountColumn}), true);
    views_.mistakesChart->chart()->setTitle(tr("Klaidos pagal rūšį"));
    FillTable(*views_.pupilMistakes, classview::PupilMistakesTable(mistakes, pupils_));

    const auto grades = classview::GradesTable(classview::GradeDistribution(shown_));
    FillTable(*views_.grades, grades);
    // The three kinds share one scale, up to the largest count among them, so that their bars can
    // be compared.
    DrawBars(
        *views_.gradesChart, grades, {1, 2, 3}, [&](int r) { return Shown(grades, r, 0); },
        ColumnMaximum(grades, {1, 2, 3}));
    views_.gradesChart->chart()->setTitle(tr("Pažymių pasiskirstymas"));

    // The chosen pupil is remembered by login, because the list is made anew and the same pupil
    // may stand at another index.
    const QString pupil = views_.pupil->currentData().toString();
    views_.pupil->clear();
    for (const auto& summary : pupils_)
        views_.pupil->addItem(QString::fromStdString(summary.name + " (" + summary.login + ")"),
                              QString::fromStdString(summary.login));
    // Lowered before the choice is restored, as RefreshPupil does nothing while it is set.
    refreshing_ = false;
    const int again = views_.pupil->findData(pupil);
    // A pupil whom the new filter leaves out gives way to the first of the list.
    views_.pupil->setCurrentIndex(again >= 0 ? again : 0);
    // Called outright, because the box sends no signal when the index stays the same: after the
    // refill the first pupil is already chosen, though the tests may have changed.
    RefreshPupil();
}

void ClassWindow::RefreshPupil() {
    if (refreshing_) return;
    // Taken again from shown_ each time, since OpenTest reads the tests through these entries and
    // Refresh has just replaced what shown_ held.
    pupilTests_ = classview::TestsOf(shown_, views_.pupil->currentData().toString().toStdString());
    FillTable(*views_.pupilTests, classview::PupilTestsTable(pupilTests_));
    const auto grades = classview::PupilGradesTable(pupilTests_);
    FillTable(*views_.pupilGrades, grades);
    // One line and its axes, made once; a pupil's grades replace the points.
    QChart* chart = views_.pupilGradesChart->chart();
    auto* line = chart->series().isEmpty() ? nullptr : qobject_cast<QLineSeries*>(chart->series().first());
    if (!line) {
        line = new QLineSeries;
        line->setName(tr("Pažymys"));
        chart->addSeries(line);
        auto* x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%.0f"));
        x->setTitleText(tr("Baigtas testas"));
        auto* y = new QValueAxis;
        y->setRange(0, 10);
        // Six ticks over 0 to 10 fall on 0, 2, 4, 6, 8 and 10, all whole numbers.
        y->setTickCount(6);
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        line->attachAxis(x);
        line->attachAxis(y);
        chart->legend()->setVisible(false);
        chart->setTitle(tr("Pažymiai laike"));
    }
    // Tests are counted from 1 along the chart: a grade of 7 in row 0 becomes the point (1, 7).
    QList<QPointF> points;
    for (int r = 0; r < static_cast<int>(grades.rows.size()); ++r)
        points.append({r + 1.0, Number(grades, r, kPupilGradeColumn)});
    line->replace(points);
    auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
    // One test alone would give a range from 1 to 1, without width, so the axis reaches at least
    // 2.
    const int tests = std::max(2, static_cast<int>(points.size()));
    // Up to 11 tests get a tick each; more keep 11 ticks spread over the range, so 21 tests are
    // marked at 1, 3, 5 and so on up to 21.
    x->setRange(1, tests);
    // A tick at every test while they are few, so that each label is a test's number.
    x->setTickCount(tests <= 11 ? tests : 11);
    // The last test in the table is opened first; -1, when the pupil has none, just clears the
    // grid.
    OpenTest(pupilTests_.empty() ? -1 : static_cast<int>(pupilTests_.size()) - 1);
}

void ClassWindow::OpenTest(int row) {
    QTableWidget& grid = *views_.testGrid;
    // Cleared before the row is checked, so that a row that does not exist leaves an empty grid
    // and not the test shown before. The size of the grid stays.
    grid.clearContents();
    views_.testGrade->clear();
    if (row < 0 || row >= static_cast<int>(pupilTests_.size())) return;
    // A call from the code has to move the table's choice to the row. The signal is held back
    // meanwhile, as it would call this method again. After a click the row is already the current
    // one.
    if (views_.pupilTests->currentRow() != row) {
        const QSignalBlocker quiet(views_.pupilTests);
        views_.pupilTests->setCurrentCell(row, 0);
    }
    const classview::ShownTest shown = classview::ShowTest(*pupilTests_[row]);
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c) {
            // ShownResultsCell takes the column first, while setItem below takes the row first.
            auto* item = new QTableWidgetItem(window::ShownResultsCell(shown.grid, c, r));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The first row and column are the grid's headings, whose own header is hidden.
            if (r == 0 || c == 0) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            grid.setItem(r, c, item);
        }
    grid.resizeColumnsToContents();
    views_.testGrade->setText(shown.completed ? window::Translated(shown.grid.gradeLine)
                                              : tr("Testas nutrauktas: pažymio nėra."));
}

// On a page with several tables, such as the mistakes or the pupil's, the one with the focus is
// meant, otherwise the page's first.
QTableWidget* ClassWindow::CurrentTable() const {
    QWidget* page = pages_->currentWidget();
    const auto tables = page->findChildren<QTableWidget*>();
    for (QTableWidget* table : tables)
        if (table->hasFocus()) return table;
    return tables.isEmpty() ? views_.overview : tables.first();
}

void ClassWindow::ExportCurrentTable() {
    // Found before the dialog opens, because the choice goes by the focus, which the dialog takes
    // away.
    QTableWidget* table = CurrentTable();
    const auto name =
        dialogs_.SaveFileName(this, table->accessibleName() + QStringLiteral(".csv"), tr("CSV lentelė (*.csv)"));
    if (!name) return;
    // QSaveFile writes beside the target and puts the file in place at commit, so an export that
    // fails leaves an earlier file of that name as it was.
    QSaveFile file(*name);
    const std::string csv = TableCsv(*table);
    // The steps stop at the first that fails: after a short write nothing is committed, and the
    // error told is that of the failed step.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) ||
        !file.commit())
        //: A file that could not be written: %1 the file, %2 why.
        dialogs_.Tell(this, tr("Nepavyko įrašyti %1: %2").arg(*name, file.errorString()));
}

QString ClassWindow::PeriodText() const {
    const auto bounds = CurrentFilter().period;
    // A period may be open at either end; "…" stands for the missing bound.
    const auto at = [](std::optional<std::time_t> t) {
        return t ? QString::fromStdString(records::TimeText(*t, records::TimeForm::kSheet)) : QStringLiteral("…");
    };
    return period_->currentText() + QStringLiteral(" (") + at(bounds.from) + QStringLiteral(" – ") + at(bounds.until) +
           QStringLiteral(")");
}

QString ClassWindow::ClassText() const { return class_->currentText(); }

// Makes the page for both the PDF and the printer, each of which is a paged device, so the two
// reports do not differ in content.
void ClassWindow::PaintReport(QPagedPaintDevice& device) const {
    classview::ReportPage page;
    page.title = tr("Radiksa: klasės rezultatai").toStdString();
    //: The report's lines: the class, the period, the date it was made.
    page.lines.push_back(tr("Klasė: %1").arg(ClassText()).toStdString());
    page.lines.push_back(tr("Laikotarpis: %1").arg(PeriodText()).toStdString());
    page.lines.push_back(
        tr("Data: %1").arg(QString::fromStdString(records::TimeText(now_(), records::TimeForm::kSheet))).toStdString());
    page.lines.push_back(rule_->text().toStdString());
    // Taken from the tables on the screen and not worked out again, so the report follows the
    // filter the window shows.
    page.tables.push_back(PageTableOf(*views_.overview, tr("Klasė")));
    page.tables.push_back(PageTableOf(*views_.hardProblems, tr("Sunkūs uždaviniai")));
    page.tables.push_back(PageTableOf(*views_.mistakes, tr("Klaidos")));
    QTextDocument document;
    // The face of the pupil's results sheet, with the Lithuanian letters.
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 8));
    document.setHtml(QString::fromStdString(classview::ReportPageHtml(page)));
    document.print(&device);
}

QString ClassWindow::ReportFileName() const {
    return tr("klases-ataskaita-%1.pdf")
        .arg(QString::fromStdString(records::TimeText(now_(), records::TimeForm::kFileName)));
}

void ClassWindow::SaveReportPdf() {
    const QString suggested = tr("klases-ataskaita-%1.pdf")
                                  .arg(QString::fromStdString(records::TimeText(now_(), records::TimeForm::kFileName)));
    const auto name = dialogs_.SaveFileName(this, suggested, tr("PDF dokumentas (*.pdf)"));
    if (!name) return;
    QSaveFile file(*name);
    if (file.open(QIODevice::WriteOnly)) {
        // The writer lives inside this block, so it has finished with the file before commit
        // closes it and puts it in place.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(tr("Radiksa: klasės rezultatai"));
        pdf.setCreator(QStringLiteral("radiksa-class"));
        PaintReport(pdf);
    }
    // Serves both failures: commit also returns false for a file that was never opened, so one
    // message is enough.
    if (!file.commit()) dialogs_.Tell(this, tr("Nepavyko įrašyti %1: %2").arg(*name, file.errorString()));
}

void ClassWindow::PrintReport() {
    // Print gives back a reason when it did not succeed, and nothing otherwise. The page is
    // painted by the function passed to it, once there is a device to paint on.
    if (const auto why =
            dialogs_.Print(this, ReportFileName(), [this](QPagedPaintDevice& device) { PaintReport(device); }))
        dialogs_.Tell(this, *why);
}

void ClassWindow::ListClasses() {
    // Kept by name, since the indexes change as the list is made anew.
    const QString current = class_->currentData().toString();
    // Without this each removal and addition could change the current index and set off a Refresh
    // on a half-filled list.
    const QSignalBlocker quiet(class_);
    while (class_->count() > 1) class_->removeItem(1);
    for (const auto& [name, logins] : classes_) {
        const QString shown = QString::fromStdString(name);
        class_->addItem(shown, shown);
    }
    // A class that is no longer there gives -1, lifted to 0, so the view goes back to all pupils.
    class_->setCurrentIndex(std::max(0, class_->findData(current)));
}

void ClassWindow::AddClass(const QString& name, const std::set<std::string>& logins) {
    // A name of spaces alone or a class without pupils is dropped without a word; callers that
    // want to tell the teacher do so before calling.
    if (name.trimmed().isEmpty() || logins.empty()) return;
    // An existing class of the same name gets the new pupils in place of the old, not added to
    // them. The name is trimmed here and below alike, so that " 7a " and "7a" are one class.
    classes_[name.trimmed().toStdString()] = logins;
    // With a server the class is kept there and the file is left alone. With neither a server nor
    // a file it lasts as long as the window.
    if (server_) {
        server_->SaveClass(name.trimmed().toStdString(), logins);
    } else if (!classesFile_.empty()) {
        // The whole set of classes is written, not the new one alone; an empty text back means
        // that it succeeded.
        const std::string error = classview::SaveClasses(classesFile_, classes_);
        if (!error.empty())
            dialogs_.Tell(
                this,
                tr("Nepavyko įrašyti %1: %2").arg(QString::fromStdString(classesFile_), QString::fromStdString(error)));
    }
    // Listed before it is chosen, because SetClass finds just what the box already holds.
    ListClasses();
    SetClass(name.trimmed());
}

void ClassWindow::NewClassFromSelection() {
    std::set<std::string> logins;
    // Column 1 holds the login. The index is that of the table as sorted, so the right pupils are
    // taken whatever the order on the screen.
    for (const QModelIndex& index : views_.overview->selectionModel()->selectedRows(1))
        logins.insert(index.data().toString().toStdString());
    if (logins.empty()) {
        dialogs_.Tell(this, tr("Pirma pažymėkite mokinius klasės lentelėje."));
        return;
    }
    if (const auto name = dialogs_.Line(this, tr("Nauja klasė"), tr("Klasės pavadinimas:"))) AddClass(*name, logins);
}

void ClassWindow::NewClassFromList() {
    const auto name = dialogs_.Line(this, tr("Nauja klasė"), tr("Klasės pavadinimas:"));
    // Leaving either dialog ends the matter, with nothing stored.
    if (!name) return;
    const auto list = dialogs_.Text(this, tr("Nauja klasė"), tr("Mokinių prisijungimo vardai:"));
    if (!list) return;
    AddClass(*name, classview::PastedLogins(list->toStdString()));
}

void ClassWindow::NewClassFromGroup() {
    const auto group = dialogs_.Line(this, tr("Nauja klasė"), tr("Sistemos grupė:"));
    if (!group || group->trimmed().isEmpty()) return;
    QProcess getent;
    // The group's name is one argument of its own, never a shell's word.
    getent.start(QStringLiteral("getent"), {QStringLiteral("group"), group->trimmed()});
    // The window waits here for 5 seconds at most. A program that is missing or too slow gives no
    // output, which ends below in the same message as an unknown group.
    getent.waitForFinished(5000);
    const auto members = classview::GroupMembers(getent.readAllStandardOutput().toStdString());
    if (members.empty()) {
        dialogs_.Tell(this, tr("Grupės %1 narių nerasta.").arg(group->trimmed()));
        return;
    }
    // The group's name becomes the name of the class, so taking the same group again brings the
    // class up to date.
    AddClass(group->trimmed(), members);
}

}  // namespace classwindow
