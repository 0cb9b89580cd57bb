// The user guide that comes with the program, opened in the desktop's viewer.
#include "editor/UserGuide.h"

#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace editor {

QStringList userGuideFolders()
{
    // The first folder is taken from the running program's folder through "../", so an installed
    // copy finds its documents beside it. The other two are texts fixed by build macros.
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../" BREVARO_DOCS_RELATIVE)),
            QStringLiteral(BREVARO_DOCS_INSTALLED), QStringLiteral(BREVARO_DOCS_SOURCE)};
}

QString findUserGuide(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo guide(QDir(folder), UserGuideFile);
        // isFile is false for a missing path or a folder, so such a folder is passed over and the
        // next one tried.
        if (guide.isFile()) {
            // cleanPath drops the "../" the first folder brings, so the path shown and opened has
            // none.
            return QDir::cleanPath(guide.absoluteFilePath());
        }
    }
    return {};
}

void openUserGuide(const QStringList& folders)
{
    const QString guide = findUserGuide(folders);
    if (guide.isEmpty()) {
        toolkit::MsgBox(QStringLiteral("A felhasználói útmutató („%1”) nem található; a program telepítése hiányos.")
                            .arg(UserGuideFile),
                        toolkit::vbExclamation);
        return;
    }
    // The path is handed on as a file URL. Only a false answer from the shell gives the second
    // message.
    if (!toolkit::shell().openAddress(QUrl::fromLocalFile(guide).toString())) {
        toolkit::MsgBox(QStringLiteral("A felhasználói útmutatót („%1”) nem sikerült megnyitni: nincs program, "
                                       "amely megjelenítené.")
                            .arg(guide),
                        toolkit::vbExclamation);
    }
}

} // namespace editor
