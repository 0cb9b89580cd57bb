#include "toolkit/controls/Label.h"

#include "toolkit/units/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

namespace {

// A QLabel that can carry a thin frame along its edges, drawn over the caption so that the caption
// keeps its place and the label its size.
class FramedLabel : public QLabel {
public:
    explicit FramedLabel(QWidget* parent) : QLabel(parent) {}

    void setFramed(bool framed)
    {
        framed_ = framed;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (framed_) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool framed_ = false;
};

// Line breaks typed in a text box arrive as CR LF; the screen shows each as one break.
QString displayText(QString caption)
{
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

} // namespace

Label::Label(QWidget* container) : Control(new FramedLabel(container)), label_(static_cast<QLabel*>(widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setMouseTracking(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    label_->setText(displayText(caption));
    label_->setAccessibleName(caption);
    if (autoSize_) {
        fitToCaption();
    }
}

void Label::setMarked(bool marked)
{
    marked_ = marked;
    static_cast<FramedLabel*>(label_)->setFramed(marked);
}

void Label::setAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = alignment == Alignment::Right    ? Qt::AlignRight
                                     : alignment == Alignment::Center ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
    label_->setAlignment(horizontal | Qt::AlignTop);
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    label_->setAutoFillBackground(!transparent);
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_) {
        fitToCaption();
    }
}

void Label::fontChanged()
{
    if (autoSize_) {
        fitToCaption();
    }
}

void Label::applyBackColor(const QColor& color)
{
    Control::applyBackColor(color);
    label_->setAutoFillBackground(!transparent_);
}

void Label::fitToCaption()
{
    const QSize size = label_->sizeHint();
    setWidth(pixelsToTwips(size.width()));
    setHeight(pixelsToTwips(size.height()));
}

bool Label::eventFilter(QObject* watched, QEvent* event)
{
    const bool handled = Control::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
        pressed_ = false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label_->rect().contains(mouse->position().toPoint())) {
            Q_EMIT Click();
        }
    }
    return handled;
}

} // namespace toolkit
