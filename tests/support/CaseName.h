#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names each parameterised case after the `name` of its table row, so that a case reads as what it
// tries rather than as its place in the table.
struct CaseName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace testsupport
