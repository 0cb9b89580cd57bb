/*
 * A Layer installed through setShell shares one State with its ScriptedShell: it appends each
 * request to that State's lists and answers from the flags and program table set on the owner. The
 * destructor puts the earlier shell back.
 */
#include "tests/support/ScriptedShell.h"

namespace testsupport {

namespace {

class Layer final : public toolkit::Shell {
public:
    explicit Layer(std::shared_ptr<ScriptedShell::State> state) : state_(std::move(state)) {}

    bool openAddress(const QString& address) override
    {
        state_->openedAddresses.append(address);
        return state_->opensAddresses;
    }

    bool startProgram(const QString& path) override
    {
        state_->startedPrograms.append(path);
        return state_->startsPrograms;
    }

    QString findProgram(const QString& name) override
    {
        state_->soughtPrograms.append(name);
        // QHash::value gives a null QString for a name never added, so that program is not found.
        return state_->programs.value(name);
    }

private:
    std::shared_ptr<ScriptedShell::State> state_;
};

} // namespace

ScriptedShell::ScriptedShell()
    : state_(std::make_shared<State>()), previous_(toolkit::setShell(std::make_unique<Layer>(state_)))
{
}

ScriptedShell::~ScriptedShell()
{
    toolkit::setShell(std::move(previous_));
}

} // namespace testsupport
