// The on-screen text size: the labels show the texts four points smaller than they print.
#include "tests/editor/ShownStart.h"

namespace {

struct SizeCase {
    const char* item;
    float labelPoints;
};

class FontSize : public testsupport::ShownStartFixture, public ::testing::WithParamInterface<SizeCase> {};

// Every field label follows the choice, the second column's as well, so the screen shows what prints.
TEST_P(FontSize, AChoiceSetsEveryFieldLabel)
{
    editor::Start& window = openShown();
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        window.Text1(slot).setText(QStringLiteral("Szöveg"));
    }

    testsupport::chooseFromList(window.cmbBetuMeret, QString::fromUtf8(GetParam().item));

    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(window.Label1(slot).FontSize(), GetParam().labelPoints);
        // The screen draws the text: a size of 0 shows at the smallest size there is.
        const QWidget* label = window.Label1(slot).widget();
        EXPECT_GT(label->font().pointSizeF(), 0.0);
        EXPECT_GT(label->width(), 0);
        if (GetParam().labelPoints > 0.0F) {
            EXPECT_EQ(label->font().pointSizeF(), static_cast<double>(GetParam().labelPoints));
        }
    }
    EXPECT_EQ(window.Label1(0).FontName(), QStringLiteral("Times New Roman"));
}

INSTANTIATE_TEST_SUITE_P(Items, FontSize,
                         ::testing::Values(SizeCase{"18", 14.0F}, SizeCase{"12", 8.0F}, SizeCase{"4", 0.0F}),
                         [](const auto& row) { return std::string("Item") + row.param.item; });

class FontSizeOnScreen : public testsupport::ShownStartFixture {};

// A larger size makes the labels larger on screen.
TEST_F(FontSizeOnScreen, ALargerSizeDrawsLargerLabels)
{
    editor::Start& window = openShown();
    window.Text1(0).setText(QStringLiteral("Szöveg"));
    testsupport::chooseFromList(window.cmbBetuMeret, QStringLiteral("6"));
    const int small = window.Label1(0).widget()->height();
    testsupport::chooseFromList(window.cmbBetuMeret, QStringLiteral("18"));
    EXPECT_GT(window.Label1(0).widget()->height(), small);
}

} // namespace
