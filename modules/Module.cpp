#include "modules/Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modules {

namespace {

// A folder only its owner, root or the user running the program, may write.
bool ownedAndClosed(const QString& folder)
{
    struct stat status {};
    if (stat(QFile::encodeName(folder).constData(), &status) != 0) {
        return false;
    }
    return (status.st_uid == 0 || status.st_uid == geteuid()) && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString loaderReason()
{
    const char* reason = dlerror();
    return reason != nullptr ? QString::fromLocal8Bit(reason) : QStringLiteral("ismeretlen hiba");
}

QStringList moduleFolders()
{
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString own = QFileInfo(program).absolutePath();
    QStringList folders{own};
    const QString installed = QDir::cleanPath(own + QStringLiteral("/" BREVARO_INSTALLED_MODULES));
    if (ownedAndClosed(installed)) {
        folders << installed;
    }
    return folders;
}

const void* moduleEntry(const QString& fileName, const char* entry, const QStringList& folders)
{
    if (folders.isEmpty()) {
        throw LoadError(QStringLiteral("A program „%1” része nem tölthető be: nincs mappa, ahol kereshető.").arg(fileName));
    }
    // The first folder that holds it; named by the first when none does.
    QString path = QDir(folders.first()).absoluteFilePath(fileName);
    for (const QString& folder : folders) {
        if (QFileInfo(QDir(folder).absoluteFilePath(fileName)).isFile()) {
            path = QDir(folder).absoluteFilePath(fileName);
            break;
        }
    }
    const auto refuse = [&path] {
        return LoadError(QStringLiteral("A program „%1” része nem tölthető be: %2").arg(path, loaderReason()));
    };
    // A path with a folder in it is opened as it is, never searched for.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw refuse();
    }
    void* function = dlsym(module, entry);
    if (function == nullptr) {
        throw refuse();
    }
    return reinterpret_cast<const void* (*)()>(function)();
}

} // namespace modules
