// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes a JPEG with Qt's reader, exactly as the program would at run time, and writes its
// pixels raw: RGB32 (0xffRRGGBB) as a little-endian machine holds it, row after row with no
// padding, that is the bytes blue, green, red, 255 of each pixel. scripts/make-assets.sh builds
// and runs it.
//
// Usage: picture-pixels JPEG OUTPUT

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);  // for Qt's image plugins
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-pixels JPEG OUTPUT\n");
        return 2;
    }
    QImageReader reader(QFile::decodeName(argv[1]), "jpeg");
    const QImage image = reader.read();
    if (image.isNull() || image.format() != QImage::Format_RGB32) {
        std::fprintf(stderr, "picture-pixels: %s: %s\n", argv[1],
                     image.isNull() ? qPrintable(reader.errorString()) : "not decoded as RGB32");
        return 1;
    }
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const char bytes[] = {static_cast<char>(qBlue(p)), static_cast<char>(qGreen(p)), static_cast<char>(qRed(p)),
                                  static_cast<char>(0xff)};
            pixels.append(bytes, 4);
        }
    }
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "picture-pixels: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[2], image.width(), image.height());
    return 0;
}
