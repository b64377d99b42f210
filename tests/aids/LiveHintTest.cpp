// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aids/LiveHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "drill/IntegerText.h"

namespace aids {

// Readable failure output.
void PrintTo(const HintEffect& e, std::ostream* os) {
    // The name, signature and namespace matter here: GoogleTest finds PrintTo by
    // argument-dependent lookup, so outside namespace aids it would go unused and a failed
    // comparison would be hard to read. The switch has no default, so a kind added to HintEffect
    // prints nothing until it gets a case of its own.
    switch (e.kind) {
        case HintEffect::Kind::MessageBox: *os << "MessageBox(\"" << e.text << "\")"; break;
        case HintEffect::Kind::ErrorBox: *os << "ErrorBox(\"" << e.text << "\")"; break;
        case HintEffect::Kind::SetLabel6: *os << "SetLabel6(\"" << e.text << "\")"; break;
        case HintEffect::Kind::SetLabel8: *os << "SetLabel8(\"" << e.text << "\")"; break;
        case HintEffect::Kind::SetLabel6Left: *os << "SetLabel6Left(" << e.left << ")"; break;
    }
}

}  // namespace aids

namespace {

using aids::HintEffect;
using Effects = std::vector<HintEffect>;
using Kind = HintEffect::Kind;

// These builders keep the expected lists short and print-alike: a failure shows MessageBox("...")
// for what a table writes as Box("..."). The four that take a text leave the `left` field at its
// default.
HintEffect Box(std::string text) { return {Kind::MessageBox, std::move(text)}; }
HintEffect Error(std::string text) { return {Kind::ErrorBox, std::move(text)}; }
HintEffect Label6(std::string text) { return {Kind::SetLabel6, std::move(text)}; }
HintEffect Label8(std::string text) { return {Kind::SetLabel8, std::move(text)}; }
// The empty braces fill the text, so that the number lands in `left`, the one field PrintTo shows
// for this kind.
HintEffect Left(int left) { return {Kind::SetLabel6Left, {}, left}; }

// In test 1 the position chooses the base, and with it the box: 1 to 5 binary, 6 base 4, 7 octal,
// 8 base 9, 9 and 10 hexadecimal. The texts are compared whole, so a message reworded in the
// program must be reworded here too.
const HintEffect kBinaryBox = Box("Dvejetainėje sistemoje skaitmenys mažesni už 2!");
const HintEffect kBase4Box = Box("Ketvirtainėje sistemoje skaitmenys mažesni už 4!");
const HintEffect kOctalBox = Box("Aštuntainėje sistemoje skaitmenys mažesni už 8!");
const HintEffect kBase9Box = Box("Devintainėje sistemoje skaitmenys mažesni už 9!");
const HintEffect kHexBox = Box("Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.");
// The placing of Label6 differs between the tests and comes first in the expected list of every
// non-empty text that gets a reaction, even one that is then refused.
const HintEffect kTest1 = Left(10);
const HintEffect kTest2 = Left(96);

// Sets the two fields that choose the path and leaves the rest as DrillState's own defaults. A
// test that watches the digit tables fills them itself afterwards.
drill::DrillState StateAt(int testKind, int problemNo) {
    drill::DrillState state;
    state.TestKind = testKind;
    state.ProblemNo = problemNo;
    return state;
}

// One row of a table. `learning` stands last with a default, so only the control mode rows need to
// spell it out.
struct Case {
    int testKind;
    int firstPosition, lastPosition;  // the case holds at every position of the range
    std::string text;
    Effects expected;
    bool learning = true;
};

// Compares the whole list of effects, so a missing box, an extra one or a different order fails
// the case. EXPECT rather than ASSERT lets the remaining rows run after a failure.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Both ends are included: a row with 1, 5 runs five times, and one with 0, 0 runs once, at
        // position 0.
        for (int p = c.firstPosition; p <= c.lastPosition; ++p) {
            SCOPED_TRACE(testing::Message() << "test " << c.testKind << ", position " << p << ", text \"" << c.text
                                            << "\"" << (c.learning ? "" : ", control mode"));
            // A new state for each position, because LiveHint writes into the one it gets
            // (TypedDigits, Digits, AnswerText); a shared one would carry the digits of one case
            // into the next.
            drill::DrillState state = StateAt(c.testKind, p);
            EXPECT_EQ(aids::LiveHint(state, c.text, c.learning), c.expected);
        }
    }
}

