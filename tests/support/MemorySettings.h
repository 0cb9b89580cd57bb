#pragma once

#include "toolkit/settings/Settings.h"

#include <memory>

namespace testsupport {

// The user's settings held in memory, empty at first, so that a test neither reads nor changes the
// user's own settings file. Installed for the lifetime of the object; the previous settings come
// back when it goes.
class MemorySettings {
public:
    MemorySettings();
    ~MemorySettings();
    MemorySettings(const MemorySettings&) = delete;
    MemorySettings& operator=(const MemorySettings&) = delete;

private:
    std::unique_ptr<toolkit::Settings> previous_;
};

} // namespace testsupport
