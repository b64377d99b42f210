// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns about the window: the interfaces that Qt hands to AT-SPI.
#include <QAccessible>
#include <QSet>

#include "WindowFixture.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

bool Invisible(QObject* object) { return Accessible(object)->state().invisible; }

// The accessibility action that a screen reader or a switch device uses to press a button.
void Press(QObject* object) {
    QAccessibleActionInterface* action = Accessible(object)->actionInterface();
    ASSERT_NE(action, nullptr) << object->objectName().toStdString();
    action->doAction(QAccessibleActionInterface::pressAction());
}

using AccessibilityTest = WindowFixture;

TEST_F(AccessibilityTest, EveryControlHasARoleAndAName) {
    struct Told {
        QObject* control;
        QAccessible::Role role;
        QString name;
        QString description;  // the tooltip
        QString keys;         // the accelerator of the press action
    };
    const Told told[] = {
        {form.get(), QAccessible::Window, "Radiksa", "", ""},
        {form->BitBtn1, QAccessible::Button, "1 testas", "(vertimas iš dešimtainės į kitas sistemas)", "Alt+1"},
        {form->BitBtn2, QAccessible::Button, "2 testas", " (vertimas iš kitų sistemų į dešimtainę)", "Alt+2"},
        {form->BitBtn3, QAccessible::Button, "3 testas", " (sudėtis ir daugyba dvejetainėje sistemoje)", "Alt+3"},
        {form->BitBtn5, QAccessible::Button, "Tikrinti", "", "Alt+T"},
        {form->BitBtn6, QAccessible::Button, "Kartoti",
         "Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais", "Alt+K"},
        {form->BitBtn7, QAccessible::Button, "Spręsiu kitą", "", "Alt+S"},
        {form->BitBtn8, QAccessible::Button, "Baigti", "", "Alt+B"},
        {form->Edit1, QAccessible::EditableText, "Atsakymas", "", ""},
        {form->Edit2, QAccessible::EditableText, "Teisingas atsakymas", "", ""},
        // Until the results are shown, the grid describes itself by its tooltip: what its menu offers.
        {form->StringGrid1, QAccessible::Table, "Rezultatai", form->StringGrid1->toolTip(), ""},
        {form->RadioGroup1, QAccessible::Grouping, "Rėžimas", "", ""},
        {form->RadioGroup1->Item(0), QAccessible::RadioButton, "Mokomės", "", ""},
        {form->RadioGroup1->Item(1), QAccessible::RadioButton, "Kontrolinis", "", ""},
        {form->Label4, QAccessible::StaticText, "Teisingas atsakymas", "", ""},
        {form->Panel1, QAccessible::Pane, "Sprendžiamas uždavinys", "", ""},
        {form->Panel2, QAccessible::Pane, "Pagrindo laipsnių lentelė", "", ""},
    };
    for (const Told& t : told) {
        SCOPED_TRACE(t.control->objectName().toStdString());
        QAccessibleInterface* iface = Accessible(t.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), t.role);
        EXPECT_EQ(iface->text(QAccessible::Name), t.name);
        EXPECT_EQ(iface->text(QAccessible::Description), t.description);
        if (!t.keys.isEmpty()) {
            ASSERT_NE(iface->actionInterface(), nullptr);
            EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                      QStringList{t.keys});
        }
    }
}

// A screen reader walks down from the window: every control a pupil uses must be found there.
// (Naming the controls first makes those that the window makes on first use.)
TEST_F(AccessibilityTest, EveryControlIsReachedFromTheWindow) {
    // clang-format off
    const std::initializer_list<QObject*> controls{
        form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label8,
        form->Label9, form->Edit1, form->Edit2, form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn5,
        form->BitBtn6, form->BitBtn7, form->BitBtn8, form->StringGrid1, form->RadioGroup1->Item(0),
        form->RadioGroup1->Item(1)};
    // clang-format on
    QSet<QObject*> reached;
    std::vector<QAccessibleInterface*> stack{Accessible(form.get())};
    while (!stack.empty()) {
        QAccessibleInterface* iface = stack.back();
        stack.pop_back();
        reached.insert(iface->object());
        for (int i = 0; i < iface->childCount(); ++i) stack.push_back(iface->child(i));
    }
    for (QObject* control : controls) EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
}

