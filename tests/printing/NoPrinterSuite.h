#pragma once

#include "tests/printing/NoCupsScheduler.h"

#include <memory>

namespace printingtest {

// A test suite on `Fixture` whose program sees no printer installed: the CUPS client is pointed at a
// scheduler that does not exist before the suite's first test, ahead of any printer query.
template <class Fixture>
class WithoutPrinters : public Fixture {
protected:
    static void SetUpTestSuite() { noScheduler = std::make_unique<NoCupsScheduler>(); }
    static void TearDownTestSuite() { noScheduler.reset(); }

private:
    static inline std::unique_ptr<NoCupsScheduler> noScheduler;
};

} // namespace printingtest
