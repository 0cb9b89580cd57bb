// The on-screen text size: the labels show the texts at the size that makes them as wide on the
// picture as they print (12 printed points show at about 7.7).
#include "tests/editor/ShownStart.h"

#include "editor/Scale.h"

namespace {

struct SizeCase {
    const char* item;
    float labelPoints;
};

float shownAt(double printPoints)
{
    return static_cast<float>(editor::screenPoints(printPoints));
}

class FontSize : public editortest::ShownStartFixture, public ::testing::WithParamInterface<SizeCase> {};

// Every field label follows the choice, the second column's as well, so the screen shows what prints.
TEST_P(FontSize, AChoiceSetsEveryFieldLabel)
{
    editor::Start& window = openShown();
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        window.Text1(slot).setText(QStringLiteral("Szöveg"));
    }

    editortest::chooseFromList(window.cmbBetuMeret, QString::fromUtf8(GetParam().item));

    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(window.Label1(slot).FontSize(), GetParam().labelPoints);
        const QWidget* label = window.Label1(slot).widget();
        EXPECT_GT(label->width(), 0);
        EXPECT_EQ(label->font().pointSizeF(), static_cast<double>(GetParam().labelPoints));
    }
    EXPECT_EQ(window.Label1(0).FontName(), QStringLiteral("Times New Roman"));
}

INSTANTIATE_TEST_SUITE_P(Items, FontSize,
                         ::testing::Values(SizeCase{"18", shownAt(18.0)}, SizeCase{"12", shownAt(12.0)},
                                           SizeCase{"4", shownAt(4.0)}),
                         [](const auto& row) { return std::string("Item") + row.param.item; });

class FontSizeOnScreen : public editortest::ShownStartFixture {};

// A larger size makes the labels larger on screen.
TEST_F(FontSizeOnScreen, ALargerSizeDrawsLargerLabels)
{
    editor::Start& window = openShown();
    window.Text1(0).setText(QStringLiteral("Szöveg"));
    editortest::chooseFromList(window.cmbBetuMeret, QStringLiteral("6"));
    const int small = window.Label1(0).widget()->height();
    editortest::chooseFromList(window.cmbBetuMeret, QStringLiteral("18"));
    EXPECT_GT(window.Label1(0).widget()->height(), small);
}

} // namespace
