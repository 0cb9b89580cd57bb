#include "toolkit/controls/Label.h"

#include "toolkit/controls/CaptionLayout.h"
#include "toolkit/units/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

// How strongly a placeholder shows: faint beside a caption, yet readable over a scan.
constexpr int PlaceholderAlpha = 110;
// The box, in pixels, QLabel lays an unwrapped text out in to measure it.
constexpr int LayoutExtent = 2000;

// A QLabel that can carry a thin frame along its edges, drawn over the caption so that the caption
// keeps its place and the label its size, and a faint placeholder while its text is empty.
class FramedLabel : public QLabel {
public:
    explicit FramedLabel(QWidget* parent) : QLabel(parent) {}

    void setPlaceholder(const QString& placeholder)
    {
        placeholder_ = placeholder;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        if (!showsPlaceholder())
            return QLabel::sizeHint();
        const QMargins margins = contentsMargins();
        return QFontMetrics(font()).size(0, placeholder_)
               + QSize(margins.left() + margins.right() + 2 * margin(), margins.top() + margins.bottom() + 2 * margin());
    }

    // The size the label's own size hint gives its caption, from one layout of the text. QLabel works out
    // its minimum size with it, laying the text out twice more, which a label sizing itself to its
    // caption never asks for. A label with a frame, a margin, a buddy or wrapped lines asks QLabel.
    QSize captionSize() const
    {
        if (text().isEmpty() || showsPlaceholder() || frameWidth() != 0 || margin() != 0 || wordWrap()
            || minimumWidth() > 0 || buddy() != nullptr)
            return sizeHint();
        ensurePolished();
        // The flags QLabel sizes a plain text with: its alignment as drawn for the text's direction, tabs
        // expanded, and no centring, whose halving would round.
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int drawn = static_cast<int>(QStyle::visualAlignment(direction, alignment()).toInt());
        const int flags = (drawn | Qt::TextExpandTabs) & ~static_cast<int>((Qt::AlignVCenter | Qt::AlignHCenter).toInt());
        const QMargins margins = contentsMargins();
        const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        // The caption's layout, when it can be measured as drawn, is kept for the paint that follows.
        const QRect box(0, 0, LayoutExtent - marginSize.width(), LayoutExtent);
        const std::optional<QRect> kept = caption_.measure(font(), QSize(logicalDpiX(), logicalDpiY()), box, flags, text());
        const QRect bounds = kept ? *kept : fontMetrics().boundingRect(box, flags, text());
        return (bounds.size() + marginSize).expandedTo(minimumSize());
    }

    void setFramed(bool framed)
    {
        framed_ = framed;
        update();
    }

    void setCells(std::vector<int> centresPx, bool fromRight)
    {
        cells_ = std::move(centresPx);
        fromRight_ = fromRight;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (showsPlaceholder())
            paintPlaceholder();
        else if (!cells_.empty())
            paintInCells();
        else if (drawsPlainCaption())
            paintCaption();
        else
            QLabel::paintEvent(event);
        if (framed_) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool showsPlaceholder() const { return text().isEmpty() && !placeholder_.isEmpty(); }

    // A caption QLabel would draw as one plain text in its contents: no frame, margin, indent, wrapping,
    // mnemonic or selection. A disabled caption is left to the style, which may etch or dither it.
    bool drawsPlainCaption() const
    {
        return frameWidth() == 0 && margin() == 0 && indent() <= 0 && !wordWrap() && buddy() == nullptr
               && textFormat() == Qt::PlainText
               && (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0
               && isEnabled();
    }

    // The caption as QLabel draws it through its style, from a layout kept while the caption and font
    // stay.
    void paintCaption()
    {
        const QString caption = text();
        const Qt::LayoutDirection direction = caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int drawn = static_cast<int>(QStyle::visualAlignment(direction, alignment()).toInt()) | Qt::TextExpandTabs;
        const int flags = drawn | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        const QRect area = contentsRect();
        QPainter painter(this);
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        caption_.draw(painter, area, flags, caption);
    }

    void paintPlaceholder()
    {
        QPainter painter(this);
        QColor faint = palette().color(QPalette::WindowText);
        faint.setAlpha(PlaceholderAlpha);
        painter.setPen(faint);
        painter.drawText(contentsRect(), static_cast<int>(alignment()), placeholder_);
    }

    // Each character centred on its cell, as the printer sets a boxed field.
    void paintInCells()
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString caption = text();
        const auto characters = std::min(static_cast<std::size_t>(caption.size()), cells_.size());
        const std::size_t first = fromRight_ ? cells_.size() - characters : 0;
        const QFontMetrics metrics(font());
        for (std::size_t k = 0; k < characters; ++k) {
            const QString character(caption.at(static_cast<qsizetype>(k)));
            const int left = cells_[first + k] - metrics.horizontalAdvance(character) / 2;
            painter.drawText(QPoint(left, contentsRect().top() + metrics.ascent()), character);
        }
    }

    bool framed_ = false;
    // Kept by sizing as well as by painting.
    mutable CaptionLayout caption_;
    std::vector<int> cells_;
    bool fromRight_ = false;
    QString placeholder_;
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

void Label::setPlaceholder(const QString& placeholder)
{
    placeholder_ = placeholder;
    static_cast<FramedLabel*>(label_)->setPlaceholder(placeholder);
    // A label with a caption keeps the caption's size.
    if (autoSize_ && caption_.isEmpty()) {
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

void Label::setCells(std::vector<float> centresTwips, bool fromRight)
{
    cellCentres_ = std::move(centresTwips);
    cellsFromRight_ = fromRight;
    placeCells();
}

void Label::placeCells()
{
    std::vector<int> centresPx;
    for (const float centre : cellCentres_)
        centresPx.push_back(twipsToPixels(static_cast<float>(centre * zoom())));
    static_cast<FramedLabel*>(label_)->setCells(std::move(centresPx), cellsFromRight_);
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
    if (!cellCentres_.empty()) {
        placeCells();
    }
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
    // One move to the new size: the widget is resized and repainted once, not once for each side.
    const QSize size = static_cast<FramedLabel*>(label_)->captionSize();
    Move(Left(), Top(), pixelsToTwips(size.width() / zoom()), pixelsToTwips(size.height() / zoom()));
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
