// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/BackgroundPicture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QTemporaryFile>
#include <QWidget>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

using window::BackgroundPicture;
using window::BuiltInPictures;
using window::ChoosePicture;
using window::PictureFile;
using window::ReadPicture;

namespace {

const QString k1x = QStringLiteral("background-810x490.rgb32");
const QString k2x = QStringLiteral(":/background-1620x980.jpg");
const QString kFull = QStringLiteral(":/background.jpg");

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The 1x picture as the program showed it when it decoded its JPEG at start-up: the JPEG of
// assets/, which the pixels built in are made from, through Qt's reader.
QImage Decoded1x() {
    static const QImage decoded =
        QImageReader(QStringLiteral(RADIKSA_ASSETS_DIR "/background-810x490.jpg"), "jpeg").read();
    return decoded;
}

// What the window shows at its own size at the pixel density of the run.
QImage ShippedPicture(const QString& name) { return name == k1x ? Decoded1x() : Rgb32(QImage(name)); }

// Peak signal-to-noise ratio of two pictures of the same size, over their red, green and blue,
// from every other row and column (enough for a mean, and quick at 2x).
double Psnr(const QImage& a, const QImage& b) {
    const QImage x = Rgb32(a), y = Rgb32(b);
    double squares = 0;
    long long samples = 0;
    for (int row = 0; row < x.height(); row += 2) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); column += 2, samples += 3) {
            const int d[] = {qRed(p[column]) - qRed(q[column]), qGreen(p[column]) - qGreen(q[column]),
                             qBlue(p[column]) - qBlue(q[column])};
            for (int v : d) squares += v * v;
        }
    }
    const double mean = squares / static_cast<double>(samples);
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}

// The full-size picture decoded whole and stretched smoothly: what the window should look like
// at `size` device pixels.
QImage Reference(QSize size) {
    static const QImage full = Rgb32(QImage(kFull));
    return full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(BuiltInPictures, AreTheWindowAt1xAnd2xAndTheFullPictureSmallestFirst) {
    const std::vector<PictureFile>& pictures = BuiltInPictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].path, k1x);
    EXPECT_EQ(pictures[0].size, QSize(810, 490));
    EXPECT_EQ(pictures[1].path, k2x);
    EXPECT_EQ(pictures[1].size, QSize(1620, 980));
    EXPECT_EQ(pictures[2].path, kFull);
    EXPECT_EQ(pictures[2].size, QSize(1920, 1080));
    // The sizes the program goes by are those of the pictures built in: as many pixels, or the
    // JPEG's own size.
    EXPECT_EQ(pictures[0].pixels.size(), 810u * 490u * 4u);
    for (const PictureFile& picture : {pictures[1], pictures[2]}) {
        SCOPED_TRACE(picture.path.toStdString());
        EXPECT_TRUE(picture.pixels.empty());
        QImageReader reader(picture.path, "jpeg");
        EXPECT_EQ(reader.size(), picture.size);
    }
}

// The 1x pixels are what Qt's reader makes of the 1x JPEG, pixel for pixel, so the window opens
// as it did when it decoded that JPEG; and they are shown from where they are built in.
TEST(BuiltInPictures, The1xPixelsAreTheDecoded1xJpegUsedInPlace) {
    const PictureFile& pixels = BuiltInPictures().front();
    const QImage image = ReadPicture(pixels);
    ASSERT_EQ(image.size(), QSize(810, 490));
    ASSERT_EQ(Decoded1x().format(), QImage::Format_RGB32);
    EXPECT_TRUE(image == Decoded1x());
    if constexpr (std::endian::native == std::endian::little) {
        EXPECT_EQ(image.constBits(), pixels.pixels.data());
    }
    // Too few or too many bytes for the size are no picture.
    for (const std::size_t bytes : {pixels.pixels.size() - 4, std::size_t{0} + 810 * 489 * 4})
        EXPECT_TRUE(ReadPicture(PictureFile{pixels.path, {810, 490}, pixels.pixels.first(bytes)}).isNull()) << bytes;
    EXPECT_TRUE(ReadPicture(PictureFile{pixels.path, {810, 491}, pixels.pixels}).isNull());
}

