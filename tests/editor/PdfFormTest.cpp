// PDF forms in the window: a page of a PDF chosen as the picture (the page asked for when there are several,
// stored in the picture's path, shown sharp), PDFs that cannot be read, and "Nyomtatvány PDF-ből...", which
// saves a template made of a fillable PDF's fields and shows it.
#include "tests/editor/ShownStart.h"
#include "tests/editor/StartTestHook.h"
#include "tests/pdf/PdfFixtures.h"
#include "tests/printing/PdfReadback.h"
#include "tests/support/CaseName.h"

#include "editor/PaperAndPicture.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

using editortest::ShownStartFixture;

// A4, three pages, a 50 x 20 mm box at (20, 30) moved 10 mm down on each further page.
const QRectF FirstPageBox(20.0, 30.0, 50.0, 20.0);

class PdfForms : public ShownStartFixture {
protected:
    QString threePages()
    {
        const QString path = folder_.filePath(QStringLiteral("három oldal.pdf"));
        pdftest::writeFile(path, pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox}, 3));
        return path;
    }

    void browse(const std::optional<QString>& answer)
    {
        dialogs_.answerOpenFile(answer);
        QTest::mouseClick(start().cmdNyomtatvany.widget(), Qt::LeftButton);
    }

    // The box's frame on the window's picture, in the picture control's pixels.
    QRect shownFrame() const
    {
        const QImage shown = const_cast<PdfForms*>(this)->start().Image1.widget()->grab().toImage();
        return printingtest::inkBounds(shown.convertToFormat(QImage::Format_Grayscale8), 128);
    }

    // Where the frame of page `page` lies on the picture shown at A4 (508 x 719 pixels for 210 x 297 mm).
    static QRect expectedFrame(int page)
    {
        const double x = 508.0 / 210.0;
        const double y = 719.0 / 297.0;
        const QRectF box = FirstPageBox.translated(0.0, 10.0 * (page - 1));
        return QRectF(box.left() * x, box.top() * y, box.width() * x, box.height() * y).toRect();
    }
};

void expectNear(const QRect& seen, const QRect& wanted)
{
    EXPECT_NEAR(seen.left(), wanted.left(), 2);
    EXPECT_NEAR(seen.top(), wanted.top(), 2);
    EXPECT_NEAR(seen.right(), wanted.right(), 2);
    EXPECT_NEAR(seen.bottom(), wanted.bottom(), 2);
}

// A PDF of several pages asks which page; the page chosen is shown and kept after the file's name.
TEST_F(PdfForms, APdfOfSeveralPagesAsksWhichPageAndKeepsItInThePath)
{
    editor::Start& window = openShown();
    const QString path = threePages();
    dialogs_.answerChoice(toolkit::ChoiceAnswer{2, false});
    browse(path);

    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    EXPECT_EQ(dialogs_.choiceRequests()[0].items,
              QStringList({QStringLiteral("1. oldal"), QStringLiteral("2. oldal"), QStringLiteral("3. oldal")}));
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_EQ(window.paper().state().KepUtvonal, path + QStringLiteral("#3"));
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    ASSERT_NE(window.Image1.Picture().drawn(), nullptr);
    expectNear(shownFrame(), expectedFrame(3));
}

// Drawn at the screen's own pixels: a copy as large as the control, never a scaled-down rendering.
TEST_F(PdfForms, ThePageIsDrawnAtTheSizeItIsShown)
{
    editor::Start& window = openShown();
    const QString path = folder_.filePath(QStringLiteral("egy.pdf"));
    pdftest::writeFile(path, pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox}));
    browse(path);
    EXPECT_TRUE(dialogs_.choiceRequests().empty());
    EXPECT_EQ(window.paper().state().KepUtvonal, path);
    EXPECT_EQ(window.Image1.screenCopy().size(), QSize(508, 719));
    expectNear(shownFrame(), expectedFrame(1));
}

// Cancelling the page's question is cancelling the choice: nothing changes.
TEST_F(PdfForms, CancellingThePageQuestionChangesNothing)
{
    editor::Start& window = openShown();
    dialogs_.answerChoice(std::nullopt);
    browse(threePages());
    EXPECT_EQ(window.paper().state().KepUtvonal, QString());
    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    EXPECT_FALSE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_TRUE(dialogs_.messages().empty());
}

