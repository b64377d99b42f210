// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <chrono>
#include <future>
#include <span>
#include <vector>

namespace window {

// One size of the background picture: a JPEG, or pixels decoded ahead of time, and its size.
struct PictureFile {
    QString path;  // the JPEG; for pixels, the name of the file they were built in from
    QSize size;
    // When not empty, the picture is these pixels, which are used in place: RGB32 (0xffRRGGBB)
    // as a little-endian machine holds it, the bytes blue, green, red and 255 of each pixel,
    // row after row with no padding.
    std::span<const uchar> pixels = {};
};

// The picture as built into the program, smallest first: stretched to the window's client area
// at 1x and at 2x the pixel density, as it is shown when the window opens, and the full-size
// picture, which only a window larger than both needs. The 1x picture, which most windows
// open with, is built in as the pixels that Qt's reader decodes its JPEG to
// (scripts/make-assets.sh), so that the first frame needs no decode; the others are JPEGs.
const std::vector<PictureFile>& BuiltInPictures();

// The picture to read for an area of `target` device pixels: the first (the smallest) whose
// size covers the area in both width and height, or the last (the largest) if none does.
const PictureFile& ChoosePicture(const std::vector<PictureFile>& pictures, QSize target);

// Reads a JPEG at its own size with Qt's reader. A null image if the file cannot be read as a
// picture.
QImage ReadPicture(const QString& path);

// A picture at its own size: its pixels as they are, without a copy on a little-endian machine,
// or its JPEG read. A null image if it cannot be read, or if there are not as many pixels as
// its size says.
QImage ReadPicture(const PictureFile& picture);

// The picture behind all the other controls of the main window. It fills the parent's client
// area and follows it by itself (it watches the parent's resize events), so the owner only
// creates it, first of the controls; it places itself at the bottom of the stacking order.
//
// At construction the picture for the parent's size as it is then is made ready: at once when
// it is built in as pixels of that size, otherwise by a worker that reads it, which overlaps
// the building of the other controls and the showing of the window; the first paint waits for
// it only if it is not done yet. When the window opens at its own size, the shipped picture of
// that size is shown as it is. Each other size is shown stretched smoothly
// (aspect not kept) from the smallest picture that covers it, which is read only when that is
// another picture than the one read last; a size is stretched once and kept until the size
// changes, so a repaint only draws. If the picture cannot be read, the widget shows the
// window's background colour.
class BackgroundPicture : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundPicture(QWidget* parent, std::vector<PictureFile> pictures = BuiltInPictures());
    ~BackgroundPicture() override;

    // Bookkeeping, for tests and measurements.
    int ReadCount() const { return readCount_; }  // pictures read, at construction included
    const QString& LastFileRead() const { return sourcePath_; }
    int ShownSizes() const { return shownSizes_; }                        // sizes made ready to draw
    std::chrono::nanoseconds WaitedForWorker() const { return waited_; }  // in all, for the first read

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Read {
        QImage source;  // as decoded
        QImage shown;   // stretched to the size it was read for
    };

    QSize TargetSize(qreal ratio) const;
    void Show(QSize target, qreal ratio);
    void TakePendingRead();

    std::vector<PictureFile> pictures_;
    std::future<Read> pending_;
    std::chrono::nanoseconds waited_{0};
    QString sourcePath_;  // the picture read last
    QImage source_;       // it, as decoded, at the pixel density of the last size shown
    QImage shown_;        // stretched to shownTarget_ device pixels at the density shownRatio_
    QSize shownTarget_;
    qreal shownRatio_ = 0;
    bool unreadable_ = false;  // a read failed: the window's colour from then on
    int readCount_ = 0;
    int shownSizes_ = 0;
};

}  // namespace window
