#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/Label.h"
#include "toolkit/units/Twips.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;
class LabelTest : public ::testing::Test {
protected:
    LabelTest()
    {
        label.setFont(QStringLiteral("Times New Roman"), 8.25F);
        label.Move(175.0F, 175.0F, 465.0F, 210.0F);
    }

    TestWindow window;
    toolkit::Label label{window.client()};
};

// The widget's size in twips, for comparing with what the label reports.
QSizeF widgetTwips(const toolkit::Control& control)
{
    return {toolkit::pixelsToTwips(control.widget()->width()), toolkit::pixelsToTwips(control.widget()->height())};
}

TEST_F(LabelTest, WithoutAutoSizeKeepsTheDesignedSize)
{
    label.setCaption(QStringLiteral("A rather long field text that does not fit"));
    EXPECT_EQ(label.Width(), 465.0F);
    EXPECT_EQ(label.Height(), 210.0F);
}

// An auto-sizing label takes the size of its caption, and follows each new caption and font size.
TEST_F(LabelTest, AutoSizeFollowsTheCaptionAndTheFont)
{
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Mezőnév 1:"));
    const float shortWidth = label.Width();
    EXPECT_EQ(QSizeF(label.Width(), label.Height()), widgetTwips(label));
    const QFontMetrics metrics(label.widget()->font());
    EXPECT_GE(label.widget()->width(), metrics.horizontalAdvance(QStringLiteral("Mezőnév 1:")));

    label.setCaption(QStringLiteral("Mezőnév 1: and a good deal more"));
    EXPECT_GT(label.Width(), shortWidth);

    const float smallHeight = label.Height();
    const float smallWidth = label.Width();
    label.setFontSize(14.0F);
    EXPECT_GT(label.Height(), smallHeight);
    EXPECT_GT(label.Width(), smallWidth);
    EXPECT_EQ(QSizeF(label.Width(), label.Height()), widgetTwips(label));
    EXPECT_EQ(label.Left(), 175.0F);
    EXPECT_EQ(label.Top(), 175.0F);
}

// An auto-sizing label takes exactly the size QLabel's own size hint gives its caption, whatever the
// alignment, tabs, line breaks or direction of the text.
TEST_F(LabelTest, AutoSizeIsQLabelsSizeHint)
{
    const QStringList captions{QStringLiteral("Mezőnév 1:"),      QStringLiteral("Összeg\t12 345 Ft"),
                               QStringLiteral("first\r\nsecond line"), QStringLiteral("  leading spaces"),
                               QStringLiteral("שלום עולם"),        QStringLiteral("fi ffl AV Wa"),
                               QStringLiteral("Kovács & Társa\tKft  "), QStringLiteral("egy\r\nkettő\r\nhárom"),
                               QStringLiteral("Ár: 12 (bruttó) שלום")};
    const struct {
        toolkit::Alignment alignment;
        Qt::Alignment qt;
    } alignments[] = {{toolkit::Alignment::Left, Qt::AlignLeft}, {toolkit::Alignment::Right, Qt::AlignRight},
                      {toolkit::Alignment::Center, Qt::AlignHCenter}};
    label.setAutoSize(true);
    for (const float points : {8.25F, 13.5F}) {
        label.setFontSize(points);
        for (const auto& [alignment, qt] : alignments) {
            label.setAlignment(alignment);
            for (const QString& caption : captions) {
                label.setCaption(caption);
                QLabel reference(window.client());
                reference.setTextFormat(Qt::PlainText);
                reference.setFont(label.widget()->font());
                reference.setAlignment(qt | Qt::AlignTop);
                reference.setText(label.widget()->property("text").toString());
                EXPECT_EQ(label.widget()->size(), reference.sizeHint()) << caption.toStdString() << " at " << points;
            }
        }
    }
}

// A caption with CR LF line breaks, as a multi-line text box gives them, shows as separate lines.
TEST_F(LabelTest, CrLfBreaksShowAsLines)
{
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("first"));
    const float oneLine = label.Height();
    label.setCaption(QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(label.Caption(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(label.widget()->property("text").toString(), QStringLiteral("first\nsecond"));
    EXPECT_GT(label.Height(), oneLine * 1.5F);
}

// The smallest size in the size list asks for a 0-point label: it still draws its caption.
TEST_F(LabelTest, ZeroPointLabelStillDraws)
{
    label.setAutoSize(true);
    label.setForeColor(QColor(255, 0, 0));
    label.setFontSize(0.0F);
    label.setCaption(QStringLiteral("MMMM"));
    window.show();
    EXPECT_EQ(label.FontSize(), 0.0F);
    ASSERT_GT(label.widget()->width(), 0);
    ASSERT_GT(label.widget()->height(), 0);
    const QImage shot = label.widget()->grab().toImage();
    bool inked = false;
    for (int y = 0; y < shot.height() && !inked; ++y) {
        for (int x = 0; x < shot.width() && !inked; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            inked = pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60;
        }
    }
    EXPECT_TRUE(inked);
}

} // namespace
