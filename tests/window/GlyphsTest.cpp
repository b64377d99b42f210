// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Glyphs.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

using window::Glyph;
using window::GlyphIcon;

namespace {

// One row of the table the tests loop over. `name` serves only to identify the glyph in failure
// messages.
struct GlyphCase {
    const char* name;
    Glyph glyph;
    // Which colour family the glyph must show: its ink must be mostly this channel.
    enum class Ink { Green, Brown } ink;
};

// Each test below walks this table, so a new row is covered by all of them; a glyph left out is
// not tested.
const std::vector<GlyphCase> kGlyphs = {
    {"tick", Glyph::Tick, GlyphCase::Ink::Green},
    {"double tick", Glyph::DoubleTick, GlyphCase::Ink::Green},
    {"two curved arrows", Glyph::Retry, GlyphCase::Ink::Green},
    {"forward arrow", Glyph::Forward, GlyphCase::Ink::Green},
    {"open door", Glyph::Door, GlyphCase::Ink::Brown},
};

struct Ink {
    int pixels = 0;                    // with any opacity
    int red = 0, green = 0, blue = 0;  // sums over the opaque ones
    int opaque = 0;
    // Starts true and is only ever cleared, so a pixmap without opaque pixels also reports grey;
    // check `opaque` first.
    bool grey = true;  // every opaque pixel has equal channels (within rounding)
};

// Tallies shape and colour separately: any visible pixel counts as ink, but only nearly opaque
// ones add to the colour sums, so faint antialiased edges do not sway the colour.
Ink Measure(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ++ink.pixels;
            if (qAlpha(p) < 250) continue;
            ++ink.opaque;
            ink.red += qRed(p);
            ink.green += qGreen(p);
            ink.blue += qBlue(p);
            // Neighbouring channels may differ by 2: (120, 122, 121) still passes, (120, 123, 121)
            // does not.
            if (std::abs(qRed(p) - qGreen(p)) > 2 || std::abs(qGreen(p) - qBlue(p)) > 2) ink.grey = false;
        }
    return ink;
}

TEST(Glyphs, EachDrawsItsShapeInItsColourAtTheSizeAsked) {
    for (const GlyphCase& c : kGlyphs) {
        for (const int side : {16, 32}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << side);
            const QPixmap pixmap = GlyphIcon(c.glyph).pixmap(side, side);
            // A pixmap's size is in device pixels, so this holds only at a device pixel ratio of
            // 1.
            ASSERT_EQ(pixmap.size(), QSize(side, side));
            const Ink ink = Measure(pixmap);
            // Something is drawn, but the glyph is a shape on a clear ground, not a block.
            EXPECT_GT(ink.pixels, side * side / 12);
            // With the integer division, side 16 allows 22 to 223 pixels of 256.
            EXPECT_LT(ink.pixels, side * side * 7 / 8);
            ASSERT_GT(ink.opaque, 0);
            if (c.ink == GlyphCase::Ink::Green) {
                // The sums cover the same pixels, so they compare like averages: red 40, green
                // 100, blue 60 passes, as 100 > 80 and 200 > 180.
                EXPECT_GT(ink.green, 2 * ink.red);
                EXPECT_GT(2 * ink.green, 3 * ink.blue);
            } else {
                EXPECT_GT(ink.red, ink.green);
                EXPECT_GT(ink.green, ink.blue);
            }
        }
    }
}

TEST(Glyphs, DisabledGlyphsAreGrey) {
    for (const GlyphCase& c : kGlyphs) {
        SCOPED_TRACE(c.name);
        const Ink ink = Measure(GlyphIcon(c.glyph).pixmap(QSize(16, 16), QIcon::Disabled));
        // Without this, an empty pixmap would pass as grey.
        ASSERT_GT(ink.opaque, 0);
        EXPECT_TRUE(ink.grey);
    }
}

TEST(Glyphs, AHighDensityScreenGetsSharperPixelsOfTheSameShape) {
    for (const GlyphCase& c : kGlyphs) {
        SCOPED_TRACE(c.name);
        const QIcon icon = GlyphIcon(c.glyph);
        const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
        const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(dense.size(), QSize(32, 32));
        EXPECT_DOUBLE_EQ(dense.devicePixelRatio(), 2.0);
        // Four device pixels for each one: about four times the ink.
        const double ratio = static_cast<double>(Measure(dense).pixels) / Measure(normal).pixels;
        // The bounds are loose because edge pixels count whole, and an outline grows with the
        // side, not the area. An empty normal pixmap gives infinity or NaN, which fails too.
        EXPECT_GT(ratio, 2.5);
        EXPECT_LT(ratio, 5.0);
    }
}

TEST(Glyphs, DifferentGlyphsLookDifferent) {
    // Kept in table order, so an index here also finds the name in `kGlyphs`.
    std::vector<QImage> images;
    for (const GlyphCase& c : kGlyphs) images.push_back(GlyphIcon(c.glyph).pixmap(16, 16).toImage());
    // Starting j at i + 1 compares each pair once and no image with itself.
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_FALSE(images[i] == images[j]) << kGlyphs[i].name << " and " << kGlyphs[j].name;
}

}  // namespace
