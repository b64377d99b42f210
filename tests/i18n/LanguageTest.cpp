// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language a run shows, from the desktop's list of languages and an override.
#include "i18n/Language.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> uiLanguages;
    std::string override;
    std::string shown;
};

TEST(ChooseLanguage, TheFirstLanguageWithATranslationWinsElseLithuanian) {
    const std::vector<std::string> translated{"en", "pl", "ru", "uk"};
    const Case cases[] = {
        {{"en-GB"}, "", "en"},
        {{"lt-LT"}, "", "lt"},
        {{"lt-LT", "lt", "en-US"}, "", "lt"},
        {{"de-DE", "en-US"}, "", "en"},     // German has no translation: the next one
        {{"de-DE", "lt", "en"}, "", "lt"},  // the source language counts as translated
        {{"en_US.UTF-8"}, "", "en"},
        {{"EN"}, "", "en"},
        {{"C"}, "", "lt"},
        {{"POSIX"}, "", "lt"},
        {{"C", "en-US"}, "", "en"},
        {{"de-DE", "fr-FR"}, "", "lt"},  // nothing translated
        {{}, "", "lt"},
        {{"en-GB"}, "lt", "lt"},  // the override wins over the desktop
        {{"C"}, "en", "en"},
        {{"lt-LT"}, "en", "en"},
        {{"en-GB"}, "de", "en"},  // an override with no translation is none
        {{"lt"}, "EN", "lt"},     // nor one spelled otherwise than the command line takes it
        {{"ltx-LT", "e"}, "", "lt"},
        {{"uk-UA"}, "", "uk"},
        {{"pl-PL", "lt"}, "", "pl"},
        {{"ru_RU.UTF-8"}, "", "ru"},
        {{"be-BY", "ru-RU"}, "", "ru"},  // Belarusian has no translation: the next one
        {{"lt-LT"}, "uk", "uk"},
        {{"uk-UA"}, "pl", "pl"},
    };
    for (const Case& c : cases) {
        std::string list;
        for (const std::string& tag : c.uiLanguages) list += tag + " ";
        EXPECT_EQ(i18n::ChooseLanguage(c.uiLanguages, c.override, translated), c.shown)
            << "languages: " << list << "override: " << c.override;
    }
}

TEST(ChooseLanguage, AnyTranslatedLanguageCounts) {
    EXPECT_EQ(i18n::ChooseLanguage({"de-AT", "en-GB"}, "", {"en", "de"}), "de");
    EXPECT_EQ(i18n::ChooseLanguage({"de-AT", "en-GB"}, "", {}), "lt");
    EXPECT_TRUE(i18n::IsKnownLanguage("lt", {}));
    EXPECT_FALSE(i18n::IsKnownLanguage("", {"en"}));
}

}  // namespace
