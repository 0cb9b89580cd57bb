#pragma once

#include <gtest/gtest.h>

#include <string>

namespace toolkittest {

// Names each parameterised case after the `name` of its table row.
struct CaseName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace toolkittest
