#include "toolkit/controls/PictureView.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

void PictureView::setPixmap(const QPixmap* pixmap)
{
    pixmap_ = pixmap;
    update();
}

void PictureView::setPixmapOffset(QPoint offset)
{
    offset_ = offset;
    update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    if (pixmap_ == nullptr || pixmap_->isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(offset_, *pixmap_);
}

void PictureView::resizeEvent(QResizeEvent* /*event*/)
{
    Q_EMIT resized();
}

void PictureView::moveEvent(QMoveEvent* /*event*/)
{
    Q_EMIT resized();
}

bool PictureView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        Q_EMIT resized();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace toolkit
