#pragma once

#include "app/Usage.h"

namespace app {

// Qt ends the program with abort() and a page of text when its windows have no display to go to. While a
// guard stands (around making the application) that ends instead with one line on standard error saying
// so, in `language`, and exit status 1. Qt's other messages meanwhile are held back, and passed on when
// the guard goes.
class DisplayGuard {
public:
    explicit DisplayGuard(Language language);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace app
