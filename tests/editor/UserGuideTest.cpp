// The user guide: F1 and "Súgó" hand it to the desktop through the shell layer, and its pictures are made
// here from the real window, so that they cannot fall behind the window unnoticed.
#include "tests/editor/PrintWindow.h"

#include "editor/FieldPlacement.h"
#include "editor/PrintCommands.h"
#include "editor/PrintPreview.h"
#include "editor/Scale.h"
#include "editor/UserGuide.h"
#include "tests/support/ScriptedShell.h"
#include "toolkit/printer/DefaultPrinter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <array>

namespace {

using editortest::PrintWindowFixture;

// The guide is looked up in, read from and link-checked against this folder, which comes from the
// BREVARO_DOCS macro.
const QString DocsFolder = QStringLiteral(BREVARO_DOCS);
// Renewing the guide's pictures: `BREVARO_GUIDE_PICTURES=docs ctest -R UserGuide` writes them there.
constexpr const char* PicturesFolderVariable = "BREVARO_GUIDE_PICTURES";

// Adds a scripted shell to the print-window fixture, so that tests can read back which addresses
// the guide commands handed to the desktop, and can make the shell refuse them.
class UserGuide : public PrintWindowFixture {
protected:
    testsupport::ScriptedShell shell_;

    // Gives an empty string when the guide cannot be opened, so callers assert that it is
    // non-empty before checking its content; the bytes are decoded as UTF-8.
    static QString guideText()
    {
        QFile guide(QDir(DocsFolder).filePath(editor::UserGuideFile));
        return guide.open(QIODevice::ReadOnly) ? QString::fromUtf8(guide.readAll()) : QString();
    }

    // A yellow postal cheque lying on A5, as a scan: a frame, a title and the boxes of its fields.
    QString writeCheque() const
    {
        // 1480 by 1050 pixels keeps the proportions close to a lying A5 sheet, about 1.41 to 1.
        QImage scan(1480, 1050, QImage::Format_RGB32);
        scan.fill(QColor(0xFF, 0xF2, 0xB0));
        QPainter painter(&scan);
        painter.setPen(QPen(QColor(0xC0, 0x60, 0x20), 4));
        painter.drawRect(20, 20, 1440, 1010);
        QFont title = painter.font();
        title.setPixelSize(48);
        painter.setFont(title);
        painter.drawText(QPoint(60, 100), QStringLiteral("Postai csekk"));
        // Four boxes in the left column, 110 pixels high and starting every 180 pixels from y 200
        // (200, 380, 560, 740), plus one box at the top right.
        for (int row = 0; row < 4; ++row)
            painter.drawRect(60, 200 + 180 * row, 840, 110);
        painter.drawRect(960, 200, 460, 110);
        // Painting is ended before the save, so the saved file holds every stroke.
        painter.end();
        const QString path = folder_.filePath(QStringLiteral("csekk.jpg"));
        // EXPECT rather than ASSERT, so the path is still returned and a failed save shows up in
        // the test that uses it.
        EXPECT_TRUE(scan.save(path, "JPG", 90));
        return path;
    }

    // Saves the picture under `name` in `folder`; it must show something, not one flat colour.
    static void savePicture(const QImage& picture, const QString& folder, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(picture.isNull());
        QSet<QRgb> colours;
        // Every fourth pixel in both directions is sampled; more than eight distinct colours rule
        // out a blank or single-colour grab.
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 8);
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name), "PNG"));
        // The size check confirms that a non-empty file actually reached the folder.
        EXPECT_GT(QFileInfo(QDir(folder).filePath(name)).size(), 0);
    }
};

TEST_F(UserGuide, F1AndTheSugoMenuOpenTheGuideInTheDesktopsViewer)
{
    editor::Start& window = openShown();
    const QString guide = editor::findUserGuide(editor::userGuideFolders());
    ASSERT_TRUE(guide.endsWith(QLatin1Char('/') + editor::UserGuideFile)) << guide.toStdString();

    // One press of F1 on a text box and one click of the menu item should each open the guide
    // once, so the shell must have recorded the same file URL twice.
    QTest::keyClick(window.Text1(0).widget(), Qt::Key_F1);
    Q_EMIT window.mnuSugo->Click();

    const QString address = QUrl::fromLocalFile(guide).toString();
    EXPECT_EQ(shell_.openedAddresses(), (QStringList{address, address}));
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(UserGuide, TheFirstFolderHoldingTheGuideIsTheOneOpened)
{
    QTemporaryDir empty;
    QTemporaryDir first;
    // Opening for writing creates an empty file; only the file's existence matters to the lookup.
    QFile(first.filePath(editor::UserGuideFile)).open(QIODevice::WriteOnly);
    // The empty folder is skipped, and the first folder wins even though the docs folder listed
    // after it also holds the guide; the expected path is cleaned so that both sides compare in
    // the same form.
    EXPECT_EQ(editor::findUserGuide({empty.path(), first.path(), DocsFolder}),
              QDir::cleanPath(first.filePath(editor::UserGuideFile)));
    EXPECT_EQ(editor::findUserGuide({empty.path()}), QString());
}

TEST_F(UserGuide, AGuideNotFoundOrNotTakenIsToldInAMessage)
{
    openShown();
    QTemporaryDir empty;
    // With only an empty folder there is nothing to open, so exactly one message appears and the
    // shell is never asked.
    editor::openUserGuide({empty.path()});
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("nem található")));
    EXPECT_TRUE(shell_.openedAddresses().isEmpty());

    // The guide is found this time, but the shell refuses it, which must add a second, different
    // message.
    shell_.setOpensAddresses(false);
    editor::openUserGuide({DocsFolder});
    ASSERT_EQ(dialogs_.messages().size(), 2U);
    EXPECT_TRUE(dialogs_.messages()[1].prompt.contains(QStringLiteral("nem sikerült megnyitni")));
}

