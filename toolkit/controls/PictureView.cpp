#include "toolkit/controls/PictureView.h"

#include "toolkit/controls/PaintBands.h"

#include <QEvent>
#include <QPaintEvent>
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

void PictureView::paintEvent(QPaintEvent* event)
{
    if (pixmap_ == nullptr || pixmap_->isNull()) {
        return;
    }
    QPainter painter(this);
    if (pixmap_->devicePixelRatio() != 1.0) {
        painter.drawPixmap(offset_, *pixmap_);
        return;
    }
    // Only the parts to repaint are copied, pixel for pixel, in bands: a window picture repainted under a few
    // changed controls is not copied whole.
    const QRect shown(offset_, pixmap_->size());
    for (const QRect& dirty : event->region()) {
        inPaintBands(dirty & shown, [&](const QRect& band) {
            painter.drawPixmap(band.topLeft(), *pixmap_, band.translated(-offset_));
        });
    }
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
