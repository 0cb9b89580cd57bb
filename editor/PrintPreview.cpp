/*
 * A preview window shows either a single page or a numbered run of pages in a toolkit::PageView,
 * with buttons to zoom, step through pages, print and close. showPage and showPages each replace
 * the title, the print callback and the marks, then bring the window forward. The view calls the
 * stored drawing function back on every redraw. Toggling the faint scan box or stepping to another
 * page therefore only redraws, and the page is never rebuilt. page_ and pageCount_ are shared by
 * the step buttons, the caption and showPages' draw callback. markFaults has to come after
 * showPage, because showPage clears the marks.
 */
#include "editor/PrintPreview.h"

#include "toolkit/events/Handler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

namespace {
// Room for an A4 page at a readable zoom on a small screen.
constexpr int StartWidthPx = 720;
constexpr int StartHeightPx = 860;
} // namespace

PrintPreview::PrintPreview(QWidget* owner)
    // A main window of its own, so that it is a window to screen readers and the window manager alike.
    : QMainWindow(owner, Qt::Window),
      view_(new toolkit::PageView(this)),
      fit_(new QPushButton(QStringLiteral("&Teljes lap"), this)),
      actualSize_(new QPushButton(QStringLiteral("&100 %"), this)),
      faintScan_(new QCheckBox(QStringLiteral("A &kép halványan"), this)),
      print_(new QPushButton(QStringLiteral("&Nyomtatás"), this)),
      close_(new QPushButton(QStringLiteral("&Bezárás"), this)),
      previous_(new QPushButton(QStringLiteral("◀ &Előző"), this)),
      pageCaption_(new QLabel(this)),
      next_(new QPushButton(QStringLiteral("Követ&kező ▶"), this))
{
    faintScan_->setToolTip(QStringLiteral("A betöltött nyomtatványt halványan a szövegek alá teszi akkor is, "
                                          "ha nem kerül a lapra, hogy a helyeket össze lehessen vetni."));
    view_->setToolTip(QStringLiteral("Nagyítás és kicsinyítés: Ctrl + egérgörgő."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fit_);
    buttons->addWidget(actualSize_);
    buttons->addWidget(faintScan_);
    buttons->addStretch();
    buttons->addWidget(previous_);
    buttons->addWidget(pageCaption_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(view_);
    setCentralWidget(page);
    resize(StartWidthPx, StartHeightPx);

    connect(fit_, &QPushButton::clicked, view_, &toolkit::PageView::fitPage);
    connect(actualSize_, &QPushButton::clicked, view_, &toolkit::PageView::actualSize);
    // The check box only triggers a redraw; the draw callback reads its state each time.
    connect(faintScan_, &QCheckBox::toggled, view_, &toolkit::PageView::redraw);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Printing from here fails as the print button does: with a message, the preview staying open.
    toolkit::onEvent(print_, &QPushButton::clicked, this, [this](bool) { printPage_(); });
    // Steps past either end are clamped by showPageNumber; the buttons are also disabled at the
    // ends.
    toolkit::onEvent(previous_, &QPushButton::clicked, this, [this](bool) { showPageNumber(page_ - 1); });
    toolkit::onEvent(next_, &QPushButton::clicked, this, [this](bool) { showPageNumber(page_ + 1); });
    // The stepping controls stay hidden until showPages shows them.
    showStepping(false);
}

void PrintPreview::showPage(const QString& title, const QPageLayout& sheet, DrawPreview draw, bool offersFaintScan,
                            std::function<void()> print)
{
    setWindowTitle(title);
    printPage_ = std::move(print);
    view_->setMarks({});
    faintScan_->setVisible(offersFaintScan);
    const QCheckBox* faintScan = faintScan_;
    // The box's state is read at each redraw. When offersFaintScan is false, faint stays false
    // even if the box was left checked by an earlier page.
    view_->setPage(sheet, [draw = std::move(draw), faintScan, offersFaintScan](toolkit::Printer& printer) {
        draw(printer, offersFaintScan && faintScan->isChecked());
    });
    // This hides stepping controls left over from an earlier showPages call.
    showStepping(false);
    present();
}

void PrintPreview::showPages(const QString& title, const QPageLayout& sheet, int pageCount,
                             std::function<QString(int page)> caption, DrawNumberedPage draw, std::function<void()> print)
{
    setWindowTitle(title);
    printPage_ = std::move(print);
    view_->setMarks({});
    faintScan_->hide();
    // At least one page is kept, so the clamp's upper bound is never below 0. A count of 0 shows
    // as "(1 / 1)".
    pageCount_ = std::max(pageCount, 1);
    captionOf_ = std::move(caption);
    drawNumbered_ = std::move(draw);
    page_ = 0;
    // The callback reads page_ at each redraw, so showPageNumber only has to redraw for the new
    // page to appear.
    view_->setPage(sheet, [this](toolkit::Printer& printer) { drawNumbered_(printer, page_); });
    showStepping(true);
    showPageNumber(0);
    present();
}

void PrintPreview::markFaults(std::vector<QRectF> marksMm)
{
    view_->setMarks(std::move(marksMm));
}

void PrintPreview::showPageNumber(int page)
{
    // For example, with 3 pages and page_ at 2, Next asks for 3. That is clamped back to 2, and
    // Next is disabled.
    page_ = std::clamp(page, 0, pageCount_ - 1);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < pageCount_ - 1);
    // For page_ 0 of 3 the label reads the caption followed by "(1 / 3)"; with no caption function
    // only the numbers follow.
    pageCaption_->setText(QStringLiteral("%1 (%2 / %3)").arg(captionOf_ ? captionOf_(page_) : QString()).arg(page_ + 1).arg(pageCount_));
    view_->redraw();
}

void PrintPreview::showStepping(bool shown)
{
    previous_->setVisible(shown);
    pageCaption_->setVisible(shown);
    next_->setVisible(shown);
}

// A reused preview may be hidden or behind other windows, so it is shown, raised and activated
// every time.
void PrintPreview::present()
{
    show();
    raise();
    activateWindow();
}

} // namespace editor
