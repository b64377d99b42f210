// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The languages a run can show, for the tests that go through each: Lithuanian, the source
// language, and every translation built into the program (app::TranslatedLanguages).

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "app/QtTranslation.h"
#include "i18n/Language.h"

inline std::vector<std::string> EveryLanguage() {
    std::vector<std::string> codes{std::string(i18n::kSourceLanguage)};
    for (const std::string& code : app::TranslatedLanguages()) codes.push_back(code);
    return codes;
}

// The program's translation into `code`, installed until it goes; none for the source language.
// Null with a failure when the translation is not built in.
inline std::unique_ptr<QTranslator> InstallTranslation(const std::string& code) {
    auto translator = std::make_unique<QTranslator>();
    if (code == i18n::kSourceLanguage) return translator;
    const QString file = QStringLiteral(":/i18n/radiksa_%1.qm").arg(QString::fromStdString(code));
    if (!translator->load(file)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
