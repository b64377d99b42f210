// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/BackgroundPicture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

#include "window/JpegDecoder.h"

namespace window {

namespace {
constexpr int kBandRows = 64;  // see BackgroundPicture::paintEvent
}  // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent, const QString& fileName) : QWidget(parent), file_(fileName) {
    // Every pixel is painted, with the picture or with the window's colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();

    // A built-in resource stored uncompressed maps without a copy.
    if (file_.open(QIODevice::ReadOnly)) {
        data_ = file_.map(0, file_.size());
        if (data_) {
            size_ = static_cast<std::size_t>(file_.size());
        } else {
            copy_ = file_.readAll();
            data_ = reinterpret_cast<const uchar*>(copy_.constData());
            size_ = static_cast<std::size_t>(copy_.size());
        }
    }
    if (!data_) return;  // no picture: the window's colour is painted

    pendingRatio_ = devicePixelRatioF();
    pendingTarget_ = TargetSize(pendingRatio_);
    ++decodeCount_;
    // The worker is a task of Qt's global thread pool. A smooth stretch started on a pool
    // thread runs on that thread alone; started elsewhere, Qt would split it over more threads
    // that it first has to start, which at start-up costs more than the stretch itself.
    auto job = std::make_shared<std::packaged_task<Decoded()>>([data = data_, size = size_, target = pendingTarget_] {
        Decoded decoded;
        decoded.image = DecodeJpeg(data, size, target, &decoded.source);
        if (!decoded.image.isNull() && !target.isEmpty())
            decoded.scaled = decoded.image.size() == target
                                 ? decoded.image
                                 : decoded.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return decoded;
    });
    pending_ = job->get_future();
    if (!QThreadPool::globalInstance()->tryStart([job] { (*job)(); })) {
        pending_ = {};
        --decodeCount_;  // no thread to be had: decode here and now
        DecodeFor(pendingTarget_);
    }
}

BackgroundPicture::~BackgroundPicture() {
    // The worker reads the mapped file, which must outlive it.
    if (pending_.valid()) pending_.wait();
}

QSize BackgroundPicture::DecodedSize() {
    TakePendingDecode();
    return decoded_.size();
}

bool BackgroundPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BackgroundPicture::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize target = TargetSize(ratio);
    TakePendingDecode();
    // Decode again, larger, only if what was decoded no longer covers the widget and a larger
    // scale exists; a picture that failed to decode is not tried again.
    if (!decoded_.isNull() && decoded_.size() != sourceSize_ &&
        (decoded_.width() < target.width() || decoded_.height() < target.height()))
        DecodeFor(target);
    PreparePixmap(target, ratio);

    QPainter painter(this);
    if (pixmap_.isNull()) {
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
                painter.drawPixmap(0, 0, pixmap_);
                painter.restore();
            }
        }
    }
}

void BackgroundPicture::TakePendingDecode() {
    if (!pending_.valid()) return;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const auto start = std::chrono::steady_clock::now();
        pending_.wait();
        waited_ += std::chrono::steady_clock::now() - start;
    }
    Decoded decoded = pending_.get();
    decoded_ = std::move(decoded.image);
    sourceSize_ = decoded.source;
    if (!decoded.scaled.isNull()) {
        // The raster pixmap takes over the worker's pixels without copying them.
        pixmap_ = QPixmap::fromImage(std::move(decoded.scaled));
        pixmap_.setDevicePixelRatio(pendingRatio_);
        pixmapTarget_ = pendingTarget_;
        pixmapRatio_ = pendingRatio_;
        ++rescaleCount_;
    }
}

void BackgroundPicture::DecodeFor(QSize target) {
    ++decodeCount_;
    decoded_ = DecodeJpeg(data_, size_, target, &sourceSize_);
    pixmap_ = QPixmap();
}

void BackgroundPicture::PreparePixmap(QSize target, qreal ratio) {
    if (decoded_.isNull() || target.isEmpty()) return;
    if (!pixmap_.isNull() && target == pixmapTarget_ && ratio == pixmapRatio_) return;
    pixmap_ = QPixmap::fromImage(decoded_.size() == target
                                     ? decoded_
                                     : decoded_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap_.setDevicePixelRatio(ratio);
    pixmapTarget_ = target;
    pixmapRatio_ = ratio;
    ++rescaleCount_;
}

QSize BackgroundPicture::TargetSize(qreal ratio) const { return {qCeil(width() * ratio), qCeil(height() * ratio)}; }

}  // namespace window
