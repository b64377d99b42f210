// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <map>
#include <tuple>

namespace window {

namespace {

// Paints the button pictures as vector strokes behind a QIconEngine. When QIcon asks for a pixmap
// that is not cached, the engine fills a transparent one through paint(), which maps a 16 x 16 box
// onto the target rectangle and calls Draw(). Draw() picks the strokes by glyph and passes its
// colours through Shade(), so a disabled glyph keeps its shapes in grey. The cache belongs to one
// engine; a clone starts with an empty one.
const QColor kGlyphGreen(0, 150, 0);
const QColor kArrowGreen(0, 128, 64);
const QColor kDoorFrame(96, 64, 32);
const QColor kDoorLeaf(181, 126, 70);
const QColor kDoorway(40, 40, 40);

// A disabled button shows its glyph in grey.
QColor Shade(const QColor& colour, QIcon::Mode mode) {
    if (mode != QIcon::Disabled) return colour;
    // Greys stay within 96 to 223 and keep their order, so the door's parts remain distinct when
    // disabled: doorway 116, frame 131, leaf 164.
    const int grey = 96 + qGray(colour.rgb()) / 2;
    return QColor(grey, grey, grey);
}

QPen Stroke(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawTick(QPainter& p, QPointF at, qreal scale, const QColor& colour) {
    // The pen width is not multiplied by `scale`, so both ticks of DoubleTick have equally thick
    // strokes.
    p.setPen(Stroke(colour, 2.4));
    const QPointF points[] = {at + QPointF(0, 4.5) * scale, at + QPointF(3.5, 8) * scale, at + QPointF(10, 0) * scale};
    p.drawPolyline(points, 3);
}

// An arrowhead whose tip is at `tip`, pointing along `direction` (a unit vector).
void DrawHead(QPainter& p, QPointF tip, QPointF direction, qreal length, const QColor& colour) {
    const QPointF back = tip - direction * length;
    // `direction` turned by a quarter; the base is 1.2 lengths wide. Forward's head, with its tip
    // at (14.5, 8) and length 6, has its back corners at (8.5, 11.6) and (8.5, 4.4).
    const QPointF side(-direction.y() * length * 0.6, direction.x() * length * 0.6);
    const QPointF points[] = {tip, back + side, back - side};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(points, 3);
}

// Draws `glyph` in a 16 x 16 box; the painter is already scaled to the size asked for.
void Draw(QPainter& p, Glyph glyph, QIcon::Mode mode) {
    switch (glyph) {
        case Glyph::Tick: DrawTick(p, {3, 3.5}, 1.0, Shade(kGlyphGreen, mode)); break;
        case Glyph::DoubleTick:
            DrawTick(p, {0.8, 5}, 0.75, Shade(kGlyphGreen, mode));
            DrawTick(p, {5.5, 3}, 0.95, Shade(kGlyphGreen, mode));
            break;
        case Glyph::Retry: {
            // Two arcs around the centre, each ending in a head: clockwise, one after the other.
            const QColor colour = Shade(kArrowGreen, mode);
            const QRectF circle(2.5, 2.5, 11, 11);
            p.setPen(Stroke(colour, 1.8));
            p.setBrush(Qt::NoBrush);
            // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so the
            // negative span runs clockwise, from 160 to 45 degrees.
            p.drawArc(circle, 160 * 16, -115 * 16);  // over the top, from the left
            p.drawArc(circle, -20 * 16, -115 * 16);  // under the bottom, from the right
            const auto onCircle = [&](qreal degrees) {
                const qreal r = qDegreesToRadians(degrees);
                // The sine is subtracted because y grows downwards.
                return QPointF(8 + 5.5 * qCos(r), 8 - 5.5 * qSin(r));
            };
            const auto clockwise = [](qreal degrees) {
                const qreal r = qDegreesToRadians(degrees);
                // The unit tangent for a falling angle: at 90 degrees, the top, it is (1, 0), to
                // the right.
                return QPointF(qSin(r), qCos(r));
            };
            // The tip lies a little beyond the arc's end at 45 degrees, so the head covers the
            // stroke's round cap. The second head is the same, half a turn on.
            DrawHead(p, onCircle(38) + clockwise(38) * 1.8, clockwise(38), 4.2, colour);
            DrawHead(p, onCircle(-142) + clockwise(-142) * 1.8, clockwise(-142), 4.2, colour);
            break;
        }
        case Glyph::Forward: {
            const QColor colour = Shade(kArrowGreen, mode);
            p.setPen(Stroke(colour, 2.6));
            // The shaft runs on to 10, past the head's base at 8.5, so no gap shows between them.
            p.drawLine(QPointF(2.5, 8), QPointF(10, 8));
            DrawHead(p, {14.5, 8}, {1, 0}, 6, colour);
            break;
        }
        case Glyph::Door: {
            // A door frame with the doorway dark behind a leaf swung open towards the viewer.
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(kDoorway, mode));
            p.drawRect(QRectF(5, 2, 8, 12.5));
            p.setPen(Stroke(Shade(kDoorFrame, mode), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(5, 2, 8, 12.5));
            const QPointF leaf[] = {{5, 2}, {1.5, 4}, {1.5, 15.5}, {5, 14.5}};
            // The frame's pen is still set here and outlines the leaf too.
            p.setBrush(Shade(kDoorLeaf, mode));
            p.drawPolygon(leaf, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(kDoorFrame, mode));
            p.drawEllipse(QPointF(4.1, 9.2), 0.7, 0.9);
            break;
        }
    }
}

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Each axis has its own factor, so a rectangle that is not square stretches the glyph.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        Draw(*painter, glyph_, mode);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks in device pixels already; `scale` is the density they are meant for.
    QPixmap scaledPixmap(const QSize& device, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The state is left out because paint() ignores it. The density is part of the key because
        // the stored pixmap carries it.
        const auto key = std::make_tuple(device.width(), device.height(), static_cast<int>(mode), scale);
        if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
        QPixmap drawn(device);
        drawn.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap gets its density and is copied
            // into the cache. Until then its ratio is 1, so `device` covers it exactly.
            QPainter painter(&drawn);
            paint(&painter, QRect(QPoint(0, 0), device), mode, state);
        }
        drawn.setDevicePixelRatio(scale);
        cache_.emplace(key, drawn);
        return drawn;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }
    QString key() const override { return QStringLiteral("RadiksaGlyph"); }

private:
    Glyph glyph_;
    std::map<std::tuple<int, int, int, qreal>, QPixmap> cache_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon GlyphIcon(Glyph glyph) { return QIcon(new GlyphEngine(glyph)); }

}  // namespace window
