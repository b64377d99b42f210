// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Settings.h"
#include "i18n/Language.h"

namespace app {

// Chooses the language of a run and loads the translators that show it. RunLanguage reads the
// locale variables, gathers the desktop's languages and leaves the choice among the
// TranslatedLanguages to i18n::ChooseLanguage. LoadTranslations then installs up to three
// translators, and their order matters because Qt searches the one installed last first.
// ProgramTranslation only loads, so its result also serves a caller that has no application object
// yet.
std::vector<std::string> TranslatedLanguages() {
    // The list is built on the first call and kept, since the resources it is read from are built
    // into the program.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> codes;
        const QString prefix = QStringLiteral("radiksa_"), suffix = QStringLiteral(".qm");
        for (const QString& name :
             QDir(QStringLiteral(":/i18n")).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name))
            codes.push_back(name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size()).toStdString());
        return codes;
    }();
    return languages;
}

std::string RunLanguage(const QString& override) {
    // The messages' locale, as gettext takes it: the C and POSIX locales name no language, and
    // then the list of languages (LANGUAGE) counts for nothing either. Qt alone would take
    // LANGUAGE under C.UTF-8, and gives the C locale's list as English.
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LANG");
    // Drops the encoding and the modifier: C.UTF-8 becomes C, and lt_LT.UTF-8 becomes lt_LT. The
    // name only decides whether the desktop's list is used; the list itself comes from QLocale.
    const QString name = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    std::vector<std::string> desktop;
    const QLocale system = QLocale::system();
    if (!name.isEmpty() && name != u"C" && name != u"POSIX" && system.language() != QLocale::C)
        for (const QString& tag : system.uiLanguages()) desktop.push_back(tag.toStdString());
    return i18n::ChooseLanguage(desktop, override.toStdString(), TranslatedLanguages());
}

std::string RunLanguage(const Configuration& configuration, const StartOptions& options) {
    return RunLanguage(QString::fromStdString(LanguageSetting(configuration, options)));
}

QTranslator* LoadQtTranslation(QCoreApplication& application, const std::string& language) {
    const QLocale locale(QString::fromStdString(language));
    // Set before the load, so the default locale changes even when Qt has no translation and
    // nullptr is returned.
    QLocale::setDefault(locale);
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    // Installing does not pass ownership; the translator is freed through its parent, the
    // application.
    QCoreApplication::installTranslator(translator);
    return translator;
}

QTranslator* LoadQtDialogTexts(QCoreApplication& application, const std::string& language) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/qt-dialogs_%1.qm").arg(QString::fromStdString(language)))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

std::unique_ptr<QTranslator> ProgramTranslation(const std::string& language) {
    // The texts in the code are already in this language, so null here means nothing to translate,
    // not a failure.
    if (language == i18n::kSourceLanguage) return nullptr;
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral(":/i18n/radiksa_%1.qm").arg(QString::fromStdString(language))))
        return nullptr;
    return translation;
}

QTranslator* LoadTranslations(QCoreApplication& application, const std::string& language) {
    LoadQtTranslation(application, language);
    LoadQtDialogTexts(application, language);  // installed after Qt's, so that its texts win
    std::unique_ptr<QTranslator> translation = ProgramTranslation(language);
    if (!translation) return nullptr;
    // The parent takes over ownership before release() gives up the unique_ptr's, so the
    // translator has an owner throughout and the returned pointer must not be deleted by the
    // caller.
    translation->setParent(&application);
    QCoreApplication::installTranslator(translation.get());
    return translation.release();
}

}  // namespace app
