#include "toolkit/app/WindowStyle.h"

#include "toolkit/controls/PaintBands.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <iterator>
#include <optional>

namespace toolkit {

namespace {

// Fusion with square, aliased text boxes: the same background, outline, focus and inner-shadow colours as
// Fusion's own, filled as plain spans instead of stroked as anti-aliased rounded paths, which cost most of
// a text box's repaint. Frames' boxes look exactly as Fusion's, drawn a cheaper way.
class FlatFramedFusion : public QProxyStyle {
public:
    FlatFramedFusion() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelLineEdit) {
            painter->fillRect(option->rect, option->palette.base());
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (frame != nullptr && frame->lineWidth > 0) {
                proxy()->drawPrimitive(PE_FrameLineEdit, option, painter, widget);
            }
            return;
        }
        if (element == PE_FrameGroupBox) {
            drawGroupBoxFrame(option, painter, widget);
            return;
        }
        if (element != PE_FrameLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Solid spans only: a pen, and a translucent one above all, costs far more than filling the pixels.
        const QRect r = option->rect;
        const QColor outline = (option->state & State_HasFocus) != 0 ? highlightedOutline(option->palette)
                                                                      : option->palette.window().color().darker(140);
        painter->fillRect(r.left(), r.top(), r.width(), 1, outline);
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, outline);
        painter->fillRect(r.left(), r.top(), 1, r.height(), outline);
        painter->fillRect(r.right(), r.top(), 1, r.height(), outline);
        // Fusion's inner shadow under the top edge: black at 18/255 over the box's background.
        const QColor base = option->palette.base().color();
        const auto shaded = [](int channel) { return channel * (255 - 18) / 255; };
        painter->fillRect(r.left() + 2, r.top() + 1, r.width() - 4, 1,
                          QColor(shaded(base.red()), shaded(base.green()), shaded(base.blue())));
    }

private:
    // Fusion draws a frame by stretching its frame picture over the box: the picture's middle, one faint shade,
    // is scaled up to the box's whole inside, on worker threads for a large box, at every repaint of any part
    // of it. The same frame, pixel for pixel: the picture's border stretched as Fusion stretches it, and the
    // middle filled with its shade, as the stretched picture has it everywhere.
    void drawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const QRect frame = groupBoxFrame(option, widget);
        const QRect middle = frame.marginsRemoved(FramePictureBorder);
        if (!middleShade_ || middle.isEmpty()) {
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
            return;
        }
        drawFramePictureBorder(painter, frame);
        inPaintBands(middle, [&](const QRect& band) { painter->fillRect(band, *middleShade_); });
    }

    // Where Fusion lays its frame picture: the box below its title line.
    QRect groupBoxFrame(const QStyleOption* option, const QWidget* widget) const
    {
        constexpr int GroupBoxTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top = box != nullptr && !box->isCheckable() && box->title().isEmpty()
                            ? GroupBoxTopMargin
                            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                                  + GroupBoxTopMargin;
        return option->rect.adjusted(0, top, 0, 0);
    }

    // The frame picture's corners and sides over `target` as qDrawBorderPixmap places and stretches them (each a
    // fragment centred on its place, scaled from its part of the picture), without the middle.
    void drawFramePictureBorder(QPainter* painter, const QRect& target) const
    {
        const QMargins border = FramePictureBorder;
        const QRect source = framePicture_.rect();
        const int sourceMiddleLeft = source.left() + border.left();
        const int sourceMiddleTop = source.top() + border.top();
        const int sourceMiddleRight = source.right() - border.right() + 1;
        const int sourceMiddleBottom = source.bottom() - border.bottom() + 1;
        const int sourceMiddleWidth = sourceMiddleRight - sourceMiddleLeft;
        const int sourceMiddleHeight = sourceMiddleBottom - sourceMiddleTop;
        // Column and row edges of the target: outer edge, the middle's two edges, outer edge.
        const qreal xs[] = {qreal(target.left()), qreal(target.left() + border.left()),
                            qreal(target.right() - border.right() + 1), qreal(target.left() + target.width())};
        const qreal ys[] = {qreal(target.top()), qreal(target.top() + border.top()),
                            qreal(target.bottom() - border.bottom() + 1), qreal(target.top() + target.height())};
        const auto fragment = [](qreal x0, qreal x1, qreal y0, qreal y1, int sourceLeft, int sourceTop, int width,
                                 int height) {
            QPainter::PixmapFragment part{};
            part.x = 0.5 * (x1 + x0);
            part.y = 0.5 * (y1 + y0);
            part.sourceLeft = sourceLeft;
            part.sourceTop = sourceTop;
            part.width = width;
            part.height = height;
            part.scaleX = (x1 - x0) / width;
            part.scaleY = (y1 - y0) / height;
            part.rotation = 0;
            part.opacity = 1.0;
            return part;
        };
        const QPainter::PixmapFragment parts[] = {
            // the corners
            fragment(xs[0], xs[1], ys[0], ys[1], source.left(), source.top(), border.left(), border.top()),
            fragment(xs[2], xs[3], ys[0], ys[1], sourceMiddleRight, source.top(), border.right(), border.top()),
            fragment(xs[0], xs[1], ys[2], ys[3], source.left(), sourceMiddleBottom, border.left(), border.bottom()),
            fragment(xs[2], xs[3], ys[2], ys[3], sourceMiddleRight, sourceMiddleBottom, border.right(), border.bottom()),
            // the top and bottom sides, then the left and right ones
            fragment(xs[1], xs[2], ys[0], ys[1], sourceMiddleLeft, source.top(), sourceMiddleWidth, border.top()),
            fragment(xs[1], xs[2], ys[2], ys[3], sourceMiddleLeft, sourceMiddleBottom, sourceMiddleWidth, border.bottom()),
            fragment(xs[0], xs[1], ys[1], ys[2], source.left(), sourceMiddleTop, border.left(), sourceMiddleHeight),
            fragment(xs[2], xs[3], ys[1], ys[2], sourceMiddleRight, sourceMiddleTop, border.right(), sourceMiddleHeight),
        };
        // As qDrawBorderPixmap: no anti-aliasing under a transform, where it would blur the seams.
        const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
        if (antialiased && painter->combinedTransform().type() != QTransform::TxNone)
            painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawPixmapFragments(parts, static_cast<int>(std::size(parts)), framePicture_);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
    }

    // The one shade of the middle of Fusion's frame picture, as a colour that fills with exactly its pixels;
    // none when the picture's middle is not one shade, and Fusion's own drawing is used.
    static std::optional<QColor> middleShadeOf(const QPixmap& framePicture)
    {
        const QImage picture = framePicture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRect middle = picture.rect().marginsRemoved(FramePictureBorder);
        if (middle.isEmpty())
            return std::nullopt;
        const QRgb shade = picture.pixel(middle.topLeft());
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                if (picture.pixel(x, y) != shade)
                    return std::nullopt;
            }
        }
        const QColor colour = QColor::fromRgba(qUnpremultiply(shade));
        if (qPremultiply(colour.rgba()) != shade)
            return std::nullopt;
        return colour;
    }

    // The border of Fusion's frame picture, kept at its size while the middle stretches.
    static constexpr QMargins FramePictureBorder{6, 6, 6, 6};
    const QPixmap framePicture_{QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")};
    const std::optional<QColor> middleShade_ = middleShadeOf(framePicture_);

    // As Fusion darkens the highlight for a focused frame.
    static QColor highlightedOutline(const QPalette& palette)
    {
        QColor outline = palette.highlight().color().darker(125);
        if (outline.value() > 160) {
            outline.setHsl(outline.hue(), outline.saturation(), 160);
        }
        return outline;
    }
};

} // namespace

QStyle* flatFramedFusion()
{
    return new FlatFramedFusion;
}

void installWindowStyle()
{
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {
        QApplication::setStyle(flatFramedFusion());
    }
}

} // namespace toolkit