TEST(ChoosePicture, TakesTheSmallestPictureThatCoversTheArea) {
    struct Case {
        QSize target;
        QString path;
    };
    const std::vector<Case> cases = {
        {{810, 490}, k1x},                                                   // the window as it opens, at 1x
        {{1, 1}, k1x},         {{0, 0}, k1x},         {{811, 490}, k2x},     // one pixel wider
        {{810, 491}, k2x},                                                   // one pixel taller: height alone decides
        {{1215, 735}, k2x},                                                  // 1.5x
        {{1620, 980}, k2x},                                                  // the window as it opens, at 2x
        {{1621, 980}, kFull},  {{1620, 981}, kFull},  {{100, 1000}, kFull},  // narrow and tall
        {{1920, 1080}, kFull}, {{3840, 2160}, kFull},                        // larger than all: the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.width() << "x" << c.target.height());
        EXPECT_EQ(ChoosePicture(BuiltInPictures(), c.target).path, c.path);
    }
}

TEST(ReadPicture, ReadsEachBuiltInPictureWhole) {
    for (const PictureFile& picture : BuiltInPictures()) {
        SCOPED_TRACE(picture.path.toStdString());
        const QImage image = ReadPicture(picture);
        ASSERT_EQ(image.size(), picture.size);
        EXPECT_FALSE(image.hasAlphaChannel());
        // Pixel for pixel what Qt's reader gives on its own, though decoded into memory of ours.
        if (picture.pixels.empty()) {
            EXPECT_EQ(image, QImageReader(picture.path, "jpeg").read());
        }
        // The tunnel is blue, darkest at the rim and white at its centre.
        const QRgb corner = image.pixel(2, 2);
        EXPECT_GT(qBlue(corner), qRed(corner) + 10);
        EXPECT_GT(qGray(image.pixel(image.width() / 2, image.height() / 2)), 200);
    }
}

TEST(ReadPicture, RefusesWhatIsNoPicture) {
    QTemporaryFile garbage;
    ASSERT_TRUE(garbage.open());
    garbage.write(QByteArray("\xFF\xD8", 2) + QByteArray(4000, '\x5A'));
    garbage.close();
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write(QByteArray("not a picture at all").repeated(50));
    text.close();
    for (const QString& path : {QStringLiteral(":/no-such-picture.jpg"), garbage.fileName(), text.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(ReadPicture(path).isNull());
    }
}

// These run at the platform's pixel density: 1 in the suite, and again at 2 (QT_SCALE_FACTOR=2).
class BackgroundPictureWidget : public testing::Test {
protected:
    void SetUp() override {
        window.resize(810, 490);
        window.show();
    }

    qreal Ratio() const { return window.devicePixelRatioF(); }
    QSize Device(QSize size) const { return {qCeil(size.width() * Ratio()), qCeil(size.height() * Ratio())}; }
    const QString& Shipped() const { return Ratio() > 1 ? k2x : k1x; }

    QWidget window;
};

TEST_F(BackgroundPictureWidget, OpensWithTheShippedPicturePixelForPixel) {
    ASSERT_TRUE(Ratio() == 1 || Ratio() == 2);
    BackgroundPicture picture(&window);
    EXPECT_EQ(picture.geometry(), window.rect());
    const QImage painted = Rgb32(picture.grab().toImage());
    EXPECT_EQ(painted.size(), Device({810, 490}));
    EXPECT_TRUE(painted == ShippedPicture(Shipped()));
    // The full-size picture is not touched.
    EXPECT_EQ(picture.ReadCount(), 1);
    EXPECT_EQ(picture.ShownSizes(), 1);
    EXPECT_EQ(picture.LastFileRead(), Shipped());
}

// A new size is made ready when it is first painted, stretched from the smallest picture that
// covers it, which is read only if another picture was read last; a repaint at the same size
// does neither. Whatever was read, the window shows the picture stretched to its size.
TEST_F(BackgroundPictureWidget, ReadsAPictureOnlyWhenANewSizeNeedsAnotherOne) {
    BackgroundPicture picture(&window);
    picture.grab();
    struct Step {
        QSize window;
        QString at1x, at2x;  // the picture read for the new size; empty: none
    };
    const std::vector<Step> steps = {
        {{810, 490}, {}, {}},          // a repaint
        {{900, 530}, k2x, kFull},      // larger than the shipped picture
        {{880, 520}, {}, {}},          // still within the picture read
        {{700, 400}, k1x, k2x},        // smaller again
        {{1700, 1000}, kFull, kFull},  //
        {{2400, 1300}, {}, {}},        // beyond the full picture: it is stretched
        {{810, 490}, k1x, k2x},        // back to the window's own size
    };
    int reads = 1, sizes = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.window.width() << "x" << step.window.height());
        const bool resized = step.window != window.size();
        window.resize(step.window);
        EXPECT_EQ(picture.size(), step.window);
        const QImage painted = Rgb32(picture.grab().toImage());
        picture.grab();
        const QString& read = Ratio() > 1 ? step.at2x : step.at1x;
        if (!read.isEmpty()) {
            ++reads;
            EXPECT_EQ(picture.LastFileRead(), read);
        }
        if (resized) ++sizes;
        EXPECT_EQ(picture.ReadCount(), reads);
        EXPECT_EQ(picture.ShownSizes(), sizes);
        ASSERT_EQ(painted.size(), Device(step.window));
        EXPECT_GT(Psnr(painted, Reference(painted.size())), 38.0);
    }
}