// A page after the first is kept only after a name ending in ".pdf"; of a PDF named otherwise it is refused
// with the picture left as it was.
TEST_F(PdfForms, ALaterPageOfAPdfNamedOtherwiseIsRefused)
{
    editor::Start& window = openShown();
    const QString path = folder_.filePath(QStringLiteral("űrlap.dat"));
    pdftest::writeFile(path, pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox}, 2));
    dialogs_.answerChoice(toolkit::ChoiceAnswer{1, false});
    browse(path);
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("„.pdf” végű"))) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(window.paper().state().KepUtvonal, QString());
    EXPECT_TRUE(window.Image1.Picture().isEmpty());

    // Its first page needs no number and is taken.
    dialogs_.answerChoice(toolkit::ChoiceAnswer{0, false});
    browse(path);
    EXPECT_EQ(window.paper().state().KepUtvonal, path);
    EXPECT_NE(window.Image1.Picture().drawn(), nullptr);
}

// A template's page is shown again from its path.
TEST_F(PdfForms, ATemplatesPageIsShownFromItsPath)
{
    editor::Start& window = openShown();
    editor::StartTestHook::setPicturePath(window, threePages() + QStringLiteral("#2"));
    window.paper().showTemplatePicture();
    EXPECT_TRUE(dialogs_.messages().empty());
    expectNear(shownFrame(), expectedFrame(2));
}

// The page kept after the file's name counts against the 250 characters the template keeps of the path: a
// path that no longer fits is told on saving, as any picture path too long, and nothing is written unless the
// user says so.
TEST_F(PdfForms, APagePastWhatThePathFieldKeepsIsToldOnSaving)
{
    editor::Start& window = openShown();
    // A file whose path is 249 characters: page 3 makes it 251.
    QString folder = folder_.path();
    while (folder.size() < 220) {
        folder += QStringLiteral("/nyomtatvanyok");
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + QString(249 - folder.size() - 5, QLatin1Char('a')) + QStringLiteral(".pdf");
    ASSERT_EQ(path.size(), 249);
    pdftest::writeFile(path, pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox}, 3));
    dialogs_.answerChoice(toolkit::ChoiceAnswer{2, false});
    browse(path);
    ASSERT_EQ(window.paper().state().KepUtvonal, path + QStringLiteral("#3"));

    dialogs_.answerInput(QStringLiteral("Hosszú útvonal"));
    dialogs_.answerMessage(toolkit::vbNo);
    QTest::mouseClick(window.cmdNyomtatvanySave.widget(), Qt::LeftButton);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const QString question = dialogs_.messages()[0].prompt;
    EXPECT_TRUE(question.contains(QStringLiteral("a háttérkép útvonala: 251 karakter hosszú, de csak az első 250 fér el")))
        << question.toStdString();
    EXPECT_EQ(model::TemplateFile(templateFilePath()).recordCount(), 0);
}

enum class Unreadable { Damaged, Encrypted, ZeroBytes, NotPdf };

struct UnreadableCase {
    const char* name;
    Unreadable kind;
};

class UnreadablePdf : public PdfForms, public ::testing::WithParamInterface<UnreadableCase> {};

