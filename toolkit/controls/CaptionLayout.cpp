#include "toolkit/controls/CaptionLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>

namespace toolkit {

namespace {

// The width QPainter gives a line that must not wrap.
constexpr qreal UnwrappedLineWidth = 0x01000000;
// The flags only QPainter's own text path handles.
constexpr int OwnPathFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextShowMnemonic | Qt::TextHideMnemonic
                             | Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextSingleLine | Qt::TextDontClip;
// The character that separates a text's length variants.
constexpr char16_t LengthVariantSeparator = 0x9c;

Qt::LayoutDirection directionOf(int flags, const QPainter& painter)
{
    if ((flags & Qt::TextForceLeftToRight) != 0)
        return Qt::LeftToRight;
    if ((flags & Qt::TextForceRightToLeft) != 0)
        return Qt::RightToLeft;
    return painter.layoutDirection();
}

// A right-to-left line's trailing spaces move it when it is aligned right, by a width only QPainter's
// own path knows.
bool hasRightToLeftTrailingSpace(const QString& text, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const bool lineEnd = k + 1 == text.size() || text.at(k + 1) == u'\n' || text.at(k + 1) == u'\r';
        if (lineEnd && text.at(k).isSpace())
            return true;
    }
    return false;
}

// Whether only QPainter's own path draws a caption with these flags and font.
bool needsOwnPath(const QString& text, const QFont& font, int flags)
{
    return (flags & OwnPathFlags) != 0 || font.underline() || font.strikeOut() || font.overline()
           || text.contains(QChar(LengthVariantSeparator));
}

// QPainter rounds a centred offset to whole device pixels when the painter only scales.
qreal roundedForScale(qreal offset, QTransform::TransformationType type, qreal scale)
{
    if (type <= QTransform::TxScale && scale != 0)
        return qRound(offset * scale) / scale;
    return offset;
}

} // namespace

void CaptionLayout::layOut(const QFont& font, Qt::LayoutDirection direction, int height, int flags, const QString& text)
{
    text_ = text;
    font_ = font;
    direction_ = direction;
    height_ = height;
    flags_ = flags;
    drawnFlags_ = static_cast<int>(QStyle::visualAlignment(direction, Qt::Alignment(QFlag(flags))).toInt());

    const bool rightToLeft = direction == Qt::RightToLeft;
    const bool expandTabs = (drawnFlags_ & Qt::TextExpandTabs) != 0
                            && (((drawnFlags_ & Qt::AlignLeft) != 0 && !rightToLeft)
                                || ((drawnFlags_ & Qt::AlignRight) != 0 && rightToLeft));
    const QFontMetricsF metrics(font);
    int tabStop = 0;
    QString laid = text;
    for (QChar& character : laid) {
        if (character == u'\r') {
            character = u' ';
        } else if (character == u'\n') {
            character = QChar::LineSeparator;
        } else if (character == u'\t') {
            if (!expandTabs)
                character = u' ';
            else
                tabStop = qRound(metrics.horizontalAdvance(u'x') * 8);
        }
    }

    QTextOption option;
    if (tabStop > 0)
        option.setTabStopDistance(tabStop);
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout_.emplace(laid, font);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    // Lines past the rectangle's bottom are not laid out, as QPainter leaves them.
    const qreal leading = metrics.leading();
    width_ = 0;
    extent_ = -leading;
    layout_->beginLayout();
    while (true) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(UnwrappedLineWidth);
        // Each line starts on a whole pixel, below the previous line's own height, which QTextLine::height()
        // gives rounded up.
        extent_ = qCeil(extent_ + leading);
        line.setPosition(QPointF(0, extent_));
        extent_ += line.ascent() + line.descent();
        width_ = qMax(width_, line.naturalTextWidth());
        if (extent_ >= height)
            break;
    }
    layout_->endLayout();
}

void CaptionLayout::draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    const Qt::LayoutDirection direction = directionOf(flags, painter);
    if (needsOwnPath(text, painter.font(), flags) || hasRightToLeftTrailingSpace(text, direction)) {
        painter.drawText(rect, flags, text);
        return;
    }
    // Fonts compare equal across screens of different resolutions, whose glyphs differ.
    const QSize dpi(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
    if (text != text_ || painter.font() != font_ || dpi != dpi_ || direction != direction_ || rect.height() != height_
        || flags != flags_) {
        dpi_ = dpi;
        layOut(painter.font(), direction, rect.height(), flags, text);
    }

    const QRectF area(rect);
    const QTransform::TransformationType transform = painter.transform().type();
    qreal top = 0;
    if ((drawnFlags_ & Qt::AlignBottom) != 0)
        top = area.height() - extent_;
    else if ((drawnFlags_ & Qt::AlignVCenter) != 0)
        top = -roundedForScale(-(area.height() - extent_) / 2, transform, painter.transform().m22());
    qreal left = 0;
    if ((drawnFlags_ & Qt::AlignRight) != 0)
        left = area.width() - width_;
    else if ((drawnFlags_ & Qt::AlignHCenter) != 0)
        left = roundedForScale((area.width() - width_) / 2, transform, painter.transform().m11());

    const bool clipped = !area.contains(QRectF(area.x() + left, area.y() + top, width_, extent_));
    if (clipped) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int k = 0; k < layout_->lineCount(); ++k) {
        const QTextLine line = layout_->lineAt(k);
        const qreal advance = line.horizontalAdvance();
        qreal lineLeft = 0;
        if ((drawnFlags_ & Qt::AlignRight) != 0)
            lineLeft = area.width() - advance;
        else if ((drawnFlags_ & Qt::AlignHCenter) != 0)
            lineLeft = (area.width() - advance) / 2;
        line.draw(&painter, QPointF(area.x() + lineLeft, area.y() + top));
    }
    if (clipped)
        painter.restore();
}

} // namespace toolkit
