// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>

#include "app/AppInfo.h"

namespace app {

using namespace Qt::Literals::StringLiterals;

namespace {

// What giving one of the program's own options does.
enum class Effect {
    Help,     // prints the help and ends
    Version,  // prints the version and the licence and ends
    Start,    // sets a start option: `apply`
};

// One of the program's own options: --name, and -letter if it has one.
struct OwnOption {
    QLatin1StringView name;
    QLatin1StringView letter;     // empty: none
    QLatin1StringView valueName;  // the value's name in the usage and the help; empty: a switch
    const char* valueWanted;      // what a refusal says the option needs (UTF-8): "failo vardo"
    const char* help;             // its lines in --help (UTF-8), the first one beside its name
    Effect effect;
    // Puts a start option's value (a switch's empty one) into the options; a switch ignores it.
    void (*apply)(StartOptions& options, const QString& value);
};

// The program's own options, in the order --help lists them.
constexpr OwnOption kOwnOptions[] = {
    {"journal"_L1,
     {},
     "FAILAS"_L1,
     "failo vardo",
     "kiekvieno testo, ir nebaigto, uždavinius įrašyti\n"
     "į žurnalą FAILAS (CSV); „~/“ pradžioje – namų\n"
     "aplankas, „%u“ – naudotojo vardas.",
     Effect::Start,
     [](StartOptions& options, const QString& value) { options.journal = value; }},
    {"database"_L1,
     {},
     "JUNGTIS"_L1,
     "jungties eilutės",
     "kiekvieno testo rezultatus nusiųsti į mokyklos\n"
     "PostgreSQL duomenų bazę; JUNGTIS – libpq jungties\n"
     "eilutė, pvz. „service=radiksa“ arba\n"
     "„postgresql://radiksa@db.mokykla.lan/radiksa“.",
     Effect::Start,
     [](StartOptions& options, const QString& value) { options.database = value; }},
    {"send"_L1,
     {},
     {},
     {},
     "nusiųsti laukiančius rezultatus ir baigti; išeities\n"
     "kodas 0, kai nieko nebelaukia, 1 – kai dar laukia",
     Effect::Start,
     [](StartOptions& options, const QString&) { options.send = true; }},
    {"pending"_L1,
     {},
     {},
     {},
     "išvardyti laukiančius rezultatus su paskutine klaida",
     Effect::Start,
     [](StartOptions& options, const QString&) { options.pending = true; }},
    {"help"_L1, "h"_L1, {}, {}, "parodyti šį aprašą ir baigti", Effect::Help, nullptr},
    {"version"_L1, "v"_L1, {}, {}, "parodyti programos versiją bei licenciją ir baigti", Effect::Version, nullptr},
};

// Qt's options as Qt 6 reads them (QGuiApplication, QApplication, the xcb platform plugin).
constexpr QtOption kQtOptions[] = {
    {"platform"_L1, true, false, false},
    {"platformpluginpath"_L1, true, false, false},
    {"platformtheme"_L1, true, false, false},
    {"plugin"_L1, true, false, false},
    {"qwindowgeometry"_L1, true, false, false},
    {"qwindowicon"_L1, true, false, false},
    {"qwindowtitle"_L1, true, false, false},
    {"reverse"_L1, false, false, false},
    {"session"_L1, true, false, false},
    {"style"_L1, true, true, false},
    {"stylesheet"_L1, true, true, false},
    {"widgetcount"_L1, false, false, false},
    {"qmljsdebugger"_L1, true, true, false},
    {"testability"_L1, false, false, false},
    {"display"_L1, true, false, true},
    {"geometry"_L1, true, false, true},
    {"title"_L1, true, false, true},
    {"icon"_L1, true, false, true},
    {"name"_L1, true, false, true},
    {"visual"_L1, true, false, true},
    {"nograb"_L1, false, false, true},
    {"dograb"_L1, false, false, true},
    {"sync"_L1, false, false, true},
};

QString OptionLabel(const OwnOption& option) {
    QString label = option.letter.isEmpty() ? QString() : u'-' + option.letter + u", "_s;
    label += u"--"_s + option.name;
    if (!option.valueName.isEmpty()) label += u' ' + option.valueName;
    return label;
}

// The usage line, broken before 80 columns with the options aligned.
QString Usage() {
    const QString head = u"Naudojimas: radiksa"_s;
    QStringList words;
    for (const OwnOption& option : kOwnOptions)
        if (option.effect == Effect::Start) words << u"["_s + OptionLabel(option) + u']';
    words << u"[Qt parinktys]"_s;
    QString usage = head, line = head;
    for (const QString& word : words) {
        if (line.size() + 1 + word.size() > 79) {
            usage += u'\n' + QString(head.size(), u' ');
            line = QString(head.size(), u' ');
        }
        usage += u' ' + word;
        line += u' ' + word;
    }
    return usage + u'\n';
}

QString HelpText() {
    qsizetype width = 0;
    for (const OwnOption& option : kOwnOptions) width = std::max(width, OptionLabel(option).size());
    QString options;
    for (const OwnOption& option : kOwnOptions) {
        const QStringList lines = QString::fromUtf8(option.help).split(u'\n');
        options += u"  "_s + OptionLabel(option).leftJustified(width + 2) + lines.first() + u'\n';
        for (const QString& line : lines.mid(1)) options += QString(width + 4, u' ') + line + u'\n';
    }
    return Usage() +
           u"\n"
           u"Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.\n"
           u"\n"
           u"Parinktys:\n"_s +
           options +
           u"\n"
           u"Žurnalą ir duomenų bazę galima nustatyti ir raktais „journal“ ir „database“\n"
           u"faile ~/.config/radiksa/radiksa.conf arba /etc/xdg/radiksa/radiksa.conf;\n"
           u"mokyklos failo /etc/xdg/radiksa/radiksa.conf nustatymų nei naudotojo failas,\n"
           u"nei komandų eilutė nepakeičia.\n"
           u"\n"
           u"Priimamos ir standartinės Qt parinktys, pvz., -platform offscreen, -style Fusion,\n"
           u"-reverse (visos išvardytos žinyne).\n"
           u"\n"
           u"Daugiau: man radiksa\n"_s;
}

// The GNU form: the name and the version, the copyright, the licence and the warranty.
QString VersionText() {
    return u"radiksa " RADIKSA_VERSION
           "\n"
           u"Copyright (C) " RADIKSA_COPYRIGHT
           "\n"
           u"Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija <https://gnu.org/licenses/gpl.html>.\n"
           u"Tai laisva programa: ją galima keisti ir platinti.\n"
           u"Jokia garantija neteikiama, kiek tai leidžia įstatymai.\n"_s;
}

// The Qt option an argument gives, if any, and whether its value is joined to it (-style=X).
const QtOption* FindQtOption(const QString& argument, bool& joined) {
    // Qt reads "--name" as "-name".
    const QStringView name = QStringView(argument).mid(argument.startsWith("--"_L1) ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        joined = option.joinedValue && name.startsWith(option.name) && name.mid(option.name.size()).startsWith(u'=');
        if (name == option.name || joined) return &option;
    }
    return nullptr;
}

// The own option an argument gives, if any: --name, --name=value or -letter.
const OwnOption* FindOwnOption(const QString& argument, std::optional<QString>& joinedValue) {
    QStringView name;
    if (argument.startsWith("--"_L1)) {
        name = QStringView(argument).mid(2);
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
            joinedValue = name.mid(equals + 1).toString();
            name = name.left(equals);
        }
        for (const OwnOption& option : kOwnOptions)
            if (name == option.name) return &option;
    } else {
        name = QStringView(argument).mid(1);
        for (const OwnOption& option : kOwnOptions)
            if (!option.letter.isEmpty() && name == option.letter) return &option;
    }
    return nullptr;
}

}  // namespace

