// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "app/AppInfo.h"
#include "i18n/Language.h"

namespace app {

namespace {

const QString kUsage = QStringLiteral("Naudojimas: radiksa [--journal FAILAS] [--language KALBA]\n");

QString HelpText() {
    return kUsage + QStringLiteral(
                        "\n"
                        "Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.\n"
                        "\n"
                        "Parinktys:\n"
                        "  --journal FAILAS  kiekvieno testo, ir nebaigto, uždavinius įrašyti į žurnalą FAILAS\n"
                        "                    (CSV); „~/“ pradžioje – namų aplankas, „%u“ – naudotojo vardas.\n"
                        "                    Žurnalą galima įjungti ir raktu „journal“ faile\n"
                        "                    ~/.config/radiksa/radiksa.conf arba /etc/xdg/radiksa/radiksa.conf.\n"
                        "  --language KALBA  lango kalba: lt (lietuvių) arba en (anglų); kitaip – darbalaukio\n"
                        "                    kalba, jei programa ją moka, o jei ne – lietuvių. Ir raktas\n"
                        "                    „language“ faile radiksa.conf.\n"
                        "  -h, --help        parodyti šį aprašą ir baigti\n"
                        "  -v, --version     parodyti programos versiją ir baigti\n"
                        "\n"
                        "Daugiau: man radiksa\n");
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption journal(QStringLiteral("journal"), QString(), QStringLiteral("FAILAS"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("KALBA"));
    parser.addOptions({help, version, journal, language});

    ParsedCommandLine parsed;
    const auto refuse = [&](const QString& mistake) {
        err += QStringLiteral("radiksa: %1\n\n").arg(mistake) + HelpText();
        parsed.exitStatus = 2;
        return parsed;
    };
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            return refuse(QStringLiteral("nežinoma parinktis „%1%2“").arg(name.size() > 1 ? "--" : "-", name));
        }
        if (parser.errorText().contains(QStringLiteral("--language")))
            return refuse(QStringLiteral("parinkčiai --language reikia kalbos: lt arba en"));
        return refuse(QStringLiteral("parinkčiai --journal reikia failo vardo"));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("nežinomas argumentas „%1“").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        out += HelpText();
        parsed.exitStatus = 0;
        return parsed;
    }
    if (parser.isSet(version)) {
        out += QStringLiteral("radiksa " RADIKSA_VERSION "\n");
        parsed.exitStatus = 0;
        return parsed;
    }
    if (parser.isSet(journal)) {
        if (parser.value(journal).isEmpty()) return refuse(QStringLiteral("parinkčiai --journal reikia failo vardo"));
        parsed.options.journal = parser.value(journal);
    }
    if (parser.isSet(language)) {
        if (!i18n::IsKnownLanguage(parser.value(language).toStdString()))
            return refuse(QStringLiteral("nežinoma kalba „%1“: galima lt arba en").arg(parser.value(language)));
        parsed.options.language = parser.value(language);
    }
    return parsed;
}

}  // namespace app
