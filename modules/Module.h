#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace modules {

// A module of the program that cannot be loaded. The message is a Hungarian sentence naming the module's
// file and the system's reason, for the failing feature to tell under its own heading.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// The dynamic loader's reason for its last failure (dlerror), in words for a message.
QString loaderReason();

// Where modules are looked for, in order: the running program's own folder (the build tree, where the tests
// and benchmarks lie too), then the installed package's private library folder beside the program's, when
// no one but its owner may write it. Never the current folder or a library search path.
QStringList moduleFolders();

// The object that module `fileName` hands out from its function `entry` (extern "C", no arguments, returning
// a pointer to it), the module taken from the first of `folders` that holds it. A module is loaded once and
// stays until the program ends. Throws LoadError when it is in none of them or cannot be loaded.
const void* moduleEntry(const QString& fileName, const char* entry, const QStringList& folders = moduleFolders());

// The interface a module hands out, as moduleEntry() finds it.
template <typename Interface>
const Interface& loadModule(const QString& fileName, const char* entry)
{
    return *static_cast<const Interface*>(moduleEntry(fileName, entry));
}

} // namespace modules