// A repaint copies the picture only where it is asked to, in bands of rows: every pixel of the
// area comes out as in the picture, and nothing outside it is touched.
TEST_F(BackgroundPictureWidget, APartialRepaintCopiesExactlyTheAreaAskedFor) {
    BackgroundPicture picture(&window);
    const QImage expected = ShippedPicture(Shipped());
    ASSERT_EQ(expected.size(), Device({810, 490}));
    const QRgb untouched = qRgb(255, 0, 255);
    struct Case {
        const char* name;
        QRegion area;
    };
    const std::vector<Case> cases = {
        {"the whole picture", QRegion(0, 0, 810, 490)},
        {"one row", QRegion(0, 200, 810, 1)},
        {"across two band borders", QRegion(10, 63, 300, 66)},
        {"two areas", QRegion(5, 5, 40, 130) + QRegion(600, 300, 200, 190)},
        {"the last column and the last row", QRegion(809, 0, 1, 490) + QRegion(0, 489, 810, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage target(Device({810, 490}), QImage::Format_RGB32);
        target.setDevicePixelRatio(Ratio());
        target.fill(untouched);
        picture.render(&target, c.area.boundingRect().topLeft(), c.area);  // the area stays in place
        // Which device pixels the area covers.
        const int width = target.width(), ratio = qRound(Ratio());
        std::vector<char> inside(static_cast<std::size_t>(width) * target.height(), 0);
        for (const QRect& r : c.area)
            for (int y = r.top() * ratio; y < (r.bottom() + 1) * ratio; ++y)
                std::fill_n(inside.begin() + y * width + r.left() * ratio, r.width() * ratio, 1);
        int wrong = 0;
        for (int y = 0; y < target.height(); ++y) {
            const auto* got = reinterpret_cast<const QRgb*>(target.constScanLine(y));
            const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (got[x] != (inside[y * width + x] ? want[x] : untouched)) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(BackgroundPictureWidget, WithoutAReadablePictureShowsTheWindowColourAndTriesNoMore) {
    const QColor windowColour(0x12, 0x34, 0x56);
    QPalette palette = window.palette();
    palette.setColor(window.backgroundRole(), windowColour);
    window.setPalette(palette);

    QTemporaryFile garbage;
    ASSERT_TRUE(garbage.open());
    garbage.write(QByteArray("\xFF\xD8\xFF\xE0 this is no picture", 23).repeated(100));
    garbage.close();

    for (const QString& path : {QStringLiteral(":/no-such-picture.jpg"), garbage.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        window.resize(810, 490);
        BackgroundPicture picture(&window, {{path, {1920, 1080}}});
        for (const QSize size : {QSize(810, 490), QSize(900, 530)}) {
            window.resize(size);
            QImage expected(Device(size), QImage::Format_RGB32);
            expected.fill(windowColour);
            EXPECT_TRUE(Rgb32(picture.grab().toImage()) == expected);
        }
        EXPECT_EQ(picture.ReadCount(), 1);
        EXPECT_EQ(picture.LastFileRead(), path);
    }
}

}  // namespace
