#pragma once

#include <QLocale>

namespace toolkit {

// Installs Qt's own translations for `locale`, so the standard buttons and dialogs speak the user's
// language ("Igen", "Nem", "Mégse" in Hungarian). Returns false when Qt has none for it.
bool installQtTranslations(const QLocale& locale = QLocale());

} // namespace toolkit
