// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aids/LiveHint.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "drill/Bases.h"
#include "drill/DigitString.h"
#include "drill/IntegerText.h"

namespace aids {

namespace {

using Kind = HintEffect::Kind;

constexpr int kTest1Label6Left = 10;
constexpr int kTest2Label6Left = 96;  // under Label2, where the problem's number stands

// Test 1 splits the typed text into at most this many characters (hexadecimal
// positions) or digits (the others); a longer text gets no expansion.
constexpr int kTypedChars = 20;

// Twenty hexadecimal places reach 16^20 - 1, far beyond 64 bits.
using Wide = unsigned __int128;

std::string DecimalText(Wide value) {
    if (value == 0) return "0";
    char buffer[40];  // 2^128 has 39 decimal digits
    int at = sizeof buffer;
    while (value > 0) {
        buffer[--at] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    return std::string(buffer + at, buffer + sizeof buffer);
}

// The length in bytes of the character that starts at text[at]. Well-formed
// UTF-8 sequences count as one character each; a byte that does not start one
// (a stray continuation byte, a truncated or overlong sequence) is a character
// of its own, so any text splits without loss.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;

    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 1;
    }
    if (at + length > text.size()) return 1;
    if (byte(at + 1) < low || byte(at + 1) > high) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 1;
    }
    return length;
}

bool IsHexDigit(std::string_view ch) {
    return ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || (ch[0] >= 'A' && ch[0] <= 'F'));
}

class Effects {
public:
    void Box(std::string text) { Add(Kind::MessageBox, std::move(text)); }
    void Error(std::string_view refused) { Add(Kind::ErrorBox, drill::NotAnIntegerMessage(refused)); }
    void Label6(std::string text) { Add(Kind::SetLabel6, std::move(text)); }
    void Label8(std::string text) { Add(Kind::SetLabel8, std::move(text)); }
    void Label6Left(int left) { list_.push_back({Kind::SetLabel6Left, {}, left}); }

    std::vector<HintEffect> Take() { return std::move(list_); }

private:
    void Add(Kind kind, std::string text) { list_.push_back({kind, std::move(text), 0}); }
    std::vector<HintEffect> list_;
};

// The expansion "d*w + d*w + ..." and its total, built term by term from the
// most significant place down.
template <typename Number>
class Expansion {
public:
    Expansion(Number firstPlace, std::string_view times) : place_(firstPlace), times_(times) {}

    void AddTerm(int digit, Number base) {
        total_ += static_cast<Number>(digit) * place_;
        if (!label6_.empty()) label6_ += " + ";
        label6_ += std::to_string(digit);
        label6_ += times_;
        label6_ += DecimalText(place_);
        place_ /= base;
    }

    bool Empty() const { return label6_.empty(); }

    void Show(Effects& effects) const {
        effects.Label6(label6_);
        std::string label8 = "=";
        label8 += DecimalText(total_);
        effects.Label8(std::move(label8));
    }

private:
    Number place_;
    std::string_view times_;
    Number total_ = 0;
    std::string label6_;
};

// Test 1, bases 2 to 9: the typed value's decimal digits read as digits of
// base b. Digits alone are read whatever their number, so that an answer of
// eleven binary digits (1024 and up) is explained like a shorter one; only
// text that is not a sign and digits is refused.
void DecimalDigitHint(drill::DrillState& state, std::string_view text, const drill::BaseWords& words,
                      std::string_view times, Effects& effects) {
    const int base = words.base;
    const std::optional<drill::SignedDigits> typed = drill::ReadSignedDigits(text);
    if (!typed) {
        effects.Error(text);
        return;
    }
    // A value of 0 or below has no digits to explain.
    const std::string_view digits = typed->negative ? std::string_view{} : typed->digits;
    const int n = static_cast<int>(digits.size());

    if (n > kTypedChars) {
        // As many places as base 16 explains at most: no expansion, and one box at most.
        for (char d : digits)
            if (d - '0' >= base) {
                effects.Box(std::string(words.digitBox));
                break;
            }
        return;
    }

    // The digits of the value, units first; TypedDigits keeps as many as it has slots for.
    std::array<int, kTypedChars + 1> unitsFirst{};
    for (int k = 1; k <= n; ++k) {
        const int d = digits[n - k] - '0';
        unitsFirst[k] = d;
        if (k <= drill::kTableSlots) state.TypedDigits[k] = d;
        if (d >= base) effects.Box(std::string(words.digitBox));
    }

    effects.Label6("");
    if (n == 0) return;

    Wide firstPlace = 1;
    for (int k = 1; k < n; ++k) firstPlace *= base;
    Expansion<Wide> expansion(firstPlace, times);
    for (int k = n; k >= 1; --k) expansion.AddTerm(unitsFirst[k], base);
    expansion.Show(effects);
}

