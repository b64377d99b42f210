// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGroupBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <optional>

#include "WindowFixture.h"
#include "window/Placement.h"

namespace {

// This is the caption BitBtn7 is made with. The first right answer replaces it with "Toliau", so
// the tests expect it only while no answer has been right yet.
const QString kNextCaption = QStringLiteral("&Spręsiu kitą");

using Unit1Test = WindowFixture;

// Reaching Panel1 and StringGrid1 here makes them, since both exist only from their first use. The
// test therefore also shows that making them in the idle state leaves them hidden.
TEST_F(Unit1Test, OpensWithItsControlsInTheIdleState) {
    EXPECT_EQ(form->windowTitle(), "Radiksa");
    EXPECT_EQ(form->size(), QSize(810, 490));
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8"}));
    EXPECT_TRUE(form->Label1->isVisible());
    EXPECT_EQ(form->Label1->text(), "");
    for (QWidget* hidden : {static_cast<QWidget*>(form->Panel1), static_cast<QWidget*>(form->Panel2),
                            static_cast<QWidget*>(form->StringGrid1), static_cast<QWidget*>(form->Label5)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(form->RadioGroup1->isEnabled());
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    // Edit1 is enabled before a test starts although the pupil cannot see it: it sits in the
    // hidden Panel1. Edit2 shows the right answer and takes no input.
    EXPECT_TRUE(form->Edit1->isEnabled());
    EXPECT_FALSE(form->Edit2->isEnabled());
    EXPECT_EQ(state().TestKind, 0);
}

// The control table of the window, every property of every control, as one table: parent,
// place and size (labels size themselves to their text: only their place), text, font,
// colours, opaque background, tooltip and word wrap.
struct ControlRow {
    QWidget* control;
    QWidget* parent;
    QRect geometry;  // a label's: its place alone, width and height 0
    QString text;
    const char* family;  // "sans" or "mono"
    int pixels;
    QColor ink;                    // the text colour; invalid: the system's window-text colour
    std::optional<QColor> opaque;  // the background colour it paints itself
    QString toolTip;
    bool wordWrap = false;
};

// Gives one text for controls whose classes keep it under different names, so that the table needs
// a single text column. A control that matches none of the casts gives an empty string, which is
// what the grid's row expects. Button texts come back with their "&", so the table spells them
// that way.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    if (auto* panel = qobject_cast<window::Panel*>(control)) return panel->Caption();
    return {};
}

// Walks one table of expected rows instead of checking control by control, so a new control needs
// a new row here and an entry in the stacking list below. Rows are compared before a test starts;
// texts and places that change during a test are checked elsewhere.
TEST_F(Unit1Test, EveryControlHasThePropertiesOfTheControlTable) {
    EXPECT_EQ(form->windowTitle(), "Radiksa");
    EXPECT_EQ(form->pos(), QPoint(115, 124));
    EXPECT_EQ(form->size(), QSize(810, 490));
    EXPECT_EQ(form->font().family(), "Liberation Sans");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_FALSE(form->windowIcon().isNull());

    const QColor green(0, 128, 0), red(255, 0, 0), navy(0, 0, 128), white(Qt::white);
    const QColor buttonFace = form->palette().color(QPalette::Button);
    const QColor windowColour = form->palette().color(QPalette::Window);
    QWidget* const f = form.get();
    QWidget* const p1 = form->Panel1;
    QWidget* const p2 = form->Panel2;
    // Label4 takes its text's width, at least the 172 pixels it was drawn with in this font, and
    // ends where it was placed to end (128 + 172), before Edit2.
    const int label4Width = form->Label4->sizeHint().width();
    // 172 is the lower bound only; the place follows from the measured width. With a hint of 172
    // the label starts at 128, with a hint of 180 at 120, and in both cases it ends at 300, four
    // pixels before Edit2 at 304.
    EXPECT_GE(label4Width, 172);
    const QRect label4(300 - label4Width, 24, label4Width, 24);
    // clang-format off
    const ControlRow rows[] = {
        {form->Label1, f, {40, 72, 0, 0}, "", "sans", 27, green, white, ""},
        {form->Label5, f, {272, 448, 0, 0}, "", "sans", 19, green, buttonFace, ""},
        {form->BitBtn1, f, {40, 72, 177, 33}, "&1 testas", "sans", 16, navy, {}, "(vertimas iš dešimtainės į kitas sistemas)"},
        {form->BitBtn2, f, {248, 48, 177, 33}, "&2 testas", "sans", 16, navy, {}, " (vertimas iš kitų sistemų į dešimtainę)"},
        {form->BitBtn3, f, {448, 16, 169, 33}, "&3 testas", "sans", 16, navy, {}, " (sudėtis ir daugyba dvejetainėje sistemoje)"},
        {form->Panel1, f, {48, 144, 561, 161}, "=", "sans", 19, {}, white, ""},
        {form->Label2, p1, {96, 64, 0, 0}, "", "sans", 19, {}, {}, ""},
        {form->Label3, p1, {224, 128, 0, 0}, "", "sans", 19, {}, {}, ""},
        {form->Label4, p1, label4, "Teisingas atsakymas", "sans", 19, {}, {}, ""},
        {form->Label6, p1, {16, 96, 0, 0}, "", "sans", 16, {}, {}, ""},
        {form->Label7, p1, {8, 120, 0, 0}, "", "sans", 19, red, {}, ""},
        {form->Label8, p1, {496, 96, 0, 0}, "", "sans", 16, {}, {}, ""},
        {form->Edit1, p1, {304, 56, 225, 32}, "", "sans", 19, {}, {}, ""},
        {form->Edit2, p1, {304, 16, 225, 32}, "", "sans", 19, {}, {}, ""},
        {form->BitBtn5, f, {272, 312, 105, 33}, "&Tikrinti", "sans", 11, {}, {}, ""},
        {form->BitBtn6, f, {136, 312, 113, 33}, "&Kartoti", "sans", 11, {}, {}, "Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais"},
        {form->BitBtn7, f, {400, 312, 113, 33}, "&Spręsiu kitą", "sans", 11, {}, {}, ""},
        {form->BitBtn8, f, {576, 448, 105, 41}, "&Baigti", "sans", 11, {}, {}, ""},
        {form->StringGrid1, f, {32, 112, 609, 281}, "", "sans", 11, {}, {}, form->StringGrid1->toolTip()},
        {form->RadioGroup1, f, {40, 0, 97, 57}, "Rėžimas", "sans", 11, {}, windowColour, ""},
        {form->Panel2, f, {630, 150, 170, 270}, "Panel2", "sans", 11, {}, windowColour, ""},
        {form->Label9, p2, {1, 1, 168, 268}, "", "mono", 13, {}, buttonFace, "", true},
    };
    // clang-format on
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    // The trace adds the object name to each failure, without which a failed comparison in this
    // shared loop would not tell which row it came from.
    for (const ControlRow& row : rows) {
        QWidget* c = row.control;
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_EQ(c->parentWidget(), row.parent);
        // Width 0 marks a label that sizes itself: its size depends on the text and the font, so
        // only its top left corner is compared. Label4 and Label9 have real sizes in the table and
        // are compared whole.
        if (row.geometry.width() == 0) {
            EXPECT_EQ(c->pos(), row.geometry.topLeft());
        } else {
            EXPECT_EQ(c->geometry(), row.geometry);
        }
        EXPECT_EQ(TextOf(c), row.text);
        EXPECT_EQ(c->font().family(), row.family == std::string("mono") ? "Liberation Mono" : "Liberation Sans");
        EXPECT_EQ(c->font().pixelSize(), row.pixels);
        // Qt paints a button's text with another palette role than a label's, so the role must be
        // chosen by class. A row without an ink expects the application's window-text colour in
        // either role.
        const QPalette::ColorRole ink = qobject_cast<QAbstractButton*>(c) ? QPalette::ButtonText : QPalette::WindowText;
        EXPECT_EQ(c->palette().color(QPalette::Active, ink), row.ink.isValid() ? row.ink : windowText);
        // Checked in both directions: a control with a background in the table must fill it, and
        // one without must not, or it would cover what lies behind it.
        EXPECT_EQ(c->autoFillBackground(), row.opaque.has_value());
        if (row.opaque) {
            EXPECT_EQ(c->palette().color(QPalette::Active, c->backgroundRole()), *row.opaque);
        }
        EXPECT_EQ(c->toolTip(), row.toolTip);
        if (auto* label = qobject_cast<QLabel*>(c)) {
            EXPECT_EQ(label->wordWrap(), row.wordWrap);
        }
    }
    // QFontInfo describes the font that was really found, not the one asked for. The family check
    // above would still pass if a proportional font stood in, and the columns of the reference
    // table would then no longer line up.
    EXPECT_TRUE(QFontInfo(form->Label9->font()).fixedPitch());

    // The rest of the table: the grid's shape, the mode selector's items, the fields and the timer.
    EXPECT_EQ(form->StringGrid1->columnCount(), 6);
    EXPECT_EQ(form->StringGrid1->rowCount(), 11);
    const int widths[] = {64, 102, 105, 123, 85, 117};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(form->StringGrid1->columnWidth(c), widths[c]);
    for (int r = 0; r < 11; ++r) EXPECT_EQ(form->StringGrid1->rowHeight(r), 24);
    // Without edit triggers the pupil cannot type into the results.
    EXPECT_EQ(form->StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(form->RadioGroup1->Item(0)->text(), "Mokomės");
    EXPECT_EQ(form->RadioGroup1->Item(1)->text(), "Kontrolinis");
    EXPECT_FALSE(form->Edit2->isEnabled());
    // The interval is in milliseconds, so the timer fires once a second, and it already runs
    // before any test is started.
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_TRUE(form->Timer1->isActive());

    // Stacking, the first lowest (the picture is left out of these windows).
    QStringList stacking;
    // Qt keeps child widgets in the parent's list in stacking order, lowest first, so reading the
    // list reads the stacking. Child windows have no place in it and are left out. Labels and
    // fields of Panel1 are not listed because their parent is the panel, not the form.
    for (QObject* child : form->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) stacking << w->objectName();
    EXPECT_EQ(stacking, (QStringList{"Label1", "Label5", "BitBtn1", "BitBtn2", "BitBtn3", "Panel1", "BitBtn5",
                                     "BitBtn6", "BitBtn7", "BitBtn8", "StringGrid1", "RadioGroup1", "Panel2"}));
}

// The whole tab order, also through the controls the idle state hides.
TEST_F(Unit1Test, TabOrderFollowsTheControlTable) {
    // clang-format off
    const QList<QWidget*> expected{form->BitBtn1, form->BitBtn2,        form->BitBtn3,
                                   form->Edit1,   form->Edit2,          form->BitBtn5,
                                   form->BitBtn6, form->BitBtn7,        form->BitBtn8,
                                   form->StringGrid1, form->RadioGroup1->Item(0), form->RadioGroup1->Item(1)};
    // clang-format on
    QList<QWidget*> chain;
    // The focus chain is a ring that also holds widgets Tab does not stop at, so the walk keeps
    // only the expected ones. If one of them were missing, the walk would come round to BitBtn1
    // again, enter it a second time and end there or soon after, and the comparison would fail
    // instead of the loop running on.
    for (QWidget* w = form->BitBtn1; chain.size() < expected.size(); w = w->nextInFocusChain())
        if (expected.contains(w)) chain << w;
    EXPECT_EQ(chain, expected);
}

// Unlike the test above, this one presses Tab for real, so hidden controls must be passed over:
// from BitBtn3 the focus goes straight to BitBtn8, past the fields, the checking buttons and the
// grid.
TEST_F(Unit1Test, TabOrderFollowsTheLayout) {
    // Enabled but inside the hidden panel, Edit1 must still be skipped.
    form->Edit1->setEnabled(true);
    QWidget* expected[] = {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn8, form->RadioGroup1->Item(0)};
    form->BitBtn1->setFocus();
    for (QWidget* next : expected) {
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// The working panel with its controls and the results grid are not made with the window but
// when they are first used; made in either order, each takes its place in the stacking and
// the tab order, hidden until a state shows it.
TEST_F(Unit1Test, PanelAndGridAreMadeOnFirstUseInTheirPlaces) {
    // Names are collected anew at each call, because the children change as the panel and the grid
    // are made.
    const auto stacking = [this] {
        QStringList names;
        for (QObject* child : form->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) names << w->objectName();
        return names;
    };
    const QStringList fullStacking{"Label1",  "Label5",  "BitBtn1", "BitBtn2",     "BitBtn3",     "Panel1", "BitBtn5",
                                   "BitBtn6", "BitBtn7", "BitBtn8", "StringGrid1", "RadioGroup1", "Panel2"};
    const auto tabChain = [this] {
        QList<QWidget*> chain;
        // Goes once round the ring and stops before BitBtn1 comes again. It filters by focus
        // policy and not by visibility, so buttons that are still hidden count too.
        for (QWidget* w = form->BitBtn1->nextInFocusChain(); w != form->BitBtn1; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) chain << w;
        return chain;
    };

    // IfMade looks at the pointer without making the control, whereas "->" would make it. These
    // checks must come before any other use of the five controls. The list needs its type spelled
    // out because the pointers have different classes.
    for (QObject* made :
         std::initializer_list<QObject*>{form->Panel1.IfMade(), form->Label2.IfMade(), form->Edit1.IfMade(),
                                         form->Edit2.IfMade(), form->StringGrid1.IfMade()})
        EXPECT_EQ(made, nullptr);

    // The results grid first, which no flow does.
    EXPECT_FALSE(form->StringGrid1->isVisible());
    // Asking the grid whether it is visible has just made it. The panel must not have come along
    // with it.
    EXPECT_EQ(form->Panel1.IfMade(), nullptr);
    QStringList withoutPanel = fullStacking;
    withoutPanel.removeAll("Panel1");
    EXPECT_EQ(stacking(), withoutPanel);
    // The grid already stands between BitBtn8 and the radio buttons, and neither Edit1 nor Edit2
    // is in the chain yet.
    EXPECT_EQ(tabChain(),
              (QList<QWidget*>{form->BitBtn2, form->BitBtn3, form->BitBtn5, form->BitBtn6, form->BitBtn7, form->BitBtn8,
                               form->StringGrid1.IfMade(), form->RadioGroup1->Item(0), form->RadioGroup1->Item(1)}));

    // Then the panel, as a start makes it.
    draws.Queue({19});
    Click(form->BitBtn1);
    ASSERT_NE(form->Panel1.IfMade(), nullptr);
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_TRUE(form->Edit1->hasFocus());
    // The panel was made last but must not end up on top: it goes below BitBtn5, and its two
    // fields go between BitBtn3 and BitBtn5 in the tab order, the same result as if it had been
    // made first.
    EXPECT_EQ(stacking(), fullStacking);
    EXPECT_EQ(tabChain(), (QList<QWidget*>{form->BitBtn2, form->BitBtn3, form->Edit1, form->Edit2, form->BitBtn5,
                                           form->BitBtn6, form->BitBtn7, form->BitBtn8, form->StringGrid1,
                                           form->RadioGroup1->Item(0), form->RadioGroup1->Item(1)}));
}

// The check on the grid has to use IfMade: a call such as isVisible would itself make the grid and
// hide the thing being tested.
TEST_F(Unit1Test, AStartMakesThePanelAndNotTheGrid) {
    Click(form->BitBtn1);
    EXPECT_NE(form->Panel1.IfMade(), nullptr);
    EXPECT_EQ(form->StringGrid1.IfMade(), nullptr);
}

// The queued draw fixes the problem, so the texts can be compared literally. 29 is 16 + 8 + 4 + 1,
// hence 11101.
TEST_F(Unit1Test, StartShowsTheFirstProblem) {
    draws.Queue({19});
    Click(form->BitBtn1);
    EXPECT_EQ(state().TestKind, 1);
    EXPECT_EQ(state().ProblemNo, 1);
    EXPECT_EQ(form->Label1->text(), "Dešimtainį skaičių užrašykite dvejetaine sistema.");
    EXPECT_EQ(form->Label2->text(), "29");  // 19 + 10 + Tick 0
    // The answers are indexed by the problem number, which starts at 1.
    EXPECT_EQ(state().ExpectedAnswers[1], "11101");
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn5", "BitBtn8"}));
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->RadioGroup1->isEnabled());
    EXPECT_FALSE(form->Label5->isVisible());
    EXPECT_TRUE(form->Edit1->isEnabled());
    EXPECT_TRUE(form->Edit1->hasFocus());
    EXPECT_FALSE(form->Label4->isVisible());
    EXPECT_FALSE(form->Edit2->isVisible());
}

TEST_F(Unit1Test, WrongAnswerThenRepeat) {
    Click(form->BitBtn1);
    const QString expected = QString::fromStdString(state().ExpectedAnswers[1]);
    // "011101" has the same value as "11101" and is still judged wrong: the answer must match
    // digit for digit, leading zeros included.
    Type("0" + expected);
    Click(form->BitBtn5);
    EXPECT_EQ(form->Label3->text(), "Klaida!");
    EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form->Label4->isVisible());
    EXPECT_TRUE(form->Edit2->isVisible());
    EXPECT_EQ(form->Edit2->text(), expected);
    // After the check the field keeps what the pupil wrote, next to the right answer in Edit2, and
    // is disabled so that it can't be changed after the verdict.
    EXPECT_EQ(form->Edit1->text(), "0" + expected);
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn6", "BitBtn7", "BitBtn8"}));
    EXPECT_EQ(form->BitBtn7->text(), kNextCaption);
    EXPECT_TRUE(form->Label5->isVisible());
    // Label5 is visible here but has no text yet: a repeat or a next problem writes it, not the
    // check. That is also why an old grade can stay in it during a new test's first problem.
    EXPECT_EQ(form->Label5->text(), "");

    PressAlt('K');
    EXPECT_EQ(form->Label5->text(), "Uždavinio Nr.1.  Pakartojimai 1.");
    // The two counts differ by one: Attempts[1] counts how often problem 1 was presented and is 1
    // from the start, RepeatCount counts only the repeats.
    EXPECT_EQ(state().Attempts[1], 2);
    EXPECT_EQ(state().RepeatCount, 1);
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn5", "BitBtn8"}));
    EXPECT_EQ(form->Label3->text(), "");
    EXPECT_FALSE(form->Label4->isVisible());
    EXPECT_FALSE(form->Edit2->isVisible());
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_TRUE(form->Edit1->isEnabled());
    EXPECT_TRUE(form->Edit1->hasFocus());
    // A repeat draws a new number for the same position, so the label is compared with the state
    // and not with the number shown before.
    EXPECT_EQ(form->Label2->text().toStdString(), state().ShownNumbers[1]);
}

TEST_F(Unit1Test, RightAnswerThenToliauAndTheCaptionStays) {
    Click(form->BitBtn1);
    AnswerRight();
    EXPECT_EQ(form->Label3->text(), "Teisingai");
    EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn7", "BitBtn8"}));
    // The new caption has no "&", so from here on BitBtn7 has no Alt letter.
    EXPECT_EQ(form->BitBtn7->text(), "Toliau");
    EXPECT_FALSE(form->Edit2->isVisible());

    PressAlt('K');  // BitBtn6 is hidden: nothing happens
    PressAlt('T');
    // Neither key reached its button: Alt+K would have raised the count, and Alt+T would have
    // checked again.
    EXPECT_EQ(state().RepeatCount, 0);
    EXPECT_EQ(form->Label3->text(), "Teisingai");

    Click(form->BitBtn7);
    EXPECT_EQ(form->Label5->text(), "Uždavinio Nr.2.");
    EXPECT_EQ(state().ProblemNo, 2);
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn5", "BitBtn8"}));
    EXPECT_EQ(form->Label3->text(), "");
    EXPECT_TRUE(form->Edit1->hasFocus());

    AnswerWrong();
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn6", "BitBtn7", "BitBtn8"}));
    // A wrong answer shows the repeat button again but does not bring the first caption back.
    EXPECT_EQ(form->BitBtn7->text(), "Toliau");
}

TEST_F(Unit1Test, AcceleratorsWorkOnlyForShownButtons) {
    // These letters belong to BitBtn5, BitBtn6 and BitBtn7, which are hidden until a test runs.
    PressAlt('T');
    PressAlt('K');
    PressAlt('S');
    EXPECT_EQ(state().TestKind, 0);
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8"}));
    PressAlt('2');
    EXPECT_EQ(state().TestKind, 2);
    PressAlt('1');  // hidden now
    EXPECT_EQ(state().TestKind, 2);
    TypeExpected();
    PressAlt('T');
    EXPECT_EQ(form->Label3->text(), "Teisingai");
    // The first Alt+T has hidden BitBtn5, so the second must change nothing.
    PressAlt('T');
    EXPECT_EQ(form->Label3->text(), "Teisingai");
}

TEST_F(Unit1Test, EnterStartsTest1FromANonButtonControlOnly) {
    form->RadioGroup1->Item(1)->setFocus();
    QTest::keyClick(form->RadioGroup1->Item(1), Qt::Key_Return);
    EXPECT_EQ(state().TestKind, 1);
    // In the answer field Enter does nothing: the start buttons are hidden.
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    // Both values are still those of the first presentation, so Enter neither went on, nor
    // repeated, nor started the test anew.
    EXPECT_EQ(state().ProblemNo, 1);
    EXPECT_EQ(state().Attempts[1], 1);
}

TEST_F(Unit1Test, SpaceAndEnterPressTheFocusedButton) {
    form->BitBtn3->setFocus();
    QTest::keyClick(form->BitBtn3, Qt::Key_Space);
    EXPECT_EQ(state().TestKind, 3);
    TypeExpected();
    // A start puts the focus in Edit1, so the button must be given the focus before Return can
    // press it.
    form->BitBtn5->setFocus();
    QTest::keyClick(form->BitBtn5, Qt::Key_Return);
    EXPECT_EQ(form->Label3->text(), "Teisingai");
}

TEST_F(Unit1Test, ModeIsFixedByTheFirstStart) {
    Click(form->RadioGroup1->Item(1));
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    Click(form->BitBtn1);
    // The start has disabled the selector, so this click must not switch the mode back in the
    // middle of a test.
    Click(form->RadioGroup1->Item(0));
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    // Control mode: typing explains nothing.
    Type("101");
    // In the learning mode, which is item 0, the same typing would fill both labels;
    // LearningHintsAsThePupilTypes shows it.
    EXPECT_EQ(form->Label6->text(), "");
    EXPECT_EQ(form->Label8->text(), "");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Unit1Test, TimerTicksAdvanceTick) {
    EXPECT_EQ(state().Tick, 0);
    // Calls the timer's handler directly: 201 real ticks would take more than three minutes. Tick
    // is part of the drawn number (19 + 10 + Tick in the first problem), so its pace affects which
    // numbers come up.
    for (int i = 0; i < 201; ++i) form->Timer1Timer();
    EXPECT_EQ(state().Tick, 1);
    EXPECT_TRUE(form->Timer1->isActive());
}

// The window closes at once even in the middle of a test.
TEST_F(Unit1Test, BaigtiClosesTheWindow) {
    Click(form->BitBtn1);
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
}

// A whole test of each kind on the real window, some answers right, some
// wrong, some repeated; then the results and a new test from there.
struct WholeTest {
    int kind;
    // Headings of columns 1 to 5. Column 0 holds the row numbers and has an empty heading, so
    // column c takes entry c - 1.
    QStringList headings;
};

// GoogleTest finds this function by the argument's type and uses it to name the parameter in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const WholeTest& test, std::ostream* out) { *out << "test " << test.kind; }

class WholeTestThroughTheWindow : public WindowFixture, public ::testing::WithParamInterface<WholeTest> {};

TEST_P(WholeTestThroughTheWindow, EndsWithTheGridAndTheGrade) {
    const WholeTest param = GetParam();
    // The empty first entry lets the kind, 1 to 3, be the index.
    QPushButton* start[] = {nullptr, form->BitBtn1, form->BitBtn2, form->BitBtn3};
    Click(start[param.kind]);
    // Eleven entries, so that positions 1 to 10 can be used as they are, like the arrays in the
    // state.
    std::vector<std::string> given(11), expected(11), shown(11), second(11);
    int correct = 0;
    for (int p = 1; p <= 10; ++p) {
        // Position 4 is repeated five times (the penalty starts at four).
        if (p == 4)
            for (int r = 0; r < 5; ++r) {
                // Each round is a wrong answer and a repeat, so position 4 is presented 5 + 1 = 6
                // times. The answer that counts is the one given after the loop.
                AnswerWrong();
                Click(form->BitBtn6);
            }
        // Positions 3, 6 and 9 are wrong, the other seven right.
        const bool right = p % 3 != 0;
        if (right) {
            AnswerRight();
            ++correct;
        } else {
            AnswerWrong();
        }
        // These must be read between the check and the click on BitBtn7: the click clears the
        // field. For position 4 they must also come after the repeats, since each repeat draws
        // other numbers.
        given[p] = form->Edit1->text().toStdString();
        expected[p] = state().ExpectedAnswers[p];
        shown[p] = state().ShownNumbers[p];
        second[p] = state().SecondOperands[p];
        Click(form->BitBtn7);
    }
    // 11 is one past the last problem and stands for the results being shown. TotalAttempts is ten
    // presentations and five repeats, 15. Seven right answers less one point for five repeats
    // leave 6, which is both CorrectCount and the grade.
    EXPECT_EQ(state().ProblemNo, 11);
    EXPECT_EQ(state().TotalAttempts, 15);
    EXPECT_EQ(state().CorrectCount, correct - 1);
    EXPECT_EQ(form->Label5->text(), "Pažymys  " + QString::number(correct - 1));
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8"}));
    EXPECT_TRUE(form->StringGrid1->isVisible());
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_FALSE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Label1->isVisible());
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_EQ(form->Edit1->text(), "");

    window::StringGrid& grid = *form->StringGrid1;
    EXPECT_EQ(grid.Cell(0, 0), "");
    for (int c = 1; c < 6; ++c) EXPECT_EQ(grid.Cell(c, 0), param.headings[c - 1]);
    for (int r = 1; r <= 10; ++r) {
        const QString verdict = QString::fromStdString(given[r]) + (r % 3 != 0 ? " gerai" : " klaida");
        EXPECT_EQ(grid.Cell(0, r), QString::number(r) + ".");
        EXPECT_EQ(grid.Cell(1, r).toStdString(), shown[r]);
        // Test 3 needs two more columns for the sign and the second operand, so the verdict and
        // the right answer move two places to the right and the number of attempts is not shown.
        // Its first five problems are additions, the last five multiplications.
        if (param.kind == 3) {
            EXPECT_EQ(grid.Cell(2, r), r <= 5 ? " + " : " X ");
            EXPECT_EQ(grid.Cell(3, r).toStdString(), second[r]);
            EXPECT_EQ(grid.Cell(4, r), verdict);
            EXPECT_EQ(grid.Cell(5, r).toStdString(), expected[r]);
        } else {
            EXPECT_EQ(grid.Cell(2, r), verdict);
            EXPECT_EQ(grid.Cell(3, r).toStdString(), expected[r]);
            // The attempt at which the answer was given: 6 for position 4 with its five repeats, 1
            // elsewhere.
            EXPECT_EQ(grid.Cell(4, r), r == 4 ? "6" : "1");
        }
    }

    // A new test from the results: grid hidden, old grade kept until the
    // first repeat or next, the mode selector still disabled.
    Click(form->BitBtn2);
    EXPECT_FALSE(form->StringGrid1->isVisible());
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_TRUE(form->Label1->isVisible());
    // The counts of the finished test must be gone, or its five repeats would lower the next grade
    // too.
    EXPECT_EQ(state().RepeatCount, 0);
    EXPECT_EQ(state().Attempts[4], 0);
    EXPECT_EQ(form->Label5->text(), "Pažymys  " + QString::number(correct - 1));
    EXPECT_FALSE(form->RadioGroup1->isEnabled());
    // Test 3 has moved Label2 and no later start moves it back, so after it even test 2 shows the
    // number at 50.
    EXPECT_EQ(form->Label2->x(), param.kind == 3 ? 50 : 96);
    AnswerRight();
    EXPECT_EQ(form->Label5->text(), "Pažymys  " + QString::number(correct - 1));
    Click(form->BitBtn7);
    EXPECT_EQ(form->Label5->text(), "Uždavinio Nr.2.");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WholeTestThroughTheWindow,
    ::testing::Values(WholeTest{1,
                                {"Dešimtainis sk.", "Jūsų ats.", "Teisingas ats.", "Iš kelinto karto", "Į ką versta"}},
                      WholeTest{2,
                                {"Ne dešimtainis sk.", "Jūsų ats. - dešimtainis sk. ", "Teisingas ats.",
                                 "Iš kelinto karto", "Iš ko versta"}},
                      WholeTest{3, {"Pirmas sk.", "Veiksmas. ", "Antras sk.", "Jūsų atsakymas ", "Teisingas ats."}}));

TEST_F(Unit1Test, ReferencePanelFollowsThePosition) {
    Click(form->BitBtn1);
    const std::pair<int, int> heights[] = {{1, 180}, {2, 180}, {5, 180}, {6, 100},
                                           {7, 100}, {8, 80},  {9, 60},  {10, 60}};
    // The heights are listed for eight positions; for 3 and 4 the inner loop finds no entry and
    // only the visibility and the label are checked.
    for (int p = 1; p <= 10; ++p) {
        for (const auto& [position, height] : heights)
            if (position == p) {
                EXPECT_EQ(form->Panel2->height(), height) << "position " << p;
            }
        EXPECT_TRUE(form->Panel2->isVisible());
        // The label lies one pixel inside the panel on each side, so it must follow each change of
        // height: 180 gives 178, 60 gives 58.
        EXPECT_EQ(form->Label9->height(), form->Panel2->height() - 2);
        if (p == 7) {
            // A repeat draws a new number but stays at the same position, and the table depends on
            // the position alone.
            const QString table = form->Label9->text();
            AnswerWrong();
            Click(form->BitBtn6);
            EXPECT_EQ(form->Label9->text(), table);
            EXPECT_TRUE(table.startsWith("8 nuliniame =    1\n8 pirmame"));
        }
        AnswerRight();
        Click(form->BitBtn7);
    }
    EXPECT_FALSE(form->Panel2->isVisible());
    Click(form->BitBtn3);
    EXPECT_EQ(form->Panel2->height(), 280);
    EXPECT_TRUE(form->Label9->text().startsWith(QStringLiteral("0  dvejetainėje    0\n1  dvejetainėje    1")));
}

// A carriage return alone starts a new line in the reference panel.
TEST_F(Unit1Test, ReferenceTableShowsOneLinePerCarriageReturn) {
    Click(form->BitBtn3);
    const QFontMetrics metrics(form->Label9->font());
    // The preferred height divided by the line spacing gives the number of lines; the division
    // drops a remainder smaller than a line.
    const int lines = form->Label9->sizeHint().height() / metrics.lineSpacing();
    EXPECT_EQ(lines, 16);
}

TEST_F(Unit1Test, Test3MovesLabel2ForTheRestOfTheRun) {
    EXPECT_EQ(form->Label2->x(), 96);
    Click(form->BitBtn3);
    // A start of test 3 moves the label left, and the text then holds both operands with the sign
    // between them.
    EXPECT_EQ(form->Label2->x(), 50);
    EXPECT_TRUE(form->Label2->text().contains(" + "));
}

TEST_F(Unit1Test, LearningHintsAsThePupilTypes) {
    Click(form->BitBtn1);
    Type("123");
    // The weights are powers of two whatever the digits are: 4 + 4 + 3 = 11, although 2 and 3 are
    // not binary digits.
    EXPECT_EQ(form->Label6->text(), "1*4 + 2*2 + 3*1");
    EXPECT_EQ(form->Label8->text(), "=11");
    EXPECT_EQ(form->Label6->x(), 10);
    // One box for each disallowed digit, last first, as the text grew: "1", "12", "123".
    const RecordedBox two{false, QStringLiteral("Dvejetainėje sistemoje skaitmenys mažesni už 2!")};
    EXPECT_EQ(boxes.boxes, (std::vector<RecordedBox>{two, two, two}));
    // Each box opens before the labels change: they still explain the text as it was.
    const HintLabels afterOne{"1*1", "=1"}, afterTwelve{"1*2 + 2*1", "=4"};
    // "1" raises no box. "12" raises one for the 2, while the labels still explain "1". "123"
    // raises two, for the 3 and the 2, while they still explain "12": 1*2 + 2*1 = 4.
    EXPECT_EQ(boxes.labelsAtBox, (std::vector<HintLabels>{afterOne, afterTwelve, afterTwelve}));
    boxes.Clear();
    form->Edit1->clear();
    EXPECT_EQ(form->Label6->text(), "");
    // Clearing the field empties the explanation but leaves the last sum.
    EXPECT_EQ(form->Label8->text(), "=11");
    Type("1a");
    EXPECT_EQ(boxes.boxes, (std::vector<RecordedBox>{{true, "'1a' is not a valid integer value."}}));
    // The text could not be converted, so the sum is still the one that the "1" typed before it
    // gave.
    EXPECT_EQ(form->Label8->text(), "=1");
}

TEST_F(Unit1Test, LongPasteRaisesAtMostOneBoxInEveryPath) {
    // Each text has 1,048,576 characters. One box for each disallowed digit, as in short answers,
    // would never come to an end here.
    const QString digits(1 << 20, '7'), letters(1 << 20, 'z');
    for (const QString& paste : {digits, letters})
        for (int kind : {1, 2}) {
            // Each pairing of a text and a test kind needs a fresh window: the one before ends in
            // the middle of a test, where the start buttons are hidden.
            SetUp();
            Click(kind == 1 ? form->BitBtn1 : form->BitBtn2);
            // The same window is tried twice, first at problem 1 and then, after right answers, at
            // problem 9.
            for (int hexPosition : {false, true}) {
                if (hexPosition)
                    while (state().ProblemNo < 9) {
                        AnswerRight();
                        Click(form->BitBtn7);
                    }
                // Answers typed on the way to problem 9 may have raised boxes of their own, so the
                // record is emptied just before the paste.
                boxes.Clear();
                form->Edit1->setText(paste);
                // No box is accepted as well, since not each pairing has to object to the text;
                // what must hold is the upper limit.
                EXPECT_LE(boxes.boxes.size(), 1u) << "test " << kind << " position " << state().ProblemNo;
                form->Edit1->clear();
            }
        }
}

}  // namespace

// The results of test 3 hold long binary answers in a narrow column: a cut cell shows its whole
// text as a tooltip, and dragging the right edge of a column's heading widens the column, after
// which the text fits and needs no tooltip.
class ResultsGridTest : public WindowFixture {
protected:
    // Sends the event to the viewport, the widget in which an item view gets its mouse events. A
    // move names no button as its cause, only those held in the last argument; a release is sent
    // with none held. The event is handled before the call returns, so a test can check the result
    // on its next line.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QWidget* viewport = form->StringGrid1->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // The right edge of a column's heading, in the viewport.
    QPoint HeadingEdge(int column) const {
        // Uses the column's current position and width, so the point follows a resized or scrolled
        // column. With the widths the grid opens with and no scrolling, column 4 ends at 64 + 102
        // + 105 + 123 + 85 = 479, and half of the heading's 24 pixels gives y = 12.
        const window::StringGrid* grid = form->StringGrid1.get();
        return {grid->columnViewportPosition(column) + grid->columnWidth(column), grid->rowHeight(0) / 2};
    }
};

TEST_F(ResultsGridTest, ACutCellShowsItsTextAndADraggedHeadingWidensItsColumn) {
    Click(form->BitBtn3);
    for (int p = 1; p <= 10; ++p) {
        Type(QStringLiteral("1111111111"));  // wrong and long
        Click(form->BitBtn5);
        Click(form->BitBtn7);
    }
    window::StringGrid* grid = form->StringGrid1.get();
    ASSERT_TRUE(grid->isVisible());
    const int column = 4, row = 10;  // the answer column
    ASSERT_EQ(grid->columnWidth(column), 85);
    const QString answer = grid->Cell(column, row);
    // The space after the digits belongs to the verdict, which stands in the same cell and adds to
    // its length. The checks below mean nothing without this text, so a mismatch ends the test.
    ASSERT_TRUE(answer.startsWith(QStringLiteral("1111111111 "))) << answer.toStdString();
    EXPECT_TRUE(grid->CellIsCut(column, row));
    EXPECT_EQ(grid->item(row, column)->toolTip(), answer);
    EXPECT_EQ(grid->item(row, 0)->toolTip(), QString()) << "a cell that fits has no tooltip";

    // The pointer over the edge shows that it can be dragged; away from it, not.
    Mouse(QEvent::MouseMove, HeadingEdge(column), Qt::NoButton);
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::SplitHCursor);
    Mouse(QEvent::MouseMove, HeadingEdge(column) - QPoint(20, 0), Qt::NoButton);
    EXPECT_NE(grid->viewport()->cursor().shape(), Qt::SplitHCursor);

