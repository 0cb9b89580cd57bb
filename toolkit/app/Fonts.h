#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace toolkit {

// The program names the classic Windows faces ("MS Sans Serif", "Times New Roman"). Maps each to a
// metric-compatible face that Debian installs, so captions keep the widths they were laid out for.
void installFontSubstitutes();

// The family that draws text in `font`: its face itself when it is installed, else the face that stands in
// for it (its metric-compatible substitute, or the system's choice). Asked of a font already in use, the
// answer costs no font loading.
QString faceDrawnFor(const QFont& font);

// Font families as the system lists them, each once: a family that several foundries provide is listed
// as "Name [Foundry]" for each of them, and these become one "Name", at the place of the first.
QStringList uniqueFamilies(const QStringList& families);

} // namespace toolkit
