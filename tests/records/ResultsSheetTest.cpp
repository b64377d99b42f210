// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsSheet.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "RecordsSupport.h"

using records::Sheet;

namespace {

// Tests how a finished drill becomes a results sheet, how the sheet is written as tab-separated
// text and HTML, and how captions, PDF file names, dates and pupil names are formed. The
// SheetContent fixture sends awkward answers through ShowResults and MakeSheet, and the tests of
// the written forms read them back with the parsers at the top. Those parsers raise test failures
// of their own while reading, so a badly written field is reported as well as a wrong cell. The
// other suites compare tables of inputs with expected texts, and the last test asks the machine's
// password database.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    // The piece after the last separator is kept even when it is empty, so an empty cell at the
    // end of a line still counts as a column, and an empty text gives one empty part.
    parts.push_back(text.substr(start));
    return parts;
}

// The tab-separated text read back the way a spreadsheet reads a paste: a
// field that starts with a quote is quoted, with its inner quotes doubled.
std::vector<std::vector<std::string>> ReadPastedTable(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    // Lines and tabs are split before quotes are looked at, so a line break or tab left inside a
    // quoted cell would tear it in two and upset the row and column counts.
    for (const std::string& line : Split(text, '\n')) {
        std::vector<std::string> row;
        for (std::string field : Split(line, '\t')) {
            if (!field.empty() && field.front() == '"') {
                EXPECT_TRUE(field.size() >= 2 && field.back() == '"') << field;
                std::string inner;
                // Runs between the outer quotes and takes each doubled quote as one. The field
                // """5 klaida" gives "5 klaida with its single leading quote: the pair at 1 and 2
                // adds one quote, and the rest is copied.
                for (std::size_t i = 1; i + 1 < field.size(); ++i) {
                    inner += field[i];
                    if (field[i] == '"') {
                        EXPECT_EQ(field[i + 1], '"') << "a lone quote inside " << field;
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
    // One pass from left to right, and replaced text is not read again. An escaped &amp;lt;
    // therefore comes back as &lt; and not as a bare angle bracket, which is what lets an answer
    // that itself contains an entity survive the round trip.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, plain] : entities) {
            if (text.compare(i, std::strlen(entity), entity) == 0) {
                out += plain;
                i += std::strlen(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // No entity matched here, so an ampersand at this place was written without escaping.
            // The character is still copied, and the loop moves on.
            EXPECT_NE(text[i], '&') << "an unescaped & in " << text;
            out += text[i++];
        }
    }
    return out;
}

// The order of the members matters: TableCells fills them by position, tag first, then the
// unescaped text.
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
    // The search starts at the table tag itself, whose letters "ta" are passed over like the "tr"
    // of a row. When no further match is found, npos is the largest size_t, so the comparison with
    // end stops the loop.
    for (std::size_t at = html.find("<t", begin); at < end; at = html.find("<t", at + 1)) {
        const std::string tag = html.substr(at + 1, 2);
        if (tag != "th" && tag != "td") continue;
        // Looks for the closing bracket of the opening tag, so attributes on a cell do not end up
        // in its text.
        const std::size_t open = html.find('>', at) + 1;
        const std::size_t close = html.find("</" + tag + ">", open);
        const std::string raw = html.substr(open, close - open);
        // Checked on the raw text, before Unescape brings these characters back. The ampersand is
        // not in this list because a proper entity contains one; Unescape checks it instead.
        EXPECT_EQ(raw.find_first_of("<>\"'"), std::string::npos) << "not escaped: " << raw;
        cells.push_back({tag, Unescape(raw)});
    }
    return cells;
}

// A finished test 1 whose answers carry everything that could break a table or a page.
class SheetContent : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may change the sheet without
    // touching the next one. Problems are numbered from 1, and problem 11 is one past the last, as
    // in a test that has been answered to the end.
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
        // Each of these answers endangers a different form: the tab and the line break would split
        // a pasted row, the markup and quotes would break the HTML, the leading quote looks like a
        // quoted field, and the outer blanks are easily trimmed away.
        s.GivenAnswers[1] = "10\t10";
        s.GivenAnswers[2] = "a\r\nb";
        s.GivenAnswers[3] = "<b>&amp;\"x'</b>";
        s.GivenAnswers[4] = "\"5";
        s.GivenAnswers[5] = "  7  ";
        // A right answer reached on the fifth attempt, so the results also hold a problem that was
        // repeated.
        s.Attempts[6] = 5;
        results = drill::ShowResults(s);
        sheet = records::MakeSheet("&1 testas", " (vertimas iš dešimtainės į kitas sistemas) ", "Mokomės",
                                   "2026-12-16 10:30", "Ona <O'Brien> & Co", results);
    }

    drill::ResultsView results;
    Sheet sheet;
};

TEST_F(SheetContent, TakesTheGridAndTheWindowTexts) {
    EXPECT_EQ(sheet.program, "Radiksa");
    // The caption went in as "&1 testas", and the tooltip with a blank at each end; both come out
    // without them.
    EXPECT_EQ(sheet.test, "1 testas");
    EXPECT_EQ(sheet.testTooltip, "(vertimas iš dešimtainės į kitas sistemas)");
    EXPECT_EQ(sheet.cells, results.cells);
    EXPECT_EQ(sheet.cells[0][0], "");
    EXPECT_EQ(sheet.gradeLine, "Pažymys  4");
}

TEST_F(SheetContent, TabSeparatedPastesAsTheGridThenTheGradeLine) {
    const std::string text = records::SheetAsTabSeparated(sheet);
    ASSERT_EQ(text.back(), '\n');
    // The final newline is cut off first, since Split would turn it into a thirteenth, empty row.
    const auto rows = ReadPastedTable(text.substr(0, text.size() - 1));
    // Eleven grid rows, the headings and ten problems, and then the grade line. A fatal check,
    // because the rows are indexed below.
    ASSERT_EQ(rows.size(), 12u);
    for (int r = 0; r < drill::kGridRows; ++r) {
        ASSERT_EQ(rows[r].size(), 6u) << "row " << r;
        for (int c = 0; c < drill::kGridColumns; ++c) {
            std::string expected = sheet.cells[r][c];
            for (char& ch : expected)
                if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
            EXPECT_EQ(rows[r][c], expected) << "row " << r << ", column " << c;
        }
    }
    EXPECT_EQ(rows[11], std::vector<std::string>{"Pažymys  4"});
    // The texts the pupil typed, as they land.
    EXPECT_EQ(rows[1][2], "10 10 klaida");
    // The carriage return and the line feed become one space each, hence two spaces between the
    // letters.
    EXPECT_EQ(rows[2][2], "a  b klaida");
    EXPECT_EQ(rows[4][2], "\"5 klaida");
    EXPECT_EQ(rows[5][2], "  7   klaida");
    // The corner cell is empty, so the text starts with a tab. The count is in bytes: 1 for the
    // tab, 12 for the first word, whose š takes two in UTF-8, 1 for the space and 3 for "sk.".
    EXPECT_EQ(text.substr(0, 17), "\tDešimtainis sk.");
}

TEST_F(SheetContent, HtmlTableHoldsEveryCellEscaped) {
    const std::string html = records::SheetAsHtmlTable(sheet);
    const auto cells = TableCells(html);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(drill::kGridRows * drill::kGridColumns));
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c) {
            // Cells come in reading order, row by row: with six columns, row 2, column 3 is cell
            // 15.
            const HtmlCell& cell = cells[static_cast<std::size_t>(r * drill::kGridColumns + c)];
            EXPECT_EQ(cell.tag, r == 0 ? "th" : "td") << r << "," << c;
            EXPECT_EQ(cell.text, sheet.cells[r][c]) << r << "," << c;
        }
    EXPECT_EQ(html.find("<b>&amp;"), std::string::npos);
    // Searched from the end of the table, so a grade written inside or before it does not count.
    // Without a closing tag the search starts at npos and the check fails.
    EXPECT_NE(html.find("Pažymys  4", html.find("</table>")), std::string::npos);
    EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
}

