#pragma once

#include <QWidget>

namespace toolkit {

// The widget behind a picture control: paints a ready-made pixmap and reports its size changes.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent);
    void setPixmap(const QPixmap* pixmap);

Q_SIGNALS:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QPixmap* pixmap_ = nullptr;
};

} // namespace toolkit
