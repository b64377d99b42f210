// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QTranslator>
#include <algorithm>
#include <string>
#include <vector>

#include "app/AppInfo.h"
#include "app/QtTranslation.h"
#include "app/TerminalTexts.h"
#include "i18n/Language.h"
#include "i18n/Message.h"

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
    QLatin1StringView letter;  // empty: none
    // The texts below are UTF-8, marked for translation.
    const char* valueName;    // the value's name in the usage and the help: "FAILAS"; null: a switch
    const char* valueWanted;  // what a refusal says the option needs: "failo vardo"
    const char* help;         // its lines in --help, the first one beside its name
    Effect effect;
    // Puts a start option's value (a switch's empty one) into the options; a switch ignores it.
    void (*apply)(StartOptions& options, const QString& value);
};

// The context of the command line's texts in the translations.
constexpr char kContext[] = "CommandLine";

// The program's own options, in the order --help lists them. A help text's lines are broken
// to keep --help within 80 columns; a translation breaks its own. A %1 in a help text stands
// for the languages the program has: "lt, en".
constexpr OwnOption kOwnOptions[] = {
    {"journal"_L1,
     {},
     QT_TRANSLATE_NOOP("CommandLine", "FAILAS"),
     QT_TRANSLATE_NOOP("CommandLine", "failo vardo"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "kiekvieno testo, ir nebaigto, uždavinius įrašyti\n"
                       "į žurnalą FAILAS (CSV); „~/“ pradžioje – namų\n"
                       "aplankas, „%u“ – naudotojo vardas."),
     Effect::Start,
     [](StartOptions& options, const QString& value) { options.journal = value; }},
    {"database"_L1,
     {},
     QT_TRANSLATE_NOOP("CommandLine", "JUNGTIS"),
     QT_TRANSLATE_NOOP("CommandLine", "jungties eilutės"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "kiekvieno testo rezultatus nusiųsti į mokyklos\n"
                       "PostgreSQL duomenų bazę; JUNGTIS – libpq jungties\n"
                       "eilutė, pvz. „service=radiksa“ arba\n"
                       "„postgresql://radiksa@db.mokykla.lan/radiksa“."),
     Effect::Start,
     [](StartOptions& options, const QString& value) { options.database = value; }},
    {"language"_L1,
     {},
     QT_TRANSLATE_NOOP("CommandLine", "KALBA"),
     QT_TRANSLATE_NOOP("CommandLine", "kalbos kodo"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "lango kalba: %1; be jos – pirmoji\n"
                       "darbalaukio kalba, kurią programa moka,\n"
                       "o jei tokios nėra – lietuvių"),
     Effect::Start,
     [](StartOptions& options, const QString& value) { options.language = value; }},
    {"send"_L1,
     {},
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "nusiųsti laukiančius rezultatus ir baigti; išeities\n"
                       "kodas 0, kai nieko nebelaukia, 1 – kai dar laukia,\n"
                       "3 – kai yra atidėtų testų"),
     Effect::Start,
     [](StartOptions& options, const QString&) { options.send = true; }},
    {"pending"_L1,
     {},
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "išvardyti laukiančius rezultatus su paskutine klaida"),
     Effect::Start,
     [](StartOptions& options, const QString&) { options.pending = true; }},
    {"retry-rejected"_L1,
     {},
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "atidėtus testus grąžinti į siunčiamų aplanką"),
     Effect::Start,
     [](StartOptions& options, const QString&) { options.retryRejected = true; }},
    {"check"_L1,
     {},
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "patikrinti ryšį su duomenų baze, TLS, naudotoją,\n"
                       "schemos versiją ir teisę siųsti; išeities kodas 0,\n"
                       "tik jei testą dabar galima nusiųsti"),
     Effect::Start,
     [](StartOptions& options, const QString&) { options.check = true; }},
    {"help"_L1, "h"_L1, nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "parodyti šį aprašą ir baigti"),
     Effect::Help, nullptr},
    {"version"_L1, "v"_L1, nullptr, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "parodyti programos versiją bei licenciją ir baigti"), Effect::Version, nullptr},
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

