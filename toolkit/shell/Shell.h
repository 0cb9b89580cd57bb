#pragma once

#include <QString>

#include <memory>

namespace toolkit {

// What the program asks of the desktop: open an address with its default handler, find a program on
// the search path, start a program. The program uses the desktop's own shell; tests install a
// scripted one with setShell(), so no browser, mail program or other program is ever started by a
// test.
class Shell {
public:
    virtual ~Shell() = default;
    // Hands an address ("http://...", "mailto:...") to the program the desktop opens such
    // addresses with. True when the desktop took it.
    virtual bool openAddress(const QString& address) = 0;
    // Starts a program file on its own, in a normal window that takes the focus; the program
    // outlives the call and is not waited for. True when it started.
    virtual bool startProgram(const QString& path) = 0;
    // The full path of the program file called name in the folders of the search path (PATH), the
    // first one that holds it as an executable file; an empty text when none does.
    virtual QString findProgram(const QString& name) = 0;
};

Shell& shell();
// Installs another shell layer and returns the one it replaces.
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> replacement);

} // namespace toolkit
