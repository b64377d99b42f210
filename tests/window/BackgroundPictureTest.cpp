// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/BackgroundPicture.h"
#include "window/JpegDecoder.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using window::BackgroundPicture;
using window::ChooseDctScaleNumerator;
using window::DecodeJpeg;
using window::ScaledJpegSize;

namespace {

const QSize kPictureSize(1920, 1080);

QByteArray BuiltInPicture() {
    QFile file(QStringLiteral(":/background.jpg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage Decode(const QByteArray& bytes, QSize target, QSize* source = nullptr) {
    return DecodeJpeg(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<std::size_t>(bytes.size()), target,
                      source);
}

TEST(ChooseDctScaleNumerator, PicksTheSmallestScaleThatCoversTheTarget) {
    struct Case {
        QSize source, target;
        int numerator;
    };
    const std::vector<Case> cases = {
        {kPictureSize, {810, 490}, 4},    // the window as it opens: 960 x 540
        {kPictureSize, {720, 405}, 3},    // exactly 3/8
        {kPictureSize, {721, 405}, 4},    // one pixel wider
        {kPictureSize, {720, 406}, 4},    // one pixel taller: height alone decides
        {kPictureSize, {1620, 980}, 8},   // 7/8 is 1680 x 945, too low
        {kPictureSize, {1, 1}, 1},        // tiny
        {kPictureSize, {0, 0}, 1},        // nothing to fill
        {kPictureSize, kPictureSize, 8},  // the picture's own size
        {kPictureSize, {3840, 2160}, 8},  // larger than the picture: full size, stretched later
        {kPictureSize, {100, 1081}, 8},   // a narrow, tall window
        {{1001, 1001}, {126, 126}, 1},    // sides round up, as libjpeg rounds them: 1001/8 -> 126
        {{1001, 1001}, {127, 127}, 2},   {{0, 0}, {100, 100}, 8},  // unknown picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " -> " << c.target.width()
                                        << "x" << c.target.height());
        EXPECT_EQ(ChooseDctScaleNumerator(c.source, c.target), c.numerator);
    }
}

TEST(DecodeJpeg, DecodesTheBuiltInPictureAtTheChosenScale) {
    const QByteArray bytes = BuiltInPicture();
    ASSERT_FALSE(bytes.isEmpty());
    struct Case {
        QSize target, decoded;
    };
    const std::vector<Case> cases = {
        {{810, 490}, {960, 540}},
        {{1620, 980}, kPictureSize},
        {{1, 1}, {240, 135}},
        {{3000, 2000}, kPictureSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.width() << "x" << c.target.height());
        QSize source;
        const QImage image = Decode(bytes, c.target, &source);
        EXPECT_EQ(image.size(), c.decoded);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(source, kPictureSize);
    }
}

TEST(DecodeJpeg, GivesOpaquePixelsInTheRightChannels) {
    // The tunnel is blue, darkest at the rim and white at its centre.
    const QImage image = Decode(BuiltInPicture(), {810, 490});
    ASSERT_FALSE(image.isNull());
    const QRgb corner = image.pixel(10, 10);
    EXPECT_GT(qBlue(corner), qRed(corner) + 10);
    EXPECT_GT(qGray(image.pixel(image.width() / 2, image.height() / 2)), 200);
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()]), 255);
}

TEST(DecodeJpeg, RefusesDataThatIsNotACompletePicture) {
    const QByteArray picture = BuiltInPicture();
    ASSERT_FALSE(picture.isEmpty());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all").repeated(50)},
        {"start marker, then noise", QByteArray("\xFF\xD8", 2) + QByteArray(4000, '\x5A')},
        {"header cut short", picture.left(300)},
        {"first half only", picture.left(picture.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Decode(c.bytes, {810, 490}).isNull());
    }
    EXPECT_TRUE(DecodeJpeg(nullptr, 0, {810, 490}).isNull());
}

