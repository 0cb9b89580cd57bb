#pragma once

#include "toolkit/controls/Control.h"

class QGroupBox;

namespace toolkit {

// A frame: a container whose children are placed in twips from its own top-left corner.
// Hiding a frame hides its children.
class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* container);

    QString Caption() const;
    void setCaption(const QString& caption);
    // The caption's colour; the children keep their own.
    void setCaptionColor(const QColor& color);

    // The widget the frame's children are created in.
    QWidget* inside() const { return inside_; }

protected:
    // A frame that shows its children on a widget of its own creates them there.
    void setInside(QWidget* inside) { inside_ = inside; }

private:
    QGroupBox* box_;
    QWidget* inside_;
};

} // namespace toolkit