// The explanation's worked examples, boxes in the order the pupil sees them.
TEST(LiveHint, WorkedExamples) {
    // clang-format off
    RunCases({
        {1, 1, 5, "101", {kTest1, Label6(""), Label6("1*4 + 0*2 + 1*1"), Label8("=5")}},
        {1, 1, 5, "0101", {kTest1, Label6(""), Label6("1*4 + 0*2 + 1*1"), Label8("=5")}},
        {1, 1, 5, "123", {kTest1, kBinaryBox, kBinaryBox, Label6(""), Label6("1*4 + 2*2 + 3*1"), Label8("=11")}},
        {1, 6, 6, "3021", {kTest1, Label6(""), Label6("3*64 + 0*16 + 2*4 + 1*1"), Label8("=201")}},
        {1, 8, 8, "19", {kTest1, kBase9Box, Label6(""), Label6("1*9 + 9*1"), Label8("=18")}},
        {1, 1, 8, "0", {kTest1, Label6("")}},
        {1, 9, 10, "3F7", {kTest1, Label6(""), Label6("3*256 + 15*16 + 7*1"), Label8("=1015")}},
        {1, 9, 10, "0A", {kTest1, Label6(""), Label6("0*16 + 10*1"), Label8("=10")}},
        {1, 9, 10, "f37", {kTest1, kHexBox}},
        {1, 9, 10, "3f7",
         {kTest1, kHexBox, Label6(""), Label6("3*256"), Label8("=768"), Error("'f' is not a valid integer value.")}},
        {2, 1, 5, "45", {kTest2, Label6("101101")}},
        {2, 9, 10, "1015", {kTest2, Label6("3F7")}},
        {2, 1, 10, "0", {kTest2, Label6("")}},
    });
    // clang-format on
}

// The rows pin the order of the decisions. Empty text comes first: it clears Label6 whatever the
// mode, test or position, without placing the label. Then control mode and an unknown test give an
// empty list. Only then is Label6 placed, and the position is looked at last, which is why
// position 0 or 11 still yields the placing alone.
TEST(LiveHint, ModesTestsAndPositionsWithoutHint) {
    // clang-format off
    RunCases({
        // An empty field clears Label6 in either mode and every test; Label8 keeps its total.
        {1, 1, 10, "", {Label6("")}},
        {2, 1, 10, "", {Label6("")}},
        {3, 1, 10, "", {Label6("")}},
        {0, 0, 0, "", {Label6("")}},
        {1, 1, 10, "", {Label6("")}, false},
        {2, 1, 10, "", {Label6("")}, false},
        // Control mode explains nothing.
        {1, 1, 10, "123", {}, false},
        {2, 1, 10, "45", {}, false},
        // Test 3 and no test at all: nothing.
        {3, 1, 10, "101", {}},
        {0, 0, 0, "101", {}},
        // Tests 1 and 2 outside positions 1..10: Label6 is placed, nothing else.
        {1, 11, 11, "101", {kTest1}},
        {1, 0, 0, "3F7", {kTest1}},
        {2, 11, 11, "45", {kTest2}},
    });
    // clang-format on
}

