// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real main window on the offscreen platform, with draws from a fixed-seed generator and
// message boxes recorded instead of shown, and the moves of a pupil that the benchmarks need.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "support/RecordingBoxes.h"
#include "support/ScriptedDialogs.h"
#include "support/SeededDraws.h"
#include "window/Controls.h"
#include "window/Unit1.h"

namespace bench {

class BenchWindow {
public:
    // mode 0 is learning ("Mokomės"), 1 control ("Kontrolinis"); it is chosen before a start.
    // The file and print dialogs are scripted unless `realDialogs` are given.
    explicit BenchWindow(bool picture = false, int mode = 0, window::FileDialogs* realDialogs = nullptr)
        : form(std::make_unique<TForm1>(TForm1::Seams{&draws, &boxes, picture, realDialogs ? realDialogs : &dialogs})) {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) qFatal("the benchmark window did not become active");
        if (mode != 0) form->RadioGroup1->Item(mode)->setChecked(true);
        Settle();
    }

    const drill::DrillState& State() const { return form->State(); }
    QString Expected() const { return QString::fromStdString(State().ExpectedAnswers[State().ProblemNo]); }

    // Delivers what is pending, the repaint that the last change asked for among it.
    static void Settle() { QCoreApplication::sendPostedEvents(); }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Brings a problem on screen that waits for an answer, starting test `kind` if need be.
    void EnsureAnswering(int kind) {
        while (!form->BitBtn5->isVisible()) {
            if (form->BitBtn7->isVisible()) {
                Click(form->BitBtn7);
            } else {
                Click(StartButton(kind));
            }
        }
    }

    void AnswerRight() {
        form->Edit1->setText(Expected());
        Click(form->BitBtn5);
    }

    void AnswerWrong() {
        form->Edit1->setText(QStringLiteral("x"));
        Click(form->BitBtn5);
    }

    // Finishes the running test, if any: the start buttons are shown.
    void ToStartButtons() {
        while (!form->BitBtn1->isVisible()) {
            if (form->BitBtn5->isVisible()) {
                AnswerRight();
            } else {
                Click(form->BitBtn7);
            }
        }
    }

    // Starts test `kind` afresh and answers rightly up to `position`, which is left on screen.
    void ToPosition(int kind, int position) {
        ToStartButtons();
        Click(StartButton(kind));
        while (State().ProblemNo < position) {
            AnswerRight();
            Click(form->BitBtn7);
        }
        Settle();
    }

    // The results of a whole test of kind 1 on screen.
    void ToResults() {
        ToPosition(1, 10);
        AnswerRight();
        Click(form->BitBtn7);
        Settle();
    }

    QPushButton* StartButton(int kind) const {
        return kind == 1 ? form->BitBtn1 : kind == 2 ? form->BitBtn2 : form->BitBtn3;
    }

    // Draws that are the same in every run: the benchmarks see the same problems each time.
    SeededDraws draws{20240917};
    RecordingBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

}  // namespace bench
