// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/BackgroundPicture.h"

#include <QEvent>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QtEndian>
#include <QtMath>

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <system_error>
#include <utility>

// The 1x picture's pixels (assets/background-810x490.rgb32), built into the program's read-only
// data as they are and aligned for the painter: they are shown from the program's own pages,
// without a copy.
asm(".section .rodata.radiksa_picture_1x,\"a\",%progbits\n"
    ".balign 64\n"
    ".globl radiksa_picture_1x\n"
    ".hidden radiksa_picture_1x\n"
    "radiksa_picture_1x:\n"
    ".incbin \"" RADIKSA_PICTURE_1X_PIXELS
    "\"\n"
    ".globl radiksa_picture_1x_end\n"
    ".hidden radiksa_picture_1x_end\n"
    "radiksa_picture_1x_end:\n"
    ".previous\n");
extern "C" const uchar radiksa_picture_1x[];
extern "C" const uchar radiksa_picture_1x_end[];

namespace window {

namespace {
constexpr int kBandRows = 64;  // see BackgroundPicture::paintEvent
}  // namespace

const std::vector<PictureFile>& BuiltInPictures() {
    static const std::vector<PictureFile> pictures = {
        {QStringLiteral("background-810x490.rgb32"),
         {810, 490},
         {radiksa_picture_1x, static_cast<std::size_t>(radiksa_picture_1x_end - radiksa_picture_1x)}},
        {QStringLiteral(":/background-1620x980.jpg"), {1620, 980}},
        {QStringLiteral(":/background.jpg"), {1920, 1080}},
    };
    return pictures;
}

const PictureFile& ChoosePicture(const std::vector<PictureFile>& pictures, QSize target) {
    for (const PictureFile& picture : pictures)
        if (picture.size.width() >= target.width() && picture.size.height() >= target.height()) return picture;
    return pictures.back();
}

namespace {

// Pixels for a colour picture of `size` in the format Qt's JPEG reader decodes to, which it then
// decodes into instead of its own. The kernel fills them in one call, not with a page fault for
// each page (400 at 1x, 1,550 at 2x) as the decoder first writes it. A null image if there is
// no such memory to be had: the reader then makes its own.
QImage PopulatedImage(QSize size) {
    if (size.isEmpty()) return {};
    const auto bytesPerLine = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(size.height());
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) return {};
    struct Mapping {
        void* pixels;
        std::size_t bytes;
    };
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), static_cast<qsizetype>(bytesPerLine),
        QImage::Format_RGB32,
        [](void* info) {
            const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(info));
            munmap(mapping->pixels, mapping->bytes);
        },
        new Mapping{pixels, bytes});
}

}  // namespace

QImage ReadPicture(const QString& path) {
    QImageReader reader(path, "jpeg");
    // The reader decodes into the image it is given when its size and format are right.
    QImage image = PopulatedImage(reader.size());
    if (!reader.read(&image)) return {};
    return image;
}

QImage ReadPicture(const PictureFile& picture) {
    if (picture.pixels.empty()) return ReadPicture(picture.path);
    const QSize size = picture.size;
    if (size.isEmpty() || picture.pixels.size() != static_cast<std::size_t>(size.width()) * size.height() * 4)
        return {};
    const QImage inPlace(picture.pixels.data(), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    if constexpr (std::endian::native == std::endian::little) {
        return inPlace;  // read-only: never written to, so never copied
    } else {
        QImage swapped(size, QImage::Format_RGB32);
        if (swapped.isNull()) return {};
        for (int y = 0; y < size.height(); ++y) {
            const auto* from = reinterpret_cast<const quint32*>(inPlace.constScanLine(y));
            auto* to = reinterpret_cast<quint32*>(swapped.scanLine(y));
            for (int x = 0; x < size.width(); ++x) to[x] = qbswap(from[x]);
        }
        return swapped;
    }
}

namespace {

// The picture stretched to `target` device pixels; the picture itself if it has that size.
QImage Stretched(const QImage& source, QSize target) {
    return source.size() == target ? source : source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent, std::vector<PictureFile> pictures)
    : QWidget(parent), pictures_(std::move(pictures)) {
    // Every pixel is painted, with the picture or with the window's colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();

    unreadable_ = pictures_.empty();
    const qreal ratio = devicePixelRatioF();
    const QSize target = TargetSize(ratio);
    if (unreadable_ || target.isEmpty()) return;
    const PictureFile& picture = ChoosePicture(pictures_, target);
    if (picture.pixels.empty() || picture.size != target) {
        try {
            pending_ = std::async(std::launch::async, [picture, target, ratio] {
                Read read{ReadPicture(picture), {}};
                read.source.setDevicePixelRatio(ratio);  // before it is shared: no copy
                read.shown = Stretched(read.source, target);
                return read;
            });
        } catch (const std::system_error&) {
            return;  // no thread to be had: the first paint reads it
        }
    } else {
        // Pixels of the very size: nothing to decode or stretch, they are shown as they are.
        source_ = ReadPicture(picture);
        source_.setDevicePixelRatio(ratio);
        shown_ = source_;
        unreadable_ = source_.isNull();
    }
    sourcePath_ = picture.path;
    ++readCount_;
    shownTarget_ = target;
    shownRatio_ = ratio;
    ++shownSizes_;
}

// A pending read is waited for: its future's destructor blocks.
BackgroundPicture::~BackgroundPicture() = default;

bool BackgroundPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BackgroundPicture::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize target = TargetSize(ratio);
    TakePendingRead();
    if (!unreadable_ && !target.isEmpty() && (target != shownTarget_ || ratio != shownRatio_)) Show(target, ratio);

    QPainter painter(this);
    if (shown_.isNull()) {
        const QWidget* window = parentWidget();
        painter.fillRect(event->rect(), window->palette().color(window->backgroundRole()));
    } else {
        // Qt's raster engine hands a copy of more than 96 rows to its thread pool. For a plain
        // copy of pixels, waking the pool costs more than it saves, so the picture is copied in
        // bands that the painting thread copies itself; only the area to be painted is copied.
        for (const QRect& area : event->region()) {
            for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
                painter.save();
                painter.setClipRect(QRect(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top)),
                                    Qt::IntersectClip);
                painter.drawImage(0, 0, shown_);
                painter.restore();
            }
        }
    }
}

QSize BackgroundPicture::TargetSize(qreal ratio) const { return {qCeil(width() * ratio), qCeil(height() * ratio)}; }

void BackgroundPicture::Show(QSize target, qreal ratio) {
    shown_ = QImage();  // not to share the source's pixels while they change
    const PictureFile& picture = ChoosePicture(pictures_, target);
    if (picture.path != sourcePath_) {
        sourcePath_ = picture.path;
        ++readCount_;
        source_ = ReadPicture(picture);
        unreadable_ = source_.isNull();
        if (unreadable_) return;
    }
    source_.setDevicePixelRatio(ratio);
    shown_ = Stretched(source_, target);
    shownTarget_ = target;
    shownRatio_ = ratio;
    ++shownSizes_;
}

void BackgroundPicture::TakePendingRead() {
    if (!pending_.valid()) return;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const auto start = std::chrono::steady_clock::now();
        pending_.wait();
        waited_ += std::chrono::steady_clock::now() - start;
    }
    Read read = pending_.get();
    source_ = std::move(read.source);
    shown_ = std::move(read.shown);
    unreadable_ = source_.isNull();
}

}  // namespace window
