// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cstddef>
#include <future>

namespace window {

// The picture behind all the other controls of the main window. It fills the parent's client
// area and follows it by itself (it watches the parent's resize events), so the owner only
// creates it, first of the controls; it places itself at the bottom of the stacking order.
//
// The built-in JPEG is decoded at construction on a worker thread, sized for the parent as it
// is then, and stretched there to that size, so both overlap the building of the other
// controls and the showing of the window; the first paint waits for them only if they are not
// done yet. The decoded picture is stretched (aspect not kept) once per size into a cached
// pixmap, so a repaint only draws it. The JPEG is decoded again, at a larger scale, only when
// the widget outgrows what was decoded. If the picture cannot be read, the widget shows the
// window's background colour.
class BackgroundPicture : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundPicture(QWidget* parent, const QString& fileName = QStringLiteral(":/background.jpg"));
    ~BackgroundPicture() override;

    // Bookkeeping, for tests and measurements.
    int DecodeCount() const { return decodeCount_; }                      // decodes started, at construction included
    int RescaleCount() const { return rescaleCount_; }                    // pixmaps built for a new size
    QSize DecodedSize();                                                  // device pixels; waits for a pending decode
    std::chrono::nanoseconds WaitedForWorker() const { return waited_; }  // in all, for the decode

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Decoded {
        QImage image;   // at the DCT scale
        QImage scaled;  // stretched to the size the worker was given
        QSize source;
    };

    void TakePendingDecode();
    void DecodeFor(QSize target);
    void PreparePixmap(QSize target, qreal ratio);
    QSize TargetSize(qreal ratio) const;

    QFile file_;
    QByteArray copy_;  // the bytes, if the file cannot be mapped
    const uchar* data_ = nullptr;
    std::size_t size_ = 0;

    std::future<Decoded> pending_;
    QSize pendingTarget_;
    qreal pendingRatio_ = 1;
    std::chrono::nanoseconds waited_{0};
    QImage decoded_;
    QSize sourceSize_;
    QPixmap pixmap_;
    QSize pixmapTarget_;
    qreal pixmapRatio_ = 0;
    int decodeCount_ = 0;
    int rescaleCount_ = 0;
};

}  // namespace window
