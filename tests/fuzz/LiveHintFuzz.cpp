// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The live hint for every test kind, position and mode, on any typed text.
//
// Input: byte 0 chooses the test kind, byte 1 the position (-1..11), byte 2
// the mode; the rest is the text of the answer field. For texts whose outcome
// can be worked out independently the effects are checked in full: the total
// in Label8 against a sum computed here, the expansion in Label6 term by term,
// the test 2 digit string read back, the boxes counted and in order. For any
// text the state outside the hint's working storage stays as it was and
// nothing is written past a table.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "aids/LiveHint.h"
#include "drill/DigitString.h"
#include "drill/IntegerText.h"
#include "support/ReferenceAnswers.h"

namespace {

using aids::HintEffect;
using Kind = HintEffect::Kind;
using fuzz::Require;

constexpr int kKinds[] = {1, 1, 1, 2, 2, 3, 0, 7};
constexpr std::string_view kHexBox = "Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.";

std::string_view DigitBox(int base) {
    switch (base) {
        case 2: return "Dvejetainėje sistemoje skaitmenys mažesni už 2!";
        case 4: return "Ketvirtainėje sistemoje skaitmenys mažesni už 4!";
        case 8: return "Aštuntainėje sistemoje skaitmenys mažesni už 8!";
        default: return "Devintainėje sistemoje skaitmenys mažesni už 9!";
    }
}

using Wide = unsigned __int128;

// Decimal text of a wide value in chunks of 19 digits.
std::string WideDecimal(Wide v) {
    constexpr uint64_t kChunk = 10000000000000000000ull;  // 10^19
    std::string low = std::to_string(static_cast<uint64_t>(v % kChunk));
    const Wide high = v / kChunk;
    if (high == 0) return low;
    return WideDecimal(high) + std::string(19 - low.size(), '0') + low;
}

struct Cursor {
    const std::vector<HintEffect>& effects;
    std::size_t at = 0;
    std::string_view text;

    const HintEffect& Take(Kind kind, const char* what) {
        Require(at < effects.size(), what, text);
        Require(effects[at].kind == kind, what, text);
        return effects[at++];
    }
    void Box(std::string_view box) { Require(Take(Kind::MessageBox, "a box").text == box, "the box's text", text); }
    void Label6(std::string_view label) {
        Require(Take(Kind::SetLabel6, "Label6 set").text == label, "Label6's text", text);
    }
    void End() { Require(at == effects.size(), "nothing after the last expected effect", text); }
};

// "d*w + d*w + ...": the digits as given, place values the powers of the
// base from the top place down; returns the sum of the terms.
Wide CheckExpansion(std::string_view expansion, const std::vector<int>& digits, int base, std::size_t places,
                    std::string_view text) {
    Wide place = 1;
    for (std::size_t k = 1; k < places; ++k) place *= static_cast<unsigned>(base);
    Wide sum = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string term = std::to_string(digits[i]) + "*" + WideDecimal(place);
        const std::string_view separator = i == 0 ? "" : " + ";
        Require(expansion.substr(from, separator.size()) == separator, "terms joined by \" + \"", text);
        from += separator.size();
        Require(expansion.substr(from, term.size()) == term, "each term is digit*place", text);
        from += term.size();
        sum += static_cast<Wide>(digits[i]) * place;
        place /= static_cast<unsigned>(base);
    }
    Require(from == expansion.size(), "nothing after the last term", text);
    return sum;
}

// A sign and decimal digits, however many: the digits of the value, leading zeros gone, and
// whether it is negative; nothing for any other text.
std::optional<std::pair<bool, std::string>> ReferenceSignedDigits(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9') return std::nullopt;
    while (!text.empty() && text.front() == '0') text.remove_prefix(1);
    return std::make_pair(negative, std::string(text));
}

void CheckDecimalPath(Cursor& c, std::string_view text, int base) {
    const auto value = ReferenceSignedDigits(text);
    if (!value) {
        const HintEffect& error = c.Take(Kind::ErrorBox, "the conversion error box");
        fuzz::CheckNotAnIntegerMessage(error.text, text);
        return c.End();
    }
    const std::string decimal = value->first ? std::string() : value->second;
    if (decimal.size() > 20) {
        // Too many places to explain: one box at most, for any refused digit.
        bool refused = false;
        for (char ch : decimal) refused = refused || ch - '0' >= base;
        if (refused) c.Box(DigitBox(base));
        return c.End();
    }
    if (decimal.empty()) {
        c.Label6("");
        return c.End();
    }
    // The value's decimal digits, first to last, and the sum the other way
    // round (Horner), in 128 bits.
    std::vector<int> digits;
    Wide total = 0;
    for (char ch : decimal) {
        digits.push_back(ch - '0');
        total = total * static_cast<unsigned>(base) + static_cast<unsigned>(ch - '0');
    }
    for (auto d = digits.rbegin(); d != digits.rend(); ++d)
        if (*d >= base) c.Box(DigitBox(base));
    c.Label6("");
    const HintEffect& expansion = c.Take(Kind::SetLabel6, "the expansion");
    const Wide sum = CheckExpansion(expansion.text, digits, base, digits.size(), text);
    Require(sum == total, "the terms add up to the total", text);
    const HintEffect& label8 = c.Take(Kind::SetLabel8, "the total");
    Require(label8.text == "=" + WideDecimal(total), "Label8 shows \"=\" and the reference total", text);
    c.End();
}

