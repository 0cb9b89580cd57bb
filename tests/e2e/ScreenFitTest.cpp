// The real main window on a virtual X screen of a given size (see screen_fits.sh): wholly on the
// screen, scroll bars only where the screen is too small, every part of every control reachable
// by scrolling, and at a scale factor of 2 the pictures drawn at the screen's finer grain.
#include "editor/Start.h"
#include "editor/TemplateStore.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        start_.templates().setTemplateFilePath(folder_.filePath(QStringLiteral("Nyomtatvanyok.dat")));
        start_.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(start_.window()));
        ASSERT_FALSE(start_.startupFailed());
    }

    // Which scroll bars this screen needs: "none", "vertical" or "both".
    static QString expectedScrollBars() { return qEnvironmentVariable("BREVARO_EXPECTED_SCROLL_BARS"); }

    QTemporaryDir folder_;
    testsupport::ScriptedDialogs dialogs_;
    editor::Start start_;
};

TEST_F(ScreenFit, TheWindowLiesWhollyInsideTheScreensAvailableArea)
{
    const QRect available = start_.window()->screen()->availableGeometry();
    const QRect outer = start_.window()->frameGeometry();
    EXPECT_TRUE(available.contains(outer)) << "window " << outer.x() << "," << outer.y() << " " << outer.width()
                                           << "x" << outer.height() << " on " << available.width() << "x"
                                           << available.height();
}

TEST_F(ScreenFit, ScrollBarsAppearOnlyWhereTheScreenIsTooSmall)
{
    const QScrollArea* view = start_.scrollArea();
    const QString expected = expectedScrollBars();
    ASSERT_FALSE(expected.isEmpty()) << "BREVARO_EXPECTED_SCROLL_BARS is not set";
    EXPECT_EQ(view->horizontalScrollBar()->isVisible(), expected == QStringLiteral("both"));
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), expected != QStringLiteral("none"));
    if (expected == QStringLiteral("none")) {
        // Nothing changes on a large screen: the client area has its designed 17580 x 10890 twips.
        EXPECT_EQ(view->viewport()->size(), QSize(1172, 726));
        EXPECT_EQ(start_.client()->pos(), QPoint(0, 0));
    }
}

TEST_F(ScreenFit, EveryPartOfEveryControlCanBeScrolledIntoView)
{
    QScrollArea* view = start_.scrollArea();
    QWidget* client = start_.client();
    int controls = 0;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        // What lies outside the client area (the top edge of the picture frame) is not shown anyway.
        const QRect place = QRect(control->mapTo(client, QPoint(0, 0)), control->size()) & client->rect();
        if (!control->isVisibleTo(client) || place.isEmpty()) {
            continue;
        }
        ++controls;
        for (const QPoint corner : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            // A margin of one pixel: without it Qt leaves a point just past the right edge.
            view->ensureVisible(corner.x(), corner.y(), 1, 1);
            const QPoint shown = client->mapTo(view->viewport(), corner);
            EXPECT_TRUE(view->viewport()->rect().contains(shown))
                << control->metaObject()->className() << " at " << corner.x() << "," << corner.y();
        }
    }
    EXPECT_GT(controls, 150);
    // Scrolling moves the client area, never the controls in it: they stay at their twips.
    EXPECT_EQ(start_.cmdPrint.widget()->pos(), QPoint(7470 / 15, 9930 / 15));
    EXPECT_EQ(start_.Frame1.widget()->pos(), QPoint(9960 / 15, -60 / 15));
}

// At a scale factor of 2 the background picture is drawn from a copy of twice the pixels.
TEST_F(ScreenFit, PicturesFollowTheScreensScaleFactor)
{
    const qreal ratio = start_.window()->devicePixelRatioF();
    EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    const QPixmap& copy = start_.Image2.screenCopy();
    EXPECT_EQ(copy.devicePixelRatio(), ratio);
    EXPECT_EQ(copy.size(), (QSizeF(start_.Image2.widget()->size()) * ratio).toSize());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
