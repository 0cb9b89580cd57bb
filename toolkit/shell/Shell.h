#pragma once

#include <QString>

#include <memory>

namespace toolkit {

// What the program asks of the desktop: open an address with its default handler, start a program,
// look whether a file exists. The program uses the desktop's own shell; tests install a scripted one
// with setShell(), so no browser, mail program or other program is ever started by a test.
class Shell {
public:
    virtual ~Shell() = default;
    // Hands an address ("http://...", "mailto:...") to the program the desktop opens such
    // addresses with. True when the desktop took it.
    virtual bool openAddress(const QString& address) = 0;
    // Starts a program file on its own, in a normal window that takes the focus; the program
    // outlives the call and is not waited for. True when it started.
    virtual bool startProgram(const QString& path) = 0;
    virtual bool fileExists(const QString& path) = 0;
};

Shell& shell();
// Installs another shell layer and returns the one it replaces.
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> replacement);

} // namespace toolkit