bool IsAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

void CheckCharacterPath(Cursor& c, std::string_view text) {
    if (!IsAscii(text)) {
        // Multi-byte characters: the outcome is checked for its shape only.
        bool refusedSeen = false;
        for (std::size_t i = c.at; i < c.effects.size(); ++i) {
            const HintEffect& e = c.effects[i];
            Require(e.kind != Kind::SetLabel6Left, "Label6 placed once, first", text);
            if (e.kind == Kind::MessageBox) {
                Require(e.text == kHexBox, "only the hexadecimal box", text);
                refusedSeen = true;
            }
            Require(e.text.size() < 2000, "no label or box quotes the whole text", text);
        }
        Require(refusedSeen, "a character beyond ASCII is refused with a box", text);
        return;
    }

    std::size_t refused = 0;
    std::size_t firstRefused = text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (fuzz::DigitValue(text[i]) < 0) {
            ++refused;
            if (firstRefused == text.size()) firstRefused = i;
        }
    if (text.size() > 20) {
        if (refused > 0) c.Box(kHexBox);
        return c.End();
    }
    for (std::size_t i = 0; i < refused; ++i) c.Box(kHexBox);
    if (firstRefused == 0) return c.End();

    c.Label6("");
    // The terms up to the first refused character, with the place values of
    // the whole text.
    std::vector<int> digits;
    for (std::size_t i = 0; i < firstRefused; ++i) digits.push_back(fuzz::DigitValue(text[i]));
    const HintEffect& expansion = c.Take(Kind::SetLabel6, "the expansion");
    const Wide sum = CheckExpansion(expansion.text, digits, 16, text.size(), text);

    // The total computed another way: the prefix read as a hexadecimal number
    // (Horner), shifted up by the places still to come.
    Wide total = 0;
    for (int d : digits) total = total * 16 + static_cast<unsigned>(d);
    for (std::size_t k = firstRefused; k < text.size(); ++k) total *= 16;
    Require(sum == total, "the terms add up to the total", text);
    const HintEffect& label8 = c.Take(Kind::SetLabel8, "the total");
    Require(label8.text == "=" + WideDecimal(total), "Label8 shows \"=\" and the reference total", text);
    if (firstRefused < text.size()) {
        const HintEffect& error = c.Take(Kind::ErrorBox, "a refused character further on ends the hint");
        Require(error.text == "'" + std::string(1, text[firstRefused]) + "' is not a valid integer value.",
                "the error box quotes the refused character", text);
    }
    c.End();
}

void CheckTest2(Cursor& c, std::string_view text, int base, const drill::DrillState& s) {
    const std::optional<int32_t> value = fuzz::ReferenceDecimal(text);
    if (!value) {
        const HintEffect& error = c.Take(Kind::ErrorBox, "the conversion error box");
        fuzz::CheckNotAnIntegerMessage(error.text, text);
        return c.End();
    }
    const HintEffect& label6 = c.Take(Kind::SetLabel6, "the typed value in the base");
    c.End();
    Require(label6.text == s.AnswerText, "AnswerText holds what Label6 shows", text);
    if (*value <= 0) return Require(label6.text.empty(), "0 or less shows nothing", text);
    const std::string& digits = label6.text;
    Require(!digits.empty() && digits.front() != '0', "no leading zero", text);
    uint64_t readBack = 0;
    for (char ch : digits) {
        const int d = fuzz::DigitValue(ch);
        Require(d >= 0 && d < base, "digits of the base, capital letters", text);
        readBack = readBack * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    }
    Require(readBack == static_cast<uint64_t>(*value), "the digit string read back gives the typed value", text);
    const std::size_t n = digits.size();
    for (std::size_t k = 1; k <= n && k <= drill::kDigitSlots; ++k)
        Require(s.Digits[k] == fuzz::DigitValue(digits[n - k]), "Digits holds the digits units first", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int kind = kKinds[data[0] % 8];
    const int position = data[1] % 13 - 1;
    const bool learning = data[2] % 4 != 3;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    auto guarded = std::make_unique<fuzz::GuardedState>();
    drill::DrillState& s = guarded->state;
    fuzz::FillWithMarkers(s);
    s.TestKind = kind;
    s.ProblemNo = position;
    const drill::DrillState before = s;

    const std::vector<HintEffect> effects = aids::LiveHint(s, text, learning);
    guarded->CheckGuards();

    const int base = reference::BaseOfPosition(position);
    const bool decimalPath = learning && kind == 1 && base != 0 && base != 16 && !text.empty();
    const bool test2Path = learning && kind == 2 && base != 0 && !text.empty();
    fuzz::RequireUnchangedExcept(before, s, {.typedDigits = decimalPath, .digits = test2Path, .answerText = test2Path});

    Cursor c{effects, 0, text};
    if (text.empty()) {
        c.Label6("");
        return c.End(), 0;
    }
    if (!learning || (kind != 1 && kind != 2)) return c.End(), 0;
    const HintEffect& left = c.Take(Kind::SetLabel6Left, "Label6 placed first");
    Require(left.left == (kind == 1 ? 10 : 96), "Label6 under the answer in test 1, under the problem in test 2");
    if (base == 0) return c.End(), 0;

    if (kind == 2) {
        CheckTest2(c, text, base, s);
    } else if (base == 16) {
        CheckCharacterPath(c, text);
    } else {
        CheckDecimalPath(c, text, base);
    }
    return 0;
}
