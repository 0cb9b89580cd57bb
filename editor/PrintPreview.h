#pragma once

#include "toolkit/printer/PageView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QMainWindow>

#include <functional>
#include <vector>

namespace editor {

// The print preview window ("Nyomtatási kép"): the page as it will print, drawn by the function that
// prints it, with its zoom buttons, the switch that shows the scan faintly, and printing from here.
// It belongs to the main window and shows what it was opened with; opening it again refreshes it.
class PrintPreview : public QMainWindow {
    Q_OBJECT
public:
    // Draws the page; the flag says whether the scan is to be shown faintly.
    using DrawPreview = std::function<void(toolkit::Printer&, bool showScanFaintly)>;

    explicit PrintPreview(QWidget* owner);

    // Shows the page on `sheet`; `offersFaintScan` shows the switch; `print` runs for "Nyomtatás".
    void showPage(const QString& title, const QPageLayout& sheet, DrawPreview draw, bool offersFaintScan,
                  std::function<void()> print);

    // Outlines in red the texts at `marksMm` (mm from the printable corner), faults that proofing found; on
    // screen only. Showing another page clears them.
    void markFaults(std::vector<QRectF> marksMm);

    // Draws page `page` of several, counted from 0.
    using DrawNumberedPage = std::function<void(toolkit::Printer&, int page)>;
    // Shows page 1 of `pageCount` on `sheet`, with "Előző" and "Következő" to step through them; `caption`
    // says what a page holds ("2–4. sor"). `print` runs for "Nyomtatás".
    void showPages(const QString& title, const QPageLayout& sheet, int pageCount,
                   std::function<QString(int page)> caption, DrawNumberedPage draw, std::function<void()> print);
    // The page shown, counted from 0, and stepping to another.
    int currentPage() const { return page_; }
    void showPageNumber(int page);

    toolkit::PageView& view() { return *view_; }
    QCheckBox& faintScanSwitch() { return *faintScan_; }
    QPushButton& fitButton() { return *fit_; }
    QPushButton& actualSizeButton() { return *actualSize_; }
    QPushButton& printButton() { return *print_; }
    QPushButton& previousButton() { return *previous_; }
    QPushButton& nextButton() { return *next_; }
    QLabel& pageCaption() { return *pageCaption_; }

private:
    toolkit::PageView* view_;
    QPushButton* fit_;
    QPushButton* actualSize_;
    QCheckBox* faintScan_;
    QPushButton* print_;
    QPushButton* close_;
    QPushButton* previous_;
    QLabel* pageCaption_;
    QPushButton* next_;
    std::function<void()> printPage_;
    int page_ = 0;
    int pageCount_ = 1;
    std::function<QString(int)> captionOf_;
    DrawNumberedPage drawNumbered_;
    // Shows the window in front, opened or refreshed.
    void present();
    void showStepping(bool shown);
};

} // namespace editor
