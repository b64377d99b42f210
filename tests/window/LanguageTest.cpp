// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in each language the program has (Lithuanian, its source language, and each
// translation built into it): every text measured against its control, and in Lithuanian and
// English what a pupil sees in each state. The layout is fixed in pixels; a text that does not
// fit is shortened in the translation.
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTranslator>

#include "app/QtTranslation.h"
#include "i18n/Language.h"
#include "window/Translated.h"
#include "window/WindowFixture.h"

namespace {

// Lithuanian and every language with a translation built in.
std::vector<std::string> Languages() {
    std::vector<std::string> languages{std::string(i18n::kSourceLanguage)};
    for (const std::string& code : app::TranslatedLanguages()) languages.push_back(code);
    return languages;
}

class InEachLanguage : public WindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() != i18n::kSourceLanguage) {
            translator = app::ProgramTranslation(GetParam());
            ASSERT_NE(translator, nullptr) << GetParam();
            QCoreApplication::installTranslator(translator.get());
        }
        WindowFixture::SetUp();
    }
    void TearDown() override {
        form.reset();
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }

    // A text in Lithuanian and in English: the languages whose words this test knows. In
    // another language its texts are only measured.
    bool Known() const { return GetParam() == "lt" || GetParam() == "en"; }
    const char* lt_en(const char* lithuanian, const char* english) const {
        return GetParam() == "en" ? english : lithuanian;
    }

    // Every text on screen fits its control: a button's caption and glyph, a radio button's
    // text, the mode selector's title, each cell of the results, each line of the reference
    // panel; a label, which takes the size of its text, stays inside the window and runs under
    // no other control on screen.
    void ExpectEveryTextFits(const char* where) {
        KeepPicture(where);
        QStringList misfits;
        const auto misfit = [&](QWidget* w, const QString& text, int needed, int room) {
            misfits << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), text).arg(needed).arg(room);
        };
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isVisible() && b->sizeHint().width() > b->width())
                misfit(b, b->text(), b->sizeHint().width(), b->width());
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisible() && r->sizeHint().width() > r->width())
                misfit(r, r->text(), r->sizeHint().width(), r->width());
        for (QGroupBox* g : form->findChildren<QGroupBox*>()) {
            const int needed = g->fontMetrics().horizontalAdvance(g->title()) + 16;
            if (g->isVisible() && needed > g->width()) misfit(g, g->title(), needed, g->width());
        }
        if (form->StringGrid1.IfMade() && form->StringGrid1->isVisible()) {
            QTableWidget* grid = form->StringGrid1.get();
            // The program's words: the headings, and the last column's words in tests 1 and 2.
            // (A pupil's answer is as long as it was typed.)
            const bool words = form->State().TestKind != drill::kBinaryArithmeticTest;
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    if (r > 0 && !(words && c == grid->columnCount() - 1)) continue;
                    const QString text = grid->item(r, c) ? grid->item(r, c)->text() : QString();
                    const int needed = grid->fontMetrics().horizontalAdvance(text) + 4;
                    if (needed > grid->columnWidth(c) && !ClippedAsDrawn(text))
                        misfit(grid, text, needed, grid->columnWidth(c));
                }
        }
        QList<QWidget*> onScreen;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() == form.get()) onScreen << w;  // no picture here
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QRect box(label->mapTo(form.get(), QPoint(0, 0)), label->size());
            if (!form->rect().contains(box)) misfit(label, label->text(), box.right(), form->width());
            if (label->wordWrap()) {  // the reference panel's table: a line each
                for (const QString& line : label->text().split(u'\n')) {
                    const int needed = label->fontMetrics().horizontalAdvance(line);
                    if (needed > label->width()) misfit(label, line, needed, label->width());
                }
                continue;
            }
            for (QWidget* other : onScreen) {
                if (other == label || other->isAncestorOf(label)) continue;
                if (other->geometry().intersects(box))
                    misfits << QStringLiteral("%1 \"%2\" runs under %3")
                                   .arg(label->objectName(), label->text(), other->objectName());
            }
        }
        EXPECT_TRUE(misfits.isEmpty()) << where << ": " << misfits.join(QStringLiteral("; ")).toStdString();
    }

    // With RADIKSA_SCREENSHOTS=folder, each state measured is also kept as a picture to check by
    // eye: <language>-test<kind>-<state>-<scale>x.png.
    void KeepPicture(const char* where) const {
        const QString folder = qEnvironmentVariable("RADIKSA_SCREENSHOTS");
        if (folder.isEmpty()) return;
        const QString name = QStringLiteral("%1-test%2-%3-%4x.png")
                                 .arg(QString::fromStdString(GetParam()))
                                 .arg(kind_)
                                 .arg(QString::fromUtf8(where).replace(u' ', u'-'))
                                 .arg(form->devicePixelRatio());
        EXPECT_TRUE(form->grab().save(QDir(folder).filePath(name))) << name.toStdString();
    }

    // Two Lithuanian headings the grid's columns were drawn too narrow for; the Lithuanian run
    // keeps them as they always were. A translation's texts all fit.
    bool ClippedAsDrawn(const QString& text) const {
        return GetParam() == i18n::kSourceLanguage &&
               (text == QStringLiteral("Jūsų ats. - dešimtainis sk. ") || text == QStringLiteral("Jūsų atsakymas "));
    }

    std::unique_ptr<QTranslator> translator;
    int kind_ = 0;  // the test under way: 1, 2 or 3; 0 before the first
};

