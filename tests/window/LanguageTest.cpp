// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in Lithuanian, its source language, and in every translation built into it: what a
// pupil sees in each state, and every text measured against its control. The layout is fixed in
// pixels; a text that does not fit is shortened in the translation.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QListView>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "app/QtTranslation.h"
#include "support/ModulePrintDialog.h"
#include "window/FileDialogs.h"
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
    const char* test1Tooltip;
    const char* retryTooltip;
    // answering test 1 and test 3
    const char* prompt;
    const char* powersFirstLine;
    const char* check;
    const char* numeralsFirstLine;
    const char* times;  // test 3's multiplication sign, with its blanks
    // judged wrong
    const char* wrong;
    const char* correctAnswer;
    const char* skip;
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
    // the learning mode's hint to "102" in binary, and its box about the digit 2
    const char* hint;
    const char* digitsBox;
};

// clang-format off
const StateTexts kStateTexts[] = {
    {"lt", "&1 testas", "Rėžimas", "Kontrolinis", "&Baigti", "(vertimas iš dešimtainės į kitas sistemas)",
     "Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais",
     "Dešimtainį skaičių užrašykite dvejetaine sistema.", "2 nuliniame =    1", "&Tikrinti", "0  dvejetainėje    0", " X ",
     "Klaida!", "Teisingas atsakymas", "&Spręsiu kitą", "Uždavinio Nr.1.  Pakartojimai 1.",
     "Uždavinio Nr.2.   Pakartojimai 1.", "Teisingai", "Toliau", "Pažymys  10", "Dešimtainis sk.", "Į dvejetainę",
     " gerai", "Veiksmas. ", "1*4 + 0*2 + 2*1", "Dvejetainėje sistemoje skaitmenys mažesni už 2!"},
    {"en", "Test &1", "Mode", "Graded", "&Quit", "Decimal into base 2, 4, 8, 9 and 16",
     "4 or more retries take 1 point off the grade, 7 or more take 3, 10 or more take 6",
     "Write the decimal number in binary.", "2 to the 0th  =    1", "&Check", "0  in binary    0", " × ",
     "Wrong!", "Correct answer", "&Next problem", "Problem 1.  Retries: 1.", "Problem 2.   Retries: 1.",
     "Correct", "Next", "Grade: 10", "Decimal", "To binary", " (right)", "Operation", "1×4 + 0×2 + 2×1",
     "Binary uses only the digits 0 and 1!"},
    {"pl", "Test &1", "Tryb", "Kontrola", "&Zakończ", "(z systemu dziesiętnego na inne)",
     "4 lub więcej powtórzeń odejmuje od oceny 1 punkt, 7 lub więcej – 3, 10 lub więcej – 6",
     "Zapisz liczbę dziesiętną w systemie dwójkowym.", "2 do potęgi 0  =    1", "&Sprawdź", "0  dwójkowo     0", " · ",
     "Błąd!", "Poprawna odpowiedź", "&Inne zadanie", "Zadanie nr 1.  Powtórzenia: 1.", "Zadanie nr 2.   Powtórzenia: 1.",
     "Dobrze", "Dalej", "Ocena: 10", "Dziesiętna", "Na dwójkowy", " dobrze", "Działanie", "1·4 + 0·2 + 2·1",
     "W systemie dwójkowym każda cyfra jest mniejsza od 2!"},
    {"ru", "Тест &1", "Режим", "Контроль", "&Завершить", "(из десятичной в другие системы)",
     "За 4 и более повторов оценка снижается на 1 балл, за 7 и более — на 3, за 10 и более — на 6",
     "Запишите десятичное число в двоичной системе.", "2 в степени 0  =    1", "&Проверить", "0  в двоичной    0", " · ",
     "Ошибка!", "Правильный ответ", "&Другая задача", "Задача №1.  Повторы: 1.", "Задача №2.   Повторы: 1.",
     "Правильно", "Дальше", "Оценка: 10", "Десятичное", "двоичную", " верно", "Действие", "1·4 + 0·2 + 2·1",
     "В двоичной системе каждая цифра меньше 2!"},
    {"uk", "Тест &1", "Режим", "Контроль", "&Завершити", "(з десяткової в інші системи)",
     "За 4 і більше повторів оцінка знижується на 1 бал, за 7 і більше — на 3, за 10 і більше — на 6",
     "Запишіть десяткове число в двійковій системі.", "2 в степені 0  =    1", "&Перевірити", "0  у двійковій    0", " · ",
     "Помилка!", "Правильна відповідь", "&Інша задача", "Задача №1.  Повтори: 1.", "Задача №2.   Повтори: 1.",
     "Правильно", "Далі", "Оцінка: 10", "Десяткове", "У двійкову", " вірно", "Дія", "1·4 + 0·2 + 2·1",
     "У двійковій системі кожна цифра менша за 2!"},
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

    bool Lithuanian() const { return GetParam() == i18n::kSourceLanguage; }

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

    // Every text on screen fits its control: a button's caption and glyph, a radio button's
    // text, the mode selector's title, each cell of the results, each line of the reference
    // panel; a label, which takes the size of its text, stays inside the window and runs under
    // no other control on screen. Each is drawn in the program's own font, which has every
    // letter of it.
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
            // Every cell: one cut short must show its whole text as its tooltip. The program's
            // words (the headings, and the last column's in tests 1 and 2) fit in a translation,
            // which can choose them; a pupil's answer is as long as it was typed.
            const bool words = form->State().TestKind != drill::kBinaryArithmeticTest;
            QStringList cut;
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QTableWidgetItem* cell = grid->item(r, c);
                    const QString text = cell ? cell->text() : QString();
                    inItsFont(grid, text);
                    const int needed = grid->fontMetrics().horizontalAdvance(text) + CellMargins(grid);
                    if (needed <= grid->columnWidth(c)) continue;
                    cut << QStringLiteral("row %1 column %2 \"%3\"").arg(r).arg(c).arg(text);
                    if (!cell || cell->toolTip() != text)
                        misfit(grid, text + QStringLiteral(" (no tooltip of its text)"), needed, grid->columnWidth(c));
                    const bool programsWords = r == 0 || (words && c == grid->columnCount() - 1);
                    if (programsWords && !ClippedAsDrawn(text)) misfit(grid, text, needed, grid->columnWidth(c));
                }
            if (!cut.isEmpty())
                std::cout << where << ", test " << kind_
                          << ": cut cells: " << cut.join(QStringLiteral("; ")).toStdString() << '\n';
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
            if (label->sizeHint().width() > label->width())
                misfit(label, label->text(), label->sizeHint().width(), label->width());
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
    void KeepPicture(const char* where, QWidget* shown = nullptr) const {
        const QString folder = qEnvironmentVariable("RADIKSA_SCREENSHOTS");
        if (folder.isEmpty()) return;
        if (!shown) shown = form.get();
        const QString name = QStringLiteral("%1-test%2-%3-%4x.png")
                                 .arg(QString::fromStdString(GetParam()))
                                 .arg(kind_)
                                 .arg(QString::fromUtf8(where).replace(u' ', u'-'))
                                 .arg(shown->devicePixelRatio());
        EXPECT_TRUE(shown->grab().save(QDir(folder).filePath(name))) << name.toStdString();
    }

    // Two Lithuanian headings the grid's columns were drawn too narrow for; the Lithuanian run
    // keeps them as they always were. A translation's texts all fit.
    bool ClippedAsDrawn(const QString& text) const {
        return Lithuanian() &&
               (text == QStringLiteral("Jūsų ats. - dešimtainis sk. ") || text == QStringLiteral("Jūsų atsakymas "));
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
    ExpectText(form->BitBtn1->toolTip(), &StateTexts::test1Tooltip);
    ExpectText(form->BitBtn6->toolTip(), &StateTexts::retryTooltip);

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
        if (kind == 3) {
            ExpectStart(form->Label9->text(), &StateTexts::numeralsFirstLine);
            EXPECT_EQ(form->Label2->text(),
                      QString::fromStdString(state().ShownNumbers[1] + " + " + state().SecondOperands[1]));
        }
        Type(QStringLiteral("1"));  // the learning mode's hint under the answer
        ExpectEveryTextFits("answering with a hint");

        AnswerWrong();
        ExpectEveryTextFits("judged wrong");
        ExpectText(form->Label3->text(), &StateTexts::wrong);
        ExpectText(form->Label4->text(), &StateTexts::correctAnswer);
        // Until a first right answer, which makes it "Toliau" for the rest of the run.
        if (kind == 1) ExpectText(form->BitBtn7->text(), &StateTexts::skip);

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
            if (kind == 3 && position == 5 && texts) {
                EXPECT_EQ(form->Label2->text(), QString::fromStdString(state().ShownNumbers[6]) +
                                                    QString::fromUtf8(texts->times) +
                                                    QString::fromStdString(state().SecondOperands[6]));
            }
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
        if (kind == 3) {
            ExpectText(form->StringGrid1->Cell(2, 0), &StateTexts::operationHeading);
            EXPECT_EQ(form->StringGrid1->Cell(2, 5), " + ");
            ExpectText(form->StringGrid1->Cell(2, 6), &StateTexts::times);
        }
    }
}

