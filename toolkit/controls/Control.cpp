/*
 * Keeps geometry in twips and font in points as set, and mirrors them onto the Qt widget. The
 * geometry, visibility, colour and font setters store a value and then re-apply it. Geometry and
 * font are recomputed from the stored values at the zoom of the ZoomSurface the widget sits on, if
 * any, and that surface's zoom and scroll signals trigger the re-apply. An event filter on the
 * widget turns its mouse, focus and key events into this class's signals, with mouse positions in
 * unzoomed twips. Subclasses hook in through fontChanged and the two colour methods.
 */
#include "toolkit/controls/Control.h"

#include "toolkit/controls/Keys.h"
#include "toolkit/controls/ZoomSurface.h"
#include "toolkit/units/Twips.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace toolkit {

namespace {

// The smallest font size the screen draws; asking for less shows this size.
constexpr double SmallestScreenPoints = 1.0;
constexpr double PointsPerInch = 72.0;

} // namespace

Control::Control(QWidget* widget) : widget_(widget)
{
    // Seeded from the widget's own font so the getters report it before any setter runs. Qt gives
    // a point size of -1 for a font sized in pixels, and applyFont then raises it to the smallest
    // size.
    fontName_ = widget->font().family();
    fontSize_ = static_cast<float>(widget->font().pointSizeF());
    // A control's mouse events are its own: one that the widget leaves unhandled does not go on to
    // the frame or the window beneath it.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
    // The surface is looked up once, here. A control whose widget has another parent at this point
    // is drawn at zoom 1 and is not scrolled.
    if (const auto* surface = qobject_cast<const ZoomSurface*>(widget->parentWidget())) {
        surface_ = surface;
        // A zoom change scales both the place and the letters. A scroll only shifts the place, so
        // it re-applies geometry alone.
        connect(surface, &ZoomSurface::zoomChanged, this, [this] {
            applyGeometry();
            applyFont();
        });
        connect(surface, &ZoomSurface::scrolled, this, &Control::applyGeometry);
    }
}

double Control::zoom() const
{
    return surface_ != nullptr ? surface_->zoom() : 1.0;
}

Control::~Control() = default;

void Control::setLeft(float twips)
{
    left_ = twips;
    applyGeometry();
}

void Control::setTop(float twips)
{
    top_ = twips;
    applyGeometry();
}

void Control::setWidth(float twips)
{
    width_ = twips;
    applyGeometry();
}

void Control::setHeight(float twips)
{
    height_ = twips;
    applyGeometry();
}

void Control::Move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    const double scale = zoom();
    // Zoom is applied in twips before rounding to pixels. For example, a left of 1440 twips at
    // zoom 1.5 becomes twipsToPixels(2160), so rounding happens once.
    const auto zoomed = [scale](float twips) { return twipsToPixels(static_cast<float>(twips * scale)); };
    const QPoint origin = surface_ != nullptr ? surface_->origin() : QPoint();
    // The surface origin is subtracted so that scrolled content moves up and left. Width and
    // height are clamped at 0, so negative twips give an empty widget rather than an invalid size.
    widget_->setGeometry(zoomed(left_) - origin.x(), zoomed(top_) - origin.y(), std::max(0, zoomed(width_)),
                         std::max(0, zoomed(height_)));
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::setToolTipText(const QString& text)
{
    widget_->setToolTip(text);
}

void Control::setBackColor(const QColor& color)
{
    backColor_ = color;
    applyBackColor(color);
}

void Control::setForeColor(const QColor& color)
{
    foreColor_ = color;
    applyForeColor(color);
}

void Control::applyBackColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    // The colour is written to Window, Base and Button because different widgets paint their
    // background from different roles. Auto-fill makes plain widgets paint the Window role at all.
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void Control::applyForeColor(const QColor& color)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget_->setPalette(palette);
}

void Control::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont();
}

void Control::setFontSize(float points)
{
    fontSize_ = points;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    fontBold_ = bold;
    applyFont();
}

void Control::setFont(const QString& name, float points, bool bold)
{
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    applyFont();
}

void Control::applyFont()
{
    QFont font(fontName_);
    // Stored points times zoom, never below 1. For example, 10 pt at zoom 2 asks for 20 pt, while
    // 0 pt or less asks for 1 pt.
    const double points = std::max(SmallestScreenPoints, static_cast<double>(fontSize_) * zoom());
    font.setPointSizeF(points);
    font.setBold(fontBold_);
    // The screen draws letters at a whole pixel size only (10 px for 10.25 px asked for). Spacing
    // the letters by the difference keeps a text as wide as the size asked for makes it.
    const double askedPixels = points * widget_->logicalDpiY() / PointsPerInch;
    const int drawnPixels = QFontInfo(font).pixelSize();
    // A zero pixel size would divide by zero, so the spacing is then left at the default.
    if (drawnPixels > 0) {
        font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * askedPixels / drawnPixels);
    }
    widget_->setFont(font);
    // Also reached on every zoom change, so self-sizing controls re-measure with the zoomed font.
    fontChanged();
}

void Control::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    return widget_->hasFocus();
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Positions relative to the control itself, whichever of its parts received the event.
        const QPointF local = widget_->mapFrom(static_cast<QWidget*>(watched), mouse->position());
        // Dividing by zoom before converting reports unzoomed twips. A click 30 px in at zoom 2
        // reports the twips of 15 px.
        const float x = pixelsToTwips(local.x() / zoom());
        const float y = pixelsToTwips(local.y() / zoom());
        const int shift = shiftMask(mouse->modifiers());
        if (event->type() == QEvent::MouseMove) {
            // Move reports every button held, while press and release report only the button that
            // changed.
            Q_EMIT MouseMove(buttonMask(mouse->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Q_EMIT MouseUp(buttonMask(mouse->button()), shift, x, y);
        } else {
            Q_EMIT MouseDown(buttonMask(mouse->button()), shift, x, y);
            if (event->type() == QEvent::MouseButtonDblClick) {
                Q_EMIT DblClick();
            }
        }
        break;
    }
    case QEvent::FocusIn: Q_EMIT GotFocus(); break;
    case QEvent::FocusOut: Q_EMIT LostFocus(); break;
    case QEvent::KeyPress: {
        // A key the focused widget leaves unhandled goes on to its parents; it is the focused
        // control's key only.
        if (!widget_->hasFocus()) {
            break;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        Q_EMIT KeyDown(keyCode(*key), shiftMask(key->modifiers()));
        // Keys without a character give 0 and raise KeyDown only.
        if (const int ascii = keyAscii(*key); ascii != 0) {
            Q_EMIT KeyPress(ascii);
        }
        break;
    }
    default: break;
    }
    // Every event continues to the widget, so the signals only notify and never consume input.
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
