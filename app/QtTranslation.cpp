// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/JournalSetting.h"
#include "i18n/Language.h"

namespace app {

std::string RunLanguage(const QString& override) {
    // The messages' locale, as gettext takes it: the C and POSIX locales name no language, and
    // then the list of languages (LANGUAGE) counts for nothing either. Qt alone would take
    // LANGUAGE under C.UTF-8, and gives the C locale's list as English.
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LANG");
    const QString name = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    std::vector<std::string> desktop;
    const QLocale system = QLocale::system();
    if (!name.isEmpty() && name != u"C" && name != u"POSIX" && system.language() != QLocale::C)
        for (const QString& tag : system.uiLanguages()) desktop.push_back(tag.toStdString());
    return i18n::ChooseLanguage(desktop, override.toStdString());
}

std::string RunLanguage(const Configuration& configuration, const StartOptions& options) {
    return RunLanguage(QString::fromStdString(LanguageSetting(configuration, options)));
}

QTranslator* LoadQtTranslation(QCoreApplication& application) {
    const QLocale lithuanian(QLocale::Lithuanian, QLocale::Lithuania);
    QLocale::setDefault(lithuanian);
    auto* translator = new QTranslator(&application);
    if (!translator->load(lithuanian, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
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
    if (language == i18n::kSourceLanguage) return nullptr;
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral(":/i18n/radiksa_%1.qm").arg(QString::fromStdString(language))))
        return nullptr;
    return translation;
}

QTranslator* LoadTranslations(QCoreApplication& application, const std::string& language) {
    if (language == i18n::kSourceLanguage) {
        LoadQtTranslation(application);
        LoadQtDialogTexts(application, language);  // installed last, so its texts win
        return nullptr;
    }
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    std::unique_ptr<QTranslator> translation = ProgramTranslation(language);
    if (!translation) return nullptr;
    translation->setParent(&application);
    QCoreApplication::installTranslator(translation.get());
    return translation.release();
}

}  // namespace app