std::span<const QtOption> QtOptions() { return kQtOptions; }

ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err) {
    ParsedCommandLine parsed;
    const auto refuse = [&](const QString& mistake) {
        err += u"radiksa: "_s + mistake + u"\n\n"_s + HelpText();
        parsed.options = {};
        parsed.exitStatus = 2;
        return parsed;
    };
    const auto stray = [&](const QString& argument) { return refuse(u"nežinomas argumentas „%1“"_s.arg(argument)); };

    bool help = false, version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--"_L1) {  // the end of the options; the program takes no other arguments
            if (i + 1 < arguments.size()) return stray(arguments[i + 1]);
            break;
        }
        if (!argument.startsWith(u'-') || argument.size() == 1) return stray(argument);

        std::optional<QString> value;
        if (const OwnOption* option = FindOwnOption(argument, value)) {
            const QString written = argument.section(u'=', 0, 0);
            if (option->valueName.isEmpty()) {
                if (value) return refuse(u"parinktis %1 reikšmės neturi"_s.arg(written));
            } else {
                if (!value && i + 1 < arguments.size()) value = arguments[++i];
                if (!value || value->isEmpty())
                    return refuse(u"parinkčiai %1 reikia %2"_s.arg(written, QString::fromUtf8(option->valueWanted)));
            }
            switch (option->effect) {
                case Effect::Help: help = true; break;
                case Effect::Version: version = true; break;
                case Effect::Start: option->apply(parsed.options, value.value_or(QString())); break;
            }
            continue;
        }

        // Qt's own options stay in the arguments for QApplication, their values with them.
        bool joined = false;
        if (const QtOption* option = FindQtOption(argument, joined)) {
            if (option->takesValue && !joined) {
                if (i + 1 >= arguments.size()) return refuse(u"parinkčiai %1 reikia reikšmės"_s.arg(argument));
                ++i;
            }
            continue;
        }
        return refuse(u"nežinoma parinktis „%1“"_s.arg(argument));
    }

    if (help) {
        out += HelpText();
        parsed.exitStatus = 0;
    } else if (version) {
        out += VersionText();
        parsed.exitStatus = 0;
    }
    if (parsed.options.send && parsed.options.pending)
        return refuse(u"parinkčių --send ir --pending negalima naudoti kartu"_s);
    return parsed;
}

}  // namespace app