// At positions 1 to 8 of test 1 the text must be an integer as a whole: "1a" gives the error
// alone, without a box or a partial sum. After that come the boxes, one for each digit too large
// for the base, and then the labels. The limit of twenty places counts digits after the sign and
// leading zeros are gone, so forty zeros are simply 0. Past the limit the boxes shrink to one: the
// 22-digit text with a 2 at either end raises a single box.
TEST(LiveHint, DecimalDigitPath) {
    // clang-format off
    RunCases({
        {1, 1, 8, "-5", {kTest1, Label6("")}},
        {1, 1, 8, "1a", {kTest1, Error("'1a' is not a valid integer value.")}},
        {1, 1, 8, "-", {kTest1, Error("'-' is not a valid integer value.")}},
        {1, 1, 8, " 1", {kTest1, Error("' 1' is not a valid integer value.")}},
        {1, 1, 8, "+-1", {kTest1, Error("'+-1' is not a valid integer value.")}},
        // A plus sign and leading zeros vanish with the value.
        {1, 1, 5, "+0012", {kTest1, kBinaryBox, Label6(""), Label6("1*2 + 2*1"), Label8("=4")}},
        // Each base has its own box; base 9 raises it for the digit 9 only.
        {1, 6, 6, "45", {kTest1, kBase4Box, kBase4Box, Label6(""), Label6("4*4 + 5*1"), Label8("=21")}},
        {1, 6, 6, "3", {kTest1, Label6(""), Label6("3*1"), Label8("=3")}},
        {1, 7, 7, "78", {kTest1, kOctalBox, Label6(""), Label6("7*8 + 8*1"), Label8("=64")}},
        {1, 8, 8, "88", {kTest1, Label6(""), Label6("8*9 + 8*1"), Label8("=80")}},
        // The largest value: ten digits, place values up to 9^9.
        {1, 8, 8, "2147483647",
         {kTest1, Label6(""),
          Label6("2*387420489 + 1*43046721 + 4*4782969 + 7*531441 + 4*59049 + 8*6561 + 3*729 + 6*81 + 4*9 + 7*1"),
          Label8("=841031062")}},
        {1, 1, 1, "2000000000",
         {kTest1, kBinaryBox, Label6(""), Label6("2*512 + 0*256 + 0*128 + 0*64 + 0*32 + 0*16 + 0*8 + 0*4 + 0*2 + 0*1"),
          Label8("=1024")}},
        // Digits beyond the 32-bit range are digits all the same: no conversion error.
        {1, 1, 5, "10000000000",
         {kTest1, Label6(""),
          Label6("1*1024 + 0*512 + 0*256 + 0*128 + 0*64 + 0*32 + 0*16 + 0*8 + 0*4 + 0*2 + 0*1"), Label8("=1024")}},
        {1, 1, 5, "+0010000001111", {kTest1, Label6(""),
          Label6("1*1024 + 0*512 + 0*256 + 0*128 + 0*64 + 0*32 + 0*16 + 1*8 + 1*4 + 1*2 + 1*1"), Label8("=1039")}},
        {1, 1, 8, "-99999999999", {kTest1, Label6("")}},
        {1, 1, 8, std::string(40, '0'), {kTest1, Label6("")}},
        {1, 8, 8, "88888888888888888888",
         {kTest1, Label6(""),
          Label6("8*1350851717672992089 + 8*150094635296999121 + 8*16677181699666569 + 8*1853020188851841 + "
                 "8*205891132094649 + 8*22876792454961 + 8*2541865828329 + 8*282429536481 + 8*31381059609 + "
                 "8*3486784401 + 8*387420489 + 8*43046721 + 8*4782969 + 8*531441 + 8*59049 + 8*6561 + 8*729 + "
                 "8*81 + 8*9 + 8*1"),
          Label8("=12157665459056928800")}},
        // Beyond twenty places: no expansion, and one box at most.
        {1, 1, 5, std::string(21, '1'), {kTest1}},
        {1, 1, 5, "2" + std::string(20, '1') + "2", {kTest1, kBinaryBox}},
        {1, 6, 6, "1" + std::string(20, '0'), {kTest1}},
    });
    // clang-format on
}

