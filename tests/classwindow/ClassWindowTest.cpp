// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's window on Qt's offscreen platform, with a class of 30 made by the drill's own
// flows: every table as the report returns it, every chart's numbers equal to its table's, a
// pupil's test as the results grid showed it, damaged journals, an empty class, the export, the
// report on paper, the classes, and every text fitting its control in both languages.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <fstream>
#include <map>
#include <memory>

#include "app/QtTranslation.h"
#include "class/Filter.h"
#include "class/JournalReader.h"
#include "class/Report.h"
#include "classwindow/ClassWindow.h"
#include "classwindow/Dialogs.h"
#include "classwindow/Tables.h"
#include "i18n/Language.h"
#include "support/ClassOfPupils.h"
#include "support/ScriptedClassDialogs.h"
#include "window/Languages.h"
#include "window/Translated.h"

namespace {

// The temporary stream is destroyed at the end of its statement, so the file is flushed and closed
// before the path is returned and can be read at once. Binary mode keeps the journal's "\r\n" line
// ends as they are; text mode could alter them on some platforms.
std::string WriteFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    return path.toStdString();
}

// What a table widget shows, cell by cell.
std::vector<std::vector<QString>> Shown(const QTableWidget& table) {
    std::vector<std::vector<QString>> cells;
    for (int r = 0; r < table.rowCount(); ++r) {
        cells.emplace_back();
        // A cell without an item gives a null pointer and is taken as empty text, so the result
        // keeps the widget's full shape and a missing cell shows up as a difference instead of a
        // crash.
        for (int c = 0; c < table.columnCount(); ++c)
            cells.back().push_back(table.item(r, c) ? table.item(r, c)->text() : QString());
    }
    return cells;
}

// Gives the report's table the same rows-of-text shape as Shown, each cell formatted by CellText,
// so a single EXPECT_EQ compares row counts, column counts and texts together.
std::vector<std::vector<QString>> Expected(const classview::Table& table) {
    std::vector<std::vector<QString>> cells;
    for (const auto& row : table.rows) {
        cells.emplace_back();
        for (const auto& cell : row) cells.back().push_back(classwindow::CellText(cell));
    }
    return cells;
}

// Needs a header item in each column: the pointer is used without a check.
QStringList Headings(const QTableWidget& table) {
    QStringList headings;
    for (int c = 0; c < table.columnCount(); ++c) headings << table.horizontalHeaderItem(c)->text();
    return headings;
}

// Null when the chart has no series, or when its first one is not a bar series. The abstract type
// takes in horizontal and vertical bars alike, so one helper serves charts drawn either way.
QAbstractBarSeries* Bars(QChartView* view) {
    const auto series = view->chart()->series();
    return series.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(series.first());
}

// The numbers of a table's column as the report made them.
std::vector<double> Column(const classview::Table& table, int column) {
    // A cell with no number counts as 0, the height a chart is expected to give it. The column is
    // counted from 0, as in the widgets.
    std::vector<double> numbers;
    for (const auto& row : table.rows) numbers.push_back(row[column].number.value_or(0));
    return numbers;
}

std::vector<double> Values(const QBarSet* set) {
    std::vector<double> values;
    for (int i = 0; i < set->count(); ++i) values.push_back(set->at(i));
    return values;
}

