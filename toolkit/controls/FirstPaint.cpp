#include "toolkit/controls/FirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <utility>

namespace toolkit {

namespace {

// Watches its parent widget for its first paint. The paint is part of one pass over the window that ends
// with the window's pixels on the screen; a call queued from inside it runs after that pass.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> work = std::move(work_);
                    deleteLater();
                    work();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}

} // namespace toolkit
