#include "tests/toolkit/TestWindow.h"

#include "toolkit/controls/LabelsOnDemand.h"

#include <gtest/gtest.h>

namespace {

using toolkittest::TestWindow;

// Three labels in a shown window, each made at its own place; the test counts how often a label is made.
class LabelsOnDemandTest : public ::testing::Test {
protected:
    LabelsOnDemandTest() { window.show(); }

    TestWindow window;
    int made = 0;
    toolkit::LabelsOnDemand labels{3, QStringLiteral("200,5"), [this](int index) {
                                       ++made;
                                       auto label = std::make_unique<toolkit::Label>(window.client());
                                       label->Move(120.0F, 255.0F * static_cast<float>(index), 465.0F, 255.0F);
                                       label->setVisible(true);
                                       return label;
                                   }};
};

// Captions are kept and changed as text: no label is made until one is asked for.
TEST_F(LabelsOnDemandTest, KeepsCaptionsWithoutMakingLabels)
{
    EXPECT_EQ(labels.count(), 3);
    EXPECT_EQ(labels.caption(1), QStringLiteral("200,5"));
    labels.setCaption(1, QStringLiteral("47,5"));
    EXPECT_EQ(labels.caption(1), QStringLiteral("47,5"));
    EXPECT_EQ(labels.caption(2), QStringLiteral("200,5"));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(labels.made(1));
}

// A label asked for is made once, at its place, shown, with the caption kept for it; from then on the label
// holds the caption, however it is changed.
TEST_F(LabelsOnDemandTest, MakesALabelOnceWithItsKeptCaption)
{
    labels.setCaption(2, QStringLiteral("85,1"));
    toolkit::Label& label = labels(2);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(labels.made(2));
    EXPECT_FALSE(labels.made(0));
    EXPECT_EQ(label.Caption(), QStringLiteral("85,1"));
    EXPECT_EQ(label.Top(), 510.0F);
    EXPECT_TRUE(label.widget()->isVisible());

    labels.setCaption(2, QStringLiteral("12,0"));
    EXPECT_EQ(label.Caption(), QStringLiteral("12,0"));
    label.setCaption(QStringLiteral("13,0"));
    EXPECT_EQ(labels.caption(2), QStringLiteral("13,0"));
    EXPECT_EQ(&labels(2), &label);
    EXPECT_EQ(made, 1);
}

TEST_F(LabelsOnDemandTest, RefusesAnIndexOutsideTheLabels)
{
    EXPECT_THROW(labels(3), std::out_of_range);
    EXPECT_THROW(labels.setCaption(-1, QString()), std::out_of_range);
    EXPECT_THROW(static_cast<void>(labels.caption(3)), std::out_of_range);
    EXPECT_EQ(made, 0);
}

} // namespace