TEST_F(SheetContent, PageHasTheHeadingLinesGridAndGradeInOrder) {
    const std::string page = records::SheetAsHtmlPage(sheet);
    const std::vector<std::string> inOrder{"<h1>Radiksa</h1>",
                                           "Testas: 1 testas (vertimas iš dešimtainės į kitas sistemas)</p>",
                                           "Režimas: Mokomės</p>",
                                           "Data: 2026-12-16 10:30</p>",
                                           "Mokinys: Ona &lt;O&#39;Brien&gt; &amp; Co</p>",
                                           "<table border=\"1\" cellpadding=",
                                           "</table>",
                                           "<b>Pažymys  4</b>",
                                           "</html>"};
    // Moves past each part once it is found, so the next one has to come after it. A part that
    // stands too early is reported as missing.
    std::size_t at = 0;
    for (const std::string& part : inOrder) {
        const std::size_t found = page.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part;
        at = found + part.size();
    }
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

struct CaptionCase {
    const char* caption;
    const char* shown;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Failures then name the caption.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.caption; }

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, LoseTheAcceleratorMark) {
    EXPECT_EQ(records::CaptionWithoutAccelerator(GetParam().caption), GetParam().shown);
}

// A single mark vanishes wherever it stands, even as the last character, while a doubled one
// stands for a real ampersand: "R&&D" gives "R&D".
INSTANTIATE_TEST_SUITE_P(Table, Captions,
                         ::testing::Values(CaptionCase{"&1 testas", "1 testas"}, CaptionCase{"&3 testas", "3 testas"},
                                           CaptionCase{"Spręsiu &kitą", "Spręsiu kitą"}, CaptionCase{"R&&D", "R&D"},
                                           CaptionCase{"galas&", "galas"}, CaptionCase{"be žymės", "be žymės"},
                                           CaptionCase{"", ""}));

