// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/JpegDecoder.h"

#include <QtGlobal>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo is needed: the picture is decoded straight into 32-bit pixels"
#endif

namespace window {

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

[[noreturn]] void ErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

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

    *job->image =
        QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height), QImage::Format_RGB32);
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

}  // namespace window
