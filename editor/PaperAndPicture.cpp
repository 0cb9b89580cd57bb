// Paper size: the picture is shown at the screen scale for A4, A5 or a typed size.
#include "editor/PaperAndPicture.h"

#include "editor/BoxReading.h"
#include "editor/Scale.h"
#include "editor/Start.h"
#include "editor/WindowLook.h"
#include "model/NumberReading.h"
#include "toolkit/events/Error.h"
#include "toolkit/events/Handler.h"
#include "toolkit/units/Twips.h"

#include <cmath>

namespace editor {

namespace {

// The picture sizes of A4 and A5 are fixed numbers: 210 × 297 mm and 210 × 148.5 mm (A5 lying).
constexpr float PictureWidth = 7626.0F;
constexpr float A4PictureHeight = 10785.0F;
constexpr float A5PictureHeight = 5393.0F;

// A typed size times the screen scale, in single precision.
float customTwips(const QString& millimetres)
{
    // The product is taken in float, the type the picture's sizes use; fitsControl then rejects
    // any result the picture cannot take.
    return static_cast<float>(model::plainNumber(millimetres)) * static_cast<float>(MmTwip);
}

bool fitsControl(float twips)
{
    // Zero passes; NaN, infinities, negatives and sizes above toolkit::MaxControlTwips do not.
    return std::isfinite(twips) && twips >= 0.0F && twips <= toolkit::MaxControlTwips;
}

} // namespace

PaperAndPicture::PaperAndPicture(Start& window) : window_(window)
{
    // The paper controls are connected through onEdit and the picture button through plain
    // onEvent; the watcher's finished signal shows the decoded copy through finishShownPicture.
    onEdit(window, &window.opA4, &toolkit::OptionButton::Click, [this] { opA4_Click(); });
    onEdit(window, &window.opA5, &toolkit::OptionButton::Click, [this] { opA5_Click(); });
    onEdit(window, &window.opEgyedi, &toolkit::OptionButton::Click, [this] { opEgyedi_Click(); });
    onEdit(window, &window.cmdPapirMeret, &toolkit::CommandButton::Click, [this] { cmdPapirMeret_Click(); });
    toolkit::onEvent(&window.cmdNyomtatvany, &toolkit::CommandButton::Click, &window,
                     [this] { cmdNyomtatvany_Click(); });
    QObject::connect(&shownDecode_, &QFutureWatcher<void>::finished, &window, [this] { finishShownPicture(); });
}

void PaperAndPicture::chooseStoredPaper(const model::Paper& paper)
{
    toolkit::skipOnFailure([&] {
        switch (paper.kind) {
        case model::PaperKind::A4: window_.opA4.setValue(true); break;
        case model::PaperKind::A5: window_.opA5.setValue(true); break;
        case model::PaperKind::Custom:
            // The option is set first because its click empties both size boxes, so the stored
            // size written after it is what cmdPapirMeret_Click reads.
            window_.opEgyedi.setValue(true);
            window_.txtMagas.setText(numberText(paper.height.mm()));
            window_.txtSzeles.setText(numberText(paper.width.mm()));
            cmdPapirMeret_Click();
            break;
        }
    });
}

void PaperAndPicture::opA4_Click()
{
    // The fixed sizes are written into the boxes only to show them; cmdPapirMeret_Click sizes A4
    // from its constants, not from these texts.
    window_.txtSzeles.setText(startup::A4Width);
    window_.txtMagas.setText(startup::A4Height);
    cmdPapirMeret_Click();
    // Disabled after sizing, since a fixed paper has no size to apply by hand.
    window_.cmdPapirMeret.setEnabled(false);
}

void PaperAndPicture::opA5_Click()
{
    window_.txtSzeles.setText(startup::A5Width);
    window_.txtMagas.setText(startup::A5Height);
    cmdPapirMeret_Click();
    window_.cmdPapirMeret.setEnabled(false);
}

void PaperAndPicture::opEgyedi_Click()
{
    window_.txtSzeles.setText(QString());
    window_.txtMagas.setText(QString());
    window_.txtSzeles.SetFocus();
    // Only the custom option leaves the OK button usable; the emptied boxes wait for the user's
    // size.
    window_.cmdPapirMeret.setEnabled(true);
}

void PaperAndPicture::cmdPapirMeret_Click()
{
    // Each option is tested on its own; with none chosen, the picture keeps its size.
    if (window_.opA4.Value()) {
        window_.Image1.setWidth(PictureWidth);
        window_.Image1.setHeight(A4PictureHeight);
        window_.Image1.setStretch(true);
    }
    if (window_.opA5.Value()) {
        window_.Image1.setWidth(PictureWidth);
        window_.Image1.setHeight(A5PictureHeight);
        window_.Image1.setStretch(true);
    }
    if (window_.opEgyedi.Value()) {
        const float width = customTwips(window_.txtSzeles.Text());
        const float height = customTwips(window_.txtMagas.Text());
        // Checked before either size is set, so a bad width or height leaves the picture at its
        // old size; the message quotes both texts as typed.
        if (!fitsControl(width) || !fitsControl(height)) {
            throw toolkit::Error(QStringLiteral("A megadott papírméret (%1 × %2 mm) nem jeleníthető meg.")
                                     .arg(window_.txtSzeles.Text(), window_.txtMagas.Text()));
        }
        window_.Image1.setWidth(width);
        window_.Image1.setHeight(height);
        window_.Image1.setStretch(true);
    }
}

} // namespace editor
