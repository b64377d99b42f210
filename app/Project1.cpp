// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Radiksa: a drill in positional number systems for school pupils.

#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/JournalSetting.h"
#include "app/QtTranslation.h"
#include "app/TerminationSignals.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    // The command line first, before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QString out, err;
    const app::ParsedCommandLine command = app::ParseCommandLine(arguments, out, err);
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    if (command.exitStatus) return *command.exitStatus;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral(RADIKSA_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(RADIKSA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_APP_ID));
    app::LoadTranslations(application, app::RunLanguage(app::LanguageOverride(command.options.language)));
    // The journal's setting is read when a test is finished, not at start-up.
    TForm1 form(TForm1::Seams{.journalPath = [options = command.options] { return app::JournalPath(options); }});
    // The end of the session closes the window as its close box does, then ends the event loop,
    // a message box's too.
    const app::TerminationSignals terminations([&form] {
        form.close();
        QCoreApplication::exit(0);
    });
    form.show();
    form.activateWindow();
    return application.exec();
}