// Runs each test once per language, the parameter being the language's code. What a test expects
// comes from `read`, the same journal passed through the report's functions without the window, so
// the window is measured against the report and not against itself. A fatal failure in SetUp skips
// the test's body, but TearDown still runs and must cope with a window that was never made.
class ClassWindowTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The source language's words stand in the code itself, so only the others load
        // translations. Both programs' files are needed, because the window also shows texts of
        // the pupil's drill. This comes before the window is built, so that the texts set in its
        // constructor are already translated.
        if (GetParam() != i18n::kSourceLanguage) {
            for (const char* program : {"radiksa", "radiksa-class"}) {
                const QString file = QStringLiteral(":/i18n/%1_%2.qm")
                                         .arg(QString::fromLatin1(program), QString::fromStdString(GetParam()));
                auto translator = std::make_unique<QTranslator>();
                ASSERT_TRUE(translator->load(file)) << file.toStdString();
                // Qt does not take ownership of an installed translator; the vector keeps it alive
                // until TearDown has removed it.
                QCoreApplication::installTranslator(translator.get());
                translators.push_back(std::move(translator));
            }
        }
        // Numbers and dates formatted through a default QLocale follow the language under test,
        // not the machine's settings.
        QLocale::setDefault(QLocale(QString::fromStdString(GetParam())));
        ASSERT_TRUE(folder.isValid());
        made = testing_support::MakeClass(30, 6, 2027, 1797000000);
        journal = WriteFile(folder.filePath("5a.csv"), testing_support::JournalOf(made));
        window = std::make_unique<classwindow::ClassWindow>(dialogs);
        // Classes made by a test are written to its own temporary folder, so nothing carries over
        // to the next test.
        window->SetClassesFile(folder.filePath("classes.csv").toStdString());
        // A fixed present, 1797000000 + 30 * 9 * 300 = 1797081000, that is 22.5 hours after the
        // time given to MakeClass, so results do not depend on the day the tests run.
        window->SetClock([] { return std::time_t{1797000000 + 30 * 9 * 300}; });
        window->SetPeriod(classview::Period::kAll);
        window->OpenJournals({QString::fromStdString(journal)});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        read = classview::ReadJournals({journal});
    }
    void TearDown() override {
        // The window goes first, while the translators are still installed: removing one sends
        // language change events to the widgets that remain. Resetting a null pointer does
        // nothing, which covers a SetUp that stopped early.
        window.reset();
        for (auto& translator : translators) QCoreApplication::removeTranslator(translator.get());
        QLocale::setDefault(QLocale::c());
    }

    bool English() const { return GetParam() == "en"; }
    // The languages whose words the tests know; in the others the texts are measured.
    bool Known() const { return English() || GetParam() == i18n::kSourceLanguage; }

    // Every text on screen fits its control: labels, buttons, combo boxes' items, tabs, the
    // tables' headings and cells, the menus' titles.
    void ExpectEveryTextFits(const char* where) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the layout as the window shows it
        Keep(where);
        QStringList misfits;
        // Misfits are gathered rather than failed one by one, so a single run lists all those
        // found on the page.
        const auto misfit = [&](const QString& what, const QString& text, int needed, int room) {
            misfits << QStringLiteral("%1 \"%2\": %3 px in %4").arg(what, text).arg(needed).arg(room);
        };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // A label on a page that is not in front is not visible and is passed over, so callers
            // must bring each page forward and measure again.
            if (!label->isVisible() || label->text().isEmpty()) continue;
            // A wrapping label can always trade width for height, so it is judged by the height it
            // needs at its present width; a label on one line is judged by its width.
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height()) misfit(QStringLiteral("label"), label->text(), needed, label->height());
            } else if (label->sizeHint().width() > label->width()) {
                misfit(QStringLiteral("label"), label->text(), label->sizeHint().width(), label->width());
            }
        }
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            if (!combo->isVisible()) continue;
            // Each item is measured, not only the chosen one, since any of them can be chosen
            // later. The 24 px leave room beside the text: an item 100 px wide needs a box of 124.
            for (int i = 0; i < combo->count(); ++i) {
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 24;
                if (needed > combo->width())
                    misfit(QStringLiteral("combo box"), combo->itemText(i), needed, combo->width());
            }
        }
        QTabBar* tabs = window->pages()->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            // The "&" marks the access key and is not drawn, so it is taken out of a copy before
            // measuring. The menus' titles below are treated the same way.
            const int needed = tabs->fontMetrics().horizontalAdvance(QString(tabs->tabText(i)).remove(u'&'));
            if (needed > tabs->tabRect(i).width())
                misfit(QStringLiteral("tab"), tabs->tabText(i), needed, tabs->tabRect(i).width());
        }
        for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
            if (!table->isVisible()) continue;
            for (int c = 0; c < table->columnCount(); ++c) {
                const int room = table->columnWidth(c);
                if (QTableWidgetItem* heading = table->horizontalHeaderItem(c)) {
                    const int needed = table->horizontalHeader()->fontMetrics().horizontalAdvance(heading->text());
                    if (needed > room) misfit(table->accessibleName(), heading->text(), needed, room);
                }
                for (int r = 0; r < table->rowCount(); ++r)
                    if (QTableWidgetItem* item = table->item(r, c)) {
                        // A cell can have a font of its own, a bold one for instance, so it is
                        // measured with the item's font and not the table's.
                        QFontMetrics metrics(item->font());
                        if (metrics.horizontalAdvance(item->text()) > room)
                            misfit(table->accessibleName(), item->text(), metrics.horizontalAdvance(item->text()),
                                   room);
                    }
            }
        }
        for (QAction* menu : window->menuBar()->actions()) {
            const QRect rect = window->menuBar()->actionGeometry(menu);
            const int needed = window->menuBar()->fontMetrics().horizontalAdvance(QString(menu->text()).remove(u'&'));
            if (needed > rect.width()) misfit(QStringLiteral("menu"), menu->text(), needed, rect.width());
        }
        // An EXPECT, so that the test goes on to its other pages after a misfit.
        EXPECT_TRUE(misfits.isEmpty()) << where << ":\n" << misfits.join(u'\n').toStdString();
    }

    // A picture of the window, for a person to look at: RADIKSA_SCREENSHOTS names the folder.
    void Keep(const char* where) {
        const QByteArray folderName = qgetenv("RADIKSA_SCREENSHOTS");
        // With the variable unset or empty no picture is made, and ordinary runs write no images.
        if (folderName.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(folderName));
        // In English at a pixel ratio of 1, the overview becomes "class-en-1x-overview.png".
        // Language and ratio are in the name so that runs with different settings do not overwrite
        // each other.
        const QString name = QStringLiteral("%1/class-%2-%3x-%4.png")
                                 .arg(QString::fromLocal8Bit(folderName), QString::fromStdString(GetParam()))
                                 .arg(window->devicePixelRatio())
                                 .arg(QString::fromLatin1(where));
        window->grab().save(name);
    }

    std::vector<std::unique_ptr<QTranslator>> translators;
    QTemporaryDir folder;
    testing_support::MadeClass made;
    std::string journal;
    // What the journal held at the end of SetUp. A test that opens other journals or appends to
    // this one does not change it.
    classview::JournalRead read;
    // Answers the window's questions with what the test has put in, and keeps what the window told
    // or printed. Declared before the window, so it is destroyed after it.
    testing_support::ScriptedClassDialogs dialogs;
    std::unique_ptr<classwindow::ClassWindow> window;
};

