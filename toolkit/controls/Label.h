#pragma once

#include "toolkit/controls/Control.h"

#include <QLabel>

#include <vector>

namespace toolkit {

enum class Alignment { Left, Right, Center };

// A label: a caption that the user cannot edit and that never takes the focus.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* container);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setAlignment(Alignment alignment);
    // Draws the caption one character to a cell, each centred on its cell's centre (twips from the label's
    // left edge): the first cells, or the last ones `fromRight`. No cells: the caption as one text.
    void setCells(std::vector<float> centresTwips, bool fromRight);
    // A transparent label lets whatever lies beneath it show around its letters.
    void setTransparent(bool transparent);
    // A label that sizes itself to its caption.
    void setAutoSize(bool autoSize);
    // A marked label shows a thin dotted frame in its text colour along its edges.
    bool Marked() const { return marked_; }
    void setMarked(bool marked);
    // A faint text shown in place of an empty caption, which the label then sizes itself to; the caption
    // stays empty.
    QString Placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& placeholder);

Q_SIGNALS:
    // A press and a release of the same button over the label.
    void Click();

protected:
    void fontChanged() override;
    void applyBackColor(const QColor& color) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToCaption();
    // Puts the cells at their twips, at the zoom.
    void placeCells();

    QLabel* label_;
    QString caption_;
    std::vector<float> cellCentres_; // twips
    bool cellsFromRight_ = false;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
    bool marked_ = false;
    QString placeholder_;
};

} // namespace toolkit
