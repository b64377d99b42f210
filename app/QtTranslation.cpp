// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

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

}  // namespace app
