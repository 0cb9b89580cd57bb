#pragma once

#include "toolkit/printer/PageView.h"

#include <QCheckBox>
#include <QPushButton>
#include <QMainWindow>

#include <functional>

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

    toolkit::PageView& view() { return *view_; }
    QCheckBox& faintScanSwitch() { return *faintScan_; }
    QPushButton& fitButton() { return *fit_; }
    QPushButton& actualSizeButton() { return *actualSize_; }
    QPushButton& printButton() { return *print_; }

private:
    toolkit::PageView* view_;
    QPushButton* fit_;
    QPushButton* actualSize_;
    QCheckBox* faintScan_;
    QPushButton* print_;
    QPushButton* close_;
    std::function<void()> printPage_;
};

} // namespace editor
