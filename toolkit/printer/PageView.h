#pragma once

#include "toolkit/printer/SheetImage.h"

#include <QImage>
#include <QPageLayout>
#include <QScrollArea>

#include <vector>

namespace toolkit {

// A page shown as it will come out of the printer: the sheet's outline, its printable area marked
// faintly, and the page drawn through the same function that prints it. The zoom is in dots per inch
// of the sheet: fit the page in the view, 100 % (the sheet at its real size on screen), and in or out
// with Ctrl and the mouse wheel. Each zoom draws the page anew at that resolution.
class PageView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int MinDotsPerInch = 10;
    static constexpr int MaxDotsPerInch = 600;

    explicit PageView(QWidget* parent = nullptr);

    // Shows the page; the zoom fits it in the view.
    void setPage(const QPageLayout& sheet, DrawPage drawPage);
    // Draws the page again at the current zoom, after what it draws has changed.
    void redraw();

    void fitPage();
    void actualSize();
    void setDotsPerInch(int dotsPerInch);
    int dotsPerInch() const { return dotsPerInch_; }
    // Rectangles (mm from the printable area's corner) outlined in red over the page, on screen only: the
    // page drawn and its image stay as they print. A mark off the paper shows at the paper's nearest edge.
    void setMarks(std::vector<QRectF> marksMm);
    const std::vector<QRectF>& marks() const { return marks_; }
    // The sheet as drawn at the current zoom, without the outline and margin marks.
    const QImage& pageImage() const { return page_; }
    const QPageLayout& sheet() const { return sheet_; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fittingDotsPerInch() const;

    QPageLayout sheet_;
    DrawPage drawPage_;
    QImage page_;
    int dotsPerInch_ = 0;
    bool fitting_ = true;
    std::vector<QRectF> marks_;
};

} // namespace toolkit