TEST_F(UserGuide, EveryPageAndPictureTheGuideLinksToIsBesideIt)
{
    const QString guide = guideText();
    ASSERT_FALSE(guide.isEmpty());
    // The character class forbids '#' and ':' up to the closing quote. A relative link such as
    // href="mezobeallitasok.md" is captured, while a value with a scheme or a fragment does not
    // match at all.
    const QRegularExpression link(QStringLiteral(R"re((?:href|src)="([^"#:]+)")re"));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(guide)) {
        ++links;
        EXPECT_TRUE(QFileInfo::exists(QDir(DocsFolder).filePath(match.captured(1)))) << match.captured(1).toStdString();
    }
    // At least one link must be found, so the existence checks above cannot pass vacuously.
    EXPECT_GT(links, 0);
    for (const char* page : {"kitoltes-tablazatbol.md", "mezobeallitasok.md"})
        EXPECT_TRUE(guide.contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(page)))) << page;
}

// The pictures go into the folder the variable names, or into one of the test's own; either way each is
// checked to show the window and to be one the guide shows.
TEST_F(UserGuide, ThePicturesOfTheGuideAreMadeFromTheRealWindow)
{
    const QByteArray named = qgetenv(PicturesFolderVariable);
    // An unset or empty variable sends the pictures to the test's own temporary folder.
    const QString pictures = named.isEmpty() ? folder_.path() : QString::fromLocal8Bit(named);
    editor::Start& window = openShown();
    // The answer is queued before the click, so the file dialog that the click raises receives the
    // cheque scan.
    dialogs_.answerOpenFile(writeCheque());
    QTest::mouseClick(window.cmdNyomtatvany.widget(), Qt::LeftButton);
    window.opA5.setValue(true);
    window.opOrientacio(0).setValue(true);
    model::Form form = window.form();
    form.fieldCount = 5;
    const QStringList names{QStringLiteral("Név:"), QStringLiteral("Cím:"), QStringLiteral("Összeg:"),
                            QStringLiteral("Számlaszám:"), QStringLiteral("Kelt:")};
    const QStringList texts{QStringLiteral("Kiss Anna"), QStringLiteral("Budapest, Fő utca 1."),
                            QStringLiteral("12 500"), QString(), QString()};
    const std::array<QPointF, 5> placesMm{QPointF(11, 31), QPointF(11, 56.5), QPointF(11, 82), QPointF(11, 107.5),
                                          QPointF(139, 31)};
    // Only slots 0 to 4 stay shown; every other slot is hidden so the pictures hold just these
    // five fields.
    for (int slot = 0; slot < editor::Start::SlotCount; ++slot)
        form.field(slot).shown = slot < 5;
    for (int slot = 0; slot < 5; ++slot) {
        const QPointF placeMm = placesMm.at(static_cast<std::size_t>(slot));
        form.field(slot).name = names[slot];
        form.field(slot).text = texts[slot];
        // Millimetre places are snapped to the nearest screen twips before being wrapped as twips,
        // so that the labels sit on whole pixels.
        form.field(slot).left = model::Twips::fromScreen(editor::nearestScreenTwips(placeMm.x()));
        form.field(slot).top = model::Twips::fromScreen(editor::nearestScreenTwips(placeMm.y()));
    }
    window.showForm(form);
    // Field 2 is chosen so the main-window picture shows a chosen field; the choice is ended
    // before typing below.
    window.placement().chooseField(2);

    savePicture(window.window()->grab().toImage(), pictures, QStringLiteral("utmutato-foablak.png"));
    // Both geometries are in the parent's coordinates, so the grab is taken from the parent, over
    // their union grown by 4 pixels on each side.
    const QRect paperPanel = window.Frame2.widget()->geometry().united(window.Frame3.widget()->geometry());
    savePicture(window.Frame2.widget()->parentWidget()->grab(paperPanel.adjusted(-4, -4, 4, 4)).toImage(), pictures,
                QStringLiteral("utmutato-papir.png"));

    // The preview on a standing sheet: the date past its edge is marked in red.
    window.placement().endFieldChoice();
    typeField(4, QStringLiteral("2026. december 13."));
    window.opOrientacio(1).setValue(true);
    // A PDF sheet of standing A5 with 4 mm margins becomes the printer target; the previous target
    // is kept so it can be put back after the grab.
    const printingtest::PdfSheet standing(QPageSize(QPageSize::A5), QMarginsF(4.0, 4.0, 4.0, 4.0));
    std::unique_ptr<toolkit::PrinterTarget> previous = toolkit::setPrinterTarget(standing.target());
    Q_EMIT window.mnuNyomtatasiKep->Click();
    editor::PrintPreview* preview = window.printing().printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->view().marks().empty());
    savePicture(preview->grab().toImage(), pictures, QStringLiteral("utmutato-nyomtatasi-kep.png"));
    toolkit::setPrinterTarget(std::move(previous));

    const QString guide = guideText();
    // Each picture made here must also be one that the guide shows through a src attribute.
    for (const char* picture : {"utmutato-foablak.png", "utmutato-papir.png", "utmutato-nyomtatasi-kep.png"})
        EXPECT_TRUE(guide.contains(QStringLiteral("src=\"%1\"").arg(QLatin1String(picture)))) << picture;
}

} // namespace
