// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "i18n/Language.h"

namespace app {

std::string RunLanguage(const QString& override) {
    // The messages' locale, as gettext takes it: the C and POSIX locales name no language, and
    // then the list of languages (LANGUAGE) counts for nothing either.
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

QString LanguageOverride(const std::optional<QString>& commandLine) {
    if (commandLine) return *commandLine;
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("radiksa"),
                             QStringLiteral("radiksa"));
    return settings.value(QStringLiteral("language")).toString();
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

QTranslator* LoadTranslations(QCoreApplication& application, const std::string& language) {
    if (language == i18n::kSourceLanguage) {
        LoadQtTranslation(application);
        return nullptr;
    }
    const QString code = QString::fromStdString(language);
    QLocale::setDefault(QLocale(code));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/radiksa_%1.qm").arg(code))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace app
