// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in Lithuanian, its source language, and in every translation built into it: what a
// pupil sees in each state, and every text measured against its control. The layout is fixed in
// pixels; a text that does not fit is shortened in the translation.
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QMimeData>
#include <QProcess>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "window/Languages.h"
#include "window/Translated.h"
#include "window/WindowFixture.h"

namespace {

// What a pupil reads in each state, in each language whose texts the test knows: a few texts of
// each state, the ones a wrong translation or a lost one would show first.
struct StateTexts {
    const char* code;
    // idle
    const char* test1;
    const char* mode;
    const char* graded;
    const char* quit;
    // answering test 1 and test 3
    const char* prompt;
    const char* powersFirstLine;
    const char* check;
    const char* numeralsFirstLine;
    // judged wrong
    const char* wrong;
    const char* correctAnswer;
    // answering a repeat, and the next problem after it
    const char* repeatStatus;
    const char* nextStatus;
    // judged correct
    const char* correct;
    const char* next;
    // results
    const char* gradeLine;
    const char* decimalHeading;
    const char* toBinary;
    const char* rightSuffix;
    const char* operationHeading;
};

// clang-format off
const StateTexts kStateTexts[] = {
    {"lt", "&1 testas", "Rėžimas", "Kontrolinis", "&Baigti",
     "Dešimtainį skaičių užrašykite dvejetaine sistema.", "2 nuliniame =    1", "&Tikrinti", "0  dvejetainėje    0",
     "Klaida!", "Teisingas atsakymas", "Uždavinio Nr.1.  Pakartojimai 1.", "Uždavinio Nr.2.   Pakartojimai 1.",
     "Teisingai", "Toliau", "Pažymys  10", "Dešimtainis sk.", "Į dvejetainę", " gerai", "Veiksmas. "},
    {"en", "Test &1", "Mode", "Graded", "&Quit",
     "Write the decimal number in binary.", "2 to the 0th  =    1", "&Check", "0  in binary    0",
     "Wrong!", "Correct answer", "Problem 1.  Retries: 1.", "Problem 2.   Retries: 1.",
     "Correct", "Next", "Grade: 10", "Decimal", "To binary", " right", "Operation"},
    {"pl", "Test &1", "Tryb", "Kontrola", "&Zakończ",
     "Zapisz liczbę dziesiętną w systemie dwójkowym.", "2 do potęgi 0  =    1", "&Sprawdź", "0  dwójkowo     0",
     "Błąd!", "Dobra odpowiedź", "Zadanie nr 1.  Powtórzenia: 1.", "Zadanie nr 2.   Powtórzenia: 1.",
     "Dobrze", "Dalej", "Ocena: 10", "Dziesiętna", "Na dwójkowy", " dobrze", "Działanie"},
    {"ru", "Тест &1", "Режим", "Контроль", "&Завершить",
     "Запишите десятичное число в двоичной системе.", "2 в степени 0  =    1", "&Проверить", "0  в двоичной    0",
     "Ошибка!", "Правильный ответ", "Задача №1.  Повторы: 1.", "Задача №2.   Повторы: 1.",
     "Правильно", "Дальше", "Оценка: 10", "Десятичное", "двоичную", " верно", "Действие"},
    {"uk", "Тест &1", "Режим", "Контроль", "&Завершити",
     "Запишіть десяткове число в двійковій системі.", "2 в степені 0  =    1", "&Перевірити", "0  у двійковій    0",
     "Помилка!", "Вірна відповідь", "Задача №1.  Повтори: 1.", "Задача №2.   Повтори: 1.",
     "Правильно", "Далі", "Оцінка: 10", "Десяткове", "У двійкову", " вірно", "Дія"},
};
// clang-format on

class InEachLanguage : public WindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        translator = InstallTranslation(GetParam());
        ASSERT_NE(translator, nullptr) << "no translation into " << GetParam() << " built in";
        for (const StateTexts& row : kStateTexts)
            if (row.code == GetParam()) texts = &row;
        WindowFixture::SetUp();
    }
    void TearDown() override {
        form.reset();
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }

    // Every text on screen fits its control: a button's caption and glyph, a radio button's
    // text, the mode selector's title, each cell of the results, each line of the reference
    // panel; a label, which takes the size of its text, stays inside the window and runs under
    // no other control on screen, and one of a fixed size holds its text. Each is drawn in the
    // program's own font, which has every letter of it.
    void ExpectEveryTextFits(const char* where) {
        KeepPicture(where);
        QStringList misfits;
        const auto misfit = [&](QWidget* w, const QString& text, int needed, int room) {
            misfits << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), text).arg(needed).arg(room);
        };
        const auto inItsFont = [&](QWidget* w, const QString& text) {
            const QFontInfo font(w->font());
            if (!font.family().startsWith(QStringLiteral("Liberation")))
                misfits << QStringLiteral("%1 \"%2\" in %3").arg(w->objectName(), text, font.family());
            const QFontMetrics metrics(w->font());
            for (const char32_t letter : text.toUcs4())
                if (letter >= 0x20 && !metrics.inFontUcs4(letter))
                    misfits << QStringLiteral("%1 \"%2\": no U+%3 in %4")
                                   .arg(w->objectName(), text)
                                   .arg(static_cast<uint>(letter), 4, 16, QLatin1Char('0'))
                                   .arg(font.family());
        };
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isVisible()) {
                if (b->sizeHint().width() > b->width()) misfit(b, b->text(), b->sizeHint().width(), b->width());
                inItsFont(b, b->text());
            }
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisible()) {
                if (r->sizeHint().width() > r->width()) misfit(r, r->text(), r->sizeHint().width(), r->width());
                inItsFont(r, r->text());
            }
        for (QGroupBox* g : form->findChildren<QGroupBox*>()) {
            const int needed = g->fontMetrics().horizontalAdvance(g->title()) + 16;
            if (g->isVisible() && needed > g->width()) misfit(g, g->title(), needed, g->width());
            if (g->isVisible()) inItsFont(g, g->title());
        }
        if (form->StringGrid1.IfMade() && form->StringGrid1->isVisible()) {
            QTableWidget* grid = form->StringGrid1.get();
            // The program's words: the headings, and the last column's words in tests 1 and 2.
            // (A pupil's answer is as long as it was typed.)
            const bool words = form->State().TestKind != drill::kBinaryArithmeticTest;
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QString text = grid->item(r, c) ? grid->item(r, c)->text() : QString();
                    inItsFont(grid, text);
                    if (r > 0 && !(words && c == grid->columnCount() - 1)) continue;
                    const int needed = grid->fontMetrics().horizontalAdvance(text) + CellMargins(grid);
                    if (needed > grid->columnWidth(c) && !ClippedAsDrawn(text))
                        misfit(grid, text, needed, grid->columnWidth(c));
                }
        }
        QList<QWidget*> onScreen;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() == form.get()) onScreen << w;  // no picture here
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            inItsFont(label, label->text());
            const QRect box(label->mapTo(form.get(), QPoint(0, 0)), label->size());
            if (!form->rect().contains(box)) misfit(label, label->text(), box.right(), form->width());
            if (label->wordWrap()) {  // the reference panel's table: a line each
                for (const QString& line : label->text().split(u'\n')) {
                    const int needed = label->fontMetrics().horizontalAdvance(line);
                    if (needed > label->width()) misfit(label, line, needed, label->width());
                }
                continue;
            }
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (needed > label->width()) misfit(label, label->text(), needed, label->width());
            for (QWidget* other : onScreen) {
                if (other == label || other->isAncestorOf(label)) continue;
                if (other->geometry().intersects(box))
                    misfits << QStringLiteral("%1 \"%2\" runs under %3")
                                   .arg(label->objectName(), label->text(), other->objectName());
            }
        }
        EXPECT_TRUE(misfits.isEmpty()) << where << ": " << misfits.join(QStringLiteral("; ")).toStdString();
    }

    // What a grid cell needs beside its text: the style's text margin either side (its focus
    // frame's margin and a pixel), and the grid line. A text wider than that is drawn cut short.
    static int CellMargins(const QTableWidget* grid) {
        return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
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

    // A text of the state, where the test knows the language's texts.
    void ExpectText(const QString& shown, const char* StateTexts::*text) const {
        if (texts) {
            EXPECT_EQ(shown, QString::fromUtf8(texts->*text));
        }
    }
    void ExpectStart(const QString& shown, const char* StateTexts::*text) const {
        if (texts) {
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(texts->*text))) << shown.toStdString();
        }
    }
    void ExpectEnd(const QString& shown, const char* StateTexts::*text) const {
        if (texts) {
            EXPECT_TRUE(shown.endsWith(QString::fromUtf8(texts->*text))) << shown.toStdString();
        }
    }

    static QString PdfText(const QString& file) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }
    // The fonts a PDF file embeds, one a line of pdffonts after its heading.
    static QStringList PdfFonts(const QString& file) {
        QProcess pdffonts;
        pdffonts.start(QStringLiteral("pdffonts"), {file});
        EXPECT_TRUE(pdffonts.waitForFinished(30000));
        QStringList fonts = QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_GT(fonts.size(), 2) << fonts.join(u'\n').toStdString();
        return fonts.mid(2);
    }

    QTemporaryDir pictures;
    std::unique_ptr<QTranslator> translator;
    const StateTexts* texts = nullptr;  // none for a language the test does not know: its texts are only measured
    int kind_ = 0;                      // the test under way: 1, 2 or 3; 0 before the first
};

