#pragma once

#include "model/Units.h"

#include <QLocale>
#include <QString>

namespace editor {

// The settings boxes a print reads, as typed.
struct PrintBoxes {
    QString betuMeret = QStringLiteral("12");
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
// 16 bits), the width and height (numbers of `locale` above 0 and at most 5000 mm), the texts' horizontal
// and vertical corrections (whole millimetres, as a template keeps them: "1,5" and "" are refused).
// Throws toolkit::Error, in Hungarian, naming the first box that fails and its text.
PictureCorrections checkPrintBoxes(const PrintBoxes& boxes, const QLocale& locale);

} // namespace editor