struct FileNameCase {
    int kind, year, month, day, hour, minute;
    const char* name;
    const char* date;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

class PdfFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PdfFileNames, SayTestAndLocalTime) {
    const FileNameCase& c = GetParam();
    // The braces zero the fields not set below. std::tm counts years from 1900 and months from 0,
    // so December 2026 is stored as 126 and 11.
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    // The last second of the minute: 10:30:59 must still read 10:30, so seconds are dropped and
    // not rounded.
    local.tm_sec = 59;
    EXPECT_EQ(records::PdfFileName(c.kind, local), c.name);
    EXPECT_EQ(records::SheetDateText(local), c.date);
}

// Covers padding to two digits, as in 5 January at 9:07, and midnight, where the zeros must be
// written out.
INSTANTIATE_TEST_SUITE_P(
    Table, PdfFileNames,
    ::testing::Values(FileNameCase{1, 2026, 12, 16, 10, 30, "radiksa-1-testas-2026-12-16-10-30.pdf",
                                   "2026-12-16 10:30"},
                      FileNameCase{3, 2027, 1, 5, 9, 7, "radiksa-3-testas-2027-01-05-09-07.pdf", "2027-01-05 09:07"},
                      FileNameCase{2, 2030, 2, 28, 0, 0, "radiksa-2-testas-2030-02-28-00-00.pdf", "2030-02-28 00:00"}));

// An empty account means that no entry was found, and a null user or logname that the variable is
// not set. The last two members are the expected results.
struct NameCase {
    const char* what;
    std::optional<records::AccountEntry> account;
    const char* user;
    const char* logname;
    const char* login;
    const char* pupil;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class PupilNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PupilNames, FromAccountAndEnvironment) {
    const NameCase& c = GetParam();
    // The login found first is handed on as the fallback for the pupil's name, so a blank GECOS
    // field yields the login.
    const std::string login = records::LoginNameFrom(c.account, c.user, c.logname);
    EXPECT_EQ(login, c.login);
    EXPECT_EQ(records::PupilNameFrom(c.account, login), c.pupil);
}

using records::AccountEntry;
// The account's name wins over USER, and USER over LOGNAME; an empty value counts as absent. The
// full name is the GECOS text before the first comma, trimmed. The two are chosen apart: an
// account without a login name takes the login from USER but keeps its own full name.
INSTANTIATE_TEST_SUITE_P(
    Table, PupilNames,
    ::testing::Values(
        NameCase{"full GECOS", AccountEntry{"ona", "Ona Onaitė,Kab. 12,+370 600,"}, "x", "y", "ona", "Ona Onaitė"},
        NameCase{"name only", AccountEntry{"ona", "Žemaitė"}, nullptr, nullptr, "ona", "Žemaitė"},
        NameCase{"blanks around", AccountEntry{"jonas", "  Jonas Jonaitis ,"}, nullptr, nullptr, "jonas",
                 "Jonas Jonaitis"},
        NameCase{"empty GECOS", AccountEntry{"ona", ""}, "x", nullptr, "ona", "ona"},
        NameCase{"only commas", AccountEntry{"ona", ",,,"}, nullptr, nullptr, "ona", "ona"},
        NameCase{"blank first field", AccountEntry{"ona", "   ,Kab. 12"}, nullptr, nullptr, "ona", "ona"},
        NameCase{"no account: USER", std::nullopt, "jonas", "petras", "jonas", "jonas"},
        NameCase{"no account, empty USER: LOGNAME", std::nullopt, "", "petras", "petras", "petras"},
        NameCase{"no account, no USER: LOGNAME", std::nullopt, nullptr, "petras", "petras", "petras"},
        NameCase{"account without a name", AccountEntry{"", "Ona Onaitė"}, "jonas", nullptr, "jonas", "Ona Onaitė"},
        NameCase{"nothing known", std::nullopt, nullptr, nullptr, "", ""}),
    [](const auto& info) {
        std::string name;
        // GoogleTest accepts letters and digits in a case name, so everything else becomes an
        // underscore: "empty GECOS" turns into empty_GECOS. Names must stay distinct after this.
        // The cast is needed because isalnum is undefined for negative char values.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(OwnAccount, IsTheEffectiveUsersEntry) {
    const passwd* entry = getpwuid(geteuid());
    // A user id may have no entry, as happens in containers; then there is nothing to compare
    // with, and the test is skipped.
    if (entry == nullptr) GTEST_SKIP() << "the password database does not know this user";
    EXPECT_EQ(records::LoginName(), entry->pw_name);
    EXPECT_FALSE(records::PupilName().empty());
}

}  // namespace