// Test 1, base 16: the typed text character by character, since letters are
// digits here.
void CharacterHint(std::string_view text, const drill::BaseWords& words, std::string_view times, Effects& effects) {
    const std::string refusedBox(words.digitBox);
    // typedChars[k] is the k-th character from the end of the text.
    std::array<std::string_view, kTypedChars + 1> typedChars{};
    int n = 0;
    bool anyRefused = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharLength(text, at);
        const std::string_view ch = text.substr(at, length);
        at += length;
        ++n;
        if (n <= kTypedChars) typedChars[n] = ch;
        if (!IsHexDigit(ch)) anyRefused = true;
    }

    if (n > kTypedChars) {
        // More than TypedChars can hold: no expansion, and one box at most, so
        // that a long paste does not bury the pupil in boxes.
        if (anyRefused) effects.Box(refusedBox);
        return;
    }

    // Put the characters in order from the last one, as the loop below reads them.
    for (int k = 1, j = n; k < j; ++k, --j) std::swap(typedChars[k], typedChars[j]);

    // One box per refused character, from the last to the first; what counts
    // afterwards is the first character of the text alone.
    bool refused = true;
    for (int k = 1; k <= n; ++k) {
        refused = !IsHexDigit(typedChars[k]);
        if (refused) effects.Box(refusedBox);
    }
    if (refused) return;

    effects.Label6("");
    Wide firstPlace = 1;
    for (int k = 1; k < n; ++k) firstPlace *= 16;
    Expansion<Wide> expansion(firstPlace, times);
    for (int k = n; k >= 1; --k) {
        const std::string_view ch = typedChars[k];
        int value = 0;
        if (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'F') {
            value = 10 + (ch[0] - 'A');
        } else if (const std::optional<int32_t> digit = drill::ParseInt32(ch)) {
            value = *digit;
        } else {
            // A refused character further on: the labels show the terms made
            // so far, then the conversion error ends the hint.
            if (!expansion.Empty()) expansion.Show(effects);
            effects.Error(ch);
            return;
        }
        expansion.AddTerm(value, 16);
    }
    expansion.Show(effects);
}

// Test 2: the typed decimal value written in the problem's base.
void Test2Hint(drill::DrillState& state, std::string_view text, int base, Effects& effects) {
    const std::optional<int32_t> typed = drill::ParseInt32(text);
    if (!typed) {
        effects.Error(text);
        return;
    }
    int32_t v = *typed;
    drill::ToDigitString(state, v, base);
    effects.Label6(state.AnswerText);
}

}  // namespace

std::vector<HintEffect> LiveHint(drill::DrillState& state, std::string_view text, bool learningMode,
                                 std::string_view times) {
    Effects effects;
    if (text.empty()) effects.Label6("");
    if (!learningMode || text.empty()) return effects.Take();

    const drill::BaseWords* words = drill::WordsAtPosition(state.ProblemNo);
    switch (state.TestKind) {
        case drill::kIntoBaseTest:
            effects.Label6Left(kTest1Label6Left);
            if (!words) break;
            if (words->base == 16) {
                CharacterHint(text, *words, times, effects);
            } else {
                DecimalDigitHint(state, text, *words, times, effects);
            }
            break;
        case drill::kFromBaseTest:
            effects.Label6Left(kTest2Label6Left);
            if (words) Test2Hint(state, text, words->base, effects);
            break;
        default: break;  // test 3 and no test: no hint
    }
    return effects.Take();
}

}  // namespace aids
