// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the focus goes after every flow, and what Enter and Space do there: a stray key must
// never run a flow the pupil did not choose. And what a screen reader hears on the focused
// control: the problem on the answer field, the verdict on "Toliau", the grade on the grid.
#include <QAccessible>
#include <functional>

#include "WindowFixture.h"

namespace {

// The controls that get the focus, in order, while it lives: a screen reader announces each.
class FocusIns : public QObject {
public:
    FocusIns() { QApplication::instance()->installEventFilter(this); }
    ~FocusIns() override { QApplication::instance()->removeEventFilter(this); }
    QStringList controls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) controls << watched->objectName();
        return false;
    }
};

// How the pupil checks an answer: with the mouse, or with the accelerator from the field.
enum class CheckBy { Mouse, AltT };

void PrintTo(CheckBy by, std::ostream* out) { *out << (by == CheckBy::Mouse ? "mouse" : "Alt+T"); }

class FocusTest : public WindowFixture {
protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    std::string FocusName() const { return Focused() ? Focused()->objectName().toStdString() : "nothing"; }

    void Check(CheckBy by) {
        if (by == CheckBy::Mouse) {
            Click(form->BitBtn5);
        } else {
            PressAlt('T');
        }
    }

    // Brings the tenth problem on screen, every earlier one answered right.
    void ToPositionTen() {
        Click(form->BitBtn1);
        while (state().ProblemNo < 10) {
            AnswerRight();
            Click(form->BitBtn7);
        }
    }

    QString Description(QObject* control) const {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    }
};

TEST_F(FocusTest, EveryFlowEndsWithTheFocusWhereItMeansIt) {
    EXPECT_EQ(Focused(), form->BitBtn1) << FocusName();
    PressAlt('2');
    EXPECT_EQ(Focused(), form->Edit1) << "after a start: " << FocusName();
    AnswerWrong();
    EXPECT_EQ(Focused(), form->BitBtn7) << "after a wrong answer: " << FocusName();
    Click(form->BitBtn6);
    EXPECT_EQ(Focused(), form->Edit1) << "after a repeat: " << FocusName();
    AnswerRight();
    EXPECT_EQ(Focused(), form->BitBtn7) << "after a right answer: " << FocusName();
    Click(form->BitBtn7);
    EXPECT_EQ(Focused(), form->Edit1) << "after a next: " << FocusName();
}

// Each flow moves the focus once, straight to the control its state names, whether it was
// run with the mouse or from the keyboard: never through a button the pupil did not choose.
TEST_F(FocusTest, EveryFlowMovesTheFocusOnceStraightToItsControl) {
    // A click gives the button the focus when it is pressed; the flow runs when it is released.
    const auto release = [](QAbstractButton* button) {
        return [button](FocusIns& seen) {
            QTest::mousePress(button, Qt::LeftButton);
            seen.controls.clear();
            QTest::mouseRelease(button, Qt::LeftButton);
        };
    };
    const auto alt = [this](char letter) { return [this, letter](FocusIns&) { PressAlt(letter); }; };
    const auto key = [this](Qt::Key k) { return [this, k](FocusIns&) { QTest::keyClick(Focused(), k); }; };
    const auto toPositionTen = [this] {
        while (state().ProblemNo < 10) {
            AnswerRight();
            Click(form->BitBtn7);
        }
    };
    const auto toCheckedTenth = [&] {
        toPositionTen();
        AnswerRight();
    };
    const auto toResults = [&] {
        toCheckedTenth();
        Click(form->BitBtn7);
    };
    const auto wrong = [this] { Type(QStringLiteral("x")); };
    const auto right = [this] { TypeExpected(); };
    const auto nothing = [] {};
    struct Step {
        const char* flow;
        std::function<void()> before;  // unwatched
        std::function<void(FocusIns&)> run;
        QWidget* focus;
    };
    const Step steps[] = {
        {"a start with Alt+2", nothing, alt('2'), form->Edit1},
        {"a wrong answer checked with Alt+T", wrong, alt('T'), form->BitBtn7},
        {"a repeat with Alt+K", nothing, alt('K'), form->Edit1},
        {"a wrong answer checked with a click", wrong, release(form->BitBtn5), form->BitBtn7},
        {"a repeat with a click", nothing, release(form->BitBtn6), form->Edit1},
        {"a right answer checked with Alt+T", right, alt('T'), form->BitBtn7},
        {"the next problem with Space", nothing, key(Qt::Key_Space), form->Edit1},
        {"a right answer checked with a click", right, release(form->BitBtn5), form->BitBtn7},
        {"the next problem with a click", nothing, release(form->BitBtn7), form->Edit1},
        {"the results with Enter", toCheckedTenth, key(Qt::Key_Return), form->StringGrid1},
        {"a start with Alt+1 at the results", nothing, alt('1'), form->Edit1},
        {"a start with a click at the results", toResults, release(form->BitBtn3), form->Edit1},
    };
    for (const Step& step : steps) {
        step.before();
        FocusIns seen;
        step.run(seen);
        EXPECT_EQ(seen.controls.join(u' ').toStdString(), step.focus->objectName().toStdString())
            << "after " << step.flow;
    }
}

