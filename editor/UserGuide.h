#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// The user guide's file name, in the folder of the program's documents.
inline const QString UserGuideFile = QStringLiteral("felhasznaloi-utmutato.html");

// The folders the guide is looked for in, in order: the documents folder beside the installed program,
// the one the build installs to, and the folder it was built from.
QStringList userGuideFolders();
// The guide in the first of `folders` that holds it; an empty text when none does.
QString findUserGuide(const QStringList& folders);
// F1 and "Súgó": hands the guide to the desktop's viewer through the shell layer; a guide not found, or one
// the desktop does not take, is told in a message.
void openUserGuide(const QStringList& folders = userGuideFolders());

} // namespace editor
