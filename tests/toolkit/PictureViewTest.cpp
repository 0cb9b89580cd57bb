// The view under a picture control: a repaint of some parts of it draws there exactly the pixels a whole
// repaint draws, the picture at its offset, and leaves the rest as it was.
#include "toolkit/controls/PictureView.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel differs from its neighbours, so that a part drawn one pixel off shows.
QPixmap patterned(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    }
    return QPixmap::fromImage(picture);
}

// The view's repaint of `region`, at the region's own place (render() puts its bounds' corner at the offset).
QImage rendered(toolkit::PictureView& view, const QRegion& region)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    view.render(&image, region.boundingRect().topLeft(), region);
    return image;
}

TEST(PictureView, ARepaintOfSomePartsDrawsThereWhatAWholeRepaintDraws)
{
    const QPixmap picture = patterned(QSize(380, 260));
    struct Case {
        const char* name;
        QPoint offset;
    };
    for (const Case& c : {Case{"at the corner", QPoint(0, 0)}, Case{"moved in", QPoint(17, 9)},
                          Case{"partly out of view", QPoint(-40, -25)}}) {
        SCOPED_TRACE(c.name);
        toolkit::PictureView view(nullptr);
        view.resize(400, 300);
        view.setPixmap(&picture);
        view.setPixmapOffset(c.offset);
        const QImage whole = rendered(view, QRegion(view.rect()));
        // Small parts, and one larger than Qt draws on a single thread.
        const QRegion parts = QRegion(3, 4, 20, 11) + QRegion(60, 30, 45, 7) + QRegion(120, 70, 270, 220);

        const QImage partly = rendered(view, parts);

        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                const QRgb expected = parts.contains(QPoint(x, y)) ? whole.pixel(x, y) : QColor(Qt::magenta).rgba();
                ASSERT_EQ(partly.pixel(x, y), expected) << x << "," << y;
            }
        }
        // The picture itself lies at its offset.
        const QPoint inside = c.offset + QPoint(45, 45);
        EXPECT_EQ(whole.pixel(inside), picture.toImage().pixel(45, 45));
    }
}

} // namespace
