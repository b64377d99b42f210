// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language a run shows. Lithuanian is the source language: every text is written in it,
// and it is shown whenever no translation fits.

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The source language. The languages with a translation of their own, `translated` below, are
// those the program has built in, one for each file translations/radiksa_<code>.ts.
inline constexpr std::string_view kSourceLanguage = "lt";

// The languages a run can show, the source language first: "lt, en".
std::string KnownLanguages(const std::vector<std::string>& translated);

// The language to show, as its two- or three-letter code (lt, en):
// - an override (from the command line or the configuration) names one of the languages, and
//   wins;
// - otherwise the user's languages, best first (QLocale::system().uiLanguages(): "en-GB",
//   "de_DE", "C"), are walked in order, and the first whose language is the source language or
//   has a translation wins;
// - otherwise (the C or POSIX locale, no list, only languages without a translation) the source
//   language.
// An override that names no known language counts as none; the command line refuses it first.
std::string ChooseLanguage(const std::vector<std::string>& uiLanguages, std::string_view override,
                           const std::vector<std::string>& translated);

// Whether code (lt, en) is the source language or has a translation.
bool IsKnownLanguage(std::string_view code, const std::vector<std::string>& translated);

}  // namespace i18n
