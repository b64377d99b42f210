// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Radiksa: a drill in positional number systems for school pupils.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/Configuration.h"
#include "app/QtTranslation.h"
#include "app/ResultsDelivery.h"
#include "app/Settings.h"
#include "app/TerminalTexts.h"
#include "app/TerminationSignals.h"
#include "window/Unit1.h"

// The start-up benchmark builds this same main with the picture off, to weigh the picture alone.
#ifndef RADIKSA_BACKGROUND_PICTURE
#define RADIKSA_BACKGROUND_PICTURE true
#endif

namespace {

// Calls `then` from the event loop once the window's first frame has been painted: after the
// first paint event of a widget of the window, when the paint pass it belongs to has returned.
// The form itself gets no paint event (its background picture covers it and is opaque), so the
// application's events are watched, until that first one.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The command line first, before anything needs a display. Qt's own options (-platform,
    // -style, ...) stay in argv, where QApplication finds them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The settings' files, read once for what the start needs of them: the language (of the help
    // and the mistakes too) and the notes.
    const app::Configuration settings = app::ReadConfiguration(app::ConfigurationFilesOfEnvironment());
    QString out, err;
    // The run's translation, for what is written on the terminal: help, version and mistakes,
    // the settings' notes, --send, --pending, --retry-rejected and --check.
    std::unique_ptr<QTranslator> terminalTranslation;
    const auto translationFor = [&](const app::StartOptions& options) {
        terminalTranslation = app::ProgramTranslation(app::RunLanguage(settings, options));
        return terminalTranslation.get();
    };
    const app::ParsedCommandLine command = app::ParseCommandLine(arguments, out, err, translationFor);
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    if (command.exitStatus) return *command.exitStatus;
    const app::TerminalTexts terminal(translationFor(command.options));
    std::fputs(app::SettingNotes(settings, command.options, terminal).c_str(), stderr);
    // The class's outbox and the way to the database, on the terminal alone, in the run's language.
    if (command.options.send) return app::SendWaiting(command.options, stdout, stderr, {}, terminal);
    if (command.options.pending) return app::ListWaiting(command.options, stdout, {}, terminal);
    if (command.options.retryRejected) return app::RetryRejected(stdout, stderr, {}, terminal);
    if (command.options.check) return app::CheckDatabase(command.options, stdout, terminal);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral(RADIKSA_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(RADIKSA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_APP_ID));
    app::LoadTranslations(application, app::RunLanguage(settings, command.options));
    // The settings are read when a test ends, not at start-up; the school's database, if any,
    // is first tried after the first frame.
    app::ResultsDelivery delivery(command.options);
    TForm1 form(TForm1::Seams{.picture = RADIKSA_BACKGROUND_PICTURE,
                              .journalPath = [options = command.options] { return app::JournalPath(options); },
                              .testEnded = [&delivery](const drill::TestRecord& test) { delivery.TestEnded(test); },
                              .unkeptTests = [&delivery] { return delivery.Unkept(); }});
    new AfterFirstFrame(&form, [&delivery] { delivery.Start(); });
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
