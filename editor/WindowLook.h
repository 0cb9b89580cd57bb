#pragma once

#include "model/Form.h"
#include "toolkit/controls/Color.h"

#include <QColor>
#include <QString>

// The main window's colours, fonts and the values its boxes start with: each written once, here.
namespace editor::look {

inline const QColor Green = toolkit::rgb(0x00FF00);     // the paper and print-position frames
inline const QColor DarkGreen = toolkit::rgb(0x00C000); // the custom size's OK button
inline const QColor DarkBlue = toolkit::rgb(0x0000C0);  // the frames' captions
inline const QColor Yellow = toolkit::rgb(0xFFFF00);    // buttons; a field's text box while its label is dragged
inline const QColor Red = toolkit::rgb(0xFF0000);       // a field label at rest
inline const QColor Blue = toolkit::rgb(0x0000FF);      // a field label while its text is typed
inline const QColor White = toolkit::rgb(0xFFFFFF);     // a field's text box at rest

inline const QString WindowFont = QStringLiteral("MS Sans Serif");
inline constexpr float WindowFontSize = 8.25F;
inline constexpr float ButtonFontSize = 9.75F;

} // namespace editor::look

// What the settings show when the window opens, and the paper sizes the options set.
namespace editor::startup {

inline const QString PrintFont = model::Font().face; // also the field labels' face
inline const QString PrintFontSize = QString::number(model::Font().points);
inline const QString A4Width = QString::number(model::A4WidthMm);
inline const QString A4Height = QString::number(model::A4HeightMm);
inline const QString A5Width = QString::number(model::A5WidthMm);
inline const QString A5Height = QString::number(model::A5HeightMm);

} // namespace editor::startup
