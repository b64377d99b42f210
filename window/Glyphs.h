// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small pictures on the push buttons: a green tick, a double tick, two curved arrows, a
// forward arrow and an open door. They are drawn with a few strokes when a button is first
// painted, at the size and pixel density asked for, and kept for the next paint; nothing is
// read or decoded for them.

#include <QIcon>

namespace window {

enum class Glyph {
    Tick,        // the start buttons
    DoubleTick,  // "&Tikrinti"
    Retry,       // "&Kartoti"
    Forward,     // "&Spręsiu kitą" / "Toliau"
    Door,        // "&Baigti"
};

QIcon GlyphIcon(Glyph glyph);

}  // namespace window