// The hint's expansion and the digit boxes in the window's language: "×" in English, the "*"
// it always had in Lithuanian, the "·" of school in Polish, Russian and Ukrainian.
TEST_P(InEachLanguage, TheHintSpeaksTheWindowsLanguage) {
    Click(form->BitBtn1);
    Type(QStringLiteral("102"));
    ExpectText(form->Label6->text(), &StateTexts::hint);
    EXPECT_EQ(form->Label8->text(), "=6");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    ExpectText(boxes.boxes[0].text, &StateTexts::digitsBox);
}

// Every lookup of a text that no other translator answers: installed before them, it is asked
// last.
class UnansweredTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
        const QString key =
            QStringLiteral("%1 \"%2\"%3")
                .arg(QString::fromUtf8(context), QString::fromUtf8(source),
                     disambiguation && *disambiguation ? QStringLiteral(" (%1)").arg(QString::fromUtf8(disambiguation))
                                                       : QString());
        if (!Ignored(context, source) && !unanswered.contains(key)) unanswered << key;
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QStringList unanswered;

private:
    // What a person never reads: the names of keys, from which shortcuts are built; the file
    // dialog's own shortcuts, which a translation would change; an error no dialog shows; the
    // layout's direction, asked as each translation is installed.
    static bool Ignored(const char* context, const char* source) {
        const std::string_view c(context), s(source);
        // The program's own contexts are Lithuanian as written; Qt's begin with a Q.
        if (c.empty() || c.front() != 'Q') return true;
        return c == "QShortcut" || (c == "QFileDialog" && s.starts_with("Alt+")) || c == "QImageWriter" ||
               c == "QGuiApplication";
    }
};

