#pragma once

#include "toolkit/shell/Shell.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// A shell layer that records what it was asked and answers from a script, so that no browser,
// mail program or other program starts. Installed for the lifetime of the object; the previous
// layer comes back when it goes.
class ScriptedShell {
public:
    ScriptedShell();
    ~ScriptedShell();
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    // The files that exist for fileExists(); no file exists unless named here.
    void addFile(const QString& path) { state_->files.insert(path); }
    // Whether the desktop takes addresses and starts programs; both do unless told otherwise.
    void setOpensAddresses(bool opens) { state_->opensAddresses = opens; }
    void setStartsPrograms(bool starts) { state_->startsPrograms = starts; }

    const QStringList& openedAddresses() const { return state_->openedAddresses; }
    const QStringList& startedPrograms() const { return state_->startedPrograms; }
    const QStringList& checkedFiles() const { return state_->checkedFiles; }

    struct State {
        QSet<QString> files;
        bool opensAddresses = true;
        bool startsPrograms = true;
        QStringList openedAddresses;
        QStringList startedPrograms;
        QStringList checkedFiles;
    };

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<toolkit::Shell> previous_;
};

} // namespace testsupport
