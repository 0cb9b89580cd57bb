#pragma once

#include "app/TemplatePlace.h"

#include <QString>
#include <QStringList>

namespace app {

// The command line's answers are printed in Hungarian or in English, as the user's language is.
enum class Language { Hungarian, English };

// Hungarian when the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is;
// English otherwise.
Language languageOf(const QStringList& uiLanguages);
Language userLanguage();

// How to use the program, ending with the template file it works on.
QString helpText(Language language, const TemplateChoice& templates);
QString versionText(Language language);
// --templates came without a file name.
QString templatesFileMissingText(Language language);

} // namespace app