    // Kept in a variable because HeadingEdge would give another point once the column has begun to
    // widen.
    const QPoint edge = HeadingEdge(column);
    Mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    // Only the horizontal distance counts: 85 + 100 = 185. The pointer also leaves the heading
    // row, from y = 12 to 52, and the drag must go on all the same.
    Mouse(QEvent::MouseMove, edge + QPoint(100, 40), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, edge + QPoint(100, 40), Qt::NoButton);
    EXPECT_EQ(grid->columnWidth(column), 185);
    EXPECT_EQ(grid->columnWidth(column + 1), 117) << "the next column keeps its width";
    EXPECT_FALSE(grid->CellIsCut(column, row));
    EXPECT_EQ(grid->item(row, column)->toolTip(), QString());
    // The cell's text is the same as before; only the room for it has changed.
    EXPECT_EQ(grid->Cell(column, row), answer);

    // A press on a heading away from an edge, or on a cell below the headings, resizes nothing.
    for (const QPoint& elsewhere : {HeadingEdge(column) - QPoint(30, 0), HeadingEdge(column) + QPoint(0, 30)}) {
        // The first point is in the heading but 30 pixels from the edge, the second is under the
        // edge but in the row below. Taken for a drag, either would narrow the column to 125.
        Mouse(QEvent::MouseButtonPress, elsewhere, Qt::LeftButton);
        Mouse(QEvent::MouseMove, elsewhere + QPoint(-60, 0), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, elsewhere + QPoint(-60, 0), Qt::NoButton);
        EXPECT_EQ(grid->columnWidth(column), 185);
    }
}

