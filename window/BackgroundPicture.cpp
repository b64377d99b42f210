#include "window/BackgroundPicture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtGlobal>
#include <QtMath>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <system_error>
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

    const QSize target = targetSize(devicePixelRatioF());
    ++decodeCount_;
    try {
        pending_ = std::async(std::launch::async, [data = data_, size = size_, target] {
            Decoded decoded;
            decoded.image = DecodeJpeg(data, size, target, &decoded.source);
            return decoded;
        });
    } catch (const std::system_error&) {
        --decodeCount_;  // no thread to be had: decode here and now
        decodeFor(target);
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
        painter.drawPixmap(0, 0, pixmap_);
    }
}

void BackgroundPicture::takePendingDecode() {
    if (!pending_.valid()) return;
    Decoded decoded = pending_.get();
    decoded_ = std::move(decoded.image);
    sourceSize_ = decoded.source;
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
