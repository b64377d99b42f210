// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language of a run: the program's texts, Qt's own (the answer field's context menu, the
// print and save dialogs) and the default locale.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Configuration.h"

class QCoreApplication;
class QTranslator;

namespace app {

// The languages the program has a translation into, one for each :/i18n/radiksa_<code>.qm built
// into it (and so for each translations/radiksa_<code>.ts), by their codes: "en", ...
std::vector<std::string> TranslatedLanguages();

// The language the run shows (i18n::ChooseLanguage): the override (lt, en) if one is given,
// else the first of the desktop's languages with a translation, else Lithuanian. The C and
// POSIX locales (also C.UTF-8), and no locale at all, name no language: then LANGUAGE counts
// for nothing, as for gettext.
std::string RunLanguage(const QString& override = QString());

// The language the run shows with the settings' override: --language, else the key
// "language" of radiksa.conf, under the school's rule (app/Configuration.h).
std::string RunLanguage(const Configuration& configuration, const StartOptions& options);

// Makes language (lt, en) the default locale and loads Qt's own translation into it
// (qt_<language>.qm: the answer field's context menu, the print and save dialogs). Returns the
// installed translator, owned by the application, or nullptr when Qt has no translation into
// that language installed and its texts stay in English.
QTranslator* LoadQtTranslation(QCoreApplication& application, const std::string& language);

// Loads the texts of Qt's own dialogs that the program opens (print, save) which Qt's
// translation into `language` lacks or makes too long for their controls: built into the program
// as :/i18n/qt-dialogs_<language>.qm, under Qt's own contexts. Install it after Qt's, whose
// texts it overrides. Returns the installed translator, owned by the application, or nullptr
// when the program has none for the language.
QTranslator* LoadQtDialogTexts(QCoreApplication& application, const std::string& language);

// The program's translation into language (:/i18n/radiksa_<language>.qm, built into it), not
// installed; null for Lithuanian, the source language, or when the program has none.
std::unique_ptr<QTranslator> ProgramTranslation(const std::string& language);

// Sets up language (lt, en): its default locale and Qt's own texts (LoadQtTranslation, then
// LoadQtDialogTexts), and for a language other than Lithuanian, the source language, the
// program's translation built into it (:/i18n/radiksa_<language>.qm). Returns the program's
// translator, owned by the application, or nullptr for Lithuanian.
QTranslator* LoadTranslations(QCoreApplication& application, const std::string& language);

}  // namespace app