// The grid tells the grade of the results it shows, a second test's too.
TEST_F(FocusTest, TheGridTellsTheGradeOfEachTestsOwnResults) {
    const std::pair<int, const char*> tests[] = {{0, "Pažymys  10"}, {2, "Pažymys  8"}};  // wrong answers, grade
    for (const auto& [wrong, grade] : tests) {
        Click(form->BitBtn1);
        for (int p = 1; p <= 10; ++p) {
            if (p <= wrong) {
                AnswerWrong();
            } else {
                AnswerRight();
            }
            Click(form->BitBtn7);
        }
        ASSERT_TRUE(form->StringGrid1->isVisible());
        ASSERT_EQ(form->Label5->text().toStdString(), grade);
        EXPECT_EQ(Description(form->StringGrid1).toStdString(), grade);
    }
}

class KeysAfterACheck : public FocusTest, public ::testing::WithParamInterface<std::tuple<CheckBy, bool, Qt::Key>> {};

// Enter or Space right after the verdict goes on to the next problem, as "Toliau" offers after
// either verdict; it never repeats the problem, never ends the program.
TEST_P(KeysAfterACheck, GoOnToTheNextProblem) {
    const auto [by, right, key] = GetParam();
    Click(form->BitBtn1);
    if (right) {
        TypeExpected();
    } else {
        Type(QStringLiteral("x"));
    }
    Check(by);
    ASSERT_EQ(form->Label3->text(), right ? "Teisingai" : "Klaida!");
    ASSERT_EQ(Focused(), form->BitBtn7) << FocusName();

    QTest::keyClick(Focused(), key);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state().ProblemNo, 2);
    EXPECT_EQ(state().RepeatCount, 0);
    EXPECT_EQ(Focused(), form->Edit1) << FocusName();
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByAltT, KeysAfterACheck,
                         ::testing::Combine(::testing::Values(CheckBy::Mouse, CheckBy::AltT), ::testing::Bool(),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Space)));

class KeysAtTheResults : public FocusTest, public ::testing::WithParamInterface<CheckBy> {};

// The results open with the focus on their first row, wherever the last "Toliau" came from.
// Space and Enter there keep the results on screen and start nothing: the grid and the grade
// are all there is of the test. A start button still starts a test from there.
TEST_P(KeysAtTheResults, FocusOnTheFirstRowOfResults) {
    ToPositionTen();
    TypeExpected();
    Check(GetParam());
    if (GetParam() == CheckBy::Mouse) {
        Click(form->BitBtn7);
    } else {
        QTest::keyClick(Focused(), Qt::Key_Space);
    }
    ASSERT_TRUE(form->StringGrid1->isVisible());
    EXPECT_EQ(Focused(), form->StringGrid1) << FocusName();
    EXPECT_EQ(form->StringGrid1->currentRow(), 1);
    EXPECT_EQ(form->StringGrid1->currentColumn(), 1);
    const QString firstAnswer = form->StringGrid1->Cell(2, 1);
    const drill::DrillState before = state();

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        QTest::keyClick(form->StringGrid1, key);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->StringGrid1->isVisible());
        EXPECT_EQ(form->Label5->text(), "Pažymys  10");
        EXPECT_EQ(form->StringGrid1->Cell(2, 1), firstAnswer);
        EXPECT_EQ(state().ProblemNo, before.ProblemNo) << "a test started";
        EXPECT_EQ(state().TotalAttempts, before.TotalAttempts) << "a problem was presented";
        EXPECT_FALSE(form->Edit1->isVisible());
        EXPECT_EQ(Focused(), form->StringGrid1) << FocusName();
    }

    PressAlt('1');
    EXPECT_EQ(state().TestKind, 1);
    EXPECT_EQ(state().ProblemNo, 1);
    EXPECT_FALSE(form->StringGrid1->isVisible());
    EXPECT_EQ(Focused(), form->Edit1) << FocusName();
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByKeys, KeysAtTheResults, ::testing::Values(CheckBy::Mouse, CheckBy::AltT));

// What the focused control tells a screen reader, and never as a tooltip.
TEST_F(FocusTest, TheFocusedControlCarriesWhatThePupilMustHear) {
    draws.Queue({19});
    Click(form->BitBtn1);
    EXPECT_EQ(Description(form->Edit1), "Dešimtainį skaičių užrašykite dvejetaine sistema. 29");

    Type(QStringLiteral("1"));
    Click(form->BitBtn5);
    EXPECT_EQ(Description(form->BitBtn7), "Klaida! Teisingas atsakymas 11101");

    draws.Queue({5});
    Click(form->BitBtn6);
    EXPECT_EQ(Description(form->Edit1), "Dešimtainį skaičių užrašykite dvejetaine sistema. 5");
    AnswerRight();
    EXPECT_EQ(Description(form->BitBtn7), "Teisingai");

    while (state().ProblemNo < 10) {
        Click(form->BitBtn7);
        // Every new problem is told anew.
        EXPECT_EQ(Description(form->Edit1), form->Label1->text() + " " + form->Label2->text());
        AnswerRight();
    }
    Click(form->BitBtn7);
    EXPECT_EQ(Description(form->StringGrid1), "Pažymys  10");

    EXPECT_EQ(form->Edit1->toolTip(), "");
    EXPECT_EQ(form->BitBtn7->toolTip(), "");
    EXPECT_FALSE(form->StringGrid1->toolTip().contains("Pažymys"));
}

}  // namespace