// One test of each kind through every state, in each language: a few texts of each state, and
// every text of every state measured.
TEST_P(InEachLanguage, EveryStateShowsItsTextsAndEachFits) {
    ExpectEveryTextFits("idle");
    if (Known()) {
        EXPECT_EQ(form->BitBtn1->text(), lt_en("&1 testas", "Test &1"));
    }
    if (Known()) {
        EXPECT_EQ(form->RadioGroup1->title(), lt_en("Rėžimas", "Mode"));
    }
    if (Known()) {
        EXPECT_EQ(form->RadioGroup1->Item(1)->text(), lt_en("Kontrolinis", "Graded"));
    }
    if (Known()) {
        EXPECT_EQ(form->BitBtn8->text(), lt_en("&Baigti", "&Quit"));
    }

    for (int kind : {1, 2, 3}) {
        kind_ = kind;
        ASSERT_TRUE(form->BitBtn1->isVisible());  // the results stay until the next start
        Click(kind == 1 ? form->BitBtn1 : kind == 2 ? form->BitBtn2 : form->BitBtn3);
        ExpectEveryTextFits("answering");
        if (kind == 1) {
            if (Known()) {
                EXPECT_EQ(form->Label1->text(), lt_en("Dešimtainį skaičių užrašykite dvejetaine sistema.",
                                                      "Write the decimal number in binary."));
            }
            if (Known()) {
                EXPECT_TRUE(form->Label9->text().startsWith(lt_en("2 nuliniame =    1\n", "2 to the 0th  =    1\n")));
            }
            if (Known()) {
                EXPECT_EQ(form->BitBtn5->text(), lt_en("&Tikrinti", "&Check"));
            }
        }
        if (kind == 3) {
            if (Known()) {
                EXPECT_TRUE(form->Label9->text().startsWith(lt_en("0  dvejetainėje    0\n", "0  in binary    0\n")));
            }
        }

        AnswerWrong();
        ExpectEveryTextFits("judged wrong");
        if (Known()) {
            EXPECT_EQ(form->Label3->text(), lt_en("Klaida!", "Wrong!"));
        }
        if (Known()) {
            EXPECT_EQ(form->Label4->text(), lt_en("Teisingas atsakymas", "Correct answer"));
        }

        Click(form->BitBtn6);
        ExpectEveryTextFits("answering a repeat");
        if (Known()) {
            EXPECT_EQ(form->Label5->text(), lt_en("Uždavinio Nr.1.  Pakartojimai 1.", "Problem 1.  Retries: 1."));
        }

        for (int position = 1; position <= 10; ++position) {
            AnswerRight();
            if (position == 1) {
                ExpectEveryTextFits("judged correct");
                if (Known()) {
                    EXPECT_EQ(form->Label3->text(), lt_en("Teisingai", "Correct"));
                }
                if (Known()) {
                    EXPECT_EQ(form->BitBtn7->text(), lt_en("Toliau", "Next"));
                }
            }
            Click(form->BitBtn7);
            if (position == 1) {
                if (Known()) {
                    EXPECT_EQ(form->Label5->text(),
                              lt_en("Uždavinio Nr.2.   Pakartojimai 1.", "Problem 2.   Retries: 1."));
                }
            }
        }
        ExpectEveryTextFits("results");
        if (Known()) {
            EXPECT_EQ(form->Label5->text(), lt_en("Pažymys  10", "Grade: 10"));
        }
        if (kind == 1) {
            if (Known()) {
                EXPECT_EQ(form->StringGrid1->Cell(1, 0), lt_en("Dešimtainis sk.", "Decimal"));
            }
            if (Known()) {
                EXPECT_EQ(form->StringGrid1->Cell(5, 1), lt_en("Į dvejetainę", "To binary"));
            }
            if (Known()) {
                EXPECT_TRUE(form->StringGrid1->Cell(2, 1).endsWith(lt_en(" gerai", " right")));
            }
            // The results sheet speaks the window's language; the records keep theirs.
            QApplication::clipboard()->clear();
            QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+C")));
            const QMimeData* copied = QApplication::clipboard()->mimeData();
            ASSERT_NE(copied, nullptr);
            if (Known()) {
                EXPECT_TRUE(copied->text().startsWith(lt_en("\tDešimtainis sk.\t", "\tDecimal\t")))
                    << copied->text().toStdString();
            }
            if (Known()) {
                EXPECT_TRUE(copied->text().endsWith(lt_en("Pažymys  10\n", "Grade: 10\n")))
                    << copied->text().toStdString();
            }
        }
        if (kind == 3) {
            if (Known()) {
                EXPECT_EQ(form->StringGrid1->Cell(2, 0), lt_en("Veiksmas. ", "Operation"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, InEachLanguage, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

// A sentence is filled in one pass: a %2 in a path stays in the path, and the cause goes where
// the template has it.
TEST(Translated, PutsInEachArgumentAsItIs) {
    const i18n::Message failure{i18n::kRecords, "„%1“: %2", {"/srv/%2/j.csv", "nėra vietos"}};
    EXPECT_EQ(window::Translated(failure), QStringLiteral("„/srv/%2/j.csv“: nėra vietos"));
}

}  // namespace
