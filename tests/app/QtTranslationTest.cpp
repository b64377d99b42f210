// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in Lithuanian, while the program's message boxes keep their "OK"; and the
// program's English, built into it, with Qt's own English texts.
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/QtTranslation.h"
#include "window/Controls.h"
#include "window/MessageBoxes.h"
#include "window/Unit1.h"

namespace {

QStringList MenuTexts(QLineEdit& field) {
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().remove(u'&').section(u'\t', 0, 0);
    return texts;
}

class QtTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        translator = app::LoadQtTranslation(*QCoreApplication::instance(), "lt");
        ASSERT_NE(translator, nullptr) << "Qt's Lithuanian translation (qt6-translations-l10n) is not installed";
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QLocale::setDefault(QLocale::c());
    }
    QTranslator* translator = nullptr;
};

TEST_F(QtTranslationTest, TheAnswerFieldsMenuSpeaksLithuanian) {
    QLineEdit field;
    const QStringList texts = MenuTexts(field);
    ASSERT_FALSE(texts.isEmpty());
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
            << english << " in " << texts.join(", ").toStdString();
    EXPECT_EQ(QLocale().language(), QLocale::Lithuanian);
}

TEST_F(QtTranslationTest, TheProgramsBoxesKeepTheirOk) {
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        box->accept();
    });
    window::ModalMessageBoxes().Inform(nullptr, QStringLiteral("Dvejetainėje sistemoje skaitmenys mažesni už 2!"));
    EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(ProgramTranslation, LithuanianIsTheSourceAndEnglishIsBuiltIn) {
    QTranslator* none = app::LoadTranslations(*QCoreApplication::instance(), "lt");
    EXPECT_EQ(none, nullptr);  // the texts are written in Lithuanian: no translation to load
    EXPECT_EQ(QLocale().language(), QLocale::Lithuanian);
    {
        TForm1 form(TForm1::Seams{.picture = false});
        EXPECT_EQ(form.BitBtn5->text(), QStringLiteral("&Tikrinti"));
    }
    // Qt's Lithuanian translation stays installed; the English run is a process of its own.
    // Here English goes on top of it, which its texts then win over.
    QTranslator* english = app::LoadTranslations(*QCoreApplication::instance(), "en");
    ASSERT_NE(english, nullptr) << "no :/i18n/radiksa_en.qm built in";
    EXPECT_EQ(QLocale().language(), QLocale::English);
    {
        TForm1 form(TForm1::Seams{.picture = false});
        EXPECT_EQ(form.BitBtn5->text(), QStringLiteral("&Check"));
        EXPECT_EQ(form.BitBtn8->text(), QStringLiteral("&Quit"));
        EXPECT_EQ(form.Panel2->accessibleName(), QStringLiteral("Powers of the base"));
    }
    QCoreApplication::removeTranslator(english);
    delete english;
    for (QTranslator* qt : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
    }
    QLocale::setDefault(QLocale::c());
    QLineEdit field;
    EXPECT_TRUE(MenuTexts(field).contains(QStringLiteral("Copy")));
}

// Qt's own translation goes with whichever language runs, where Qt has one installed.
TEST(QtTranslation, IsLoadedForWhicheverLanguageRuns) {
    // Qt's own English is Qt's source; every other language's answer field speaks it.
    const QStringList english = [] {
        QLineEdit field;
        return MenuTexts(field);
    }();
    std::vector<std::string> languages{"lt"};
    for (const std::string& code : app::TranslatedLanguages()) languages.push_back(code);
    ASSERT_GT(languages.size(), 1u) << "no translation built in";
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qt_%1.qm").arg(QString::fromStdString(language));
        // Debian's qt6-translations-l10n has each of the classrooms' languages.
        if (language != "en") {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
        if (!QFile::exists(file)) continue;
        app::LoadTranslations(*QCoreApplication::instance(), language);
        if (language != "en") {
            QLineEdit field;
            const QStringList texts = MenuTexts(field);
            for (const QString& text : texts)
                EXPECT_FALSE(english.contains(text)) << language << ": " << text.toStdString();
        }
        QStringList loaded;
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            loaded << translator->filePath();
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        EXPECT_TRUE(loaded.contains(file)) << language << ": " << loaded.join(u' ').toStdString();
        EXPECT_EQ(QLocale().name().left(2).toStdString(), language);
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
