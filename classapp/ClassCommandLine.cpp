// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classapp/ClassCommandLine.h"

#include <QCoreApplication>

#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/QtTranslation.h"
#include "i18n/Language.h"

namespace classapp {

namespace {

// Whether Qt takes the option, and with it the next argument.
std::optional<bool> QtOptionTakesValue(const QString& argument) {
    // One dash or two are the same to Qt. For an option that takes a value, "-style" gives true,
    // as its value is the next argument, while "--style=fusion" is cut to "style" and gives false,
    // as the value is joined to it.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const bool joined = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    for (const app::QtOption& option : app::QtOptions())
        if (name == option.name) return option.takesValue && !joined;
    // No value means that Qt has no such option, which the caller reports as a mistake; false
    // means an option of Qt's that stands alone.
    return std::nullopt;
}

}  // namespace

// Goes through the arguments once and stops at the first help, version or mistake, leaving the
// rest unread. The texts are added to `out` and `err` and translated at the time of the call, so
// main can clear both and parse again once the translators are installed.
ClassOptions ParseClassCommandLine(const QStringList& arguments, QString& out, QString& err) {
    ClassOptions options;
    //: The teacher's program's usage line; FILE is a journal.
    const QString usage = QCoreApplication::translate(
        "classapp", "Naudojimas: radiksa-class [--database PRISIJUNGIMAS] [--language KALBA] [FAILAS.csv…]\n");
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out += usage;
            //: The teacher's program's help: %1 the codes of the languages it has.
            out +=
                QCoreApplication::translate(
                    "classapp",
                    "Klasės rezultatai iš Radiksa žurnalų (CSV) ar mokyklos duomenų bazės: kas mokiniams sekasi,\n"
                    "kurie uždaviniai sunkūs, kokias klaidas jie daro.\n\n"
                    "  FAILAS.csv…         atidaryti šiuos žurnalus\n"
                    "  --database PRISIJUNGIMAS\n"
                    "                      mokyklos duomenų bazė (libpq eilutė), skaitoma mokytojo vardu\n"
                    "  --language KALBA    lango kalba: %1\n"
                    "  --help              šis tekstas\n"
                    "  --version           programos versija\n\n"
                    "Nustatymai: radiksa/radiksa-class.conf (raktai database, language). Daugiau: man radiksa-class\n")
                    .arg(QString::fromStdString(i18n::KnownLanguages(app::TranslatedLanguages())));
            options.exitStatus = 0;
            return options;
        }
        if (argument == QLatin1String("--version")) {
            out += QStringLiteral("radiksa-class %1\n").arg(QStringLiteral(RADIKSA_VERSION));
            options.exitStatus = 0;
            return options;
        }
        if (argument == QLatin1String("--language") || argument.startsWith(QLatin1String("--language="))) {
            QString value;
            // The joined form is told by its "="; otherwise the next argument is the value, and
            // ++i keeps the loop from reading it again as a journal.
            if (argument.contains(u'='))
                value = argument.section(u'=', 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (!i18n::IsKnownLanguage(value.toStdString(), app::TranslatedLanguages())) {
                //: A mistake on the command line: %1 the language asked for, %2 the codes of those it has.
                err += QCoreApplication::translate("classapp", "radiksa-class: tokios kalbos nėra: „%1“ (yra %2)\n")
                           .arg(value, QString::fromStdString(i18n::KnownLanguages(app::TranslatedLanguages()))) +
                       usage;
                options.exitStatus = 2;
                return options;
            }
            options.language = value;
            continue;
        }
        if (argument == QLatin1String("--database") || argument.startsWith(QLatin1String("--database="))) {
            // Cut at the first "=" alone, because a connection string has its own:
            // "--database=host=db dbname=x" gives "host=db dbname=x".
            if (argument.contains(u'='))
                options.database = argument.section(u'=', 1);
            else if (i + 1 < arguments.size())
                options.database = arguments[++i];
            // Covers both "--database" with nothing after it, which leaves the option unset, and
            // "--database=", which sets it to an empty string.
            if (!options.database || options.database->isEmpty()) {
                //: A mistake on the command line: --database without its connection string.
                err += QCoreApplication::translate("classapp", "radiksa-class: --database be prisijungimo eilutės\n") +
                       usage;
                options.exitStatus = 2;
                return options;
            }
            continue;
        }
        if (argument == QLatin1String("--")) {
            // After "--" the rest are journals whatever they start with, so a file named "-a.csv"
            // can be opened.
            for (++i; i < arguments.size(); ++i) options.journals << arguments[i];
            break;
        }
        // A lone "-" is one character long and so goes on to the journals.
        if (argument.startsWith(u'-') && argument.size() > 1) {
            const auto takesValue = QtOptionTakesValue(argument);
            if (!takesValue) {
                //: A mistake on the command line: %1 the option.
                err +=
                    QCoreApplication::translate("classapp", "radiksa-class: nežinoma parinktis „%1“\n").arg(argument) +
                    usage;
                options.exitStatus = 2;
                return options;
            }
            // The value of Qt's option is stepped over, or it would count as a journal: of
            // "-platform offscreen a.csv" just a.csv is one. Nothing is removed here, since
            // QApplication reads the arguments for itself.
            if (*takesValue) ++i;
            continue;
        }
        options.journals << argument;
    }
    return options;
}

std::string ClassSettingsFile(const std::string& pupilsFile) {
    // Without this an absent file would turn into a bare "radiksa-class.conf", read from whatever
    // folder the program was started in.
    if (pupilsFile.empty()) return {};
    const auto slash = pupilsFile.rfind('/');
    // Keeps the folder with its slash and changes the name: "a/b.conf" has its slash at 1, so the
    // first 2 characters, "a/", stay and the result is "a/radiksa-class.conf". A name without a
    // slash keeps nothing.
    return pupilsFile.substr(0, slash == std::string::npos ? 0 : slash + 1) + "radiksa-class.conf";
}

}  // namespace classapp