// The texts of a window that its controls cut short: labels, buttons, the current item of a
// box, group titles, tabs, the headings of columns and the items of a list beside its icons.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    const auto report = [&](QWidget* w, const QString& text, int needed, int room) {
        cut << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->metaObject()->className(), text).arg(needed).arg(room);
    };
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->sizeHint().width() > l->width())
            report(l, l->text(), l->sizeHint().width(), l->width());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && b->sizeHint().width() > b->width())
            report(b, b->text(), b->sizeHint().width(), b->width());
    // A caption that another control covers is cut as well.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (!w->isVisible() || text.isEmpty() || !w->parentWidget()) continue;
        const int needed = std::min(w->width(), w->sizeHint().width());
        const QRect caption(w->pos(), QSize(needed, w->height()));
        for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != w && other->isVisible() && !other->isWindow() && other->geometry().intersects(caption))
                cut << QStringLiteral("%1 \"%2\" runs under %3")
                           .arg(w->metaObject()->className(), text, other->metaObject()->className());
    }
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!c->isVisible() || c->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        const int icon = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
        const int needed = c->fontMetrics().horizontalAdvance(c->currentText()) + icon;
        if (needed > field.width()) report(c, c->currentText(), needed, field.width());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        const int needed = g->fontMetrics().horizontalAdvance(g->title()) + 16;
        if (g->isVisible() && needed > g->width()) report(g, g->title(), needed, g->width());
    }
    for (QTabBar* t : window->findChildren<QTabBar*>())
        for (int i = 0; t->isVisible() && i < t->count(); ++i) {
            const int needed = t->fontMetrics().horizontalAdvance(t->tabText(i).remove(u'&'));
            if (needed > t->tabRect(i).width()) report(t, t->tabText(i), needed, t->tabRect(i).width());
        }
    for (QHeaderView* h : window->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model()) continue;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int section = 0; section < h->count(); ++section) {
            if (h->isSectionHidden(section)) continue;
            const QString text = h->model()->headerData(section, Qt::Horizontal).toString();
            const int needed = h->fontMetrics().horizontalAdvance(text) + 2 * margin;
            const int room =
                std::min(h->sectionSize(section), h->viewport()->width() - h->sectionViewportPosition(section));
            if (needed > room) report(h, text, needed, room);
        }
    }
    for (QListView* list : window->findChildren<QListView*>()) {
        if (!list->isVisible() || !list->model() || qobject_cast<QHeaderView*>(list)) continue;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootIndex());
            const QString text = index.data().toString();
            const int icon = index.data(Qt::DecorationRole).isNull() ? 0 : list->iconSize().width() + 8;
            const int needed = list->fontMetrics().horizontalAdvance(text) + icon;
            const int room = list->viewport()->width() - list->visualRect(index).x();
            if (!text.isEmpty() && needed > room) report(list, text, needed, room);
        }
    }
    return cut;
}

