#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

namespace toolkit {

class LineView;

// A straight line drawn on its container from (X1, Y1) to (X2, Y2), in twips as set. Its width is
// BorderWidth pixels, laid below and to the right of the points, so that a horizontal line of width
// 2 at Y covers Y's pixel row and the row under it. A line takes no mouse events: the mouse over it
// belongs to whatever lies beneath, the window's surface included.
class Line : public QObject {
    Q_OBJECT
public:
    explicit Line(QWidget* container);
    ~Line() override;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setPoints(float x1, float y1, float x2, float y2);

    QColor BorderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    int BorderWidth() const { return borderWidth_; }
    // Pixels; less than 1 draws 1.
    void setBorderWidth(int pixels);

    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    QWidget* widget() const;

private:
    void apply();

    QPointer<LineView> view_;
    float x1_ = 0.0F;
    float y1_ = 0.0F;
    float x2_ = 0.0F;
    float y2_ = 0.0F;
    QColor borderColor_{Qt::black};
    int borderWidth_ = 1;
    bool visible_ = true;
};

} // namespace toolkit