// One test of each kind through every state, in each language: a few texts of each state, and
// every text of every state measured.
TEST_P(InEachLanguage, EveryStateShowsItsTextsAndEachFits) {
    ExpectEveryTextFits("idle");
    ExpectText(form->BitBtn1->text(), &StateTexts::test1);
    ExpectText(form->RadioGroup1->title(), &StateTexts::mode);
    ExpectText(form->RadioGroup1->Item(1)->text(), &StateTexts::graded);
    ExpectText(form->BitBtn8->text(), &StateTexts::quit);

    for (int kind : {1, 2, 3}) {
        kind_ = kind;
        ASSERT_TRUE(form->BitBtn1->isVisible());  // the results stay until the next start
        Click(kind == 1 ? form->BitBtn1 : kind == 2 ? form->BitBtn2 : form->BitBtn3);
        ExpectEveryTextFits("answering");
        if (kind == 1) {
            ExpectText(form->Label1->text(), &StateTexts::prompt);
            ExpectStart(form->Label9->text(), &StateTexts::powersFirstLine);
            ExpectText(form->BitBtn5->text(), &StateTexts::check);
        }
        if (kind == 3) ExpectStart(form->Label9->text(), &StateTexts::numeralsFirstLine);
        Type(QStringLiteral("1"));  // the learning mode's hint under the answer
        ExpectEveryTextFits("answering with a hint");

        AnswerWrong();
        ExpectEveryTextFits("judged wrong");
        ExpectText(form->Label3->text(), &StateTexts::wrong);
        ExpectText(form->Label4->text(), &StateTexts::correctAnswer);

        Click(form->BitBtn6);
        ExpectEveryTextFits("answering a repeat");
        ExpectText(form->Label5->text(), &StateTexts::repeatStatus);

        for (int position = 1; position <= 10; ++position) {
            AnswerRight();
            if (position == 1) {
                ExpectEveryTextFits("judged correct");
                ExpectText(form->Label3->text(), &StateTexts::correct);
                ExpectText(form->BitBtn7->text(), &StateTexts::next);
            }
            Click(form->BitBtn7);
            if (position == 1) ExpectText(form->Label5->text(), &StateTexts::nextStatus);
        }
        ExpectEveryTextFits("results");
        ExpectText(form->Label5->text(), &StateTexts::gradeLine);
        if (kind == 1) {
            ExpectText(form->StringGrid1->Cell(1, 0), &StateTexts::decimalHeading);
            ExpectText(form->StringGrid1->Cell(5, 1), &StateTexts::toBinary);
            ExpectEnd(form->StringGrid1->Cell(2, 1), &StateTexts::rightSuffix);
            // The results sheet speaks the window's language; the records keep theirs.
            QApplication::clipboard()->clear();
            QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+C")));
            const QMimeData* copied = QApplication::clipboard()->mimeData();
            ASSERT_NE(copied, nullptr);
            if (texts) {
                EXPECT_TRUE(copied->text().startsWith(u'\t' + QString::fromUtf8(texts->decimalHeading) + u'\t'))
                    << copied->text().toStdString();
                EXPECT_TRUE(copied->text().endsWith(QString::fromUtf8(texts->gradeLine) + u'\n'))
                    << copied->text().toStdString();
            }
            // The saved sheet's letters are the program's font's, embedded so that they read back.
            const QString pdf = pictures.filePath(QStringLiteral("rezultatai.pdf"));
            dialogs.pdfFileName = pdf;
            QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+S")));
            const QString sheet = PdfText(pdf);
            for (const QString& cell : {form->StringGrid1->Cell(1, 0), form->StringGrid1->Cell(5, 1)})
                EXPECT_TRUE(sheet.contains(cell)) << cell.toStdString() << " not in " << sheet.toStdString();
            for (const QString& font : PdfFonts(pdf))
                EXPECT_TRUE(font.contains(QStringLiteral("Liberation"))) << font.toStdString();
        }
        if (kind == 3) ExpectText(form->StringGrid1->Cell(2, 0), &StateTexts::operationHeading);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, InEachLanguage, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return info.param; });

// A sentence is filled in one pass: a %2 in a path stays in the path, and the cause goes where
// the template has it.
TEST(Translated, PutsInEachArgumentAsItIs) {
    const i18n::Message failure{i18n::kRecords, "„%1“: %2", {"/srv/%2/j.csv", "nėra vietos"}};
    EXPECT_EQ(window::Translated(failure), QStringLiteral("„/srv/%2/j.csv“: nėra vietos"));
}

}  // namespace
