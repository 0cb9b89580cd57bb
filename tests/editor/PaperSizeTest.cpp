// Paper size: A4, A5 or a typed size sizes the picture at 36.31 twips to the millimetre.
#include "tests/editor/ShownStart.h"
#include "tests/support/CaseName.h"

#include <QTest>

namespace {

using editortest::ShownStartFixture;

class PaperSize : public ShownStartFixture {
protected:
    void click(toolkit::Control& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }

    // Chooses "Egyedi", types the two sizes and presses "OK", as a person does.
    void chooseCustom(const QString& width, const QString& height)
    {
        // Choosing Egyedi puts the focus in the width box, so the width is typed there directly.
        // Clicking the height box moves the focus before its keys are sent.
        editor::Start& window = start();
        click(window.opEgyedi);
        editortest::typeText(window.txtSzeles.widget(), width);
        click(window.txtMagas);
        editortest::typeText(window.txtMagas.widget(), height);
        click(window.cmdPapirMeret);
    }

    // Width and Height are in twips and the widget is sized at 15 twips to the pixel, rounded. For
    // example, 7626 / 15 = 508.4 gives 508 and 10785 / 15 = 719 gives 719.
    void expectImageSize(float width, float height)
    {
        const toolkit::Image& image = start().Image1;
        EXPECT_FLOAT_EQ(image.Width(), width);
        EXPECT_FLOAT_EQ(image.Height(), height);
        EXPECT_TRUE(image.Stretch());
        EXPECT_EQ(image.widget()->width(), std::lround(width / 15.0F));
        EXPECT_EQ(image.widget()->height(), std::lround(height / 15.0F));
    }
};

struct OptionCase {
    const char* name;
    // Pointer to the option button's member, so one test body drives either opA4 or opA5.
    toolkit::OptionButton editor::Start::*option;
    const char* width;
    const char* height;
    float imageWidth;
    float imageHeight;
};

class StandardSize : public PaperSize, public ::testing::WithParamInterface<OptionCase> {};

// A4 and A5 overwrite whatever the boxes held, size the picture by fixed numbers and disable "OK".
TEST_P(StandardSize, OverwritesTheBoxesSizesThePictureAndDisablesOk)
{
    const OptionCase& c = GetParam();
    editor::Start& window = openShown();
    // Switching to a custom size first fills the boxes with 100 and 50 and enables OK. The
    // standard option must then replace all three states.
    chooseCustom(QStringLiteral("100"), QStringLiteral("50"));
    ASSERT_TRUE(window.cmdPapirMeret.Enabled());

    click(window.*c.option);

    EXPECT_TRUE((window.*c.option).Value());
    EXPECT_FALSE(window.opEgyedi.Value());
    EXPECT_EQ(window.txtSzeles.Text(), QString::fromUtf8(c.width));
    EXPECT_EQ(window.txtMagas.Text(), QString::fromUtf8(c.height));
    EXPECT_FALSE(window.cmdPapirMeret.Enabled());
    expectImageSize(c.imageWidth, c.imageHeight);
}

// The expected picture sizes are fixed twip values rather than millimetres × 36.31. For example,
// 210 × 36.31 is 7625.1, while the A4 width expected is 7626.
INSTANTIATE_TEST_SUITE_P(Options, StandardSize,
                         ::testing::Values(OptionCase{"A4", &editor::Start::opA4, "210", "296", 7626.0F, 10785.0F},
                                           OptionCase{"A5", &editor::Start::opA5, "210", "148", 7626.0F, 5393.0F}),
                         testsupport::CaseName());

TEST_F(PaperSize, CustomEmptiesTheBoxesFocusesTheWidthAndEnablesOk)
{
    editor::Start& window = openShown();

    click(window.opEgyedi);

    EXPECT_EQ(window.txtSzeles.Text(), QString());
    EXPECT_EQ(window.txtMagas.Text(), QString());
    EXPECT_TRUE(window.txtSzeles.hasFocus());
    EXPECT_TRUE(window.cmdPapirMeret.Enabled());
    // Nothing is sized until "OK".
    expectImageSize(7626.0F, 10785.0F);
}

struct CustomCase {
    const char* name;
    const char* width;
    const char* height;
    float imageWidth;
    float imageHeight;
};

class CustomSize : public PaperSize, public ::testing::WithParamInterface<CustomCase> {};

// The boxes are read as plain numbers: reading stops at a comma, a text without a number is 0.
TEST_P(CustomSize, OkSizesThePictureFromTheBoxes)
{
    const CustomCase& c = GetParam();
    editor::Start& window = openShown();

    chooseCustom(QString::fromUtf8(c.width), QString::fromUtf8(c.height));

    expectImageSize(c.imageWidth, c.imageHeight);
    EXPECT_TRUE(window.opEgyedi.Value());
    EXPECT_TRUE(window.cmdPapirMeret.Enabled());
    EXPECT_TRUE(dialogs_.messages().empty());
}

// "148,5" reads as 148, giving 148 × 36.31 = 5373.88 twips. "széles" reads as 0. Empty boxes give
// a 0 × 0 picture. 2000 mm is taken without a message.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CustomSize,
    ::testing::Values(CustomCase{"NothingTyped", "", "", 0.0F, 0.0F},
                      CustomCase{"DecimalComma", "148,5", "100", 148.0F * 36.31F, 100.0F * 36.31F},
                      CustomCase{"DecimalPoint", "148.5", "210", 148.5F * 36.31F, 210.0F * 36.31F},
                      CustomCase{"NoNumber", "széles", "12", 0.0F, 12.0F * 36.31F},
                      CustomCase{"LargerThanTheFrame", "2000", "2000", 2000.0F * 36.31F, 2000.0F * 36.31F}),
    testsupport::CaseName());

