#include "tests/support/CaseName.h"

#include "toolkit/app/Fonts.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char* name;
    const char* asked;
    const char* shown;
};

class FontSubstitutesTest : public ::testing::TestWithParam<FaceCase> {};

// The classic faces the windows name are drawn with their metric-compatible Liberation faces, which
// the install script puts on every machine.
TEST_P(FontSubstitutesTest, ClassicFaceIsDrawnWithItsLiberationFace)
{
    toolkit::installFontSubstitutes();
    const QFontInfo shown(QFont(QString::fromLatin1(GetParam().asked), 9));
    EXPECT_EQ(shown.family(), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstitutesTest,
                         ::testing::Values(FaceCase{"MsSansSerif", "MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"}),
                         testsupport::CaseName());

} // namespace
