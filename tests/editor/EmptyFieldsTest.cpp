// Fields before the user has typed or placed them: an empty field shows its name faintly on the picture (on
// screen only), and fields the count takes into use start spread down the picture.
#include "tests/editor/PrintWindow.h"

#include "editor/FieldPlacement.h"
#include "tests/printing/PdfReadback.h"

#include <QTest>

#include <algorithm>

namespace {

using editortest::PrintWindowFixture;

constexpr int NamedSlot = 2;

class EmptyFields : public PrintWindowFixture {
protected:
    editor::Start& openWithName(const QString& name)
    {
        editor::Start& window = openShown();
        model::Form form = window.form();
        form.field(NamedSlot).name = name;
        window.showForm(form);
        return window;
    }

    // What the picture area shows over `area` (twips in the label's container).
    static QImage shown(const toolkit::Label& label, const QRect& area)
    {
        return label.widget()->parentWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The largest difference of one colour channel between the two images, over all their pixels.
    static int largestDifference(const QImage& a, const QImage& b)
    {
        int largest = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        }
        return largest;
    }

    // The picture over `area` with the label's name not drawn.
    static QImage shownWithoutName(toolkit::Label& label, const QRect& area)
    {
        const QString name = label.Placeholder();
        label.setPlaceholder(QString());
        const QImage bare = shown(label, area);
        label.setPlaceholder(name);
        return bare;
    }
};

TEST_F(EmptyFields, AnEmptyFieldShowsItsNameFaintlyAtItsPlaceUntilItHasAText)
{
    editor::Start& window = openWithName(QStringLiteral("Összeg:"));
    toolkit::Label& label = window.Label1(NamedSlot);
    ASSERT_EQ(label.Placeholder(), QStringLiteral("Összeg"));
    EXPECT_TRUE(label.Caption().isEmpty());
    const QRect named = label.widget()->geometry();
    const QImage bare = shownWithoutName(label, named);
    const int nameInk = largestDifference(shown(label, named), bare);
    EXPECT_GT(nameInk, 0) << "the name shows on the picture";

    // The same word typed is drawn in full and hides the name: the name's ink is fainter than a text's.
    typeField(NamedSlot, QStringLiteral("Összeg"));
    const QImage typed = shown(label, named);
    EXPECT_EQ(largestDifference(typed, shownWithoutName(label, named)), 0) << "with a text, the name is not drawn";
    EXPECT_LT(nameInk * 3, largestDifference(typed, bare) * 2) << "the name is faint";

    // A shorter text sizes the label to itself, not to the name; emptied, the name comes back.
    retype(window.Text1(NamedSlot), QStringLiteral("1"));
    EXPECT_LT(label.Width(), static_cast<float>(named.width()) * 15.0F / 2.0F);
    retype(window.Text1(NamedSlot), QString());
    EXPECT_EQ(label.widget()->geometry(), named);
    EXPECT_GT(largestDifference(shown(label, named), shownWithoutName(label, named)), 0);
}

TEST_F(EmptyFields, ARenamedFieldShowsItsNewNameAndAFieldWithoutOneItsNumber)
{
    editor::Start& window = openWithName(QStringLiteral("Kelt:"));
    EXPECT_EQ(window.Label1(NamedSlot).Placeholder(), QStringLiteral("Kelt"));
    model::Form form = window.form();
    form.field(NamedSlot).name = QString();
    window.showForm(form);
    EXPECT_EQ(window.Label1(NamedSlot).Placeholder(), QStringLiteral("3"));
    EXPECT_EQ(window.Label1(10).Placeholder(), QStringLiteral("Mezőnév 11"));
}

TEST_F(EmptyFields, TheNamesOfEmptyFieldsAreNotPrinted)
{
    openWithName(QStringLiteral("Összeg:"));
    typeField(0, QStringLiteral("Nev"));
    const printingtest::PdfSheet sheet(QPageSize(QPageSize::A4), QMarginsF(5.0, 5.0, 5.0, 5.0));
    pressPrintOn(sheet);
    ASSERT_TRUE(sheet.printed());
    QStringList words;
    for (const printingtest::PdfWord& word : printingtest::readPdfText(sheet.path()).words)
        words << word.text;
    EXPECT_EQ(words, QStringList{QStringLiteral("Nev")});
}

// Raising the count from 3 to 10 puts the seven new fields on rows of their own down the picture, their
// readouts following; a field that already has a place of its own keeps it; undo takes the step back whole.
TEST_F(EmptyFields, FieldsTheCountTakesIntoUseStartSpreadDownThePicture)
{
    editor::Start& window = openShown();
    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("3"));
    place(7, 1000.0F, 2000.0F);
    window.history.remember();
    const model::Form before = window.form();

    editortest::chooseFromList(window.cmbMezoNum, QStringLiteral("10"));

    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(QPointF(window.Label1(slot).Left(), window.Label1(slot).Top()), editor::FieldPlacement::startPlace(slot))
            << slot;
    }
    EXPECT_EQ(window.Label1(7).Left(), 1000.0F);
    EXPECT_EQ(window.Label1(7).Top(), 2000.0F);
    const toolkit::Image& picture = window.Image1;
    float previousTop = 0.0F;
    for (const int slot : {3, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(slot);
        const toolkit::Label& label = window.Label1(slot);
        EXPECT_GT(label.Left(), picture.Left());
        EXPECT_GT(label.Top(), previousTop + picture.Height() / 20.0F) << "each on a row of its own";
        EXPECT_LT(label.Top(), picture.Top() + picture.Height());
        previousTop = label.Top();
        const QString left = window.lbBal(slot).Caption();
        const QString top = window.lbTop(slot).Caption();
        window.placement().PozicioKiir(slot);
        EXPECT_EQ(window.lbBal(slot).Caption(), left);
        EXPECT_EQ(window.lbTop(slot).Caption(), top);
        EXPECT_NE(before.field(slot).top, window.form().field(slot).top);
    }
    EXPECT_GT(window.Label1(9).Top(), picture.Top() + picture.Height() * 3.0F / 4.0F) << "spread over the picture";

    QTest::keyClick(window.Text1(0).widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.form(), before);
}

} // namespace
