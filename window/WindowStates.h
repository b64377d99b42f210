// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The five states the main window passes through, and one table of what each
// shows, enables and focuses. A handler names the state it moves to and
// TForm1::EnterState applies that state's row.

#include <array>

namespace window {

enum class WindowState { Idle, Answering, JudgedCorrect, JudgedWrong, Results };

// What a state does to one control: leaves it as it is, or sets it.
enum class Shown : char { Keep, Show, Hide };
enum class Enabled : char { Keep, Enable, Disable };

// The control that gets the focus.
enum class Focus : char { BitBtn1, Edit1, BitBtn7, StringGrid1 };

struct StateRow {
    WindowState state;
    Shown startButtons;    // BitBtn1, BitBtn2, BitBtn3
    Shown check;           // BitBtn5 "&Tikrinti"
    Shown repeat;          // BitBtn6 "&Kartoti"
    Shown next;            // BitBtn7 "&Spręsiu kitą" / "Toliau"
    Shown workingPanel;    // Panel1
    Shown referencePanel;  // Panel2
    Shown prompt;          // Label1
    Shown correctAnswer;   // Label4 and Edit2
    Shown statusLine;      // Label5; a start keeps it as it was (a repeat or next shows it anew)
    Shown results;         // StringGrid1
    Enabled answer;        // Edit1
    Enabled mode;          // RadioGroup1
    // Where the focus goes, so that Enter or Space never lands on a button
    // the toolkit happened to choose. After a check it is the step both
    // verdicts offer; at the results, the results themselves.
    Focus focus;
};

// clang-format off
inline constexpr std::array<StateRow, 5> kStateTable{{
    //  state                     start        check        repeat       next         Panel1       Panel2       Label1       Label4/Edit2 Label5       grid         Edit1             RadioGroup1       focus
    {WindowState::Idle,          Shown::Show, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Keep, Shown::Hide, Shown::Hide, Shown::Hide, Enabled::Keep,    Enabled::Keep,    Focus::BitBtn1},
    {WindowState::Answering,     Shown::Hide, Shown::Show, Shown::Hide, Shown::Hide, Shown::Show, Shown::Show, Shown::Show, Shown::Hide, Shown::Keep, Shown::Hide, Enabled::Enable,  Enabled::Disable, Focus::Edit1},
    {WindowState::JudgedCorrect, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Show, Shown::Show, Shown::Show, Shown::Show, Shown::Hide, Shown::Show, Shown::Hide, Enabled::Disable, Enabled::Disable, Focus::BitBtn7},
    {WindowState::JudgedWrong,   Shown::Hide, Shown::Hide, Shown::Show, Shown::Show, Shown::Show, Shown::Show, Shown::Show, Shown::Show, Shown::Show, Shown::Hide, Enabled::Disable, Enabled::Disable, Focus::BitBtn7},
    {WindowState::Results,       Shown::Show, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Hide, Shown::Show, Shown::Show, Enabled::Disable, Enabled::Disable, Focus::StringGrid1},
}};
// clang-format on

constexpr const StateRow& RowOf(WindowState state) { return kStateTable[static_cast<int>(state)]; }

static_assert(
    [] {
        for (int i = 0; i < static_cast<int>(kStateTable.size()); ++i)
            if (kStateTable[i].state != static_cast<WindowState>(i)) return false;
        return true;
    }(),
    "kStateTable lists the states in the order of WindowState");

}  // namespace window