TEST_P(ClassWindowTest, EveryTableAsTheReportMadeIt) {
    const auto& v = window->views();
    const auto pupils = classview::Summaries(read.tests);
    EXPECT_EQ(Shown(*v.overview), Expected(classview::OverviewTable(pupils)));
    if (Known()) {
        EXPECT_EQ(Headings(*v.overview).first(), English() ? "Pupil" : "Mokinys");
    }
    EXPECT_EQ(Shown(*v.hardProblems), Expected(classview::HardProblemsTable(classview::HardProblems(read.tests))));
    const auto mistakes = classview::CountMistakes(read.tests);
    EXPECT_EQ(Shown(*v.mistakes), Expected(classview::MistakesTable(mistakes)));
    EXPECT_EQ(Shown(*v.pupilMistakes), Expected(classview::PupilMistakesTable(mistakes, pupils)));
    EXPECT_EQ(Shown(*v.grades), Expected(classview::GradesTable(classview::GradeDistribution(read.tests))));
    // A position named as the pupil saw it, in the run's language.
    EXPECT_EQ(v.hardProblems->item(7, 2)->text(), window::Translated(i18n::kDrill, "Į devintainę"));
    // The check above translates both sides, so it would also pass if a translation were missing
    // and both fell back to the source. The words written out here catch that.
    if (Known()) {
        EXPECT_EQ(v.hardProblems->item(7, 2)->text(), English() ? "To base 9" : "Į devintainę");
    }
    ExpectEveryTextFits("overview");
    // Page 0 was measured just above, so the loop starts at 1. The names follow the order of the
    // pages, and a page added to the window needs a name here, since the array is indexed by page.
    for (int page = 1; page < window->pages()->count(); ++page) {
        window->pages()->setCurrentIndex(page);
        ExpectEveryTextFits(std::array{"overview", "hard-problems", "mistakes", "grades", "pupil"}[page]);
    }
}

