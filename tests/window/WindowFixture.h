// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A real TForm1 with scripted draws and recorded message boxes, shown and
// activated on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "support/RecordingBoxes.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedDraws.h"
#include "window/Controls.h"
#include "window/Unit1.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(TForm1::Seams{&draws, &boxes, withPicture, &dialogs, journalPath, testEnded});
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    const drill::DrillState& state() const { return form->State(); }

    // What a pupil does.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Type(const QString& text) { QTest::keyClicks(form->Edit1, text); }
    void TypeExpected() { Type(QString::fromStdString(state().ExpectedAnswers[state().ProblemNo])); }
    void AnswerRight() {
        TypeExpected();
        Click(form->BitBtn5);
    }
    void AnswerWrong() {
        Type(QStringLiteral("x"));
        Click(form->BitBtn5);
    }
    // Through the window system, so that shortcuts are looked up as for a real
    // key. A button's shortcut shows the press for 100 ms before it clicks: wait
    // until no button is held down any more (a busy machine may take longer).
    void PressAlt(char letter) {
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(letter), Qt::AltModifier);
        const auto buttonsUp = [this] {
            for (QPushButton* b : {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn5, form->BitBtn6,
                                   form->BitBtn7, form->BitBtn8})
                if (b->isDown()) return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(buttonsUp, 5000)) << "a button stayed down after Alt+" << letter;
    }

    // The buttons on screen, by name.
    QStringList VisibleButtons() const {
        QStringList names;
        for (QPushButton* b :
             {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn5, form->BitBtn6, form->BitBtn7, form->BitBtn8})
            if (b->isVisible()) names << b->objectName();
        return names;
    }

    bool withPicture = false;
    std::function<std::string()> journalPath;                 // set before SetUp to keep a journal
    std::function<void(const drill::TestRecord&)> testEnded;  // set before SetUp to hear of ended tests
    ScriptedDraws draws;
    RecordingBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};