// Qt's own dialogs that the results open, in the window's language: the print dialog with its
// printer's properties and its choice of a file, and the dialog that saves a PDF. In the
// Lithuanian run Qt's Lithuanian translation and the program's texts for these dialogs answer
// every text they show; in every other language but English Qt's own translation into it is
// loaded, as a run loads it; and in every language each text fits its control.
TEST_P(InEachLanguage, QtsOwnDialogsSpeakTheWindowsLanguageAndFit) {
    UnansweredTexts unanswered;
    std::vector<QTranslator*> installed;
    if (Lithuanian()) {
        QCoreApplication::installTranslator(&unanswered);
        QTranslator* qt = app::LoadQtTranslation(*QCoreApplication::instance(), "lt");
        ASSERT_NE(qt, nullptr) << "Qt's Lithuanian translation (qt6-translations-l10n) is not installed";
        installed.push_back(qt);
        QTranslator* dialogs = app::LoadQtDialogTexts(*QCoreApplication::instance(), "lt");
        ASSERT_NE(dialogs, nullptr) << "no :/i18n/qt-dialogs_lt.qm built in";
        installed.push_back(dialogs);
    } else if (GetParam() != "en") {
        // As the run sets it up: Qt's own translation into the language, and the program's texts
        // for the dialogs where it has them.
        QTranslator* qt = app::LoadQtTranslation(*QCoreApplication::instance(), GetParam());
        ASSERT_NE(qt, nullptr) << "Qt's translation into " << GetParam() << " (qt6-translations-l10n) is not installed";
        installed.push_back(qt);
        if (QTranslator* dialogs = app::LoadQtDialogTexts(*QCoreApplication::instance(), GetParam()))
            installed.push_back(dialogs);
    }
    const QString suggested = QDir::temp().filePath(QStringLiteral("radiksa-1-testas-2027-01-03-10-15.pdf"));
    QStringList cut;
    std::string font;  // the desktop's font the dialogs are looked at in
    const auto look = [&](QWidget* dialog, const char* name) {
        for (const QString& text : CutTexts(dialog))
            cut << QStringLiteral("%1 (%2): %3").arg(QString::fromUtf8(name), QString::fromStdString(font), text);
        KeepPicture((std::string(name) + " " + font).c_str(), dialog);
    };
    // A dialog that a button of `parent` opens modally: looked at and closed.
    const auto lookAtModal = [&](QWidget* parent, const char* button, const char* name) {
        auto* opener = parent->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(opener, nullptr) << button;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal && modal != parent) {
                seen = true;
                QTest::qWait(50);
                look(modal, name);
                modal->reject();
            }
        });
        opener->click();
        EXPECT_TRUE(seen) << name;
    };
    // Qt's file dialog keeps its sizes for the next one in the user's settings: here, in a
    // folder of the test's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // As the program shows them: the file dialogs' places widened to their names.
    const window::WholePlaceNames wholeNames;
    const QFont desktopFont = QApplication::font();
    // Desktops' fonts differ: the Lithuanian run, in which the dialogs' texts are the longest, in
    // a larger one too. (Qt's own English cuts its "Date Modified" in it.)
    std::vector<qreal> fonts{desktopFont.pointSizeF()};
    if (Lithuanian()) fonts.push_back(12.0);
    for (const qreal points : fonts) {
        QFont shown = desktopFont;
        shown.setPointSizeF(points);
        QApplication::setFont(shown);
        font = QStringLiteral("%1 pt").arg(points).toStdString();
        {
            // As the program opens it: from the printing module.
            bool shown = false;
            const std::optional<QString> unavailable = PrintThroughModule(
                QStringLiteral(RADIKSA_PRINTING_MODULE_FILE), form.get(), suggested,
                [&](QPrintDialog* print) {
                    shown = true;
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(print));
                    look(print, "print dialog");
                    // Its options, shown: the button that shows them has no name, only its ">>".
                    QAbstractButton* more = nullptr;
                    for (QAbstractButton* b : print->findChildren<QAbstractButton*>())
                        if (b->text().contains(QStringLiteral(">>"))) more = b;
                    ASSERT_NE(more, nullptr) << "no button shows the print dialog's options";
                    more->click();
                    QTest::qWait(50);  // the layout takes the shown options in
                    look(print, "print dialog with its options");
                    lookAtModal(print, "properties", "printer properties");
                    lookAtModal(print, "fileBrowser", "print to file");
                    print->reject();
                },
                [](QPagedPaintDevice&) {});
            EXPECT_EQ(unavailable, std::nullopt) << unavailable->toStdString();
            EXPECT_TRUE(shown) << "no print dialog";
        }
        {
            const std::unique_ptr<QFileDialog> save = window::MakePdfFileDialog(form.get(), suggested);
            save->setOption(QFileDialog::DontUseNativeDialog);
            save->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(save.get()));
            QTest::qWait(100);  // the folder's files are listed by a thread of their own
            look(save.get(), "save dialog");
            save->reject();
        }
    }
    QApplication::setFont(desktopFont);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    for (QTranslator* t : installed) QCoreApplication::removeTranslator(t);
    QCoreApplication::removeTranslator(&unanswered);
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(unanswered.unanswered.isEmpty())
        << "texts in English: " << unanswered.unanswered.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
}

