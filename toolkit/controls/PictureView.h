#pragma once

#include <QPoint>
#include <QWidget>

namespace toolkit {

// The widget behind a picture control: paints a ready-made pixmap at a given place inside itself,
// and reports the changes that can alter what of it is shown: its own size and place, and its
// container's size.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent);
    void setPixmap(const QPixmap* pixmap);
    // The pixmap shown, or none.
    const QPixmap* pixmap() const { return pixmap_; }
    // Where the pixmap's top-left corner lies inside the widget.
    void setPixmapOffset(QPoint offset);

Q_SIGNALS:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QPixmap* pixmap_ = nullptr;
    QPoint offset_;
};

} // namespace toolkit
