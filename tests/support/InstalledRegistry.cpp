/*
 * Swaps a memory registry in through setRegistry and keeps the one it displaced, to reinstall on
 * destruction.
 */
#include "tests/support/InstalledRegistry.h"

namespace testsupport {

InstalledRegistry::InstalledRegistry(std::unique_ptr<toolkit::MemoryRegistry> registry)
{
    if (!registry) {
        registry = std::make_unique<toolkit::MemoryRegistry>();
    }
    // Taken before the move, which leaves `registry` empty.
    registry_ = registry.get();
    previous_ = toolkit::setRegistry(std::move(registry));
}

InstalledRegistry::~InstalledRegistry()
{
    toolkit::setRegistry(std::move(previous_));
}

} // namespace testsupport
