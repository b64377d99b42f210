// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Mistakes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "class/TestRows.h"
#include "drill/Bases.h"
#include "drill/Generators.h"
#include "i18n/Marked.h"

namespace classview {

namespace {

// What a kind's test sees of one wrong answer.
struct Answer {
    int test;
    int position;
    int base;  // of the answer
    // The three texts are views of what ClassifyMistake was given, so an Answer must not outlive
    // that call.
    std::string_view problem;
    std::string_view expected;
    std::string_view given;
};

// A letter past F still gets a value, G being 16, and it is the caller's comparison with the base
// that refuses it.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;  // lowercase letters too: the program writes and expects capitals
}

// Binary text to its value; none when it is no binary number or too long.
std::optional<std::int64_t> BinaryValue(std::string_view text) {
    // At most 40 digits keeps the value below 2^40, so adding two operands cannot overflow 64
    // bits.
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        // Each digit doubles what came before it: "101" goes 1, 2, 5.
        value = value * 2 + (c - '0');
    }
    return value;
}

std::string BinaryText(std::int64_t value) {
    // Zero needs its own case, as the loop below would leave the text empty. The result has no
    // leading zeros, which is why callers strip them from the pupil's and the expected answer
    // before comparing.
    if (value <= 0) return "0";
    std::string text;
    for (; value > 0; value /= 2) text.insert(text.begin(), static_cast<char>('0' + value % 2));
    return text;
}

// The two operands of test 3's "a + b" or "a X b" at a position.
std::optional<std::pair<std::int64_t, std::int64_t>> Operands(std::string_view problem, int position) {
    // All that stands on either side of the operator's text must be binary digits. A blank left
    // over there makes BinaryValue refuse the operand, and the two rules that use the operands
    // then do not fit.
    const std::string_view op = drill::OperatorText(position);
    const auto at = problem.find(op);
    if (at == std::string_view::npos) return std::nullopt;
    const auto a = BinaryValue(problem.substr(0, at)), b = BinaryValue(problem.substr(at + op.size()));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

// The last character stays, so "000" becomes "0" and not an empty text; an empty text stays empty.
std::string_view WithoutLeadingZeros(std::string_view text) {
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    return text;
}

// Fits only if capitals would make the answer right: for "1AF" both "1af" and "1aF" fit, while
// "1ab" does not and goes on to the later rules.
bool LowercaseLetter(const Answer& a) {
    if (a.base != 16 || a.given.size() != a.expected.size()) return false;
    bool lower = false;
    for (std::size_t i = 0; i < a.given.size(); ++i) {
        const char g = a.given[i];
        if (g >= 'a' && g <= 'f') {
            lower = true;
            if (g - 'a' + 'A' != a.expected[i]) return false;
        } else if (g != a.expected[i]) {
            return false;
        }
    }
    // Without a lowercase letter the texts are simply equal, which is not this mistake.
    return lower;
}

bool ReversedDigits(const Answer& a) {
    // With both ends given, std::equal also compares the lengths. For "110" the answer "011" fits,
    // zeros included. A single digit reads the same both ways, so it is left out.
    return a.given.size() > 1 && std::equal(a.given.begin(), a.given.end(), a.expected.rbegin(), a.expected.rend());
}

// The texts are compared as they stand, so a copy with a zero added in front does not count as
// one.
bool CopiedUnchanged(const Answer& a) { return a.test == 2 && a.given == a.problem; }

bool SumWithoutCarries(const Answer& a) {
    if (a.test != 3 || !drill::IsAdditionPosition(a.position)) return false;
    const auto operands = Operands(a.problem, a.position);
    if (!operands) return false;
    // Without a carry to make, the exclusive or is the sum itself: nothing to tell apart.
    const std::string withoutCarries = BinaryText(operands->first ^ operands->second);
    // For 101 + 11 the exclusive or is 5 ^ 3 = 6, "110", while the sum is "1000", so "110" fits.
    // For 100 + 11 both are "111", and the first comparison turns the rule down.
    return withoutCarries != WithoutLeadingZeros(a.expected) && WithoutLeadingZeros(a.given) == withoutCarries;
}

bool AddedNotMultiplied(const Answer& a) {
    if (a.test != 3 || drill::IsAdditionPosition(a.position)) return false;
    const auto operands = Operands(a.problem, a.position);
    if (!operands) return false;
    // 10 X 10 and 10 + 10 are both 100.
    const std::string sum = BinaryText(operands->first + operands->second);
    // For 11 X 10 the sum is 3 + 2 = 5, "101", and the product "110", so "101" fits.
    return sum != WithoutLeadingZeros(a.expected) && WithoutLeadingZeros(a.given) == sum;
}

// An empty answer has no character to object to, so it does not fit here and passes down the table
// to kOther.
bool DigitNotInBase(const Answer& a) {
    return std::any_of(a.given.begin(), a.given.end(), [&](char c) {
        const int value = DigitValue(c);
        return value < 0 || value >= a.base;
    });
}

bool LeadingDigit(const Answer& a) {
    // Without this an empty answer to a one-digit problem would pass below as a missing leading
    // digit.
    if (a.given.empty()) return false;
    // Any number of extra or missing zeros counts, "00101" for "101" as well as "0101".
    if (WithoutLeadingZeros(a.given) == WithoutLeadingZeros(a.expected)) return true;
    const auto longer = a.given.size() > a.expected.size() ? a.given : a.expected;
    const auto shorter = a.given.size() > a.expected.size() ? a.expected : a.given;
    // Dropping the first digit of the longer text must leave the shorter: for "101" both "1101"
    // and "01" fit. Texts of equal length fail the length test.
    return longer.size() == shorter.size() + 1 && longer.substr(1) == shorter;
}

bool OneDigitWrong(const Answer& a) {
    if (a.given.size() != a.expected.size()) return false;
    int different = 0;
    // Each comparison adds 0 or 1. The equal lengths checked above keep the index inside both
    // texts.
    for (std::size_t i = 0; i < a.given.size(); ++i) different += a.given[i] != a.expected[i];
    return different == 1;
}

// A rule need not rule out the kinds before it, since the table's order does that. Moving an entry
// can therefore change the kind of answers that fit two rules.
struct KindRule {
    MistakeKindText text;
    bool (*fits)(const Answer&);
};

// clang-format off
// The kinds in the order they are tried: a more telling kind before a wider one (a reversed
// "01" is not called a missing leading digit, a "2" in binary not one digit wrong).
const std::array<KindRule, kMistakeKinds> kRules{{
    {{MistakeKind::kLowercaseLetter,
      //: A kind of mistake: its name in the table of mistakes.
      RADIKSA_TEXT("class", "Mažosios raidės šešioliktainėje"),
      //: The definition of a kind of mistake, in the window and the manual.
      RADIKSA_TEXT("class", "Šešioliktainis skaičius teisingas, bet raidės A–F parašytos mažosios (a–f).")},
     LowercaseLetter},
    {{MistakeKind::kReversedDigits,
      RADIKSA_TEXT("class", "Skaitmenys atvirkščia tvarka"),
      RADIKSA_TEXT("class", "Teisingi skaitmenys atvirkščia tvarka: liekanos perskaitytos iš viršaus į apačią.")},
     ReversedDigits},
    {{MistakeKind::kCopiedUnchanged,
      RADIKSA_TEXT("class", "Skaičius nukopijuotas"),
      RADIKSA_TEXT("class", "2 teste: atsakyme tas pats skaičius, koks duotas, nepaverstas į dešimtainę.")},
     CopiedUnchanged},
    {{MistakeKind::kSumWithoutCarries,
      RADIKSA_TEXT("class", "Sudėta be perkėlimų"),
      RADIKSA_TEXT("class", "3 teste, sudėtis: kiekvienas skaitmuo sudėtas be perkėlimo į kitą (bitų XOR).")},
     SumWithoutCarries},
    {{MistakeKind::kAddedNotMultiplied,
      RADIKSA_TEXT("class", "Sudėta vietoj daugybos"),
      RADIKSA_TEXT("class", "3 teste, daugyba: atsakymas yra skaičių suma, ne sandauga.")},
     AddedNotMultiplied},
    {{MistakeKind::kDigitNotInBase,
      RADIKSA_TEXT("class", "Skaitmuo, kurio sistemoje nėra"),
      RADIKSA_TEXT("class", "Atsakyme yra ženklas, kuris nėra tos sistemos skaitmuo (pvz., 2 dvejetainėje, "
                                  "mažoji raidė, kuri dar ir neteisinga, ar tarpas).")},
     DigitNotInBase},
    {{MistakeKind::kLeadingDigit,
      RADIKSA_TEXT("class", "Pirmasis skaitmuo ar nulis"),
      RADIKSA_TEXT("class", "Priekyje vienu skaitmeniu per daug ar per mažai, arba nereikalingi nuliai priekyje.")},
     LeadingDigit},
    {{MistakeKind::kOneDigitWrong,
      RADIKSA_TEXT("class", "Vienas skaitmuo neteisingas"),
      RADIKSA_TEXT("class", "Tiek pat skaitmenų, ir tik vienas iš jų kitoks.")},
     OneDigitWrong},
    {{MistakeKind::kOther,
      RADIKSA_TEXT("class", "Kita"),
      RADIKSA_TEXT("class", "Bet kuri kita klaida, taip pat tuščias atsakymas.")},
     [](const Answer&) { return true; }},
}};
// clang-format on

std::array<MistakeKindText, kMistakeKinds> Texts() {
    std::array<MistakeKindText, kMistakeKinds> texts{};
    for (int i = 0; i < kMistakeKinds; ++i) texts[i] = kRules[i].text;
    return texts;
}

}  // namespace

