// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the program's own options, Qt's options let through with their values, and
// the mistakes refused with status 2 and the whole argument named, on one line. Then Qt's options as the
// parser knows them, handed to a real QApplication, which must take each of them, value and
// all, out of the arguments.
#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/QtTranslation.h"

namespace {

using namespace Qt::Literals::StringLiterals;

struct Case {
    const char* arguments;  // after the program's name, split at spaces; '' is an empty argument
    std::optional<int> exitStatus;
    std::optional<QString> journal;
    QString firstLine;  // of stderr on a mistake, of stdout after --help or --version
};

void PrintTo(const Case& c, std::ostream* os) { *os << "radiksa " << c.arguments; }

QStringList Arguments(const char* arguments) {
    QStringList list{QStringLiteral("radiksa")};
    for (const QString& a : QString::fromUtf8(arguments).split(u' ', Qt::SkipEmptyParts))
        list << (a == u"''"_s ? QString() : a);
    return list;
}

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, Parses) {
    const Case& c = GetParam();
    QString out, err;
    const app::ParsedCommandLine parsed = app::ParseCommandLine(Arguments(c.arguments), out, err);
    EXPECT_EQ(parsed.exitStatus, c.exitStatus);
    EXPECT_EQ(parsed.options.journal, c.journal);
    const QString& written = c.exitStatus == 2 ? err : out;
    EXPECT_EQ(written.section(u'\n', 0, 0), c.firstLine) << written.toStdString();
    EXPECT_TRUE((c.exitStatus == 2 ? out : err).isEmpty());
    if (c.exitStatus == 2) {
        // The mistake's line, then where to read more: no usage, no help.
        EXPECT_EQ(err, c.firstLine + u"\nDaugiau informacijos: „radiksa --help“.\n"_s);
    }
}

// The usage's first line.
const QString kUsage = u"Naudojimas: radiksa [--journal FAILAS] [--database JUNGTIS] [--language KALBA]"_s;
const QString kVersion = u"radiksa 1.0.0"_s;
const QString kJournal = u"j.csv"_s;
QString Mistake(const char* what) { return u"radiksa: "_s + QString::fromUtf8(what); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starts, CommandLineTest, ::testing::Values(
    Case{"", {}, {}, {}},
    Case{"--journal j.csv", {}, kJournal, {}},
    Case{"--journal=j,1.csv", {}, u"j,1.csv"_s, {}},
    // Qt's options anywhere, each with its value, with one dash or two.
    Case{"-platform offscreen --journal j.csv -style Fusion -reverse", {}, kJournal, {}},
    Case{"--platform offscreen --style=Fusion -stylesheet=a.qss --stylesheet b.qss -widgetcount "
         "-qwindowgeometry 900x600 -session s_1 -qmljsdebugger=port:1 -platformtheme gtk3 -plugin evdevmouse "
         "-platformpluginpath /p", {}, {}, {}},
    Case{"-display :1 -geometry 900x600 -title T -icon i.png -name n -visual 0x21 -nograb --dograb -sync "
         "-qwindowtitle T -qwindowicon i.png -testability", {}, {}, {}},
    // A value is the next argument, whatever it looks like, as Qt takes it.
    Case{"-style --journal -title extra", {}, {}, {}},
    Case{"--journal --bogus", {}, u"--bogus"_s, {}},
    Case{"--journal j.csv --", {}, kJournal, {}}));

INSTANTIATE_TEST_SUITE_P(EndsAtOnce, CommandLineTest, ::testing::Values(
    Case{"--help", 0, {}, kUsage},
    Case{"-h -platform offscreen", 0, {}, kUsage},
    Case{"--version", 0, {}, kVersion},
    Case{"-v", 0, {}, kVersion},
    Case{"--version --help", 0, {}, kUsage},
    Case{"--journal j.csv -v", 0, kJournal, kVersion}));

INSTANTIATE_TEST_SUITE_P(Mistakes, CommandLineTest, ::testing::Values(
    Case{"-p", 2, {}, Mistake("nežinoma parinktis „-p“")},
    Case{"-s Fusion", 2, {}, Mistake("nežinoma parinktis „-s“")},
    Case{"-platformx offscreen", 2, {}, Mistake("nežinoma parinktis „-platformx“")},
    Case{"-platform=offscreen", 2, {}, Mistake("nežinoma parinktis „-platform=offscreen“")},
    Case{"---platform xcb", 2, {}, Mistake("nežinoma parinktis „---platform“")},
    Case{"--bogus=1", 2, {}, Mistake("nežinoma parinktis „--bogus=1“")},
    Case{"-journal j.csv", 2, {}, Mistake("nežinoma parinktis „-journal“")},
    Case{"-hv", 2, {}, Mistake("nežinoma parinktis „-hv“")},
    // A mistake wins over --help.
    Case{"--help -x", 2, {}, Mistake("nežinoma parinktis „-x“")},
    Case{"extra", 2, {}, Mistake("nežinomas argumentas „extra“")},
    Case{"-", 2, {}, Mistake("nežinomas argumentas „-“")},
    Case{"-- -v", 2, {}, Mistake("nežinomas argumentas „-v“")},
    Case{"--journal j.csv extra", 2, {}, Mistake("nežinomas argumentas „extra“")},
    Case{"--journal", 2, {}, Mistake("parinkčiai --journal reikia failo vardo")},
    Case{"--journal ''", 2, {}, Mistake("parinkčiai --journal reikia failo vardo")},
    Case{"--journal=", 2, {}, Mistake("parinkčiai --journal reikia failo vardo")},
    Case{"--help=yes", 2, {}, Mistake("parinktis --help reikšmės neturi")},
    Case{"--language", 2, {}, Mistake("parinkčiai --language reikia kalbos kodo")},
    Case{"--language=de --help", 2, {}, Mistake("nežinoma kalba „de“; galimos: lt, en, pl, ru, uk")},
    // What was typed is put in as it is, a %1 in it too.
    Case{"--language %1", 2, {}, Mistake("nežinoma kalba „%1“; galimos: lt, en, pl, ru, uk")},
    Case{"-reverse -platform", 2, {}, Mistake("parinkčiai -platform reikia reikšmės")},
    Case{"--style", 2, {}, Mistake("parinkčiai --style reikia reikšmės")}));
