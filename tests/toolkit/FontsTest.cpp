/*
 * Checks the font handling the application installs: classic face names resolve to Liberation
 * faces, an installed face is drawn as itself, and a list of family names is cut down to each
 * family once.
 */
#include "tests/support/CaseName.h"

#include "toolkit/app/Fonts.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// One face to check: a case name, the family asked for, and the family Qt must resolve it to.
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
    // Installed afresh in each case before any font is built, so a case holds when run alone.
    toolkit::installFontSubstitutes();
    const QFontInfo shown(QFont(QString::fromLatin1(GetParam().asked), 9));
    EXPECT_EQ(shown.family(), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontSubstitutesTest,
                         ::testing::Values(FaceCase{"MsSansSerif", "MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"},
                                           FaceCase{"Arial", "Arial", "Liberation Sans"},
                                           FaceCase{"CourierNew", "Courier New", "Liberation Mono"}),
                         testsupport::CaseName());

TEST(FaceDrawnFor, AnInstalledFaceIsItselfAndAMissingOneItsSubstitute)
{
    toolkit::installFontSubstitutes();
    EXPECT_EQ(toolkit::faceDrawnFor(QFont(QStringLiteral("DejaVu Sans"))), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(toolkit::faceDrawnFor(QFont(QStringLiteral("Times New Roman"), 7)), QStringLiteral("Liberation Serif"));
}

TEST(UniqueFamilies, EachFamilyOnceAtItsFirstPlace)
{
    // A trailing bracketed tag such as " [1ASC]" is dropped, and names compare without case, so
    // "dejavu sans", "Liberation Serif [unknown]" and the bare "Liberation Serif" all fall away as
    // repeats; brackets inside a name, or left unclosed, stay part of it.
    const QStringList listed{"Liberation Serif [1ASC]", "DejaVu Sans", "Liberation Serif [unknown]",
                             "Noto [Google] Sans", "dejavu sans", "Liberation Serif", "Mono [x"};
    EXPECT_EQ(toolkit::uniqueFamilies(listed),
              (QStringList{"Liberation Serif", "DejaVu Sans", "Noto [Google] Sans", "Mono [x"}));
}

} // namespace