class BackgroundPictureWidget : public testing::Test {
protected:
    void SetUp() override {
        window.resize(810, 490);
        window.show();
    }

    QWidget window;
};

TEST_F(BackgroundPictureWidget, FirstPaintShowsThePictureStretchedToTheWindow) {
    BackgroundPicture picture(&window);
    EXPECT_EQ(picture.geometry(), window.rect());

    const QImage painted = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        Decode(BuiltInPicture(), {810, 490}).scaled(810, 490, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(painted == expected);
    EXPECT_EQ(picture.DecodeCount(), 1);
    EXPECT_EQ(picture.RescaleCount(), 1);
}

TEST_F(BackgroundPictureWidget, RescalesOncePerSizeAndDecodesAgainOnlyWhenOutgrown) {
    BackgroundPicture picture(&window);
    picture.grab();
    ASSERT_EQ(picture.DecodedSize(), QSize(960, 540));

    struct Step {
        QSize window;
        int decodes, rescales;
        QSize decoded;
    };
    const std::vector<Step> steps = {
        {{810, 490}, 1, 1, {960, 540}},    // repaint without a resize: nothing to do
        {{900, 530}, 1, 2, {960, 540}},    // still within the decoded picture
        {{1000, 600}, 2, 3, {1200, 675}},  // outgrown: decoded again at 5/8
        {{700, 400}, 2, 4, {1200, 675}},   // smaller: the larger decode is kept
        {{1700, 1000}, 3, 5, kPictureSize},
        {{2400, 1300}, 3, 6, kPictureSize},  // beyond the picture: stretched, not decoded again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.window.width() << "x" << step.window.height());
        window.resize(step.window);
        EXPECT_EQ(picture.size(), step.window);
        picture.grab();
        picture.grab();
        EXPECT_EQ(picture.DecodeCount(), step.decodes);
        EXPECT_EQ(picture.RescaleCount(), step.rescales);
        EXPECT_EQ(picture.DecodedSize(), step.decoded);
    }
}

// A repaint copies the picture only where it is asked to, in bands of rows: every pixel of the
// area comes out as in the stretched picture, and nothing outside it is touched.
TEST_F(BackgroundPictureWidget, APartialRepaintCopiesExactlyTheAreaAskedFor) {
    BackgroundPicture picture(&window);
    const QImage expected =
        Decode(BuiltInPicture(), {810, 490}).scaled(810, 490, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_FALSE(expected.isNull());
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
        QImage target(810, 490, QImage::Format_RGB32);
        target.fill(untouched);
        picture.render(&target, c.area.boundingRect().topLeft(), c.area);  // the area stays in place
        int wrong = 0;
        for (int y = 0; y < 490; ++y)
            for (int x = 0; x < 810; ++x) {
                const QRgb want = c.area.contains(QPoint(x, y)) ? expected.pixel(x, y) : untouched;
                if (target.pixel(x, y) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(BackgroundPictureWidget, WithoutAReadablePictureShowsTheWindowColour) {
    const QColor windowColour(0x12, 0x34, 0x56);
    QPalette palette = window.palette();
    palette.setColor(window.backgroundRole(), windowColour);
    window.setPalette(palette);

    QTemporaryFile garbage;
    ASSERT_TRUE(garbage.open());
    garbage.write(QByteArray("\xFF\xD8\xFF\xE0 this is no picture", 23).repeated(100));
    garbage.close();

    for (const QString& fileName : {QStringLiteral(":/no-such-picture.jpg"), garbage.fileName()}) {
        SCOPED_TRACE(fileName.toStdString());
        BackgroundPicture picture(&window, fileName);
        const QImage painted = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(window.size(), QImage::Format_RGB32);
        expected.fill(windowColour);
        EXPECT_TRUE(painted == expected);
        EXPECT_EQ(picture.RescaleCount(), 0);
    }
}

}  // namespace