TEST_P(ClassWindowTest, EveryChartDrawsItsTablesNumbers) {
    const auto& v = window->views();
    // Every test: a bar of each test at each position, its height the table's share.
    const auto problems = classview::HardProblems(read.tests);
    const auto hard = classview::HardProblemsTable(problems);
    ASSERT_TRUE(Bars(v.hardProblemsChart));
    ASSERT_EQ(Bars(v.hardProblemsChart)->count(), 3);
    // Row r of the table belongs to problems[r]. Tests and positions count from 1, sets and bars
    // from 0: test 2 at position 8 is bar 7 of set 1. Column 5 holds the share and must have a
    // number in each row, as it is dereferenced.
    for (std::size_t r = 0; r < problems.size(); ++r)
        EXPECT_EQ(Bars(v.hardProblemsChart)->barSets()[problems[r].test - 1]->at(problems[r].position - 1),
                  *hard.rows[r][5].number);
    // One test: a bar per position, named as the pupil saw it.
    window->SetTestKind(1);
    // The same choice made without the window: the filter's second member is the kind of test, 1
    // as in SetTestKind, and the other members are left empty.
    const auto one =
        classview::HardProblemsTable(classview::HardProblems(classview::Filtered(read.tests, {{}, 1, "", {}})));
    ASSERT_EQ(Bars(v.hardProblemsChart)->count(), 1);
    EXPECT_EQ(Values(Bars(v.hardProblemsChart)->barSets()[0]), Column(one, 5));
    // The categories stand on the vertical axis because these bars lie on their side. The cast
    // gives null for another kind of axis, hence the check that follows.
    auto* axis = qobject_cast<QBarCategoryAxis*>(v.hardProblemsChart->chart()->axes(Qt::Vertical).first());
    ASSERT_TRUE(axis);
    ASSERT_EQ(axis->count(), v.hardProblems->rowCount());
    EXPECT_EQ(axis->categories()[7], QStringLiteral("8. ") + window::Translated(i18n::kDrill, "Į devintainę"));
    window->pages()->setCurrentIndex(1);
    Keep("hard-problems-test-1");
    // Back to tests of every kind: the mistakes and grades below are worked out from the whole of
    // read.tests, and the window must show the same selection.
    window->SetTestKind(0);

    const auto mistakes = classview::MistakesTable(classview::CountMistakes(read.tests));
    EXPECT_EQ(Values(Bars(v.mistakesChart)->barSets()[0]), Column(mistakes, 1));
    const auto grades = classview::GradesTable(classview::GradeDistribution(read.tests));
    ASSERT_EQ(Bars(v.gradesChart)->count(), 3);
    // Column 0 names the row, so set k is drawn from column k + 1: set 2 from column 3. Comparing
    // the labels with the headings makes sure that the legend does not swap two sets with each
    // other.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Values(Bars(v.gradesChart)->barSets()[k]), Column(grades, k + 1));
        EXPECT_EQ(Bars(v.gradesChart)->barSets()[k]->label(), v.grades->horizontalHeaderItem(k + 1)->text());
    }

    window->ShowPupil("mokinys12");
    const auto own = classview::TestsOf(read.tests, "mokinys12");
    const auto line = qobject_cast<QLineSeries*>(v.pupilGradesChart->chart()->series().first());
    ASSERT_TRUE(line);
    const auto table = classview::PupilGradesTable(own);
    // Line, report and widget must agree on the number of tests before the points are compared, or
    // the loop could read past the shorter one.
    ASSERT_EQ(line->count(), static_cast<int>(table.rows.size()));
    ASSERT_EQ(v.pupilGrades->rowCount(), line->count());
    for (int i = 0; i < line->count(); ++i) EXPECT_EQ(line->at(i).y(), *table.rows[i][2].number);
}

