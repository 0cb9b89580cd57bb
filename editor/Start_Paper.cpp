// Paper size: the picture is shown at the screen scale for A4, A5 or a typed size.
#include "editor/Start.h"

#include "editor/Scale.h"
#include "editor/WindowLook.h"
#include "model/NumberReading.h"
#include "toolkit/events/Error.h"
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
    return static_cast<float>(model::plainNumber(millimetres)) * static_cast<float>(MmTwip);
}

bool fitsControl(float twips)
{
    return std::isfinite(twips) && twips >= 0.0F && twips <= toolkit::MaxControlTwips;
}

} // namespace

void Start::opA4_Click()
{
    txtSzeles.setText(startup::A4Width);
    txtMagas.setText(startup::A4Height);
    cmdPapirMeret_Click();
    cmdPapirMeret.setEnabled(false);
}

void Start::opA5_Click()
{
    txtSzeles.setText(startup::A5Width);
    txtMagas.setText(startup::A5Height);
    cmdPapirMeret_Click();
    cmdPapirMeret.setEnabled(false);
}

void Start::opEgyedi_Click()
{
    txtSzeles.setText(QString());
    txtMagas.setText(QString());
    txtSzeles.SetFocus();
    cmdPapirMeret.setEnabled(true);
}

void Start::cmdPapirMeret_Click()
{
    if (opA4.Value()) {
        Image1.setWidth(PictureWidth);
        Image1.setHeight(A4PictureHeight);
        Image1.setStretch(true);
    }
    if (opA5.Value()) {
        Image1.setWidth(PictureWidth);
        Image1.setHeight(A5PictureHeight);
        Image1.setStretch(true);
    }
    if (opEgyedi.Value()) {
        const float width = customTwips(txtSzeles.Text());
        const float height = customTwips(txtMagas.Text());
        if (!fitsControl(width) || !fitsControl(height)) {
            throw toolkit::Error(QStringLiteral("A megadott papírméret (%1 × %2 mm) nem jeleníthető meg.")
                                     .arg(txtSzeles.Text(), txtMagas.Text()));
        }
        Image1.setWidth(width);
        Image1.setHeight(height);
        Image1.setStretch(true);
    }
}

} // namespace editor
