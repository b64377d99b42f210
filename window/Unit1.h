// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: its 24 controls and the handlers of their events. The
// drill's rules live in drill/ and aids/; the handlers run them on the window's
// DrillState, apply what they return to the controls and name the state the
// window moves to (window/WindowStates.h).
//
// The controls keep their numbered names; what each is for:
//
//   Image1        the background picture, under everything
//   Label1        the task: what to do with the problem ("Dešimtainį skaičių užrašykite ...")
//   Label5        the status line: the problem's number and repeats, then the grade
//   BitBtn1-3     start test 1, 2 or 3
//   RadioGroup1   the mode: practice ("Mokomės") or graded ("Kontrolinis")
//   Panel1        the working panel, holding the eight controls below
//     Label2      the problem itself
//     Label3      the verdict: "Teisingai" in green or "Klaida!" in red
//     Label4      the caption "Teisingas atsakymas" beside Edit2
//     Label6      the live hint while typing: the expansion of the answer
//     Label7      red and cleared at each next problem, but never given a text
//     Label8      the live hint's total
//     Edit1       the answer field
//     Edit2       the correct answer after a wrong one (display only)
//   BitBtn5       check the answer
//   BitBtn6       repeat the problem
//   BitBtn7       the next problem ("Spręsiu kitą", "Toliau" after a right answer)
//   BitBtn8       quit
//   StringGrid1   the results of the finished test, with the results sheet's menu
//   Panel2        the reference panel, holding Label9: the table of the base's powers or numerals

#include <QWidget>
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "drill/DrawSource.h"
#include "drill/DrillState.h"
#include "drill/Generators.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "records/Sheet.h"
#include "window/OnFirstUse.h"
#include "window/WindowStates.h"

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace window {
class BackgroundPicture;
class FileDialogs;
class MessageBoxes;
class Panel;
class RadioGroup;
class StringGrid;
}  // namespace window

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // What tests and benchmarks may replace. The program itself uses the defaults:
    // clock-seeded draws, modal boxes and dialogs, and the background picture.
    struct Seams {
        drill::DrawSource* draws = nullptr;
        window::MessageBoxes* boxes = nullptr;
        bool picture = true;
        window::FileDialogs* dialogs = nullptr;
        // The teacher's journal file, asked for at the end of every test; empty or none: no
        // journal is kept.
        std::function<std::string()> journalPath{};
        // Told of every test once, as it ends: finished, when its results are shown, or abandoned,
        // when the window closes during it. After the journal got it.
        std::function<void(const drill::TestRecord&)> testEnded{};
        // Asked as the window closes: the tests whose results are neither kept on the disk nor
        // delivered (a full disk); any is told in a box.
        std::function<int()> unkeptTests{};
    };

    TForm1();
    explicit TForm1(Seams seams);
    ~TForm1() override;

    const drill::DrillState& State() const { return state_; }

    // The controls, in stacking order (the first lowest). The working panel with its controls
    // and the results grid, hidden when the window opens and the costliest to make, are made
    // when they are first used (window/OnFirstUse.h); each then takes its place in the
    // stacking and tab orders, with every setting the others got with the window.
    window::BackgroundPicture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    window::OnFirstUse<window::Panel> Panel1{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label2{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label3{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label4{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label6{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label7{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLabel> Label8{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLineEdit> Edit1{[this] { MakeWorkingPanel(); }};
    window::OnFirstUse<QLineEdit> Edit2{[this] { MakeWorkingPanel(); }};
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    window::OnFirstUse<window::StringGrid> StringGrid1{[this] { MakeResultsGrid(); }};
    window::RadioGroup* RadioGroup1 = nullptr;
    window::Panel* Panel2 = nullptr;
    QLabel* Label9 = nullptr;
    QTimer* Timer1 = nullptr;

    // The results sheet's menu on StringGrid1, whose shortcuts work while the results are shown.
    QAction* CopyResultsAction = nullptr;
    QAction* PrintResultsAction = nullptr;
    QAction* SaveResultsPdfAction = nullptr;

    // Event handlers.
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void Edit1Change();
    void Timer1Timer();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window, one concern each.
    void CreateControls();
    void ApplyFonts();
    void ApplyColours();
    void NameForScreenReaders();
    void SetTabOrder();
    void InstallKeyFilters();
    void ConnectHandlers();
    // The controls made on first use: Panel1 with Label2, Label3, Label4, Label6, Label7,
    // Label8, Edit1 and Edit2; StringGrid1 with the results sheet's menu.
    void MakeWorkingPanel();
    void MakeResultsGrid();
    void FitSmallestSize();

    // What the flows share.
    void EnterState(window::WindowState state);
    void StartTest(int kind);
    void ShowProblem(const drill::ProblemView& problem);
    void ShowStatusLine(const i18n::Message& text);
    void ClearWorkingLabels();
    void ClearAnswerField();
    void ShowResults(const drill::ResultsView& results);
    void ApplyReferencePanel();

    // The teacher's records of a test, finished or abandoned (Unit1Records.cpp).
    void CreateResultsMenu();
    void KeepFinishedTest();
    void KeepAbandonedTest();
    std::string JournalPath() const;
    drill::Mode ModeOfRun() const;
    void AttachResultsMenu(window::StringGrid* grid);
    records::Sheet ResultsSheet() const;
    void CopyResults();
    void PrintResults();
    void SaveResultsPdf();
    QString SuggestedPdfPath() const;

    drill::DrillState state_;
    std::unique_ptr<drill::DrawSource> ownDraws_;
    std::unique_ptr<window::MessageBoxes> ownBoxes_;
    std::unique_ptr<window::FileDialogs> ownDialogs_;
    drill::DrawSource* draws_;
    window::MessageBoxes* boxes_;
    window::FileDialogs* dialogs_;
    std::function<std::string()> journalPath_;
    std::function<void(const drill::TestRecord&)> testEnded_;
    std::function<int()> unkeptTests_;
    window::WindowState windowState_ = window::WindowState::Idle;
    bool testUnderWay_ = false;        // from its start until its results are shown or it is kept abandoned
    std::time_t testStarted_ = 0;      // when the test under way began
    drill::TestRecord finished_;       // the last finished test, whose results the grid shows
    drill::ResultsView shownResults_;  // what the grid shows
    bool withPicture_;
    std::future<void> fontDatabase_;  // filled on a worker while the controls are built
    bool activated_ = false;
    bool placed_ = false;  // kept inside the screen as it was first shown
};
