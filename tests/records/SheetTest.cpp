// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordsSupport.h"

using records::Sheet;

namespace {

// Tests the results sheet made from a test's record: MakeSheet combines a TestRecord, the shown
// results and the pupil's name, and the sheet is written as tab-separated text, an HTML table and
// a whole page. In the fixture one drill state feeds both ShowResults and FinishedTest, so the
// grid and the record describe the same test. The written forms are parsed back by the helpers at
// the top and compared with the sheet's cells. The last suite checks PDF file names against given
// local times.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The search resumes one past each separator, so two in a row give an empty part between them,
    // and empty cells keep their column.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The tab-separated text read back the way a spreadsheet reads a paste: a
// field that starts with a quote is quoted, with its inner quotes doubled.
std::vector<std::vector<std::string>> ReadPastedTable(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(text, '\n')) {
        std::vector<std::string> row;
        for (std::string field : Split(line, '\t')) {
            // Quotes matter when they open the field. One further in, as in a"b, is ordinary text
            // and is kept as it stands.
            if (!field.empty() && field.front() == '"') {
                EXPECT_TRUE(field.size() >= 2 && field.back() == '"') << field;
                std::string inner;
                for (std::size_t i = 1; i + 1 < field.size(); ++i) {
                    inner += field[i];
                    if (field[i] == '"') {
                        EXPECT_EQ(field[i + 1], '"') << "a lone quote inside " << field;
                        // Steps over the second quote of a pair, so that it is neither copied nor
                        // taken for the start of another pair.
                        ++i;
                    }
                }
                field = inner;
            }
            row.push_back(field);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, plain] : entities) {
            // Compares at position i without cutting out a substring; near the end of the text the
            // shorter remainder simply does not match. No entity here is the beginning of another,
            // so their order in the list does not affect the result.
            if (text.compare(i, std::strlen(entity), entity) == 0) {
                out += plain;
                i += std::strlen(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            EXPECT_NE(text[i], '&') << "an unescaped & in " << text;
            out += text[i++];
        }
    }
    return out;
}

struct HtmlCell {
    std::string tag, text;
};

// The <th>/<td> cells of the first table in `html`, in order, unescaped. A
// pupil's text that was not escaped would show up here as a broken cell.
std::vector<HtmlCell> TableCells(const std::string& html) {
    std::vector<HtmlCell> cells;
    const std::size_t begin = html.find("<table");
    const std::size_t end = html.find("</table>");
    EXPECT_NE(begin, std::string::npos);
    for (std::size_t at = html.find("<t", begin); at < end; at = html.find("<t", at + 1)) {
        const std::string tag = html.substr(at + 1, 2);
        // Passes over the table and row tags, which also begin with the searched letters.
        if (tag != "th" && tag != "td") continue;
        const std::size_t open = html.find('>', at) + 1;
        const std::size_t close = html.find("</" + tag + ">", open);
        const std::string raw = html.substr(open, close - open);
        EXPECT_EQ(raw.find_first_of("<>\"'"), std::string::npos) << "not escaped: " << raw;
        // Unescape adds its own failure for a bare ampersand, so with the check above, all five
        // special characters are covered for each cell.
        cells.push_back({tag, Unescape(raw)});
    }
    return cells;
}

// A finished test 1 whose answers carry everything that could break a table or a page.
class SheetContent : public ::testing::Test {
protected:
    // Answers 1 to 5 are wrong and awkward in different ways, and the sixth is right after five
    // attempts. The rest are right at the first try, which gives the grade 4 expected below.
    SheetContent() {
        drill::DrillState s;
        s.TestKind = 1;
        s.ProblemNo = 11;
        for (int p = 1; p <= 10; ++p) {
            s.ShownNumbers[p] = std::to_string(10 * p);
            s.ExpectedAnswers[p] = "1010";
            s.GivenAnswers[p] = "1010";
            s.Attempts[p] = 1;
        }
        s.GivenAnswers[1] = "10\t10";
        s.GivenAnswers[2] = "a\r\nb";
        s.GivenAnswers[3] = "<b>&amp;\"x'</b>";
        s.GivenAnswers[4] = "\"5";
        s.GivenAnswers[5] = "  7  ";
        s.Attempts[6] = 5;
        results = drill::ShowResults(s);
        // Made from the same state as the results, with a start ten minutes before the end. The
        // end is the time the sheet is expected to show.
        test = drill::FinishedTest(s, drill::Mode::kLearning, kEnded - 600, kEnded);
        sheet = records::MakeSheet(test, results, "Ona <O'Brien> & Co");
        sheet.dateTime = "2026-12-16 10:30";  // whatever the time zone of the machine
    }