// Told as a picture that cannot be read, naming the file; the picture shown and its path stay.
TEST_P(UnreadablePdf, IsToldAndChangesNothing)
{
    editor::Start& window = openShown();
    const QString first = threePages();
    dialogs_.answerChoice(toolkit::ChoiceAnswer{0, false});
    browse(first);
    const toolkit::Picture shown = window.Image1.Picture();
    ASSERT_FALSE(shown.isEmpty());

    const QString bad = folder_.filePath(QStringLiteral("rossz.pdf"));
    switch (GetParam().kind) {
    case Unreadable::Damaged: pdftest::writeFile(bad, pdftest::damagedPdf()); break;
    case Unreadable::Encrypted:
        pdftest::writeFile(bad, pdftest::encryptedPdf(pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox})));
        break;
    case Unreadable::ZeroBytes: pdftest::writeFile(bad, {}); break;
    case Unreadable::NotPdf: pdftest::writeFile(bad, "<html>nem PDF</html>"); break;
    }
    browse(bad);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const QString message = dialogs_.messages()[0].prompt;
    EXPECT_TRUE(message.startsWith(QStringLiteral("A kép nem tölthető be: ") + bad)) << message.toStdString();
    EXPECT_EQ(window.paper().state().KepUtvonal, first);
    EXPECT_EQ(window.Image1.Picture(), shown);
    EXPECT_EQ(dialogs_.choiceRequests().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadablePdf,
                         ::testing::Values(UnreadableCase{"Damaged", Unreadable::Damaged},
                                           UnreadableCase{"Encrypted", Unreadable::Encrypted},
                                           UnreadableCase{"ZeroBytes", Unreadable::ZeroBytes},
                                           UnreadableCase{"NotPdf", Unreadable::NotPdf}),
                         testsupport::CaseName());

class TemplateFromPdf : public PdfForms {
protected:
    QString sample()
    {
        const QString path = folder_.filePath(QStringLiteral("kérelem.pdf"));
        pdftest::writeFile(path, pdftest::fillablePdf(pdftest::sampleForm()));
        return path;
    }

    void importPdf(const std::optional<QString>& file, const QString& name)
    {
        dialogs_.answerOpenFile(file);
        dialogs_.answerInput(name);
        Q_EMIT start().mnuPdfbol->Click();
    }

    model::Form stored(int recordNumber) const
    {
        const model::TemplateFile file(templateFilePath());
        model::Form form = model::formOf(file.read(recordNumber));
        model::ExtrasFile(file).read().applyTo(form, form.name, form.sorszam);
        return form;
    }
};

// The template is saved under its name with its fields and their settings, then shown as choosing it shows it.
TEST_F(TemplateFromPdf, IsSavedAndShown)
{
    editor::Start& window = openShown();
    EXPECT_EQ(window.mnuPdfbol->Caption(), QStringLiteral("Nyomtatvány &PDF-ből..."));
    const QString path = sample();
    importPdf(path, QStringLiteral("Kérelem"));

    EXPECT_TRUE(dialogs_.messages().empty()) << dialogs_.messages().front().prompt.toStdString();
    ASSERT_EQ(model::TemplateFile(templateFilePath()).recordCount(), 1);
    const model::Form saved = stored(1);
    EXPECT_EQ(saved.name, QStringLiteral("Kérelem"));
    EXPECT_EQ(saved.fieldCount, 4);
    EXPECT_EQ(saved.picturePath, path);
    EXPECT_EQ(saved.field(0).name, QStringLiteral("Név"));
    ASSERT_TRUE(saved.field(2).extras.boxes);
    EXPECT_EQ(saved.field(2).extras.boxes->count, pdftest::SampleCombCells);
    EXPECT_EQ(saved.field(3).extras.align, model::Align::Right);

    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QStringLiteral("Kérelem"));
    EXPECT_EQ(window.form().fieldCount, 4);
    EXPECT_EQ(window.lbMezonev(2).Caption(), QStringLiteral("Adószám"));
    EXPECT_EQ(window.paper().state().KepUtvonal.trimmed(), path);
    EXPECT_NE(window.Image1.Picture().drawn(), nullptr);
    EXPECT_FALSE(window.layoutChangedSinceSaved());
    EXPECT_TRUE(window.cmdModosit.Enabled());
}

// Saving under a name the file holds asks first; keeping the old template writes nothing.
TEST_F(TemplateFromPdf, ASameNamedTemplateIsOverwrittenOnlyWhenTheUserSays)
{
    openShown();
    const QString path = sample();
    importPdf(path, QStringLiteral("Kérelem"));
    const QByteArray before = templateFileBytes();
    ASSERT_EQ(before.size(), 5593);

    dialogs_.answerMessage(toolkit::vbNo);
    importPdf(path, QStringLiteral("Kérelem"));
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Kérelem"))) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(templateFileBytes(), before);
}

