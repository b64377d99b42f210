// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminalTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

// Looks a text up by context and source text; the sentence overload translates the unfilled
// template first, since a filled one would match no entry.
QString TerminalTexts::operator()(const char* context, const char* text) const {
    if (translation_) {
        const QString translated = translation_->translate(context, text);
        if (!translated.isEmpty()) return translated;
        // The run's translation lacks this text: the source is returned without asking the
        // application's translators.
        return QString::fromUtf8(text);
    }
    return QCoreApplication::translate(context, text);
}

std::string TerminalTexts::operator()(const i18n::Message& message) const {
    return i18n::Fill((*this)(message.context, message.text).toStdString(), message.arguments);
}

}  // namespace app
