#include "toolkit/controls/Line.h"

#include "toolkit/units/Twips.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace toolkit {

// The widget a line draws itself in: it covers the line's bounding box and paints nothing else.
class LineView : public QWidget {
public:
    explicit LineView(QWidget* container) : QWidget(container)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // The two points in the container's pixels, the pen's width and colour.
    void setLine(QPoint from, QPoint to, int width, const QColor& color)
    {
        from_ = from;
        to_ = to;
        width_ = std::max(1, width);
        color_ = color;
        // The box reaches width pixels beyond the lower and the right end.
        setGeometry(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::abs(to.x() - from.x()) + width_,
                    std::abs(to.y() - from.y()) + width_);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        if (from_.x() == to_.x() || from_.y() == to_.y()) {
            // Straight across or down: exactly the pixels of the box, with no smoothing at the ends.
            painter.fillRect(rect(), color_);
            return;
        }
        // Slanted: a pen of the given width, centred half a width below and right of the points.
        const QPointF shift(width_ / 2.0, width_ / 2.0);
        const QPoint origin = geometry().topLeft();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(from_ - origin) + shift, QPointF(to_ - origin) + shift);
    }

private:
    QPoint from_;
    QPoint to_;
    int width_ = 1;
    QColor color_;
};

Line::Line(QWidget* container) : view_(new LineView(container))
{
    apply();
}

Line::~Line() = default;

void Line::setPoints(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    apply();
}

void Line::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    apply();
}

void Line::setBorderWidth(int pixels)
{
    borderWidth_ = pixels;
    apply();
}

void Line::setVisible(bool visible)
{
    visible_ = visible;
    view_->setVisible(visible);
}

QWidget* Line::widget() const
{
    return view_;
}

void Line::apply()
{
    view_->setLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)), QPoint(twipsToPixels(x2_), twipsToPixels(y2_)),
                   borderWidth_, borderColor_);
}

} // namespace toolkit