// A whole test as a screen reader user works it: buttons pressed through their accessibility
// action, the problem, verdicts and grade read from the labels' accessible names, the correct
// answer from Edit2's value, the results from the grid's cells. Hidden controls are told as such.
TEST_F(AccessibilityTest, AWholeTestThroughTheAccessibleInterfaces) {
    for (QObject* hidden :
         std::initializer_list<QObject*>{form->BitBtn5, form->BitBtn6, form->BitBtn7, form->StringGrid1, form->Edit1})
        EXPECT_TRUE(Invisible(hidden)) << hidden->objectName().toStdString();
    EXPECT_FALSE(Invisible(form->BitBtn1));

    draws.Queue({19});  // 19 + 10: the first problem is 29
    Press(form->BitBtn1);
    // The action clicks the way a pupil would, the press shown briefly first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().TestKind == 1; }));
    EXPECT_EQ(Name(form->Label1), "Dešimtainį skaičių užrašykite dvejetaine sistema.");
    EXPECT_EQ(Name(form->Label2), "29");
    EXPECT_TRUE(Invisible(form->BitBtn1));
    EXPECT_FALSE(Invisible(form->Edit1));
    EXPECT_TRUE(Accessible(form->Edit1)->state().focused);

    QStringList given;
    for (int p = 1; p <= 10; ++p) {
        const bool right = p != 3;
        if (right) {
            TypeExpected();
        } else {
            Type(QStringLiteral("1"));
        }
        QAccessibleTextInterface* typed = Accessible(form->Edit1)->textInterface();
        EXPECT_EQ(typed->text(0, typed->characterCount()), form->Edit1->text());
        given << form->Edit1->text();
        Press(form->BitBtn5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Label3->text().isEmpty(); })) << p;
        EXPECT_EQ(Name(form->Label3), right ? "Teisingai" : "Klaida!");
        EXPECT_EQ(Invisible(form->Edit2), right);
        if (!right) {
            EXPECT_EQ(Accessible(form->Edit2)->text(QAccessible::Value),
                      QString::fromStdString(state().ExpectedAnswers[p]));
        }
        EXPECT_EQ(Name(form->BitBtn7), "Toliau");
        Press(form->BitBtn7);
        ASSERT_TRUE(QTest::qWaitFor([&] { return state().ProblemNo == p + 1; })) << p;
    }

    EXPECT_EQ(Name(form->Label5), "Pažymys  9");
    EXPECT_FALSE(Invisible(form->StringGrid1));
    // Exactly the grid's cells, headings included, and nothing of Qt's hidden header sections.
    QAccessibleInterface* grid = Accessible(form->StringGrid1);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 11);
    ASSERT_EQ(table->columnCount(), 6);
    ASSERT_EQ(grid->childCount(), 66);
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 6; ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            EXPECT_EQ(cell->text(QAccessible::Name), form->StringGrid1->Cell(c, r)) << r << ',' << c;
            EXPECT_EQ(grid->child(r * 6 + c), cell) << r << ',' << c;
            EXPECT_EQ(grid->indexOfChild(cell), r * 6 + c) << r << ',' << c;
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_FALSE(cell->state().invisible);
        }
    // A screen reader lands on the first answer, and hears which column and row it is in.
    QAccessibleInterface* focused = grid->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, table->cellAt(1, 1));
    auto* first = static_cast<QAccessibleTableCellInterface*>(focused->interface_cast(QAccessible::TableCellInterface));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->columnHeaderCells().value(0)->text(QAccessible::Name), "Dešimtainis sk.");
    EXPECT_EQ(first->rowHeaderCells().value(0)->text(QAccessible::Name), "1.");
    EXPECT_EQ(table->cellAt(3, 2)->text(QAccessible::Name), given[2] + " klaida");
    EXPECT_EQ(table->cellAt(4, 2)->text(QAccessible::Name), given[3] + " gerai");
}

}  // namespace
