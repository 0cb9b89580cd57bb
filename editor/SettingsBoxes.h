#pragma once

#include "model/Units.h"

#include <QLocale>
#include <QString>

namespace editor {

// The settings boxes as typed, which a print or a save checks before it reads the form.
struct SettingsBoxes {
    QString betuMeret = QStringLiteral("12");
    QString mezoNum = QStringLiteral("47");
    QString xKepKorrekcio = QStringLiteral("0");
    QString yKepKorrekcio = QStringLiteral("0");
    QString szeles = QStringLiteral("210");
    QString magas = QStringLiteral("296");
    QString xKorrekcio = QStringLiteral("0");
    QString yKorrekcio = QStringLiteral("0");
};

// The picture's corrections, which no template keeps.
struct PictureCorrections {
    model::Millimetres x;
    model::Millimetres y;
};

// Checks every box a print reads before anything is printed, in this order: the font size (a plain number
// above 0: "12,5" is 12), the picture's vertical and horizontal corrections (numbers of `locale` within
// 16 bits), the width and height (whole millimetres from 1 to 5000, as a template keeps them), the texts'
// horizontal and vertical corrections (whole millimetres, as a template keeps them: "1,5" and "" are
// refused; and no more than the width, or the height, either way, which would put every text off the
// sheet). Throws toolkit::Error, in Hungarian, naming the first box that fails and its text.
PictureCorrections checkPrintBoxes(const SettingsBoxes& boxes, const QLocale& locale);

// The field count typed as a whole number from 1 to 47. Throws toolkit::Error naming the box and the
// text, the message ending with `outcome` when one is given.
int checkedFieldCount(const QString& typed, const QString& outcome = {});

// Checks what a save keeps exactly as the boxes say: the width and height and the text corrections as a
// print checks them, and the field count as a whole number from 1 to 47. Throws toolkit::Error naming the
// box and its text.
void checkStoredBoxes(const SettingsBoxes& boxes);

} // namespace editor
