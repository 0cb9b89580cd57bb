#pragma once

#include "tests/printing/CupsScheduler.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace printingtest {

// A test suite on `Fixture` whose program prints through a CUPS scheduler of its own, with its queue
// in the given role. The scheduler starts before the suite's first test, ahead of any printer query
// of the program; each test is skipped where the scheduler cannot run and fails where it did not start.
template <class Fixture, CupsScheduler::QueueRole Role = CupsScheduler::QueueRole::DefaultPrinter>
class WithCupsScheduler : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        if (!CupsScheduler::unavailableReason().isEmpty()) {
            return;
        }
        scheduler = std::make_unique<CupsScheduler>();
        startFailure = scheduler->start(Role);
    }
    static void TearDownTestSuite() { scheduler.reset(); }

    void SetUp() override
    {
        Fixture::SetUp();
        if (const QString reason = CupsScheduler::unavailableReason(); !reason.isEmpty()) {
            GTEST_SKIP() << "CUPS test not run: " << reason.toStdString();
        }
        ASSERT_TRUE(startFailure.isEmpty()) << startFailure.toStdString();
    }

    static inline std::unique_ptr<CupsScheduler> scheduler;
    static inline QString startFailure;
};

} // namespace printingtest
