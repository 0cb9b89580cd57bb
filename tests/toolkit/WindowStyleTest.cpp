// The program's style over Fusion: text boxes drawn with square one-pixel frames in Fusion's colours,
// everything else exactly as Fusion draws it (a frame's box too, which it draws its own, cheaper way).
#include "toolkit/app/WindowStyle.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every drawn image is 60 by 20, so (59, 19) is its bottom-right pixel and (30, 10) lies in its
// middle.
constexpr QSize kBox(60, 20);

// Fills magenta first, so any pixel the style leaves undrawn fails a colour comparison. The
// painter is ended before the image is returned.
QImage drawn(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option)
{
    QImage image(kBox, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    style.drawPrimitive(element, &option, &painter);
    painter.end();
    return image;
}

// The option covers the whole image. A lineWidth of 0 asks for a box without a frame.
QStyleOptionFrame boxOption(const QColor& base, bool focused, int lineWidth)
{
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(0, 0), kBox);
    option.palette.setColor(QPalette::Base, base);
    option.state = QStyle::State_Enabled | (focused ? QStyle::State_HasFocus : QStyle::State_None);
    option.lineWidth = lineWidth;
    return option;
}

TEST(WindowStyle, ATextBoxHasASquareOnePixelFrameInFusionsColoursAroundItsBackground)
{
    const std::unique_ptr<QStyle> style(toolkit::flatFramedFusion());
    struct Case {
        const char* name;
        QColor base;
        bool focused;
    };
    const Case cases[] = {
        {"white at rest", Qt::white, false},
        {"yellow at rest", QColor(0xFF, 0xFF, 0x00), false},
        {"white with the focus", Qt::white, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStyleOptionFrame option = boxOption(c.base, c.focused, 1);
        const QImage image = drawn(*style, QStyle::PE_PanelLineEdit, option);

        // Expected outline at rest: the window colour darkened by 140. With the focus it is the
        // highlight darkened by 125, and if that colour's value exceeds 160 its HSL lightness is
        // set to 160.
        QColor outline = option.palette.window().color().darker(140);
        if (c.focused) {
            outline = option.palette.highlight().color().darker(125);
            if (outline.value() > 160) {
                outline.setHsl(outline.hue(), outline.saturation(), 160);
            }
        }
        const int right = kBox.width() - 1;
        const int bottom = kBox.height() - 1;
        // Square corners: the corner pixels are the outline's, not blended with what lies under them.
        for (const QPoint& frame : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                                    QPoint(30, 0), QPoint(30, bottom), QPoint(0, 10), QPoint(right, 10)}) {
            EXPECT_EQ(image.pixelColor(frame).rgb(), outline.rgb()) << frame.x() << "," << frame.y();
        }
        // Fusion's inner shadow, black at 18/255 over the background, under the top edge.
        const auto shaded = [](int channel) { return channel * (255 - 18) / 255; };
        EXPECT_EQ(image.pixelColor(30, 1).rgb(),
                  QColor(shaded(c.base.red()), shaded(c.base.green()), shaded(c.base.blue())).rgb());
        // Pixel (1, 1) is just inside the frame's left edge, so a shadow reaching the sides would
        // darken it.
        EXPECT_EQ(image.pixelColor(1, 1).rgb(), c.base.rgb()) << "the shadow stops short of the sides";
        EXPECT_EQ(image.pixelColor(30, 10).rgb(), c.base.rgb());
    }
}

TEST(WindowStyle, ATextBoxWithoutAFrameIsItsBackgroundAlone)
{
    const std::unique_ptr<QStyle> style(toolkit::flatFramedFusion());
    const QImage image = drawn(*style, QStyle::PE_PanelLineEdit, boxOption(Qt::white, false, 0));

    // The corners, the shadow's row and the middle are all plain white, so neither outline nor
    // shadow is drawn.
    for (const QPoint& point : {QPoint(0, 0), QPoint(30, 1), QPoint(30, 10), QPoint(59, 19)}) {
        EXPECT_EQ(image.pixelColor(point).rgb(), QColor(Qt::white).rgb()) << point.x() << "," << point.y();
    }
}

TEST(WindowStyle, EverythingElseIsDrawnAsFusionDrawsIt)
{
    const std::unique_ptr<QStyle> style(toolkit::flatFramedFusion());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // One frame option is passed to every element, so only the style differs between the two
    // images.
    QStyleOptionFrame option = boxOption(Qt::white, false, 1);
    for (const QStyle::PrimitiveElement element :
         {QStyle::PE_FrameGroupBox, QStyle::PE_FrameFocusRect, QStyle::PE_PanelButtonCommand, QStyle::PE_FrameMenu}) {
        SCOPED_TRACE(element);
        // Image equality compares every pixel, so any difference in any element fails.
        EXPECT_EQ(drawn(*style, element, option), drawn(*fusion, element, option));
    }
}

// A frame's box drawn with `style` over a green window, whole or only where `region` asks, as its repaint does.
QImage framedBox(QStyle& style, QSize size, const QString& title, bool checkable, const QRegion& region)
{
    // The green window with autofill paints the background through the style under test. The
    // magenta fill shows every pixel outside region as left untouched, which both styles must
    // agree on.
    QGroupBox box(title);
    box.setStyle(&style);
    box.setCheckable(checkable);
    box.resize(size);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0xC0, 0x00));
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    // An empty region stands for the whole box, so the cases without a region repaint everything.
    box.render(&image, QPoint(), region.isEmpty() ? QRegion(QRect(QPoint(0, 0), size)) : region);
    return image;
}

TEST(WindowStyle, AFramesBoxIsDrawnPixelForPixelAsFusionDrawsIt)
{
    const std::unique_ptr<QStyle> style(toolkit::flatFramedFusion());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Twelve 30 by 9 strips in four columns 37 apart, each 13 below the last; the last, k = 11,
    // starts at 116, 146, inside the 170 by 170 box.
    QRegion scattered;
    for (int k = 0; k < 12; ++k)
        scattered += QRect(5 + (k % 4) * 37, 3 + k * 13, 30, 9);
    struct Case {
        const char* name;
        QSize size;
        const char* title;
        bool checkable;
        QRegion region;
    };
    const Case cases[] = {
        {"large, untitled", QSize(510, 725), "", false, {}},
        {"titled", QSize(187, 91), "Papírméret", false, {}},
        {"checkable", QSize(160, 80), "", true, {}},
        {"too small for a middle", QSize(12, 14), "", false, {}},
        {"repainted in scattered parts", QSize(170, 170), "", false, scattered},
        {"repainted across the border", QSize(120, 90), "", false, QRegion(0, 0, 20, 90) + QRegion(100, 40, 20, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QString::fromUtf8(c.title);
        // Both styles render from the same size, title, checkability and region, so only their
        // drawing can differ.
        EXPECT_EQ(framedBox(*style, c.size, title, c.checkable, c.region),
                  framedBox(*fusion, c.size, title, c.checkable, c.region));
    }
}

} // namespace
