#include <QApplication>

#include <gtest/gtest.h>

// Runs a test program's GoogleTest cases inside a QApplication on Qt's offscreen platform, so the
// real widgets work without a display. Its screen is a common desktop one, 1920 x 1080, on which
// the main window fits whole (Qt's own offscreen screen is 800 x 800).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BREVARO_DESKTOP_SCREEN);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