// Unsaved changes on screen are settled first: "Mégse" keeps them and saves nothing; "Elvetés" lets them go.
TEST_F(TemplateFromPdf, ChangesNotSavedAreSettledFirst)
{
    editor::Start& window = openShown();
    const QString path = sample();
    window.Text1(3).setText(QStringLiteral("még nincs mentve"));
    ASSERT_TRUE(window.layoutChangedSinceSaved());

    dialogs_.answerMessage(toolkit::vbCancel);
    importPdf(path, QStringLiteral("Kérelem"));
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::MessageButtons::SaveDiscardCancel | toolkit::vbQuestion);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("„Kérelem”"))) << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(model::TemplateFile(templateFilePath()).recordCount(), 0);
    EXPECT_EQ(window.Text1(3).Text(), QStringLiteral("még nincs mentve"));

    dialogs_.answerMessage(toolkit::MessageAnswer::Discard);
    importPdf(path, QStringLiteral("Kérelem"));
    EXPECT_EQ(model::TemplateFile(templateFilePath()).recordCount(), 1);
    EXPECT_EQ(window.Text1(3).Text(), QString());
    EXPECT_EQ(window.lbMezonev(0).Caption(), QStringLiteral("Név"));
}

// Fields on several pages: the user chooses the page; the fields of the others are named in a message.
TEST_F(TemplateFromPdf, FieldsOnSeveralPagesAskWhichPage)
{
    editor::Start& window = openShown();
    const QString path = folder_.filePath(QStringLiteral("két oldal.pdf"));
    const pdftest::FixtureField first{QStringLiteral("Elso"), {}, QRectF(10.0, 10.0, 30.0, 8.0)};
    const pdftest::FixtureField third{QStringLiteral("Harmadik"), {}, QRectF(10.0, 30.0, 30.0, 8.0)};
    pdftest::writeFile(path, pdftest::fillablePdf({pdftest::FixturePage{QSizeF(210.0, 297.0), {first}},
                                                   pdftest::FixturePage{QSizeF(210.0, 297.0), {}},
                                                   pdftest::FixturePage{QSizeF(210.0, 297.0), {third}}}));
    dialogs_.answerChoice(toolkit::ChoiceAnswer{1, false});
    importPdf(path, QStringLiteral("Harmadik oldal"));

    ASSERT_EQ(dialogs_.choiceRequests().size(), 1U);
    EXPECT_EQ(dialogs_.choiceRequests()[0].items, QStringList({QStringLiteral("1. oldal"), QStringLiteral("3. oldal")}));
    EXPECT_EQ(stored(1).picturePath, path + QStringLiteral("#3"));
    EXPECT_EQ(window.lbMezonev(0).Caption(), QStringLiteral("Harmadik"));
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_EQ(dialogs_.messages()[0].style, toolkit::MessageStyle(toolkit::vbInformation));
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Elso (1. oldal)")))
        << dialogs_.messages()[0].prompt.toStdString();
}

struct RefusedCase {
    const char* name;
    std::function<QByteArray()> pdf;
    const char* mentions;
};

class RefusedPdf : public TemplateFromPdf, public ::testing::WithParamInterface<RefusedCase> {};

// A PDF without text fields, or one that cannot be read: told, with the file and the window as they were.
TEST_P(RefusedPdf, IsToldAndNothingIsSaved)
{
    editor::Start& window = openShown();
    const QString path = folder_.filePath(QStringLiteral("nem űrlap.pdf"));
    pdftest::writeFile(path, GetParam().pdf());
    const model::Form before = window.form();
    importPdf(path, QStringLiteral("Semmi"));

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const QString message = dialogs_.messages()[0].prompt;
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().mentions))) << message.toStdString();
    // Refused before the name was asked.
    EXPECT_TRUE(dialogs_.inputs().empty());
    EXPECT_EQ(model::TemplateFile(templateFilePath()).recordCount(), 0);
    EXPECT_EQ(window.form(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedPdf,
                         ::testing::Values(RefusedCase{"NoTextFields",
                                                       [] { return pdftest::boxesPdf(QSizeF(210.0, 297.0), {FirstPageBox}); },
                                                       "nincs kitölthető szövegmező"},
                                           RefusedCase{"Damaged", pdftest::damagedPdf, "sérült"}),
                         testsupport::CaseName());

} // namespace
