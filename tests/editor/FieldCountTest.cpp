// The field count: which slots are shown, and how wide the first column's boxes are.
#include "tests/editor/ShownStart.h"
#include "tests/support/CaseName.h"

#include "editor/FieldEditing.h"
#include "editor/FieldPlacement.h"

#include <QTest>

namespace {

using editortest::ShownStartFixture;

constexpr float Narrow = 3705.0F;
constexpr float Wide = 7965.0F;

class FieldCount : public ShownStartFixture {};
struct CountCase {
    const char* name;
    int count;
};

class ChosenCount : public FieldCount, public ::testing::WithParamInterface<CountCase> {};

// Slots 0 to n - 1 are shown; a first-column box is narrow exactly while its partner k + 24 is in
// use; the multi-line box and the second column keep their widths.
TEST_P(ChosenCount, ChoosingACountShowsTheFirstSlotsAndWidensTheBoxesOfHiddenPartners)
{
    const int count = GetParam().count;
    editor::Start& window = openShown();
    // From a count that hides every partner and widens every box, so that only the chosen count decides.
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("1"));

    editortest::chooseFromList(window.cmbMezoNum, QString::number(count));

    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const bool inUse = slot < count;
        EXPECT_EQ(window.Text1(slot).Visible(), inUse);
        EXPECT_EQ(window.Label1(slot).Visible(), inUse);
        EXPECT_EQ(window.lbMezonev(slot).Visible(), inUse);
        EXPECT_EQ(window.Text1(slot).widget()->isVisible(), inUse);
        EXPECT_EQ(window.Label1(slot).widget()->isVisible(), inUse);
    }
    for (int k = 0; k <= 22; ++k) {
        EXPECT_EQ(window.Text1(k).Width(), k + 24 < count ? Narrow : Wide) << k;
    }
    EXPECT_EQ(window.Text1(23).Width(), 7995.0F);
    for (int slot = 24; slot < editor::Start::SlotCount; ++slot) {
        EXPECT_EQ(window.Text1(slot).Width(), 2500.0F) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ChosenCount,
                         ::testing::Values(CountCase{"Count47", 47}, CountCase{"Count25", 25},
                                           CountCase{"Count24", 24}, CountCase{"Count23", 23},
                                           CountCase{"Count1", 1}),
                         testsupport::CaseName());

// A stored count outside the list: slots beyond 46 are skipped, 0 or less hides every slot.
TEST_F(FieldCount, CountsOutsideTheListShowWhatExists)
{
    editor::Start& window = openShown();
    struct Case {
        int count;
        int shown;
    };
    for (const Case c : {Case{60, 47}, Case{0, 0}, Case{-3, 0}, Case{47, 47}}) {
        window.fields().MezoNumBeallit(c.count);
        for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
            EXPECT_EQ(window.Label1(slot).Visible(), slot < c.shown) << c.count << " " << slot;
        }
    }
}

// Texts, names, positions and readouts of hidden slots come back as they were.
TEST_F(FieldCount, LoweringAndRaisingTheCountKeepsWhatTheSlotsHeld)
{
    editor::Start& window = openShown();
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        window.Text1(slot).setText(QStringLiteral("szöveg %1").arg(slot));
        window.lbMezonev(slot).setCaption(QStringLiteral("Név %1:").arg(slot));
        window.Label1(slot).setLeft(100.0F + 10.0F * static_cast<float>(slot));
        window.Label1(slot).setTop(3000.0F + 15.5F * static_cast<float>(slot));
        window.placement().PozicioKiir(slot);
    }
    QStringList readouts;
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        readouts << window.lbBal(slot).Caption() << window.lbTop(slot).Caption();
    }

    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("5"));
    ASSERT_FALSE(window.Label1(5).Visible());
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("47"));

    QStringList readoutsAfter;
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(window.Label1(slot).Visible());
        EXPECT_EQ(window.Text1(slot).Text(), QStringLiteral("szöveg %1").arg(slot));
        EXPECT_EQ(window.Label1(slot).Caption(), QStringLiteral("szöveg %1").arg(slot));
        EXPECT_EQ(window.lbMezonev(slot).Caption(), QStringLiteral("Név %1:").arg(slot));
        EXPECT_EQ(window.Label1(slot).Left(), 100.0F + 10.0F * static_cast<float>(slot));
        EXPECT_EQ(window.Label1(slot).Top(), 3000.0F + 15.5F * static_cast<float>(slot));
        readoutsAfter << window.lbBal(slot).Caption() << window.lbTop(slot).Caption();
    }
    EXPECT_EQ(readoutsAfter, readouts);
}

// A count typed into the box and confirmed with Enter is applied as a choice from the list is, and kept for
// undo; a text that is no count from 1 to 47 is refused with a message naming it, and nothing changes.
TEST_F(FieldCount, ATypedCountIsAppliedOnEnter)
{
    editor::Start& window = openShown();
    QWidget* box = window.cmbMezoNum.widget();
    window.cmbMezoNum.SetFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("15"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window.cmbMezoNum.Text(), QStringLiteral("15"));
    EXPECT_TRUE(window.Label1(14).Visible());
    EXPECT_FALSE(window.Label1(15).Visible());
    EXPECT_TRUE(dialogs_.messages().empty());

    for (const QString& refused : {QStringLiteral("48"), QStringLiteral("0"), QStringLiteral("1,5"), QString()}) {
        SCOPED_TRACE(refused.toStdString());
        const std::size_t shown = dialogs_.messages().size();
        window.cmbMezoNum.setText(refused);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(dialogs_.messages().size(), shown + 1);
        EXPECT_TRUE(dialogs_.messages().back().prompt.contains(QStringLiteral("„%1”").arg(refused)));
        EXPECT_TRUE(window.Label1(14).Visible());
        EXPECT_FALSE(window.Label1(15).Visible());
    }

    // One step for the typed count, back to all 47.
    window.cmbMezoNum.setText(QStringLiteral("15"));
    QTest::keyClick(window.Text1(0).widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window.Label1(46).Visible());
    EXPECT_EQ(window.cmbMezoNum.Text(), QStringLiteral("47"));
    EXPECT_FALSE(window.history.canUndo());
}

} // namespace