TEST_P(ClassWindowTest, APupilsTestAsTheResultsGridShowedIt) {
    const auto& v = window->views();
    window->ShowPupil("mokinys05");
    const auto own = classview::TestsOf(read.tests, "mokinys05");
    EXPECT_EQ(Shown(*v.pupilTests), Expected(classview::PupilTestsTable(own)));
    // OpenTest takes a row of the pupil's table, and `own` is in the same order, as the comparison
    // of the whole table has just shown.
    for (int row = 0; row < static_cast<int>(own.size()); ++row) {
        window->OpenTest(row);
        const auto shown = classview::ShowTest(*own[row]);
        // The widget's item takes row then column, ShownResultsCell column then row; swapping them
        // in one place would compare a cell with its mirror image.
        for (int r = 0; r < drill::kGridRows; ++r)
            for (int c = 0; c < drill::kGridColumns; ++c)
                EXPECT_EQ(v.testGrid->item(r, c)->text(), window::ShownResultsCell(shown.grid, c, r)) << r << "," << c;
        // The grade line is compared for completed tests only.
        if (own[row]->completed) {
            EXPECT_EQ(v.testGrade->text(), window::Translated(shown.grid.gradeLine));
        }
    }
    // The grid's headings are the pupil's own.
    window->OpenTest(0);
    const int kind = own[0]->test;
    const QString heading = v.testGrid->item(0, 1)->text();
    const char* lithuanian = kind == 1 ? "Dešimtainis sk." : kind == 2 ? "Ne dešimtainis sk." : "Pirmas sk.";
    // Two conditions in one: in the source language the heading must be the Lithuanian one, and in
    // any other it must differ. A heading left untranslated therefore fails even in languages
    // whose words the tests do not know.
    EXPECT_EQ(heading == QString::fromUtf8(lithuanian), GetParam() == i18n::kSourceLanguage) << heading.toStdString();
    window->pages()->setCurrentIndex(4);
    ExpectEveryTextFits("pupil");
    // Keyboard: Enter on a pupil's row of the class opens the pupil's page.
    window->pages()->setCurrentIndex(0);
    v.overview->setFocus();
    // Enter acts on the current row, so one is set first. The pupil's combo box carries the login
    // as its data, and column 1 of the overview shows the login, so the two must match for row 3.
    v.overview->setCurrentCell(3, 0);
    QTest::keyClick(v.overview, Qt::Key_Return);
    EXPECT_EQ(window->pages()->currentIndex(), 4);
    EXPECT_EQ(v.pupil->currentData().toString(), v.overview->item(3, 1)->text());
}

// A torn line, a stray quote and a wrong column count: each told with its file and line, and the
// rest of the view shows the rest.
TEST_P(ClassWindowTest, DamagedJournalsAreToldLineByLine) {
    std::string text = testing_support::JournalOf(made);
    std::vector<std::string> lines;
    // Relies on the last line ending with "\r\n" too: then `at` lands exactly on the text's size
    // and the loop stops. Without it, find would return npos and `at` would wrap round to the
    // start of the text.
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    lines[4] += ",extra";
    lines[9].insert(12, "\"");
    std::string damaged;
    for (const auto& line : lines) damaged += line + "\r\n";
    damaged += lines[5].substr(0, 25);  // torn, no line end
    const std::string path = WriteFile(folder.filePath("damaged.csv"), damaged);
    // A file that does not exist is opened together with the damaged one: it must be told as well,
    // without keeping the other from being read.
    window->OpenJournals({QString::fromStdString(path), folder.filePath("missing.csv")});
    QStringList messages;
    for (int i = 0; i < window->views().messages->count(); ++i) messages << window->views().messages->item(i)->text();
    const QString file = QString::fromStdString(path);
    // Looks for the whole message, file and line included, so a right reason given for the wrong
    // line fails. In languages whose words are not known here it checks nothing.
    const auto has = [&](int line, const char* lt, const char* en) {
        if (!Known()) return;
        const QString want =
            (English() ? QStringLiteral("%1, line %2 skipped: %3") : QStringLiteral("%1, eilutė %2 praleista: %3"))
                .arg(file)
                .arg(line)
                .arg(QString::fromUtf8(English() ? en : lt));
        EXPECT_TRUE(messages.contains(want)) << want.toStdString() << "\nin:\n" << messages.join(u'\n').toStdString();
    };
    has(5, "12 stulpeliai, o turi būti 11", "12 columns where there must be 11");
    has(10, "kabutė ne vietoje", "a stray quote");
    has(static_cast<int>(lines.size()) + 1, "nutrūkusi paskutinė eilutė", "a torn last line");
    // A file's name is not translated, so this is checked in every language.
    EXPECT_TRUE(
        std::any_of(messages.begin(), messages.end(), [](const QString& m) { return m.contains("missing.csv"); }));
    // The spoilt lines cost single records and no pupil: all 30 still have a row.
    EXPECT_EQ(window->views().overview->rowCount(), 30);
}

