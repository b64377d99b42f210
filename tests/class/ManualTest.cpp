// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual documents the kinds of mistakes and the rule of who needs help as the program
// has them: each kind's name and definition, in Lithuanian as the program's table says them
// and in English as its translation does.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "class/Mistakes.h"
#include "class/Report.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's text with its line breaks and tabs as blanks, one blank at a time.
std::string Flowing(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    return std::regex_replace(text, std::regex(" +"), " ");
}

// The English translation of a Lithuanian text in the teacher's program's .ts file.
std::string English(const std::string& ts, const std::string& lithuanian) {
    const std::string source = "<source>" + lithuanian + "</source>";
    const auto at = ts.find(source);
    if (at == std::string::npos) return "(untranslated: " + lithuanian + ")";
    const auto open = ts.find("<translation>", at) + 13;
    std::string text = ts.substr(open, ts.find("</translation>", open) - open);
    return std::regex_replace(text, std::regex("&apos;"), "'");
}

TEST(Manual, DocumentsEveryKindOfMistakeAndTheRuleOfHelp) {
    const std::string lt = Flowing(Read(RADIKSA_SOURCE_DIR "/doc/radiksa-class.lt.1.scd"));
    const std::string en = Flowing(Read(RADIKSA_SOURCE_DIR "/doc/radiksa-class.1.scd"));
    const std::string ts = Read(RADIKSA_SOURCE_DIR "/translations/radiksa-class_en.ts");
    ASSERT_FALSE(lt.empty());
    ASSERT_FALSE(en.empty());
    for (const auto& kind : classview::MistakeKindTexts()) {
        for (const std::string& text : {std::string(kind.name), std::string(kind.definition)}) {
            // A definition may go on in the manual; its sentence is there up to its full stop.
            const std::string sentence = text.back() == '.' ? text.substr(0, text.size() - 1) : text;
            EXPECT_NE(lt.find(sentence), std::string::npos) << "radiksa-class.lt.1.scd lacks: " << sentence;
            std::string english = English(ts, text);
            if (english.back() == '.') english.pop_back();
            EXPECT_NE(en.find(english), std::string::npos) << "radiksa-class.1.scd lacks: " << english;
        }
    }
    EXPECT_NE(lt.find(classview::NeedsHelpRule().Lithuanian()), std::string::npos);
    const auto rule = classview::NeedsHelpRule();
    std::string english = English(ts, rule.text);
    english = std::regex_replace(english, std::regex("%1"), rule.arguments[0]);
    english = std::regex_replace(english, std::regex("%2"), rule.arguments[1]);
    EXPECT_NE(en.find(english), std::string::npos) << english;
}

}  // namespace
