#include "toolkit/shell/Shell.h"

#include "toolkit/shell/DesktopShell.h"

namespace toolkit {

namespace {
std::unique_ptr<Shell>& installed()
{
    static std::unique_ptr<Shell> layer = std::make_unique<DesktopShell>();
    return layer;
}
} // namespace

Shell& shell()
{
    return *installed();
}

std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> replacement)
{
    std::swap(installed(), replacement);
    return replacement;
}

} // namespace toolkit
