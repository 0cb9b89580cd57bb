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

// The flags with the alignment as drawn for the direction.
int drawnFlags(Qt::LayoutDirection direction, int flags)
{
    return static_cast<int>(QStyle::visualAlignment(direction, Qt::Alignment(QFlag(flags))).toInt());
}

// QPainter expands tabs only in text aligned to where its lines start; elsewhere a tab is a space.
bool expandsTabs(int drawn, Qt::LayoutDirection direction, const QString& text)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    return (drawn & Qt::TextExpandTabs) != 0 && text.contains(u'\t')
           && (((drawn & Qt::AlignLeft) != 0 && !rightToLeft) || ((drawn & Qt::AlignRight) != 0 && rightToLeft));
}

// A text whose every character runs left to right without reordering, which QFontMetrics measures as
// it is drawn: it leaves out the working out of directions, which for other text can change the glyphs.
bool runsLeftToRightOnly(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        switch (QChar::direction(character)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirB:
        case QChar::DirS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void CaptionLayout::keep(const QFont& font, const QSize& dpi, Qt::LayoutDirection direction, bool expandTabs,
                         const QString& text)
{
    if (layout_ && text == text_ && font == font_ && dpi == dpi_ && direction == direction_ && expandTabs == expandTabs_)
        return;
    text_ = text;
    font_ = font;
    dpi_ = dpi;
    direction_ = direction;
    expandTabs_ = expandTabs;

    const QFontMetricsF metrics(font);
    QString laid = text;
    for (QChar& character : laid) {
        if (character == u'\r')
            character = u' ';
        else if (character == u'\n')
            character = QChar::LineSeparator;
        else if (character == u'\t' && !expandTabs)
            character = u' ';
    }
    QTextOption option;
    if (expandTabs)
        option.setTabStopDistance(qRound(metrics.horizontalAdvance(u'x') * 8));
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout_.emplace(laid, font);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    leading_ = metrics.leading();
    qreal extent = -leading_;
    layout_->beginLayout();
    while (true) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(UnwrappedLineWidth);
        // Each line starts on a whole pixel, below the previous line's own height, which QTextLine::height()
        // gives rounded up.
        extent = qCeil(extent + leading_);
        line.setPosition(QPointF(0, extent));
        extent += line.ascent() + line.descent();
    }
    layout_->endLayout();
}

CaptionLayout::Lines CaptionLayout::linesWithin(std::optional<int> height) const
{
    Lines lines;
    lines.extent = -leading_;
    for (int k = 0; k < layout_->lineCount(); ++k) {
        const QTextLine line = layout_->lineAt(k);
        lines.extent = qCeil(lines.extent + leading_) + line.ascent() + line.descent();
        lines.width = qMax(lines.width, line.naturalTextWidth());
        lines.count = k + 1;
        // QPainter lays out no line below the one that reaches the box's bottom.
        if (height && lines.extent >= *height)
            break;
    }
    return lines;
}

std::optional<QRect> CaptionLayout::measure(const QFont& font, const QSize& dpi, const QRect& box, int flags,
                                            const QString& text)
{
    if (text.isEmpty() || needsOwnPath(text, font, flags) || !runsLeftToRightOnly(text))
        return std::nullopt;
    // Measured without a painter, a text runs left to right.
    const int drawn = drawnFlags(Qt::LeftToRight, flags);
    keep(font, dpi, Qt::LeftToRight, expandsTabs(drawn, Qt::LeftToRight, text), text);
    const Lines lines = linesWithin(std::nullopt);
    const QRectF area(box);
    qreal top = 0;
    if ((drawn & Qt::AlignBottom) != 0)
        top = area.height() - lines.extent;
    else if ((drawn & Qt::AlignVCenter) != 0)
        top = (area.height() - lines.extent) / 2;
    qreal left = 0;
    if ((drawn & Qt::AlignRight) != 0)
        left = area.width() - lines.width;
    else if ((drawn & Qt::AlignHCenter) != 0)
        left = (area.width() - lines.width) / 2;
    return QRectF(area.x() + left, area.y() + top, lines.width, lines.extent).toAlignedRect();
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
    const int drawn = drawnFlags(direction, flags);
    // Fonts compare equal across screens of different resolutions, whose glyphs differ.
    const QSize dpi(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
    keep(painter.font(), dpi, direction, expandsTabs(drawn, direction, text), text);
    const Lines lines = linesWithin(rect.height());

    const QRectF area(rect);
    const QTransform::TransformationType transform = painter.transform().type();
    qreal top = 0;
    if ((drawn & Qt::AlignBottom) != 0)
        top = area.height() - lines.extent;
    else if ((drawn & Qt::AlignVCenter) != 0)
        top = -roundedForScale(-(area.height() - lines.extent) / 2, transform, painter.transform().m22());
    qreal left = 0;
    if ((drawn & Qt::AlignRight) != 0)
        left = area.width() - lines.width;
    else if ((drawn & Qt::AlignHCenter) != 0)
        left = roundedForScale((area.width() - lines.width) / 2, transform, painter.transform().m11());

    const bool clipped = !area.contains(QRectF(area.x() + left, area.y() + top, lines.width, lines.extent));
    if (clipped) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int k = 0; k < lines.count; ++k) {
        const QTextLine line = layout_->lineAt(k);
        const qreal advance = line.horizontalAdvance();
        qreal lineLeft = 0;
        if ((drawn & Qt::AlignRight) != 0)
            lineLeft = area.width() - advance;
        else if ((drawn & Qt::AlignHCenter) != 0)
            lineLeft = (area.width() - advance) / 2;
        line.draw(&painter, QPointF(area.x() + lineLeft, area.y() + top));
    }
    if (clipped)
        painter.restore();
}

} // namespace toolkit
