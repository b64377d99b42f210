// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technology (a screen reader, over AT-SPI on Linux) is told about the window
// beyond what Qt tells by itself: that TForm1, a plain QWidget, is an application window; that
// a Panel is a panel (Qt would call a QFrame a "frame", which screen readers take for a window
// of its own); and that the results grid is a table of exactly its cells, without the hidden
// header sections Qt's own table interface would add. Names, tooltips and texts come from the
// controls themselves.

#include <QAccessible>

namespace window {

// Installs the above for every window created afterwards; calling it again does nothing.
void InstallAccessibleRoles();

// While it lives, the program tells assistive technology nothing. For controls made hidden
// in a window already on screen: made, a new answer field tells of its caret, which a screen
// reader, reading it only once the field has the focus, takes for the focus itself, and then
// passes over the real focus event and all it says. Shown, the controls are told of as usual.
class UnheardWhileMade {
public:
    UnheardWhileMade();
    ~UnheardWhileMade();
    UnheardWhileMade(const UnheardWhileMade&) = delete;
    UnheardWhileMade& operator=(const UnheardWhileMade&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

}  // namespace window