// The relative luminance of a colour and the contrast of two, as the accessibility guidelines
// define them: at least 4.5:1 for text to be read.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text as drawn: its background is the commonest colour of its
// picture, its text the colour furthest from that.
double DrawnContrast(QWidget* control) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
    double most = 1;
    // The frame's edges aside: the text lies inside them.
    const int edge = 3 * static_cast<int>(control->devicePixelRatio());
    for (int y = edge; y < image.height() - edge; ++y)
        for (int x = edge; x < image.width() - edge; ++x)
            most = std::max(most, Contrast(image.pixel(x, y), background));
    return most;
}

// The correct answer after a mistake is shown in a disabled field, which a pupil must still be
// able to read: in every style Qt has, not only the one the window opens with.
TEST_P(InEachLanguage, TheCorrectAnswerIsReadableThoughDisabled) {
    const QString original = QApplication::style()->name();
    kind_ = 1;
    Click(form->BitBtn1);
    for (const QString& style : QStyleFactory::keys()) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        AnswerWrong();
        ASSERT_TRUE(form->Edit2->isVisible());
        ASSERT_FALSE(form->Edit2->isEnabled());
        ASSERT_FALSE(form->Edit2->text().isEmpty());
        EXPECT_GE(DrawnContrast(form->Edit2), 4.5) << "\"" << form->Edit2->text().toStdString() << "\"";
        KeepPicture(qPrintable(QStringLiteral("correct answer in %1").arg(style)));
        Click(form->BitBtn6);
    }
    QApplication::setStyle(original);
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
