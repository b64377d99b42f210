// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with a made-up language built in, "qaa": its .ts file made in the build folder
// from the sources, every text translated as itself between ‹ and ›, and nothing else changed
// (tests/i18n/CMakeLists.txt). Chosen as the program chooses its language, it is what the window
// speaks: the window's own texts, the plain modules' and their sentences with numbers in them.
#include <QTranslator>
#include <algorithm>

#include "app/QtTranslation.h"
#include "window/WindowFixture.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class MadeUpLanguage : public WindowFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(app::RunLanguage(u"qaa"_s), "qaa");
        translation = app::LoadTranslations(*QCoreApplication::instance(), "qaa");
        ASSERT_NE(translation, nullptr) << "no :/i18n/radiksa_qaa.qm built in";
        WindowFixture::SetUp();
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::removeTranslator(translation);
        delete translation;
        QLocale::setDefault(QLocale::c());
    }
    QTranslator* translation = nullptr;
};

TEST_F(MadeUpLanguage, IsAmongTheLanguages) {
    const std::vector<std::string> languages = app::TranslatedLanguages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), "qaa"), languages.end());
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
}

TEST_F(MadeUpLanguage, IsWhatTheWindowSpeaks) {
    EXPECT_EQ(form->BitBtn1->text(), u"‹&1 testas›"_s);
    EXPECT_EQ(form->RadioGroup1->title(), u"‹Rėžimas›"_s);
    EXPECT_EQ(form->BitBtn8->text(), u"‹&Baigti›"_s);
    Click(form->BitBtn1);
    EXPECT_EQ(form->Label1->text(), u"‹Dešimtainį skaičių užrašykite dvejetaine sistema.›"_s);
    EXPECT_EQ(form->BitBtn5->text(), u"‹&Tikrinti›"_s);
    AnswerWrong();
    EXPECT_EQ(form->Label3->text(), u"‹Klaida!›"_s);
    Click(form->BitBtn6);
    EXPECT_EQ(form->Label5->text(), u"‹Uždavinio Nr.1.  Pakartojimai 1.›"_s);
    for (int position = 1; position <= 10; ++position) {
        AnswerRight();
        Click(form->BitBtn7);
    }
    EXPECT_EQ(form->Label5->text(), u"‹Pažymys  10›"_s);
    EXPECT_EQ(form->StringGrid1->Cell(1, 0), u"‹Dešimtainis sk.›"_s);
}

}  // namespace
