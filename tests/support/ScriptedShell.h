#pragma once

#include "toolkit/shell/Shell.h"

#include <QHash>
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

    // A program findProgram() finds by its name, at path; no program is found unless named here.
    void addProgram(const QString& name, const QString& path) { state_->programs.insert(name, path); }
    // Whether the desktop takes addresses and starts programs; both do unless told otherwise.
    void setOpensAddresses(bool opens) { state_->opensAddresses = opens; }
    void setStartsPrograms(bool starts) { state_->startsPrograms = starts; }

    const QStringList& openedAddresses() const { return state_->openedAddresses; }
    const QStringList& startedPrograms() const { return state_->startedPrograms; }
    // The names findProgram() was asked for, in order.
    const QStringList& soughtPrograms() const { return state_->soughtPrograms; }

    struct State {
        QHash<QString, QString> programs; // path by name
        bool opensAddresses = true;
        bool startsPrograms = true;
        QStringList openedAddresses;
        QStringList startedPrograms;
        QStringList soughtPrograms;
    };

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<toolkit::Shell> previous_;
};

} // namespace testsupport