// Position 5 of test 1 asks for a number up to 1039 in binary: from 1024 on, eleven digits.
// Typed a key at a time, every prefix is explained and the whole answer adds up to its number.
TEST(LiveHint, ElevenBinaryDigitsTypedKeyByKey) {
    // 1024 is 2 to the 10th and 1039 is below 2048, so all sixteen numbers have exactly eleven
    // binary digits.
    for (int number = 1024; number <= 1039; ++number) {
        std::string binary;
        // The remainders come out units first, so each goes in at the front: 1025 gives 1, then
        // nine zeros, then 1, which reads 10000000001.
        for (int v = number; v > 0; v /= 2) binary.insert(binary.begin(), static_cast<char>('0' + v % 2));
        ASSERT_EQ(binary.size(), 11u);
        drill::DrillState state = StateAt(1, 5);
        // One state serves all the prefixes of a number, as it does while a pupil types, so digits
        // left by a shorter prefix must not disturb a longer one.
        for (std::size_t typed = 1; typed <= binary.size(); ++typed) {
            const std::string prefix = binary.substr(0, typed);
            SCOPED_TRACE(prefix);
            const Effects effects = aids::LiveHint(state, prefix, true);
            // A prefix of a binary number holds only 0 and 1, so neither a box nor a conversion
            // error has a reason to appear.
            for (const HintEffect& e : effects) {
                EXPECT_NE(e.kind, Kind::ErrorBox) << e.text;
                EXPECT_NE(e.kind, Kind::MessageBox) << e.text;
            }
            // Calling back() on an empty vector is undefined, so the test has to stop here rather
            // than go on.
            ASSERT_FALSE(effects.empty());
            // The total is the last effect, and stoi in base 2 works it out independently: the
            // prefix "100" must end in "=4". Each prefix starts with 1, so its value is never 0,
            // the case in which no total is shown.
            EXPECT_EQ(effects.back(), Label8("=" + std::to_string(std::stoi(prefix, nullptr, 2))));
        }
        // Entry 1 holds the units, so entry 11 holds the 1024s, which is 1 for every number in
        // this range.
        EXPECT_EQ(state.TypedDigits[11], 1) << "the eleventh digit, counted from the units";
    }
}

TEST(LiveHint, DecimalDigitPathKeepsTheDigitsInTypedDigits) {
    drill::DrillState state = StateAt(1, 8);
    // 77 cannot be a digit, so an entry that LiveHint did not write is recognisable.
    state.TypedDigits.fill(77);
    aids::LiveHint(state, "2147483647", true);
    // The digits of 2147483647 read from the right, in entries 1 to 10.
    const std::vector<int32_t> units_first{7, 4, 6, 3, 8, 4, 7, 4, 1, 2};
    EXPECT_EQ(std::vector<int32_t>(state.TypedDigits.begin() + 1, state.TypedDigits.begin() + 11), units_first);
    // Entries past the last digit keep their old content, so a reader of TypedDigits must know how
    // many digits were typed.
    EXPECT_EQ(state.TypedDigits[11], 77);
}

// At positions 9 and 10 the text is judged character by character. First comes one box for each
// refused character; then, if the first character is good, the sum runs from the left and stops at
// the first refused one, which the error names. Refused characters still count as places: in "1a"
// the 1 is worth 16. Leading zeros stay too, so "00FF" starts with 0*4096. The literal "\xe2\x82"
// "1" is in two pieces because a hex escape would otherwise swallow the 1 as another digit.
TEST(LiveHint, CharacterPath) {
    // clang-format off
    RunCases({
        // Capitals only; the first character decides whether an expansion is shown.
        {1, 9, 10, "a", {kTest1, kHexBox}},
        {1, 9, 10, "1a", {kTest1, kHexBox, Label6(""), Label6("1*16"), Label8("=16"),
                          Error("'a' is not a valid integer value.")}},
        {1, 9, 10, "G0", {kTest1, kHexBox}},
        {1, 9, 10, "xyz", {kTest1, kHexBox, kHexBox, kHexBox}},
        {1, 9, 10, "1-", {kTest1, kHexBox, Label6(""), Label6("1*16"), Label8("=16"),
                          Error("'-' is not a valid integer value.")}},
        {1, 9, 10, "00FF", {kTest1, Label6(""), Label6("0*4096 + 0*256 + 15*16 + 15*1"), Label8("=255")}},
        {1, 9, 10, "ABCDEF", {kTest1, Label6(""),
                              Label6("10*1048576 + 11*65536 + 12*4096 + 13*256 + 14*16 + 15*1"),
                              Label8("=11259375")}},
        // Characters are code points: a two-byte letter is refused as one character.
        {1, 9, 10, "1é", {kTest1, kHexBox, Label6(""), Label6("1*16"), Label8("=16"),
                          Error("'é' is not a valid integer value.")}},
        {1, 9, 10, "é1", {kTest1, kHexBox}},
        // Bytes that are not UTF-8 count one character each.
        {1, 9, 10, "1\xff", {kTest1, kHexBox, Label6(""), Label6("1*16"), Label8("=16"),
                             Error("'\xff' is not a valid integer value.")}},
        {1, 9, 10, "\xe2\x82" "1", {kTest1, kHexBox, kHexBox}},
        // 8 characters and more leave the 32-bit range; the totals stay exact.
        {1, 9, 10, "FFFFFFFF",
         {kTest1, Label6(""),
          Label6("15*268435456 + 15*16777216 + 15*1048576 + 15*65536 + 15*4096 + 15*256 + 15*16 + 15*1"),
          Label8("=4294967295")}},
        {1, 9, 10, "FFFFFFFFFFFFFFFFFFFF",
         {kTest1, Label6(""),
          Label6("15*75557863725914323419136 + 15*4722366482869645213696 + 15*295147905179352825856 + "
                 "15*18446744073709551616 + 15*1152921504606846976 + 15*72057594037927936 + "
                 "15*4503599627370496 + 15*281474976710656 + 15*17592186044416 + 15*1099511627776 + "
                 "15*68719476736 + 15*4294967296 + 15*268435456 + 15*16777216 + 15*1048576 + 15*65536 + "
                 "15*4096 + 15*256 + 15*16 + 15*1"),
          Label8("=1208925819614629174706175")}},
    });
    // clang-format on
}

