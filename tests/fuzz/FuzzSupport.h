// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the fuzz targets share: a loud failure that libFuzzer records as a
// crash, an independent reading of decimal text, and a drill state between
// guard words whose every field can be compared with a copy taken before.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "drill/DrillState.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n", what);
    if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Require(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition) Fail(what, detail);
}

// A 32-bit decimal integer read the long way round: optional sign, one or
// more ASCII digits, nothing else; leading zeros dropped before the range is
// judged on the remaining digits.
inline std::optional<int32_t> ReferenceDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 10) return std::nullopt;
    uint64_t magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (negative) {
        if (magnitude > 2147483648u) return std::nullopt;
        return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    }
    if (magnitude > 2147483647u) return std::nullopt;
    return static_cast<int32_t>(magnitude);
}

// The value of a digit character in bases up to 16 (capitals only), or -1.
inline int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The error box text for a refused text: the text quoted whole when it is
// short, a prefix of it otherwise; the same frame either way.
inline void CheckNotAnIntegerMessage(std::string_view message, std::string_view refused) {
    constexpr std::string_view tail = "' is not a valid integer value.";
    Require(message.size() > tail.size() && message.front() == '\'', "error box text starts with a quote", message);
    Require(message.substr(message.size() - tail.size()) == tail, "error box text ends with the fixed words", message);
    const std::string_view quoted = message.substr(1, message.size() - 1 - tail.size());
    if (refused.size() <= 200) {
        Require(quoted == refused, "a short refused text is quoted whole", message);
    } else {
        constexpr std::string_view ellipsis = "…";
        Require(quoted.size() <= 200 + ellipsis.size(), "a long refused text is cut short", message);
        Require(quoted.size() >= ellipsis.size() && quoted.substr(quoted.size() - ellipsis.size()) == ellipsis,
                "a cut ends with an ellipsis", message);
        const std::string_view kept = quoted.substr(0, quoted.size() - ellipsis.size());
        Require(refused.substr(0, kept.size()) == kept, "a cut keeps the start of the text", message);
        // The cut falls at the start of a character, as late as possible: what
        // is dropped before byte 200 are the continuation bytes of one character.
        const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
        Require(kept.size() <= 200, "a cut is made within the first 200 bytes", message);
        Require(kept.empty() || !continuation(refused[kept.size()]), "a cut never splits a character", message);
        for (std::size_t i = kept.size() + 1; i <= 200; ++i)
            Require(continuation(refused[i]), "a cut drops no whole character", message);
    }
}

// A drill state with guard words on both sides, on the heap so that the
// address sanitizer also watches the ends of the block.
struct GuardedState {
    static constexpr uint64_t kGuard = 0x5AFEC0DE5AFEC0DEull;
    uint64_t front[4] = {kGuard, kGuard, kGuard, kGuard};
    drill::DrillState state;
    uint64_t back[4] = {kGuard, kGuard, kGuard, kGuard};

    void CheckGuards() const {
        for (uint64_t g : front) Require(g == kGuard, "guard before the state intact");
        for (uint64_t g : back) Require(g == kGuard, "guard after the state intact");
    }
};

// Recognisable contents in every field and slot, slot 0 and slot 11 included.
inline void FillWithMarkers(drill::DrillState& s) {
    s.ProblemNo = 0;
    s.CurrentNumber = 1111;
    s.FirstOperand = 2222;
    s.ResultValue = 3333;
    s.CorrectCount = 4444;
    s.TotalAttempts = 5555;
    s.RepeatCount = 6666;
    s.TestKind = 0;
    s.Tick = 77;
    s.AnswerText = "old answer text";
    s.Digits.fill(drill::kDigitFiller);
    s.TypedDigits.fill(88);
    s.Attempts.fill(3);
    for (int k = 0; k <= drill::kTableSlots; ++k) {
        const std::string slot = std::to_string(k);
        s.ExpectedAnswers[k] = "expected " + slot;
        s.ShownNumbers[k] = "shown " + slot;
        s.SecondOperands[k] = "second " + slot;
        s.GivenAnswers[k] = "given " + slot;
    }
}

// Which parts of the state an operation may write.
struct Writable {
    bool typedDigits = false;  // TypedDigits[1..11]
    bool digits = false;       // Digits[1..20]
    bool answerText = false;
};

inline void RequireUnchangedExcept(const drill::DrillState& before, const drill::DrillState& after, Writable w) {
    Require(after.ProblemNo == before.ProblemNo, "ProblemNo unchanged");
    Require(after.CurrentNumber == before.CurrentNumber, "CurrentNumber unchanged");
    Require(after.FirstOperand == before.FirstOperand, "FirstOperand unchanged");
    Require(after.ResultValue == before.ResultValue, "ResultValue unchanged");
    Require(after.CorrectCount == before.CorrectCount, "CorrectCount unchanged");
    Require(after.TotalAttempts == before.TotalAttempts, "TotalAttempts unchanged");
    Require(after.RepeatCount == before.RepeatCount, "RepeatCount unchanged");
    Require(after.TestKind == before.TestKind, "TestKind unchanged");
    Require(after.Tick == before.Tick, "Tick unchanged");
    if (!w.answerText) Require(after.AnswerText == before.AnswerText, "AnswerText unchanged");
    for (int k = 0; k <= drill::kDigitSlots; ++k)
        if (k == 0 || !w.digits) Require(after.Digits[k] == before.Digits[k], "Digits unchanged", std::to_string(k));
    for (int k = 0; k <= drill::kTableSlots; ++k) {
        const bool typedSlot = k >= 1 && k <= drill::kTableSlots;
        if (!(w.typedDigits && typedSlot))
            Require(after.TypedDigits[k] == before.TypedDigits[k], "TypedDigits unchanged", std::to_string(k));
        Require(after.ExpectedAnswers[k] == before.ExpectedAnswers[k], "ExpectedAnswers unchanged");
        Require(after.Attempts[k] == before.Attempts[k], "Attempts unchanged");
        Require(after.ShownNumbers[k] == before.ShownNumbers[k], "ShownNumbers unchanged");
        Require(after.SecondOperands[k] == before.SecondOperands[k], "SecondOperands unchanged");
        Require(after.GivenAnswers[k] == before.GivenAnswers[k], "GivenAnswers unchanged");
    }
}

}  // namespace fuzz
