/*
 * Builds a fixed 640 by 480 test window, and shows it only after it is exposed and active, failing
 * the test otherwise.
 */
#include "tests/toolkit/TestWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace toolkittest {

TestWindow::TestWindow()
{
    window_.setFixedSize(640, 480);
}

void TestWindow::show()
{
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
}

} // namespace toolkittest
