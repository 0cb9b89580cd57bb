#include "toolkit/app/WindowStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace toolkit {

namespace {

// Fusion with square, aliased text boxes: the same background, outline, focus and inner-shadow colours as
// Fusion's own, filled as plain spans instead of stroked as anti-aliased rounded paths, which cost most of
// a text box's repaint.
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
