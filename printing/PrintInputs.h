#pragma once

#include "model/RecordLayout.h"
#include "toolkit/picture/Picture.h"

#include <QString>

#include <vector>

namespace printing {

inline constexpr int FieldSlotCount = static_cast<int>(model::layout::kSlots);
// The one field whose text box takes several lines (field 24 to the user).
inline constexpr int MultiLineSlot = static_cast<int>(model::layout::kMultiLineSlot);

// How messages name the boxes whose numbers are checked before a print or a save.
namespace BoxNames {
inline const QString xKorrekcio = QStringLiteral("A „Vízszintes korrekció” (szöveg) mező");
inline const QString yKorrekcio = QStringLiteral("A „Függőleges korrekció” (szöveg) mező");
inline const QString xKepKorrekcio = QStringLiteral("A „Vízszintes korrekció” (háttérkép) mező");
inline const QString yKepKorrekcio = QStringLiteral("A „Függőleges korrekció” (háttérkép) mező");
} // namespace BoxNames

// What printing takes from the main window, as the controls hold it at the moment of printing:
// raw texts and flags, nothing read as a number yet.
struct PrintInputs {
    QString betuTipus;       // cmbBetuTipus.Text: font face
    QString betuMeret;       // cmbBetuMeret.Text: font size in points
    bool landscape = false;  // opOrientacio(0) selected
    QString xKorrekcio;      // txtXkorrekcio.Text: text correction, mm
    QString yKorrekcio;      // txtYkorrekcio.Text
    QString xKepKorrekcio;   // txtXKepKorrekcio.Text: picture correction, mm
    QString yKepKorrekcio;   // txtYKepKorrekcio.Text
    QString szeles;          // txtSzeles.Text: printed picture width, mm
    QString magas;           // txtMagas.Text: printed picture height, mm
    bool logo = false;       // chkLogo ticked: print the picture beneath the texts
    toolkit::Picture picture; // Image1.Picture, at the file's full resolution

    struct Field {
        int slot = 0;         // 0 to 46
        QString caption;      // Label1(slot).Caption
        bool visible = false; // Label1(slot).Visible
        QString bal;          // lbBal(slot).Caption: mm from the left, readout format
        QString top;          // lbTop(slot).Caption: mm from the top
    };
    std::vector<Field> fields; // one for each slot, 0 to 46
};

} // namespace printing
