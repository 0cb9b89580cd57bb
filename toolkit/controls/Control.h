#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace toolkit {

// Mouse button mask and shift mask, as the program's mouse events carry them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
// Key codes the program looks at.
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyF2 = 113;

class ZoomSurface;

// The common part of every control: it keeps its own state exactly as set (geometry in twips as
// float, visibility, enabled state, colours, font) and mirrors it onto a real Qt widget, placed at
// the nearest pixel inside its container. Reading a property never returns a value rounded through
// pixels. Mouse positions arrive in twips relative to the control. Inside a zoomed frame the widget
// is placed, sized and lettered at the frame's zoom, and the mouse still reports unzoomed twips.
class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);
    void Move(float left, float top, float width, float height);

    // The control's own flag; a control inside a hidden frame keeps its flag but is not shown.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    QString ToolTipText() const { return widget_->toolTip(); }
    void setToolTipText(const QString& text);

    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

    QString FontName() const { return fontName_; }
    float FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    void setFontName(const QString& name);
    // Points as set; a size the screen cannot draw (0 or less) shows at the smallest size.
    void setFontSize(float points);
    void setFontBold(bool bold);
    void setFont(const QString& name, float points, bool bold = false);

    void SetFocus();
    bool hasFocus() const;

    QWidget* widget() const { return widget_; }

Q_SIGNALS:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // The second press of a double-click, after its MouseDown.
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);

protected:
    // The control takes the widget over; its container widget is its Qt parent.
    explicit Control(QWidget* widget);

    // Called after the geometry or the font changed, for controls that size themselves.
    virtual void fontChanged() {}
    // The zoom the control is shown at: its zoomed frame's, else 1.
    double zoom() const;
    // Which palette roles carry the control's colours.
    virtual void applyBackColor(const QColor& color);
    virtual void applyForeColor(const QColor& color);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyGeometry();
    void applyFont();

    QPointer<QWidget> widget_;
    // The zoomed frame's surface the control lies on, if any.
    const ZoomSurface* surface_ = nullptr;
    float left_ = 0.0F;
    float top_ = 0.0F;
    float width_ = 0.0F;
    float height_ = 0.0F;
    bool visible_ = true;
    bool enabled_ = true;
    QColor backColor_;
    QColor foreColor_;
    QString fontName_;
    float fontSize_ = 0.0F;
    bool fontBold_ = false;
};

} // namespace toolkit
