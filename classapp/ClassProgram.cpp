// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// radiksa-class: the teacher's view of a class's results.

#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Configuration.h"
#include "app/QtTranslation.h"
#include "class/Classes.h"
#include "classapp/ClassCommandLine.h"
#include "classwindow/ClassWindow.h"
#include "classwindow/Dialogs.h"

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A key of radiksa-class.conf decided with the command line's value, by the pupil's program's
// rule: the school's file wins.
std::string SettingOf(const std::string& key, const std::optional<QString>& commandLine) {
    const app::ConfigurationFiles pupils = app::ConfigurationFilesOfEnvironment();
    const app::ConfigurationFiles files{classapp::ClassSettingsFile(pupils.installed),
                                        classapp::ClassSettingsFile(pupils.school),
                                        classapp::ClassSettingsFile(pupils.user)};
    const app::Configuration configuration = app::ReadConfiguration(files);
    return app::SettingOf(configuration, key,
                          commandLine ? std::optional<std::string>(commandLine->toStdString()) : std::nullopt)
        .value;
}

// The run's language: --language, else the key "language", else the desktop's.
std::string Language(const classapp::ClassOptions& options) {
    return app::RunLanguage(QString::fromStdString(SettingOf("language", options.language)));
}

// The program's texts in `language`, and the drill's (the results grid's) from the pupil's.
void LoadClassTranslations(QCoreApplication& application, const std::string& language) {
    app::LoadTranslations(application, language);
    if (language == "lt") return;
    auto* own = new QTranslator(&application);
    if (own->load(QStringLiteral(":/i18n/radiksa-class_%1.qm").arg(QString::fromStdString(language))))
        QCoreApplication::installTranslator(own);
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList arguments = Arguments(argc, argv);
    QString out, err;
    classapp::ClassOptions options = classapp::ParseClassCommandLine(arguments, out, err);
    if (options.exitStatus) {
        // Help, version and mistakes on the terminal alone, in the run's language.
        QCoreApplication terminal(argc, argv);
        LoadClassTranslations(terminal, Language(options));
        out.clear(), err.clear();
        options = classapp::ParseClassCommandLine(arguments, out, err);
        std::fputs(out.toLocal8Bit().constData(), stdout);
        std::fputs(err.toLocal8Bit().constData(), stderr);
        return *options.exitStatus;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("radiksa-class"));
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_CLASS_APP_ID));
    LoadClassTranslations(application, Language(options));

    classwindow::ModalDialogs dialogs;
    classwindow::ClassWindow window(dialogs);
    window.SetClassesFile(classview::ClassesFileFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    // Journals named on the command line are read; else the school's database, when one is set.
    if (!options.journals.isEmpty()) {
        window.SetPeriod(classview::Period::kAll);
        window.OpenJournals(options.journals);
    } else if (const std::string database = SettingOf("database", options.database); !database.empty()) {
        window.ConnectToServer(database);
    }
    window.show();
    return application.exec();
}
