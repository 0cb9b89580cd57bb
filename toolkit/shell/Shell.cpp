/*
 * Keeps the installed Shell in a function-local Replaceable whose factory makes DesktopShell.
 * shell() returns it, and setShell() swaps another in and returns the previous one.
 */
#include "toolkit/shell/Shell.h"

#include "toolkit/events/Replaceable.h"
#include "toolkit/shell/DesktopShell.h"

namespace toolkit {

namespace {
Replaceable<Shell>& installed()
{
    static Replaceable<Shell> layer([]() -> std::unique_ptr<Shell> { return std::make_unique<DesktopShell>(); });
    return layer;
}
} // namespace

Shell& shell()
{
    return installed().get();
}

std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> replacement)
{
    return installed().replace(std::move(replacement));
}

} // namespace toolkit
