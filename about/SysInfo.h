#pragma once

namespace about {

// Finds this desktop's system information program on the search path and starts it. When none is
// installed or it does not start, a message box says so; nothing else changes.
void StartSysInfo();

} // namespace about
