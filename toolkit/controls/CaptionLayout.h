#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace toolkit {

// A one-line-per-break plain caption laid out once and drawn from that layout on every paint, with the
// same glyph positions, alignment and clipping as QPainter::drawText gives the same flags. A window
// repaints far more often than its captions change, and laying the text out is the dearest part of
// drawing it.
class CaptionLayout {
public:
    // Draws `text` in `rect` as QPainter::drawText(rect, flags, text) would, with the painter's font and
    // pen, laying it out again only when the text, font, flags or the rectangle's height changed. Wrapping,
    // mnemonics, justification, length variants and font decorations are left to QPainter.
    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

private:
    void layOut(const QFont& font, Qt::LayoutDirection direction, int height, int flags, const QString& text);

    QString text_;
    QFont font_;
    QSize dpi_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    int height_ = -1;
    int flags_ = 0;
    int drawnFlags_ = 0; // the flags with the alignment as drawn for the direction
    std::optional<QTextLayout> layout_;
    qreal width_ = 0;  // the widest line
    qreal extent_ = 0; // the lines' height, leading between them
};

} // namespace toolkit
