// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decoding the background picture with libjpeg, at the smallest DCT scale that still covers
// the area to fill.

#include <QImage>
#include <QSize>

#include <cstddef>

namespace window {

// The numerator M of the DCT scale M/8 at which libjpeg should decode a picture of `source`
// pixels so that the result still covers `target` in both width and height: the smallest M in
// 1..8 whose output (each side rounded up, as libjpeg does) is at least the target. A target
// larger than the picture gets 8, the picture at its own size: decoding larger would only
// make libjpeg do the stretching that the one smooth scale does anyway.
int ChooseDctScaleNumerator(QSize source, QSize target);

// The size of a picture decoded at scale M/8: each side of `source` times M/8, rounded up.
QSize ScaledJpegSize(QSize source, int scaleNumerator);

// Decodes a JPEG held in memory with libjpeg at the scale that ChooseDctScaleNumerator picks
// for `target` (device pixels). The result is RGB32, at the scaled size, not yet stretched.
// Returns a null image if the data are not a complete, valid JPEG (libjpeg's errors and
// corrupt-data warnings alike). If `sourceSize` is given, it receives the picture's full size
// whenever the header could be read.
QImage DecodeJpeg(const uchar* data, std::size_t size, QSize target, QSize* sourceSize = nullptr);

}  // namespace window
