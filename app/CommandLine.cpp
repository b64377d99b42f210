// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "app/AppInfo.h"

namespace app {

namespace {

const QString kUsage = QStringLiteral(
    "Naudojimas: radiksa [--journal FAILAS] [--database JUNGTIS]\n"
    "            radiksa --send | --pending [--database JUNGTIS]\n");

QString HelpText() {
    return kUsage + QStringLiteral(
                        "\n"
                        "Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.\n"
                        "\n"
                        "Parinktys:\n"
                        "  --journal FAILAS    kiekvieno testo, ir nebaigto, uždavinius įrašyti į žurnalą\n"
                        "                      FAILAS (CSV); „~/“ pradžioje – namų aplankas, „%u“ –\n"
                        "                      naudotojo vardas.\n"
                        "  --database JUNGTIS  kiekvieno testo rezultatus nusiųsti į mokyklos PostgreSQL\n"
                        "                      duomenų bazę; JUNGTIS – libpq jungties eilutė, pvz.\n"
                        "                      „postgresql://radiksa@db.mokykla.lan/radiksa“ arba\n"
                        "                      „service=radiksa“.\n"
                        "  --send              nusiųsti laukiančius rezultatus ir baigti; išeities kodas 0,\n"
                        "                      kai nieko nebelaukia, 1 – kai dar laukia\n"
                        "  --pending           išvardyti laukiančius rezultatus su paskutine klaida\n"
                        "  -h, --help          parodyti šį aprašą ir baigti\n"
                        "  -v, --version       parodyti programos versiją ir baigti\n"
                        "\n"
                        "Žurnalą ir duomenų bazę galima nustatyti ir raktais „journal“ ir „database“\n"
                        "faile ~/.config/radiksa/radiksa.conf arba /etc/xdg/radiksa/radiksa.conf;\n"
                        "mokyklos failo /etc/xdg/radiksa/radiksa.conf nustatymų nei naudotojo failas,\n"
                        "nei komandų eilutė nepakeičia.\n"
                        "\n"
                        "Daugiau: man radiksa\n");
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption journal(QStringLiteral("journal"), QString(), QStringLiteral("FAILAS"));
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("JUNGTIS"));
    const QCommandLineOption send(QStringLiteral("send"), QString());
    const QCommandLineOption pending(QStringLiteral("pending"), QString());
    parser.addOptions({help, version, journal, database, send, pending});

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
        const QString missing = arguments.isEmpty() ? QString() : arguments.last();
        if (missing == QStringLiteral("--database"))
            return refuse(QStringLiteral("parinkčiai --database reikia jungties eilutės"));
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
    if (parser.isSet(database)) {
        if (parser.value(database).isEmpty())
            return refuse(QStringLiteral("parinkčiai --database reikia jungties eilutės"));
        parsed.options.database = parser.value(database);
    }
    if (parser.isSet(send) && parser.isSet(pending))
        return refuse(QStringLiteral("parinkčių --send ir --pending negalima naudoti kartu"));
    parsed.options.send = parser.isSet(send);
    parsed.options.pending = parser.isSet(pending);
    return parsed;
}

}  // namespace app
