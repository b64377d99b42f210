// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run the real window on Qt's offscreen platform, also when the tests are only
// listed, and rely on its device pixel ratio of 1 (the background picture's tests run at 2 as
// well, with QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
