#pragma once

#include "toolkit/registry/MemoryRegistry.h"

#include <memory>

namespace testsupport {

// Installs a registry for the lifetime of the object, empty unless one is handed in; the previous
// registry comes back when it goes.
class InstalledRegistry {
public:
    explicit InstalledRegistry(std::unique_ptr<toolkit::MemoryRegistry> registry = {});
    ~InstalledRegistry();
    InstalledRegistry(const InstalledRegistry&) = delete;
    InstalledRegistry& operator=(const InstalledRegistry&) = delete;

    toolkit::MemoryRegistry& operator*() const { return *registry_; }
    toolkit::MemoryRegistry* operator->() const { return registry_; }

private:
    toolkit::MemoryRegistry* registry_ = nullptr;
    std::unique_ptr<toolkit::Registry> previous_;
};

} // namespace testsupport
