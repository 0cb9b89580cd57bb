#include "toolkit/controls/PictureView.h"

#include <QPainter>

namespace toolkit {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::setPixmap(const QPixmap* pixmap)
{
    pixmap_ = pixmap;
    update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    if (pixmap_ == nullptr || pixmap_->isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *pixmap_);
}

void PictureView::resizeEvent(QResizeEvent* /*event*/)
{
    Q_EMIT resized();
}

} // namespace toolkit