TEST_P(ClassWindowTest, AClassOfItsOwnAndAnEmptyClass) {
    dialogs.lines = {QStringLiteral("5a mažieji")};
    // Logins may be parted by commas or line ends: this text gives three. The new class is also
    // chosen at once, so the overview falls from 30 rows to 3.
    dialogs.texts = {QStringLiteral("mokinys01, mokinys02\nmokinys03")};
    window->NewClassFromList();
    EXPECT_EQ(window->views().overview->rowCount(), 3);
    // Reads the file back without the window, to show that the class was saved and not only
    // displayed. A missing name makes at() throw, which fails the test.
    EXPECT_EQ(classview::LoadClasses(folder.filePath("classes.csv").toStdString()).at("5a mažieji").size(), 3u);

    dialogs.lines = {QStringLiteral("tuščia")};
    // A login that no test in the journal has, so the class exists but there is nothing to show
    // for it.
    dialogs.texts = {QStringLiteral("niekas")};
    window->NewClassFromList();
    EXPECT_EQ(window->views().overview->rowCount(), 0);
    EXPECT_EQ(window->views().hardProblems->rowCount(), 0);
    // The grades chart keeps its three sets even with no tests.
    EXPECT_EQ(Bars(window->views().gradesChart)->count(), 3);
    const auto summary = window->findChildren<QLabel*>();
    EXPECT_TRUE(!Known() || std::any_of(summary.begin(), summary.end(), [&](QLabel* l) {
        return l->text() ==
               (English() ? "No tests in this period and class." : "Šiam laikotarpiui ir klasei testų nėra.");
    }));
    ExpectEveryTextFits("empty-class");
    // A null name chooses no class, and all pupils return.
    window->SetClass(QString());
    EXPECT_EQ(window->views().overview->rowCount(), 30);
}

TEST_P(ClassWindowTest, ExportAndReportOnPaper) {
    const QString csv = folder.filePath("klase.csv");
    dialogs.saveAs = csv;
    // The export takes the table of the page in front, so the page is chosen first and the file is
    // compared with the overview's.
    window->pages()->setCurrentIndex(0);
    window->ExportCurrentTable();
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().toStdString(), classwindow::TableCsv(*window->views().overview));

    const QString pdf = folder.filePath("ataskaita.pdf");
    dialogs.saveAs = pdf;
    window->SaveReportPdf();
    QFile page(pdf);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().startsWith("%PDF-"));
    // Messages add up over the test, so this must come before the failing save below, whose check
    // for exactly one message counts from an empty list.
    EXPECT_TRUE(dialogs.told.isEmpty()) << dialogs.told.join(u'\n').toStdString();

    window->PrintReport();
    EXPECT_TRUE(dialogs.printed.startsWith("%PDF-"));

    // The folder does not exist, so the file cannot be created; the teacher must be told once, and
    // not left believing that the report was saved.
    dialogs.saveAs = folder.filePath("no/such/folder/x.pdf");
    window->SaveReportPdf();
    EXPECT_EQ(dialogs.told.size(), 1);
}

// Waits up to `seconds` for `done`, the events running meanwhile: a bound, not a measure.
template <typename Done>
bool WaitFor(Done done, int seconds = 10) {
    // qWait runs the event loop between looks, which a plain sleep would block, and with it the
    // events the window needs to notice a change. `done` is asked about every 20 ms and once more
    // at the end, so it must give its answer without side effects.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000) QTest::qWait(20);
    return done();
}