    // A fixed moment, so that the record is the same on each run; only its local text depends on
    // the machine.
    static constexpr std::time_t kEnded = 1797409805;
    drill::ResultsView results;
    drill::TestRecord test;
    Sheet sheet;
};

// The test's facts from its record, the grid and the grade line as the window showed them.
TEST_F(SheetContent, TakesTheRecordAndTheShownResults) {
    // A new sheet, because the fixture has overwritten the date text of its own, and the date is
    // checked here.
    const Sheet made = records::MakeSheet(test, results, "Ona");
    EXPECT_EQ(made.program, "Radiksa");
    EXPECT_EQ(made.test, "1 testas");
    EXPECT_EQ(made.testDescription, "(vertimas iš dešimtainės į kitas sistemas)");
    EXPECT_EQ(made.mode, "Mokomės");
    // Compared with TimeText for the same moment instead of a written-out date, so the check holds
    // in any time zone. The start, 600 seconds earlier, would give another text.
    EXPECT_EQ(made.dateTime, records::TimeText(kEnded, records::TimeForm::kSheet)) << "when the test ended";
    EXPECT_EQ(made.pupil, "Ona");
    // Changes the fixture's record and makes the sheet once more, to show that the mode text
    // follows the record. Other tests get a fixture of their own and do not see the change.
    test.mode = drill::Mode::kControl;
    EXPECT_EQ(records::MakeSheet(test, results, "Ona").mode, "Kontrolinis");
    EXPECT_EQ(sheet.cells, results.cells);
    EXPECT_EQ(sheet.cells[0][0], "");
    EXPECT_EQ(sheet.gradeLine, "Pažymys  4");
}

TEST_F(SheetContent, TabSeparatedPastesAsTheGridThenTheGradeLine) {
    const std::string text = records::SheetAsTabSeparated(sheet);
    ASSERT_EQ(text.back(), '\n');
    const auto rows = ReadPastedTable(text.substr(0, text.size() - 1));
    ASSERT_EQ(rows.size(), 12u);
    for (int r = 0; r < drill::kGridRows; ++r) {
        // Fatal, since the columns are indexed next. It also catches a tab left in an answer,
        // which would make the row longer than six fields.
        ASSERT_EQ(rows[r].size(), 6u) << "row " << r;
        for (int c = 0; c < drill::kGridColumns; ++c) {
            std::string expected = sheet.cells[r][c];
            // The sheet keeps the answers as typed, and the cleaning belongs to the tab-separated
            // form. The expected text is therefore cleaned here, one space for each tab or
            // line-break character.
            for (char& ch : expected)
                if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
            EXPECT_EQ(rows[r][c], expected) << "row " << r << ", column " << c;
        }
    }
    // Compared as a whole row, so the grade line has to be a single field with no tabs around it.
    EXPECT_EQ(rows[11], std::vector<std::string>{"Pažymys  4"});
    // The texts the pupil typed, as they land.
    EXPECT_EQ(rows[1][2], "10 10 klaida");
    EXPECT_EQ(rows[2][2], "a  b klaida");
    // The leading quote reaches the pupil's cell again after quoting and unquoting.
    EXPECT_EQ(rows[4][2], "\"5 klaida");
    // The blanks around the 7 survive: two before it, and after it two of the answer's own and one
    // before the mark.
    EXPECT_EQ(rows[5][2], "  7   klaida");
    EXPECT_EQ(text.substr(0, 17), "\tDešimtainis sk.");
}

TEST_F(SheetContent, HtmlTableHoldsEveryCellEscaped) {
    const std::string html = records::SheetAsHtmlTable(sheet);
    const auto cells = TableCells(html);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(drill::kGridRows * drill::kGridColumns));
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c) {
            const HtmlCell& cell = cells[static_cast<std::size_t>(r * drill::kGridColumns + c)];
            // The first row holds the column headings; the numbered rows below it use plain cells,
            // their first column included.
            EXPECT_EQ(cell.tag, r == 0 ? "th" : "td") << r << "," << c;
            EXPECT_EQ(cell.text, sheet.cells[r][c]) << r << "," << c;
        }
    // The third answer starts with exactly this text, so finding it would mean that the answer
    // went in as typed. A bold tag alone would prove nothing, as the sheet may use one itself.
    EXPECT_EQ(html.find("<b>&amp;"), std::string::npos);
    EXPECT_NE(html.find("Pažymys  4", html.find("</table>")), std::string::npos);
    EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
}

