#pragma once

#include "app/CommandLine.h"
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
// An option that takes a value came without one.
QString valueMissingText(Language language, const QString& option);
// Options of a job put together wrongly: what is wrong, then how to use the program.
QString misuseText(Language language, CommandLine::Misuse misuse, const QString& offending);
// --import-pdf or --name came without its value, or one of them without the other.
QString importPdfIncompleteText(Language language);
// An option neither the program nor Qt knows, or an argument that belongs to no option: which one, then
// how to use the program.
QString unknownOptionText(Language language, const QString& option);
QString unexpectedArgumentText(Language language, const QString& argument);
// One line: the window cannot open, for no display can be reached; `display` is DISPLAY's value, empty
// when it is not set.
QString noDisplayText(Language language, const QString& display);

} // namespace app
