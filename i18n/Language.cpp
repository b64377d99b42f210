// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Language.h"

#include <algorithm>

namespace i18n {

namespace {

// The language part of a tag: "en" of "en-GB", "en_US.UTF-8" or "EN"; empty for "C" and
// "POSIX", which name no language.
std::string LanguageOf(std::string_view tag) {
    const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
    std::string lower;
    for (char c : language) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        lower += c;
    }
    if (lower.size() < 2 || lower.size() > 3) return {};  // "C", "POSIX"
    return lower;
}

}  // namespace

std::string KnownLanguages(const std::vector<std::string>& translated) {
    std::string known(kSourceLanguage);
    for (const std::string& code : translated) known += ", " + code;
    return known;
}

bool IsKnownLanguage(std::string_view code, const std::vector<std::string>& translated) {
    return !code.empty() &&
           (code == kSourceLanguage || std::find(translated.begin(), translated.end(), code) != translated.end());
}

std::string ChooseLanguage(const std::vector<std::string>& uiLanguages, std::string_view override,
                           const std::vector<std::string>& translated) {
    if (IsKnownLanguage(override, translated)) return std::string(override);
    for (const std::string& tag : uiLanguages) {
        const std::string language = LanguageOf(tag);
        if (IsKnownLanguage(language, translated)) return language;
    }
    return std::string(kSourceLanguage);
}

}  // namespace i18n
