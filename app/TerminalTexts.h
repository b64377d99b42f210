// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts the program writes on the terminal (the help and the mistakes, the notes on its
// settings, --send and --pending, the delivery's lines on standard error) in the run's language.
// Most are written before there is an application, or in a run that has none, so the run's
// translation is asked directly; without one, the translations installed in the application,
// if any. A text none of them has stays as it is written, in Lithuanian.

#include <QString>
#include <string>

#include "i18n/Message.h"

class QTranslator;

namespace app {

class TerminalTexts {
public:
    explicit TerminalTexts(const QTranslator* translation = nullptr) : translation_(translation) {}

    // A text marked with QT_TRANSLATE_NOOP(context, text), in the run's language.
    QString operator()(const char* context, const char* text) const;
    // A sentence: its template in the run's language, filled in one pass (i18n::Fill), so that a
    // %1 inside an argument (a path, a server's words) stays as it is. UTF-8.
    std::string operator()(const i18n::Message& message) const;

private:
    const QTranslator* translation_;
};

}  // namespace app
