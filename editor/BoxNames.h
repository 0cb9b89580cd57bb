#pragma once

#include <QString>

// How messages name the settings boxes whose numbers are checked before a print or a save.
namespace editor::BoxNames {

inline const QString xKorrekcio = QStringLiteral("A „Vízszintes korrekció” (szöveg) mező");
inline const QString yKorrekcio = QStringLiteral("A „Függőleges korrekció” (szöveg) mező");
inline const QString xKepKorrekcio = QStringLiteral("A „Vízszintes korrekció” (háttérkép) mező");
inline const QString yKepKorrekcio = QStringLiteral("A „Függőleges korrekció” (háttérkép) mező");

} // namespace editor::BoxNames
