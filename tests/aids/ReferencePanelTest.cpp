// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aids/ReferencePanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks which reference table aids::SetReferencePanel returns for a test kind and problem number,
// and that its text and height match exactly. The expected tables are constants that hold the
// lines together with separately stated character counts. PanelFor builds the drill state and
// fetches the view; JoinedByCarriageReturn turns the expected lines into one string to compare,
// while SplitAtCarriageReturn and CharacterCount measure the returned text itself. The first test
// measures each table at one position, the second walks the positions, including those that yield
// no view.
struct Table {
    const char* name;
    int height;
    std::vector<std::string> lines;
    std::vector<int> lineLengths;  // in characters, not bytes
    int totalCharacters;           // lines plus the carriage returns between them
};

const Table kPowersOf2{"powers of 2",
                       180,
                       {"2 nuliniame =    1", "2 pirmame   =    2", "2 kvadratu  =    4", "2 kubu      =    8",
                        "2 ketvirtame=   16", "2 penktame  =   32", "2 šeštame   =   64", "2 septintme =  128",
                        "2 ašuntame  =  256", "2 devintame =  512", "2 dešitame  = 1024"},
                       {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18},
                       208};
const Table kPowersOf4{"powers of 4",
                       100,
                       {"4 nuliniame =    1", "4 pirmame   =    4", "4 kvadratu  =   16", "4 kubu      =   64",
                        "4 ketvirtame=  256", "4 penktame  = 1024"},
                       {18, 18, 18, 18, 18, 18},
                       113};
// The lengths differ because 512 and 4096 end one column further right: 3 * 18 + 2 * 19 = 92
// characters, plus 4 separators, is 96.
const Table kPowersOf8{
    "powers of 8",
    100,
    {"8 nuliniame =    1", "8 pirmame   =    8", "8 kvadratu  =   64", "8 kubu      =   512", "8 ketvirtame=  4096"},
    {18, 18, 18, 19, 19},
    96};
const Table kPowersOf9{"powers of 9",
                       80,
                       {"9 nuliniame =    1", "9 pirmame   =    9", "9 kvadratu  =   81", "9 kubu      =   729"},
                       {18, 18, 18, 19},
                       76};
const Table kPowersOf16{
    "powers of 16", 60, {"16 nuliniame =   1", "16 pirmame   =  16", "16 kvadratu  =   256"}, {18, 18, 20}, 58};
// The lengths are built with parentheses, giving sixteen elements of 20; braces would give the two
// elements 16 and 20. The total is 16 * 20 + 15 separators = 335.
const Table kBinaryNumerals{
    "binary numerals",
    280,
    {"0  dvejetainėje    0", "1  dvejetainėje    1", "2  dvejetainėje   10", "3  dvejetainėje   11",
     "4  dvejetainėje  100", "5  dvejetainėje  101", "6  dvejetainėje  110", "7  dvejetainėje  111",
     "8  dvejetainėje 1000", "9  dvejetainėje 1001", "10 dvejetainėje 1010", "11 dvejetainėje 1011",
     "12 dvejetainėje 1100", "13 dvejetainėje 1101", "14 dvejetainėje 1110", "15 dvejetainėje 1111"},
    std::vector<int>(16, 20),
    335};

std::string JoinedByCarriageReturn(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The separator goes before each line but the first, so none trails. Emptiness of the text
        // stands for "first line", which holds as long as no table opens with an empty line.
        if (!text.empty()) text += '\r';
        text += line;
    }
    return text;
}

std::vector<std::string> SplitAtCarriageReturn(const std::string& text) {
    // Starting with one empty line keeps back() valid and makes n separators yield n + 1 lines; a
    // trailing separator would show up as an extra empty line.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

int CharacterCount(const std::string& utf8) {
    int count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. For "š", bytes C5 A1,
    // only C5 counts, so "2 šeštame   =   64" is 18 characters in 20 bytes.
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Starts from a fresh DrillState on each call, so no case depends on the one before. An empty
// result means there is no table to show.
std::optional<aids::ReferencePanelView> PanelFor(int testKind, int problemNo) {
    drill::DrillState state;
    state.TestKind = testKind;
    state.ProblemNo = problemNo;
    return aids::SetReferencePanel(state);
}

// Each table against its text, and the shown text measured on its own: line
// count, the length of every line in characters and the length of the whole.
TEST(ReferencePanel, TablesAreExact) {
    struct Case {
        int testKind;
        int problemNo;
        const Table& table;
    };
    const Case cases[] = {
        {1, 1, kPowersOf2}, {1, 6, kPowersOf4},  {1, 7, kPowersOf8},
        {1, 8, kPowersOf9}, {1, 9, kPowersOf16}, {3, 1, kBinaryNumerals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.name);
        const std::optional<aids::ReferencePanelView> view = PanelFor(c.testKind, c.problemNo);
        // Has to be fatal: the lines below dereference the view.
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->text, JoinedByCarriageReturn(c.table.lines));
        EXPECT_EQ(view->height, c.table.height);

        EXPECT_EQ(view->text.find('\n'), std::string::npos);
        EXPECT_EQ(CharacterCount(view->text), c.table.totalCharacters);
        const std::vector<std::string> shown = SplitAtCarriageReturn(view->text);
        // Also fatal, since the loop indexes lineLengths by the number of lines shown.
        ASSERT_EQ(shown.size(), c.table.lineLengths.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(CharacterCount(shown[i]), c.table.lineLengths[i]) << "line " << i + 1 << ": " << shown[i];
        }
    }
}

TEST(ReferencePanel, TableAndHeightFollowTestAndPosition) {
    struct Case {
        int testKind;
        int problemNo;
        const Table* table;  // nullptr: Label9 and Panel2 stay as they are
    };
    std::vector<Case> cases;
    for (const int test : {1, 2}) {
        for (int p = 1; p <= 5; ++p) cases.push_back({test, p, &kPowersOf2});
        cases.push_back({test, 6, &kPowersOf4});
        cases.push_back({test, 7, &kPowersOf8});
        cases.push_back({test, 8, &kPowersOf9});
        cases.push_back({test, 9, &kPowersOf16});
        // Position 10 keeps the table of position 9; 11 is the first past the end without one.
        cases.push_back({test, 10, &kPowersOf16});
        cases.push_back({test, 11, nullptr});
        cases.push_back({test, 0, nullptr});
        cases.push_back({test, 12, nullptr});
    }
    // Test 3 works in binary throughout, also on the press that leads to the results.
    for (int p = 0; p <= 11; ++p) cases.push_back({3, p, &kBinaryNumerals});
    cases.push_back({0, 1, nullptr});  // no test started yet
    cases.push_back({4, 1, nullptr});

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "test " << c.testKind << ", position " << c.problemNo);
        const std::optional<aids::ReferencePanelView> view = PanelFor(c.testKind, c.problemNo);
        if (c.table == nullptr) {
            EXPECT_FALSE(view.has_value());
            // Leaves before the view and the null table pointer are dereferenced.
            continue;
        }
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->text, JoinedByCarriageReturn(c.table->lines)) << "expected the " << c.table->name;
        EXPECT_EQ(view->height, c.table->height);
    }
}

}  // namespace
