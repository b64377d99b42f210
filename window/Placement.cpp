// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace window {

QPoint PlaceInside(const QRect& outer, const QRect& available) {
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        // The far edge is corrected first and the near edge last, so the near edge wins when both
        // cannot fit: at 115, a length of 818 in an area from 0 to 800 gives -18, then 0.
        if (start + length > areaStart + areaLength) start = areaStart + areaLength - length;
        return start < areaStart ? areaStart : start;
    };
    return {fit(outer.x(), outer.width(), available.x(), available.width()),
            fit(outer.y(), outer.height(), available.y(), available.height())};
}

QSize SizeTheControlsNeed(const QWidget* window, const QWidget* except) {
    QRect needed;
    // Hidden controls count too, so showing one later needs no more room.
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != except && !control->isWindow()) needed = needed.united(control->geometry());
    // Measured from the client area's origin, not from the leftmost or topmost control; without
    // controls it is 0 by 0.
    return {needed.x() + needed.width(), needed.y() + needed.height()};
}

void KeepOnScreen(QWidget* window, const QMargins& designedFrame) {
    QScreen* screen = QGuiApplication::screenAt(window->pos());
    // No screen contains the position.
    if (!screen) screen = window->screen();
    if (!screen) return;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins margins = frame == client
                                 ? designedFrame
                                 : QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                            frame.right() - client.right(), frame.bottom() - client.bottom());
    // pos() is already the frame's corner, so the margins enlarge only the size: 810 x 490 with
    // margins 4, 30, 4, 4 becomes 818 x 524.
    const QRect outer(window->pos(), window->size().grownBy(margins));
    const QPoint inside = PlaceInside(outer, screen->availableGeometry());
    if (inside != window->pos()) window->move(inside);
}

}  // namespace window
