#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace toolkit {

// A one-line-per-break plain caption laid out once, measured and drawn from that layout, with the same
// bounds, glyph positions, alignment and clipping as QFontMetrics::boundingRect and QPainter::drawText
// give the same flags. A label measures its caption to size itself and then draws it, and a window
// repaints far more often than its captions change: laying the text out is the dearest part of both.
class CaptionLayout {
public:
    // Draws `text` in `rect` as QPainter::drawText(rect, flags, text) would, with the painter's font and
    // pen, laying it out again only when the text, font or direction changed. Wrapping, mnemonics,
    // justification, length variants and font decorations are left to QPainter.
    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

    // The bounds QFontMetrics(font).boundingRect(box, flags, text) gives, for a font made for a device
    // of `dpi`, from a layout the next paint keeps. Nothing for a text QFontMetrics measures apart from
    // its drawing: empty, or holding right-to-left characters, whose order it does not work out.
    std::optional<QRect> measure(const QFont& font, const QSize& dpi, const QRect& box, int flags, const QString& text);

private:
    // Of the kept lines, those QPainter lays out in a box that high (all of them when unbounded), with
    // the widest one's width and their height, leading between them.
    struct Lines {
        int count = 0;
        qreal width = 0;
        qreal extent = 0;
    };
    Lines linesWithin(std::optional<int> height) const;
    void keep(const QFont& font, const QSize& dpi, Qt::LayoutDirection direction, bool expandTabs, const QString& text);

    QString text_;
    QFont font_;
    QSize dpi_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    bool expandTabs_ = false;
    qreal leading_ = 0;
    std::optional<QTextLayout> layout_;
};

} // namespace toolkit