// clang-format on

// A mistake is told in the language the whole line chooses, a --language after it too; one
// that names no language leaves the mistake in the run's own.
TEST(MistakeTest, IsToldInTheLanguageTheLineChooses) {
    const std::unique_ptr<QTranslator> english = app::ProgramTranslation("en");
    ASSERT_NE(english, nullptr);
    const app::CommandLineTranslation translation = [&english](const app::StartOptions& options) {
        return options.language == u"en"_s ? english.get() : nullptr;
    };
    const QString tryHelp = u"Try 'radiksa --help' for more information.\n"_s;
    const struct {
        const char* arguments;
        QString err;
    } cases[] = {
        {"--bogus --language en", u"radiksa: unknown option “--bogus”\n"_s + tryHelp},
        {"extra --language=en", u"radiksa: unknown argument “extra”\n"_s + tryHelp},
        {"--language en --journal", u"radiksa: option --journal needs a file name\n"_s + tryHelp},
        {"--send=1 -platform offscreen --language en --pending",
         u"radiksa: option --send takes no value\n"_s + tryHelp},
        {"--bogus --language de",
         u"radiksa: nežinoma parinktis „--bogus“\nDaugiau informacijos: „radiksa --help“.\n"_s},
    };
    for (const auto& c : cases) {
        QString out, err;
        const app::ParsedCommandLine parsed = app::ParseCommandLine(Arguments(c.arguments), out, err, translation);
        EXPECT_EQ(parsed.exitStatus, 2) << c.arguments;
        EXPECT_EQ(err, c.err) << c.arguments;
        EXPECT_TRUE(out.isEmpty()) << c.arguments;
    }
}

// --version in the GNU form: name and version, the copyright, the licence, no warranty.
TEST(VersionTest, TellsTheCopyrightTheLicenceAndNoWarranty) {
    QString out, err;
    app::ParseCommandLine({QStringLiteral("radiksa"), QStringLiteral("--version")}, out, err);
    const QStringList lines = out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 5) << out.toStdString();
    EXPECT_EQ(lines[0], kVersion);
    EXPECT_EQ(lines[1], u"Copyright (C) 2026 Radiksa developers"_s);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija <https://")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[4].contains(QStringLiteral("garantija neteikiama")));
}

// Every option of Qt's that the parser lets through is taken by QApplication, with its value, in
// each form the parser accepts. The X11 platform's own are taken only on X11: not checked here.
TEST(QtOptionsTest, QApplicationTakesEachWithItsValue) {
    for (const app::QtOption& option : app::QtOptions()) {
        if (option.x11Only) continue;
        const QString name = QString(option.name);
        const QString value = name == u"platform"_s ? QStringLiteral("offscreen")
                              : name == u"style"_s  ? QStringLiteral("Fusion")
                                                    : QStringLiteral("/nonexistent/value");
        std::vector<QStringList> forms{{u'-' + name}, {u"--"_s + name}};
        if (option.takesValue)
            for (QStringList& form : forms) form << value;
        if (option.joinedValue) forms.push_back({u'-' + name + u'=' + value});
        for (const QStringList& form : forms) {
            SCOPED_TRACE(form.join(u' ').toStdString());
            QStringList arguments =
                QStringList{QStringLiteral("radiksa"), QStringLiteral("-platform"), QStringLiteral("offscreen")} +
                form + QStringList{QStringLiteral("--journal"), QStringLiteral("j.csv")};
            QString out, err;
            const app::ParsedCommandLine parsed = app::ParseCommandLine(arguments, out, err);
            ASSERT_FALSE(parsed.exitStatus) << err.toStdString();
            EXPECT_EQ(parsed.options.journal, QStringLiteral("j.csv"));

            std::vector<QByteArray> bytes;
            for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
            std::vector<char*> argv;
            for (QByteArray& b : bytes) argv.push_back(b.data());
            argv.push_back(nullptr);
            int argc = static_cast<int>(bytes.size());
            QApplication application(argc, argv.data());
            EXPECT_EQ(QCoreApplication::arguments(),
                      (QStringList{QStringLiteral("radiksa"), QStringLiteral("--journal"), QStringLiteral("j.csv")}));
        }
    }
}

}  // namespace