// A cell selected in one test's results is not selected in the next test's.
TEST_F(ResultsGridTest, TheNextResultsOpenWithNothingSelected) {
    for (int test = 1; test <= 2; ++test) {
        Click(form->BitBtn1);
        for (int p = 1; p <= 10; ++p) {
            AnswerRight();
            Click(form->BitBtn7);
        }
        window::StringGrid* grid = form->StringGrid1.get();
        ASSERT_TRUE(grid->isVisible());
        // Stands before the click on purpose: the second round looks at the grid after the first
        // round has selected a cell in it.
        EXPECT_TRUE(grid->selectedItems().isEmpty()) << "in the results of test " << test;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 2)).center());
        // Makes sure that the click did select a cell, since otherwise the second round would pass
        // without proving anything.
        ASSERT_EQ(grid->selectedItems().size(), 1);
    }
}

// Where a window of a given outer rectangle opens on an available area.
TEST(Placement, InsideTheAvailableAreaMovedNoFurtherThanNeeded) {
    // The outer rectangle includes the window's frame. Each axis is settled on its own: a window
    // past the far edge moves back until it touches it (590 - 524 = 66, 900 - 818 = 82), one
    // before the near edge moves to it. If it is larger than the area, the top left corner wins,
    // so the title stays within reach.
    struct Case {
        const char* what;
        QRect outer, available;
        QPoint expected;
    };
    // clang-format off
    const Case cases[] = {
        {"fits where it is",                {115, 124, 818, 524}, {0, 0, 1366, 738},   {115, 124}},
        {"beyond the bottom: moved up",     {115, 124, 818, 524}, {0, 0, 1093, 590},   {115, 66}},
        {"beyond the right: moved left",    {115, 124, 818, 524}, {0, 0, 900, 738},    {82, 124}},
        {"a panel on top and at the left",  {115, 124, 818, 524}, {200, 150, 1166, 618}, {200, 150}},
        {"both ways",                       {115, 124, 818, 524}, {0, 0, 850, 600},    {32, 76}},
        {"larger than the area: its corner", {115, 124, 818, 524}, {10, 20, 683, 384},  {10, 20}},
        {"a second screen to the right",    {1500, 124, 818, 524}, {1366, 0, 1920, 1050}, {1500, 124}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(window::PlaceInside(c.outer, c.available), c.expected);
    }
}

// The window opens at its designed place with its designed size; where that place would put part
// of it beyond the screen's available area (a small screen, or one scaled by 1.25: the test runs
// on one, window_tests/small-screen), it opens inside the area instead.
TEST_F(Unit1Test, OpensAtItsPlaceOrInsideTheScreen) {
    EXPECT_EQ(form->size(), QSize(810, 490));
    const QRect available = form->screen()->availableGeometry();
    // The variable tells which of the two halves of the test applies, because the same program is
    // run on an ordinary and on a small screen.
    const bool smallScreen = qEnvironmentVariableIsSet("RADIKSA_TEST_SCREEN");
    if (!smallScreen) {
        EXPECT_EQ(form->pos(), QPoint(115, 124));
        return;
    }
    // Guards the small-screen run: if the designed place fitted, the checks below would pass
    // without any move.
    ASSERT_FALSE(available.contains(QRect(115, 124, 818, 524))) << "the screen is not small enough to test";
    EXPECT_TRUE(available.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " in " << available.width() << "x"
        << available.height();
    // Moved no further than needed.
    EXPECT_TRUE(form->pos().x() == 115 || form->frameGeometry().right() == available.right());
    // On each axis the window either kept its designed coordinate or touches the far edge of the
    // area; anything else would be a longer move than needed.
    EXPECT_TRUE(form->pos().y() == 124 || form->frameGeometry().bottom() == available.bottom());
}

// The controls keep their places when the window is resized, so the window is no smaller than
// they need: Panel2 ends at 800, "Baigti" at 489. Made as small as it may be, nothing a state
// shows lies beyond it.
TEST_F(Unit1Test, SmallestSizeIsTheOneItsControlsNeed) {
    // 630 + 170 = 800 for Panel2 and 448 + 41 = 489 for BitBtn8. Qt holds a smaller resize to this
    // minimum, so asking for 500 by 300 gives exactly this size.
    EXPECT_EQ(form->minimumSize(), QSize(800, 489));
    form->resize(500, 300);
    EXPECT_EQ(form->size(), QSize(800, 489));
    Click(form->BitBtn1);
    // After a wrong answer both BitBtn6 and BitBtn7 are shown, together with the panels and
    // Label5.
    AnswerWrong();
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->BitBtn1, form->BitBtn2, form->BitBtn3, form->Panel1, form->BitBtn5, form->BitBtn6, form->BitBtn7,
             form->BitBtn8, form->StringGrid1, form->RadioGroup1, form->Panel2, form->Label5})
        EXPECT_TRUE(form->rect().contains(control->geometry())) << control->objectName().toStdString();
    // Asked again at the end, when the panel has been made by the start and the grid by its entry
    // in the list above.
    EXPECT_EQ(form->minimumSize(), QSize(800, 489)) << "the controls made on first use need no more";
}
