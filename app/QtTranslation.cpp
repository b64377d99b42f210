// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "i18n/Language.h"

namespace app {

std::string RunLanguage(const QString& override) {
    std::vector<std::string> desktop;
    const QLocale system = QLocale::system();
    // Qt gives the C locale's language list as English; it names none.
    if (system.language() != QLocale::C)
        for (const QString& tag : system.uiLanguages()) desktop.push_back(tag.toStdString());
    return i18n::ChooseLanguage(desktop, override.toStdString());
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
