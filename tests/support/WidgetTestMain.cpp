// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run the real window on Qt's offscreen platform, also when the tests are only
// listed, and rely on its device pixel ratio of 1 (the background picture's tests and the texts'
// run at 2 as well, with QT_SCALE_FACTOR=2).
//
// The offscreen platform's one screen is 800 x 800 pixels unless it is told otherwise, too narrow
// for the window at its designed place. The tests get a screen of 2560 x 1600 pixels, on which
// the window has its place at 1x and 2x, or the one RADIKSA_TEST_SCREEN names (WIDTHxHEIGHT).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    const QString screen = qEnvironmentVariable("RADIKSA_TEST_SCREEN", QStringLiteral("2560x1600"));
    const QStringList sides = screen.split(u'x');
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screen.json"));
    QFile file(configuration);
    if (sides.size() != 2 || !file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                   .arg(sides[0].toInt())
                   .arg(sides[1].toInt())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuration).toLocal8Bit());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
