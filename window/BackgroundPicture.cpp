#include "window/BackgroundPicture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>
#include <QtGlobal>
#include <QtMath>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>

#include <jpeglib.h>

#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo is needed: the picture is decoded straight into 32-bit pixels"
#endif

int ChooseDctScaleNumerator(QSize source, QSize target) {
    if (source.isEmpty()) return 8;
    for (int m = 1; m < 8; ++m) {
        const QSize scaled = ScaledJpegSize(source, m);
        if (scaled.width() >= target.width() && scaled.height() >= target.height()) return m;
    }
    return 8;
}

QSize ScaledJpegSize(QSize source, int scaleNumerator) {
    const auto side = [scaleNumerator](int length) {
        return static_cast<int>((std::int64_t{length} * scaleNumerator + 7) / 8);
    };
    return {side(source.width()), side(source.height())};
}

namespace {

constexpr int kBandRows = 64;  // see BackgroundPicture::paintEvent

// libjpeg writes the bytes of QImage::Format_RGB32 (0xffRRGGBB in a native 32-bit word)
// directly. The alpha variants are used because they promise 0xff in the fourth byte.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_ARGB;
#endif

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// A warning (level -1) means corrupt data, a truncated file for instance; libjpeg would go
// on and fill the rest with grey. The picture is refused instead. Trace messages are ignored.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}  // nothing is ever printed

struct DecodeJob {
    const uchar* data;
    std::size_t size;
    QSize target;
    QSize* sourceSize;
    QImage* image;
};

// The libjpeg calls. Any of them may longjmp back into DecodeWithRecovery, so no object with
// a destructor may be alive here while libjpeg runs; the results go out through the job.
bool RunDecoder(jpeg_decompress_struct* info, const DecodeJob* job) {
    jpeg_create_decompress(info);
    jpeg_mem_src(info, job->data, static_cast<unsigned long>(job->size));
    jpeg_read_header(info, TRUE);

    const QSize source(static_cast<int>(info->image_width), static_cast<int>(info->image_height));
    if (job->sourceSize) *job->sourceSize = source;
    info->scale_num = static_cast<unsigned>(ChooseDctScaleNumerator(source, job->target));
    info->scale_denom = 8;
    info->out_color_space = kRgb32Space;
    jpeg_start_decompress(info);

    *job->image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                         QImage::Format_RGB32);
    if (job->image->isNull()) return false;
    uchar* const bits = job->image->bits();
    const qsizetype stride = job->image->bytesPerLine();

    constexpr JDIMENSION kRowsPerCall = 16;
    JSAMPROW rows[kRowsPerCall];
    while (info->output_scanline < info->output_height) {
        const JDIMENSION first = info->output_scanline;
        const JDIMENSION count = std::min(kRowsPerCall, info->output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = bits + (first + i) * stride;
        jpeg_read_scanlines(info, rows, count);
    }
    jpeg_finish_decompress(info);
    return true;
}

bool DecodeWithRecovery(jpeg_decompress_struct* info, ErrorManager* errors, const DecodeJob* job) {
    if (setjmp(errors->jump)) return false;
    return RunDecoder(info, job);
}

}  // namespace

QImage DecodeJpeg(const uchar* data, std::size_t size, QSize target, QSize* sourceSize) {
    QImage image;
    ErrorManager errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = EmitMessage;
    errors.base.output_message = OutputMessage;

    const DecodeJob job{data, size, target, sourceSize, &image};
    const bool ok = DecodeWithRecovery(&info, &errors, &job);
    jpeg_destroy_decompress(&info);
    return ok ? image : QImage();
}

BackgroundPicture::BackgroundPicture(QWidget* parent, const QString& fileName)
    : QWidget(parent), file_(fileName) {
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
    pendingTarget_ = targetSize(pendingRatio_);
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
        decodeFor(pendingTarget_);
    }
}

BackgroundPicture::~BackgroundPicture() {
    // The worker reads the mapped file, which must outlive it.
    if (pending_.valid()) pending_.wait();
}

QSize BackgroundPicture::decodedSize() {
    takePendingDecode();
    return decoded_.size();
}

bool BackgroundPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BackgroundPicture::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const QSize target = targetSize(ratio);
    takePendingDecode();
    // Decode again, larger, only if what was decoded no longer covers the widget and a larger
    // scale exists; a picture that failed to decode is not tried again.
    if (!decoded_.isNull() && decoded_.size() != sourceSize_ &&
        (decoded_.width() < target.width() || decoded_.height() < target.height()))
        decodeFor(target);
    preparePixmap(target, ratio);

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

void BackgroundPicture::takePendingDecode() {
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

void BackgroundPicture::decodeFor(QSize target) {
    ++decodeCount_;
    decoded_ = DecodeJpeg(data_, size_, target, &sourceSize_);
    pixmap_ = QPixmap();
}

void BackgroundPicture::preparePixmap(QSize target, qreal ratio) {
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

QSize BackgroundPicture::targetSize(qreal ratio) const {
    return {qCeil(width() * ratio), qCeil(height() * ratio)};
}
