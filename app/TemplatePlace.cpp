/*
 * Decides which template file a run uses, and checks from a folder's permission bits whether the
 * user may create files in it. chooseTemplateFile takes the places from systemTemplatePlaces, or
 * from a caller's own TemplatePlaces. It tries the named file, then the program's folder, then the
 * user's data folder. makeTemplateFolder takes its choice and prepares the folder only for the
 * last of these.
 */
#include "app/TemplatePlace.h"

#include "toolkit/app/App.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <vector>

namespace app {

namespace {

QString fileIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Nyomtatvanyok.dat"));
}

bool sameFolder(const QString& first, const QString& second)
{
    // A path that does not exist has an empty canonical path, so a missing folder never counts as
    // the same as another.
    const QString canonicalFirst = QFileInfo(first).canonicalFilePath();
    return !canonicalFirst.isEmpty() && canonicalFirst == QFileInfo(second).canonicalFilePath();
}

bool inUsersGroups(gid_t group)
{
    // The effective group is tested first, as the supplementary list from getgroups need not
    // include it.
    if (group == getegid()) {
        return true;
    }
    const int count = getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // The loop runs to the count the second call filled; if that call fails it returns -1 and
    // nothing matches.
    const int filled = getgroups(count, groups.data());
    for (int i = 0; i < filled; ++i) {
        if (groups[static_cast<std::size_t>(i)] == group) {
            return true;
        }
    }
    return false;
}

} // namespace

bool mayWriteInto(const QString& folder)
{
    const QFileInfo info(folder);
    // access may let a privileged user pass whatever the write bits say, so afterwards the bits of
    // the class the effective user falls in are checked too. For example, a folder of mode 0555
    // owned by root, with root running the program, passes access but fails on WriteOwner.
    if (!info.isDir() || access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        return false;
    }
    if (info.ownerId() == geteuid()) {
        return info.permission(QFile::WriteOwner);
    }
    if (inUsersGroups(info.groupId())) {
        return info.permission(QFile::WriteGroup);
    }
    return info.permission(QFile::WriteOther);
}

TemplateChoice chooseTemplateFile(const TemplatePlaces& places)
{
    if (!places.namedFile.isEmpty()) {
        return {TemplateChoice::Place::Named, places.namedFile};
    }
    const QString beside = fileIn(places.programFolder);
    // An existing file beside the program is used even in the install folder; a new one goes there
    // only when the folder is writable and is not the install folder, such as a build folder.
    if (QFileInfo::exists(beside) ||
        (mayWriteInto(places.programFolder) && !sameFolder(places.programFolder, places.installFolder))) {
        return {TemplateChoice::Place::BesideProgram, beside};
    }
    return {TemplateChoice::Place::UserData, fileIn(QDir(places.userDataFolder).filePath(QStringLiteral("brevaro")))};
}

void makeTemplateFolder(const TemplateChoice& choice)
{
    if (choice.place == TemplateChoice::Place::UserData) {
        // mkpath also creates missing parents of the brevaro folder; its result is ignored here.
        QDir().mkpath(QFileInfo(choice.path).absolutePath());
    }
}

TemplatePlaces systemTemplatePlaces(const QString& namedFile)
{
    return {namedFile, toolkit::App::Path(), QStringLiteral(BREVARO_INSTALL_BINDIR),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

} // namespace app
