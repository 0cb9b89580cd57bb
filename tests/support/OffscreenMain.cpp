#include <QApplication>

#include <gtest/gtest.h>

// Runs a test program's GoogleTest cases inside a QApplication on Qt's offscreen platform, so the
// real widgets work without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
