#include "toolkit/controls/Frame.h"

#include <QGroupBox>

namespace toolkit {

Frame::Frame(QWidget* container)
    : Control(new QGroupBox(container)), box_(static_cast<QGroupBox*>(widget())), inside_(box_)
{
}

QString Frame::Caption() const
{
    return box_->title();
}

void Frame::setCaption(const QString& caption)
{
    box_->setTitle(caption);
}

void Frame::setCaptionColor(const QColor& color)
{
    // A group box draws its title in the window-text colour; the children keep the default.
    const QPalette childPalette = box_->palette();
    QPalette palette = childPalette;
    palette.setColor(QPalette::WindowText, color);
    box_->setPalette(palette);
    for (QWidget* child : box_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QPalette own = child->palette();
        own.setColor(QPalette::WindowText, childPalette.color(QPalette::WindowText));
        child->setPalette(own);
    }
}

} // namespace toolkit