// A size the picture control cannot take is reported; the picture keeps the size it had.
TEST_F(PaperSize, ASizeThePictureCannotTakeIsReportedAndChangesNothing)
{
    struct Case {
        const char* width;
        const char* height;
    };
    editor::Start& window = openShown();
    chooseCustom(QStringLiteral("100"), QStringLiteral("50"));
    // A negative width, a negative height, 1e9 mm and 1e400 (beyond a double) are each reported
    // once, naming both texts. The picture stays at 100 × 36.31 = 3631 by 50 × 36.31 = 1815.5
    // twips.
    for (const Case c : {Case{"-10", "50"}, Case{"100", "-0.5"}, Case{"1e9", "50"}, Case{"100", "1e400"}}) {
        SCOPED_TRACE(c.width);
        const std::size_t before = dialogs_.messages().size();
        window.txtSzeles.setText(QString::fromUtf8(c.width));
        window.txtMagas.setText(QString::fromUtf8(c.height));

        click(window.cmdPapirMeret);

        ASSERT_EQ(dialogs_.messages().size(), before + 1);
        const QString prompt = dialogs_.messages().back().prompt;
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(c.width)) && prompt.contains(QString::fromUtf8(c.height)))
            << prompt.toStdString();
        expectImageSize(100.0F * 36.31F, 50.0F * 36.31F);
    }
}

// Editing a box while A4 or A5 is chosen leaves the picture alone.
TEST_F(PaperSize, EditingABoxUnderAStandardSizeLeavesThePicture)
{
    editor::Start& window = openShown();
    click(window.opA5);

    click(window.txtSzeles);
    // End places the cursor after the A5 text, so the keys append: "210" becomes "2100" and "148"
    // becomes "1485". The picture keeps A5's 7626 × 5393 and OK stays disabled.
    QTest::keyClick(window.txtSzeles.widget(), Qt::Key_End);
    editortest::typeText(window.txtSzeles.widget(), QStringLiteral("0"));
    click(window.txtMagas);
    QTest::keyClick(window.txtMagas.widget(), Qt::Key_End);
    editortest::typeText(window.txtMagas.widget(), QStringLiteral("5"));

    EXPECT_EQ(window.txtSzeles.Text(), QStringLiteral("2100"));
    EXPECT_EQ(window.txtMagas.Text(), QStringLiteral("1485"));
    expectImageSize(7626.0F, 5393.0F);
    EXPECT_FALSE(window.cmdPapirMeret.Enabled());
}

} // namespace
