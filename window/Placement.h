// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the window opens and how small it may become.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace window {

// The top-left corner for a window whose outer rectangle (its frame included) is `outer`, so
// that it lies inside `available`: where it is if it fits, else moved just far enough, and to
// the area's left or top edge where the window is wider or taller than the area.
QPoint PlaceInside(const QRect& outer, const QRect& available);

// The size a window's client area needs to show every control it holds, `except` one (the
// background picture, which follows whatever size the window has).
QSize SizeTheControlsNeed(const QWidget* window, const QWidget* except);

// Moves a top-level window that has not been shown yet inside the available area of the
// screen it is placed on. Its frame is not known before it is shown; `designedFrame` stands
// for it then.
void KeepOnScreen(QWidget* window, const QMargins& designedFrame);

}  // namespace window