// A pupil's program appends to the journal, and makes one that was not there yet: the open view
// reads them again.
TEST_P(ClassWindowTest, AJournalThatGrowsOrAppearsIsReadAgain) {
    // Only a path so far: no such file exists when the view is opened with it, and the append
    // further down creates it.
    const QString later = folder.filePath("5b.csv");
    window->OpenJournals({QString::fromStdString(journal), later});
    ASSERT_EQ(window->views().overview->rowCount(), 30);
    auto another = testing_support::MakeClass(31, 1, 4, 1797100000);
    const auto& test = another.tests.back();  // the 31st pupil's
    // AppendToJournal returns something that is true on failure, hence ASSERT_FALSE. The same test
    // is written under two new logins, one in each file, and each login adds one row: 30, then 31,
    // then 32.
    ASSERT_FALSE(records::AppendToJournal(journal, records::JournalRows(test.record, "naujokas")));
    EXPECT_TRUE(WaitFor([&] { return window->views().overview->rowCount() == 31; }));
    ASSERT_FALSE(records::AppendToJournal(later.toStdString(), records::JournalRows(test.record, "antras")));
    EXPECT_TRUE(WaitFor([&] { return window->views().overview->rowCount() == 32; }));
}

// A login or an answer that a spreadsheet would take for a formula is exported as text.
TEST_P(ClassWindowTest, TheExportNeverHandsASpreadsheetAFormula) {
    auto one = testing_support::MakeClass(1, 1, 3, 1797000000);
    const std::string path = folder.filePath("formula.csv").toStdString();
    std::ofstream(path, std::ios::binary) << records::CsvRecord(records::JournalHeadings())
                                          << records::JournalCsv(records::JournalRows(one.tests[0].record, "=1+1"))
                                          << records::JournalCsv(records::JournalRows(one.tests[0].record, "@SUM(A1)"));
    window->OpenJournals({QString::fromStdString(path)});
    ASSERT_EQ(window->views().overview->rowCount(), 2);
    const std::string csv = classwindow::TableCsv(*window->views().overview);
    // Pupil and login stand side by side, and both read "=1+1" here, so both must have the
    // apostrophe that makes a spreadsheet take them as text.
    EXPECT_NE(csv.find("'=1+1,'=1+1"), std::string::npos) << csv;
    EXPECT_NE(csv.find("'@SUM(A1)"), std::string::npos) << csv;
    // No later cell of a line may begin with the bare formula; the first cell is covered by the
    // pair looked for above.
    EXPECT_EQ(csv.find(",=1+1"), std::string::npos) << csv;
    EXPECT_EQ(window->views().overview->item(0, 1)->text().front(), u'=');  // shown as it is
}

// Every page, filter and menu is reached from the keyboard, each by a letter of its own.
TEST_P(ClassWindowTest, KeyboardAccelerators) {
    QMap<QChar, QStringList> letters;
    // Collects the texts under the letter after their first "&", in lower case because Alt+M and
    // Alt+m are the same key. A text without "&", or with one at its very end, has no letter and
    // is left out.
    const auto note = [&](const QString& text) {
        const auto at = text.indexOf(u'&');
        if (at >= 0 && at + 1 < text.size()) letters[text[at + 1].toLower()] << text;
    };
    // Qt gives a label's letter an effect only through its buddy, the control that gets the focus,
    // so labels without one take no letter.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy()) note(label->text());
    for (int i = 0; i < window->pages()->count(); ++i) note(window->pages()->tabText(i));
    for (QAction* menu : window->menuBar()->actions()) note(menu->text());
    // Two texts on one letter would make the shortcut ambiguous, and the key would no longer lead
    // straight to either.
    for (auto it = letters.begin(); it != letters.end(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << ": "
                                        << it.value().join(", ").toStdString();
    // Without a buddy the "&" would be drawn as a plain character and the key would do nothing.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text().contains(u'&')) {
            EXPECT_TRUE(label->buddy()) << label->text().toStdString();
        }

    // Shortcuts work in the active window, so it is activated before the key is sent. Alt+3 opens
    // the third page, index 2.
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(window->pages()->currentIndex(), 2);
}

// The teacher's program has every language the pupil's has.
INSTANTIATE_TEST_SUITE_P(Window, ClassWindowTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return info.param; });

}  // namespace
