#pragma once

#include "model/TemplateFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace modeltest {

// A template file named as the program names it, in a temporary folder of the test's own; the file
// does not exist until the test writes it.
class TemplateFileFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    const model::TemplateFile file{folder.filePath("Nyomtatvanyok.dat")};
};

} // namespace modeltest