// The command line's texts in the language of the run.
class Texts {
public:
    explicit Texts(const QTranslator* translation) : texts_(translation) {}
    QString operator()(const char* text) const { return texts_(kContext, text); }

private:
    TerminalTexts texts_;
};

// The languages a run can show: "lt, en".
QString KnownLanguages() { return QString::fromStdString(i18n::KnownLanguages(TranslatedLanguages())); }

QString OptionLabel(const OwnOption& option, const Texts& texts) {
    QString label = option.letter.isEmpty() ? QString() : u'-' + option.letter + u", "_s;
    label += u"--"_s + option.name;
    if (option.valueName) label += u' ' + texts(option.valueName);
    return label;
}

// The usage line, broken before 80 columns with the options aligned.
QString Usage(const Texts& texts) {
    const QString head = texts(QT_TRANSLATE_NOOP("CommandLine", "Naudojimas: radiksa"));
    QStringList words;
    for (const OwnOption& option : kOwnOptions)
        if (option.effect == Effect::Start) words << u"["_s + OptionLabel(option, texts) + u']';
    words << texts(QT_TRANSLATE_NOOP("CommandLine", "[Qt parinktys]"));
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

QString HelpText(const Texts& texts) {
    qsizetype width = 0;
    for (const OwnOption& option : kOwnOptions) width = std::max(width, OptionLabel(option, texts).size());
    QString options;
    for (const OwnOption& option : kOwnOptions) {
        const QStringList lines = texts(option.help).replace(u"%1"_s, KnownLanguages()).split(u'\n');
        options += u"  "_s + OptionLabel(option, texts).leftJustified(width + 2) + lines.first() + u'\n';
        for (const QString& line : lines.mid(1)) options += QString(width + 4, u' ') + line + u'\n';
    }
    return Usage(texts) + u'\n' +
           texts(QT_TRANSLATE_NOOP("CommandLine", "Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.")) +
           u"\n\n"_s + texts(QT_TRANSLATE_NOOP("CommandLine", "Parinktys:")) + u'\n' + options + u'\n' +
           texts(QT_TRANSLATE_NOOP("CommandLine",
                                   "Žurnalą, duomenų bazę ir kalbą galima nustatyti ir raktais „journal“,\n"
                                   "„database“ ir „language“ faile ~/.config/radiksa/radiksa.conf arba\n"
                                   "/etc/xdg/radiksa/radiksa.conf; mokyklos failo /etc/xdg/radiksa/radiksa.conf\n"
                                   "nustatymų nei naudotojo failas, nei komandų eilutė nepakeičia.\n"
                                   "\n"
                                   "Priimamos ir standartinės Qt parinktys, pvz., -platform offscreen, -style Fusion,\n"
                                   "-reverse (visos išvardytos žinyne).\n"
                                   "\n"
                                   "Daugiau: man radiksa\n"));
}

// The GNU form: the name and the version, the copyright, the licence and the warranty.
QString VersionText(const Texts& texts) {
    return u"radiksa " RADIKSA_VERSION
           "\n"
           u"Copyright (C) " RADIKSA_COPYRIGHT "\n"_s +
           texts(QT_TRANSLATE_NOOP(
               "CommandLine",
               "Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija <https://gnu.org/licenses/gpl.html>.\n"
               "Tai laisva programa: ją galima keisti ir platinti.\n"
               "Jokia garantija neteikiama, kiek tai leidžia įstatymai.\n"));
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

ParsedCommandLine ParseCommandLine(const QStringList& arguments, QString& out, QString& err,
                                   const CommandLineTranslation& translation) {
    // A mistake, told once the language of the texts is known: a marked template, its
    // arguments as given and, last, what an option needs (marked).
    struct Mistake {
        const char* text;
        QStringList arguments;
        const char* wanted = nullptr;
    };
    ParsedCommandLine parsed;
    // The first mistake is the one told. The arguments after it are read on, so that a
    // --language anywhere on the line chooses the language it is told in.
    std::optional<Mistake> mistake;
    const auto found = [&mistake](Mistake m) {
        if (!mistake) mistake = std::move(m);
    };
    const auto stray = [](const QString& argument) {
        return Mistake{QT_TRANSLATE_NOOP("CommandLine", "nežinomas argumentas „%1“"), {argument}};
    };
    bool help = false, version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--"_L1) {  // the end of the options; the program takes no other arguments
            if (i + 1 < arguments.size()) found(stray(arguments[i + 1]));
            break;
        }
        if (!argument.startsWith(u'-') || argument.size() == 1) {
            found(stray(argument));
            continue;
        }

        std::optional<QString> value;
        if (const OwnOption* option = FindOwnOption(argument, value)) {
            const QString written = argument.section(u'=', 0, 0);
            if (!option->valueName) {
                if (value) {
                    found(Mistake{QT_TRANSLATE_NOOP("CommandLine", "parinktis %1 reikšmės neturi"), {written}});
                    continue;
                }
            } else {
                if (!value && i + 1 < arguments.size()) value = arguments[++i];
                if (!value || value->isEmpty()) {
                    found(Mistake{
                        QT_TRANSLATE_NOOP("CommandLine", "parinkčiai %1 reikia %2"), {written}, option->valueWanted});
                    continue;
                }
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
                if (i + 1 >= arguments.size()) {
                    found(Mistake{QT_TRANSLATE_NOOP("CommandLine", "parinkčiai %1 reikia reikšmės"), {argument}});
                    continue;
                }
                ++i;
            }
            continue;
        }
        found(Mistake{QT_TRANSLATE_NOOP("CommandLine", "nežinoma parinktis „%1“"), {argument}});
    }
    if (parsed.options.language &&
        !i18n::IsKnownLanguage(parsed.options.language->toStdString(), TranslatedLanguages())) {
        found(Mistake{QT_TRANSLATE_NOOP("CommandLine", "nežinoma kalba „%1“; galimos: %2"),
                      {*parsed.options.language, KnownLanguages()}});
        parsed.options.language.reset();
    }
    // The terminal's commands: one at a time.
    QStringList commands;
    for (const auto& [given, name] : {std::pair{parsed.options.send, "--send"},
                                      {parsed.options.pending, "--pending"},
                                      {parsed.options.retryRejected, "--retry-rejected"},
                                      {parsed.options.check, "--check"}})
        if (given) commands << QString::fromLatin1(name);
    if (commands.size() > 1)
        found(Mistake{QT_TRANSLATE_NOOP("CommandLine", "parinkčių %1 ir %2 negalima naudoti kartu"),
                      {commands[0], commands[1]}});
    if (!mistake && !help && !version) return parsed;

    // Help, version or a mistake: in the language the options choose.
    const Texts texts(translation ? translation(parsed.options) : nullptr);
    if (mistake) {
        // One line for the mistake and one for where to read more, as GNU programs have it.
        std::vector<std::string> arguments;
        for (const QString& argument : mistake->arguments) arguments.push_back(argument.toStdString());
        if (mistake->wanted) arguments.push_back(texts(mistake->wanted).toStdString());
        const std::string text = i18n::Fill(texts(mistake->text).toStdString(), arguments);
        err += u"radiksa: "_s + QString::fromStdString(text) + u'\n' +
               texts(QT_TRANSLATE_NOOP("CommandLine", "Daugiau informacijos: „radiksa --help“.")) + u'\n';
        parsed.options = {};
        parsed.exitStatus = 2;
    } else {
        out += help ? HelpText(texts) : VersionText(texts);
        parsed.exitStatus = 0;
    }
    return parsed;
}

}  // namespace app