// Counted in bytes, this text would pass the limit of twenty and get a single box and no labels.
TEST(LiveHint, CharacterPathCountsCharactersNotBytes) {
    // Twenty characters in 39 bytes: still split into the table, one box per é.
    std::string text = "1";
    for (int i = 0; i < 19; ++i) text += "é";
    Effects expected{kTest1};
    expected.insert(expected.end(), 19, kHexBox);
    // The 1 stands in the twentieth place, worth 16 to the 19th, a number too large for 64 bits.
    // The sum then stops at the first é, so one error follows, not nineteen.
    expected.insert(expected.end(), {Label6(""), Label6("1*75557863725914323419136"),
                                     Label8("=75557863725914323419136"), Error("'é' is not a valid integer value.")});
    drill::DrillState state = StateAt(1, 9);
    EXPECT_EQ(aids::LiveHint(state, text, true), expected);
}

// One character past the limit there is no expansion, and a refused character raises one box
// wherever it stands. The text with the bad character last shows that the characters after the
// twentieth are still checked.
TEST(LiveHint, CharacterPathBeyondTwentyCharacters) {
    const std::string twentyOne(21, 'F');
    std::string refusedFirst = twentyOne, refusedLast = twentyOne;
    refusedFirst.front() = 'f';
    refusedLast.back() = 'f';
    // clang-format off
    RunCases({
        {1, 9, 10, twentyOne, {kTest1}},
        {1, 9, 10, refusedFirst, {kTest1, kHexBox}},
        {1, 9, 10, refusedLast, {kTest1, kHexBox}},
        {1, 9, 10, std::string(21, 'f'), {kTest1, kHexBox}},
        {1, 9, 10, std::string(30, '\xff'), {kTest1, kHexBox}},
    });
    // clang-format on
}

// Test 2 goes the other way, from a decimal number to the base of the position, with the same
// bases as test 1. At position 6, 315 is 1*256 + 0*64 + 3*16 + 2*4 + 3*1, hence 10323. The text is
// converted as a whole, so one bad character leaves only the error, and a negative number clears
// the label as 0 does.
TEST(LiveHint, Test2) {
    // clang-format off
    RunCases({
        {2, 1, 10, "1a", {kTest2, Error("'1a' is not a valid integer value.")}},
        {2, 1, 10, "-7", {kTest2, Label6("")}},
        {2, 6, 6, "315", {kTest2, Label6("10323")}},
        {2, 7, 7, "415", {kTest2, Label6("637")}},
        {2, 8, 8, "815", {kTest2, Label6("1105")}},
        // Beyond the 20 places of Digits the binary text is still complete.
        {2, 1, 5, "1048576", {kTest2, Label6("100000000000000000000")}},
        {2, 1, 5, "2147483647", {kTest2, Label6(std::string(31, '1'))}},
        {2, 9, 10, "2147483647", {kTest2, Label6("7FFFFFFF")}},
    });
    // clang-format on
}

