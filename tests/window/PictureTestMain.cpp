// The picture's tests need an application object for their widgets. They run on Qt's
// offscreen platform, also when the tests are only listed, and rely on its device pixel
// ratio of 1.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