const std::array<MistakeKindText, kMistakeKinds>& MistakeKindTexts() {
    // Built once, on the first call, so the references handed out here and by TextOf stay valid
    // until the program ends.
    static const std::array<MistakeKindText, kMistakeKinds> texts = Texts();
    return texts;
}

const MistakeKindText& TextOf(MistakeKind kind) {
    for (const MistakeKindText& text : MistakeKindTexts())
        if (text.kind == kind) return text;
    // The last entry is kOther, which thus also stands in for a value that is not in the table.
    return MistakeKindTexts().back();
}

int AnswerBase(int test, int position) {
    if (test == 2) return 10;
    if (test == 3) return 2;
    // Any test other than 2 and 3 ends up here, not just test 1.
    return drill::BaseOfPosition(position);
}

// Right answers must be kept away by the caller, as they are not recognised here: "101" given for
// "101" would be called kReversedDigits because it reads the same backwards.
MistakeKind ClassifyMistake(int test, int position, std::string_view problem, std::string_view expected,
                            std::string_view given) {
    const Answer answer{test, position, AnswerBase(test, position), problem, expected, given};
    // The first fit wins. "110" for 101 + 11 is no hexadecimal answer, is not "1000" reversed and
    // is not from test 2, so it stops at kSumWithoutCarries.
    for (const KindRule& rule : kRules)
        if (rule.fits(answer)) return rule.text.kind;
    // The table's last rule accepts everything, so the loop returns first as long as that rule
    // stays there.
    return MistakeKind::kOther;
}

}  // namespace classview