TEST_F(SheetContent, PageHasTheHeadingLinesGridAndGradeInOrder) {
    const std::string page = records::SheetAsHtmlPage(sheet);
    // The pupil's name appears here in its escaped form, so the heading lines are checked for
    // escaping as well as the grid.
    const std::vector<std::string> inOrder{"<h1>Radiksa</h1>",
                                           "Testas: 1 testas (vertimas iš dešimtainės į kitas sistemas)</p>",
                                           "Režimas: Mokomės</p>",
                                           "Data: 2026-12-16 10:30</p>",
                                           "Mokinys: Ona &lt;O&#39;Brien&gt; &amp; Co</p>",
                                           "<table border=\"1\" cellpadding=",
                                           "</table>",
                                           "<b>Pažymys  4</b>",
                                           "</html>"};
    std::size_t at = 0;
    for (const std::string& part : inOrder) {
        const std::size_t found = page.find(part, at);
        // Stops at the first part not found, because the position for the next search would
        // otherwise be computed from npos.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part;
        at = found + part.size();
    }
    // The same grid is expected in the page as in the table form, this time compared by text
    // alone.
    const auto cells = TableCells(page);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(drill::kGridRows * drill::kGridColumns));
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c)
            EXPECT_EQ(cells[static_cast<std::size_t>(r * drill::kGridColumns + c)].text, sheet.cells[r][c]);
    // Self-contained: nothing to fetch, nothing to run.
    for (const char* outside : {"http", "src=", "<link", "<script", "url(", "display: flex"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// The expected name is the Lithuanian form of what PdfFileName returns.
struct FileNameCase {
    int kind;
    records::LocalTime ended;
    const char* name;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

class PdfFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PdfFileNames, SayTestAndLocalTime) {
    EXPECT_EQ(records::PdfFileName(GetParam().kind, GetParam().ended).Lithuanian(), GetParam().name);
}

// The month is given as it is written, 12 for December, and needs no shift. The last two values of
// each time differ between the cases and leave no trace in the name, which ends with the minute.
// Single digits are padded, so 9:07 on 5 January becomes 01-05-09-07.
INSTANTIATE_TEST_SUITE_P(
    Table, PdfFileNames,
    ::testing::Values(FileNameCase{1, {2026, 12, 16, 10, 30, 59, 7200}, "radiksa-1-testas-2026-12-16-10-30.pdf"},
                      FileNameCase{3, {2027, 1, 5, 9, 7, 0, 0}, "radiksa-3-testas-2027-01-05-09-07.pdf"},
                      FileNameCase{2, {2030, 2, 28, 0, 0, 1, -3600}, "radiksa-2-testas-2030-02-28-00-00.pdf"}));

}  // namespace