TEST(LiveHint, Test2LeavesTheValueInDigitsAndAnswerText) {
    drill::DrillState state = StateAt(2, 1);
    // 100 is no binary digit, so it marks the entries that were left alone.
    state.Digits.fill(100);
    aids::LiveHint(state, "5", true);
    EXPECT_EQ(state.AnswerText, "101");
    EXPECT_EQ(state.Digits[1], 1);
    EXPECT_EQ(state.Digits[2], 0);
    EXPECT_EQ(state.Digits[3], 1);
    // 5 has three binary digits; the entry after them is neither written nor cleared.
    EXPECT_EQ(state.Digits[4], 100);
}

// A megabyte pasted into the field ends with one box at most, whatever the path.
TEST(LiveHint, MegabytePaste) {
    const std::size_t megabyte = 1 << 20;
    // Grows by two bytes a turn and so ends at exactly 1048576 bytes, which is 524288 letters.
    std::string twoByteLetters;
    while (twoByteLetters.size() < megabyte) twoByteLetters += "é";

    struct Paste {
        int testKind, position;
        std::string text;
        Effects expected;
    };
    // The lambda is called on the spot, so the list can be const and the references it captures
    // are still alive.
    const std::vector<Paste> pastes = [&] {
        std::vector<Paste> list;
        struct Where {
            int testKind, position;
            HintEffect left;
        };
        // Positions 1 and 8 of test 1 share the decimal path but differ in base, 2 and 9; the
        // third entry takes the same kinds of text through test 2.
        for (const Where& w : {Where{1, 1, kTest1}, Where{1, 8, kTest1}, Where{2, 1, kTest2}}) {
            // Test 1 reads digits as digits, however many; test 2 converts them and refuses.
            const std::string ones(megabyte, '1'), twos(megabyte, '2');
            if (w.testKind == 1) {
                list.push_back({w.testKind, w.position, ones, {w.left}});
                // The digit 2 is too large in base 2 only. In base 9 it is an ordinary digit, so
                // position 8 has no row for it.
                if (w.position == 1) list.push_back({w.testKind, w.position, twos, {w.left, kBinaryBox}});
            } else {
                // The expected message comes from the drill's own function, so this row checks
                // that the right text is reported; its length is checked at the end of the test.
                list.push_back({w.testKind, w.position, ones, {w.left, Error(drill::NotAnIntegerMessage(ones))}});
            }
            const std::string letters(megabyte, 'x');
            list.push_back({w.testKind, w.position, letters, {w.left, Error(drill::NotAnIntegerMessage(letters))}});
            // Zeros are a valid, if long, way of typing 0.
            list.push_back({w.testKind, w.position, std::string(megabyte, '0'), {w.left, Label6("")}});
        }
        list.push_back({1, 9, std::string(megabyte, 'F'), {kTest1}});
        list.push_back({1, 10, std::string(megabyte, 'f'), {kTest1, kHexBox}});
        // The only refused character is the very last, so the box appears only if the whole paste
        // is examined.
        list.push_back({1, 10, std::string(megabyte - 1, 'F') + "f", {kTest1, kHexBox}});
        list.push_back({1, 9, twoByteLetters, {kTest1, kHexBox}});
        return list;
    }();

    for (const Paste& p : pastes) {
        // Two bytes are enough to tell the pastes apart, keep the megabyte out of the trace, and
        // make one whole é.
        SCOPED_TRACE(testing::Message() << "test " << p.testKind << ", position " << p.position << ", a megabyte of "
                                        << p.text.substr(0, 2));
        drill::DrillState state = StateAt(p.testKind, p.position);
        const Effects effects = aids::LiveHint(state, p.text, true);
        EXPECT_EQ(effects, p.expected);
        // The comparison above cannot notice a message that grows with the paste, since the
        // expected one is built by the same function and would grow with it. This bound does.
        for (const HintEffect& e : effects) EXPECT_LT(e.text.size(), 1000u) << "a box or label quotes the paste";
    }
}

}  // namespace
