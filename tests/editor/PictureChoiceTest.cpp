// The scanned blank form: the file-open dialog, the picture path and what the picture area shows.
#include "tests/editor/StartTestHook.h"
#include "tests/editor/ShownStart.h"
#include "tests/support/CaseName.h"

#include "editor/PaperAndPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <sys/stat.h>

namespace {

using editortest::ShownStartFixture;

const QColor Red(230, 20, 20);
const QColor Blue(20, 20, 230);

// Within what JPEG keeps of a flat colour.
bool near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

class PictureChoice : public ShownStartFixture {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void browse(const std::optional<QString>& answer)
    {
        dialogs_.answerOpenFile(answer);
        QTest::mouseClick(start().cmdNyomtatvany.widget(), Qt::LeftButton);
    }
};

// The dialog shows ".jpg", ".jpeg" and ".pdf" files, first in the program folder, then where the current
// picture lies, else in the folder of the last choice.
TEST_F(PictureChoice, TheDialogOpensOnJpegAndPdfFilesWhereTheUserWasLast)
{
    editor::Start& window = openShown();
    browse(std::nullopt);
    ASSERT_EQ(dialogs_.openRequests().size(), 1U);
    const toolkit::OpenFileRequest& first = dialogs_.openRequests()[0];
    EXPECT_EQ(first.filter, QStringLiteral("*.jpg *.jpeg *.JPG *.JPEG *.pdf *.PDF"));
    EXPECT_EQ(first.fileName, QString());
    EXPECT_EQ(first.initDir, folder_.path());

    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("szkennek")));
    const QString inFolder = writeScan(QStringLiteral("szkennek/kérvény.jpeg"), QSize(40, 60), Red, Blue);
    browse(inFolder);
    ASSERT_EQ(window.paper().state().KepUtvonal, inFolder);
    browse(std::nullopt);
    EXPECT_EQ(dialogs_.openRequests().back().initDir, folder_.filePath(QStringLiteral("szkennek")));

    // A template whose picture folder is gone: the folder of the last choice.
    editor::StartTestHook::setPicturePath(window, QStringLiteral("/nincs/ilyen/mappa/csekk.jpg"));
    browse(std::nullopt);
    EXPECT_EQ(dialogs_.openRequests().back().initDir, folder_.filePath(QStringLiteral("szkennek")));
}

// Cancelling changes nothing: the picture, its path (and so what a later save or modify stores)
// and the save button stay as they were.
TEST_F(PictureChoice, CancellingChangesNothing)
{
    editor::Start& window = openShown();
    browse(std::nullopt);
    EXPECT_EQ(window.paper().state().KepUtvonal, QString());
    EXPECT_FALSE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_TRUE(window.Image1.Picture().isEmpty());

    const QString path = writeScan(QStringLiteral("csekk.jpg"), QSize(40, 60), Red, Blue);
    browse(path);
    const toolkit::Picture shown = window.Image1.Picture();
    browse(std::nullopt);
    EXPECT_EQ(window.paper().state().KepUtvonal, path);
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_EQ(window.Image1.Picture(), shown);
    EXPECT_TRUE(dialogs_.messages().empty());
}

// A chosen picture fills the whole picture control, stretched, and keeps its full resolution.
TEST_F(PictureChoice, AChosenJpegShowsStretchedOverThePicture)
{
    editor::Start& window = openShown();
    const QString path = writeScan(QStringLiteral("csekk.jpg"), QSize(160, 96), Red, Blue);

    browse(path);

    EXPECT_EQ(window.paper().state().KepUtvonal, path);
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_EQ(window.Image1.Picture().image().size(), QSize(160, 96));
    const QImage shown = window.Image1.widget()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(508, 719));
    EXPECT_TRUE(near(shown.pixelColor(20, 20), Red));
    EXPECT_TRUE(near(shown.pixelColor(230, 700), Red));
    EXPECT_TRUE(near(shown.pixelColor(280, 20), Blue));
    EXPECT_TRUE(near(shown.pixelColor(490, 700), Blue));
    EXPECT_TRUE(dialogs_.messages().empty());
}

// A colour scan of an A4 page at 600 dpi decodes to 133 MiB, more than Qt lets a picture reader
// take by default: it loads and shows all the same, at its full size.
TEST_F(PictureChoice, AnA4PageScannedAt600DpiInColourLoads)
{
    editor::Start& window = openShown();
    const QString path = writeScan(QStringLiteral("600dpi.jpg"), QSize(4960, 7016), Red, Blue);

    browse(path);

    EXPECT_TRUE(dialogs_.messages().empty()) << dialogs_.messages().front().prompt.toStdString();
    EXPECT_EQ(window.paper().state().KepUtvonal, path);
    EXPECT_EQ(window.Image1.Picture().image().size(), QSize(4960, 7016));
    EXPECT_EQ(window.Image1.screenCopy().size(), QSize(508, 719));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Red));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(480, 700), Blue));
}

struct NarrowPixels {
    const char* name;
    QImage::Format format;
    const char* fileFormat;
};

class NarrowPixelPicture : public PictureChoice, public ::testing::WithParamInterface<NarrowPixels> {};

// A picture of fewer than 32 bits a pixel (a greyscale scan, a picture with a palette) is made
// smaller in bands of rows: every row lands where it belongs.
TEST_P(NarrowPixelPicture, ShowsItsRowsInPlace)
{
    const NarrowPixels& c = GetParam();
    editor::Start& window = openShown();
    QImage source(320, 2000, QImage::Format_RGB32);
    source.fill(QColor(40, 40, 40));
    QPainter painter(&source);
    painter.fillRect(0, 1000, 320, 1000, QColor(220, 220, 220));
    painter.end();
    const QString path = folder_.filePath(QStringLiteral("keskeny.%1").arg(QString::fromLatin1(c.fileFormat)));
    ASSERT_TRUE(source.convertToFormat(c.format).save(path, c.fileFormat, 95));

    browse(path);

    ASSERT_EQ(window.Image1.Picture().image().format(), c.format);
    const QImage shown = window.Image1.widget()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(508, 719));
    // The edge lies at row 359.5 of the 719; bands are 16 rows.
    for (const int row : {0, 15, 16, 200, 357}) {
        EXPECT_TRUE(near(shown.pixelColor(250, row), QColor(40, 40, 40))) << row;
    }
    for (const int row : {362, 367, 368, 600, 718}) {
        EXPECT_TRUE(near(shown.pixelColor(250, row), QColor(220, 220, 220))) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, NarrowPixelPicture,
                         ::testing::Values(NarrowPixels{"GreyJpeg", QImage::Format_Grayscale8, "jpg"},
                                           NarrowPixels{"PalettePng", QImage::Format_Indexed8, "png"}),
                         testsupport::CaseName());

// A custom paper far larger than the frame: the frame shows the picture's top-left part at the
// large scale, and the screen copy holds no more than the frame can show.
TEST_F(PictureChoice, APictureOnPaperLargerThanTheFrameShowsItsCornerAndStaysSmall)
{
    editor::Start& window = openShown();
    QTest::mouseClick(window.opEgyedi.widget(), Qt::LeftButton);
    editortest::typeText(window.txtSzeles.widget(), QStringLiteral("2000"));
    window.txtMagas.setText(QStringLiteral("2000"));
    QTest::mouseClick(window.cmdPapirMeret.widget(), Qt::LeftButton);
    ASSERT_EQ(window.Image1.widget()->size(), QSize(4841, 4841));
    // 24 of 400 columns are red: about 290 pixels at 2000 mm.
    const QString path = writeScan(QStringLiteral("nagy.jpg"), QSize(400, 240), Red, Blue, 24);

    browse(path);

    EXPECT_EQ(window.Image1.Picture().image().size(), QSize(400, 240));
    const QSize frame = window.Frame1.inside()->size();
    const QSize copy = window.Image1.screenCopy().size();
    EXPECT_LE(copy.width(), frame.width());
    EXPECT_LE(copy.height(), frame.height());
    const QImage shown = window.Frame1.inside()->grab().toImage();
    const QPoint corner = window.Image1.widget()->pos();
    EXPECT_TRUE(near(shown.pixelColor(corner + QPoint(100, 300)), Red));
    EXPECT_TRUE(near(shown.pixelColor(corner + QPoint(400, 300)), Blue));

    // Back at A4 the whole picture is shown again.
    QTest::mouseClick(window.opA4.widget(), Qt::LeftButton);
    EXPECT_EQ(window.Image1.screenCopy().size(), QSize(508, 719));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(10, 700), Red));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(100, 10), Blue));
}

enum class Then { Cancel, Other, Same, OtherExtension, Garbage, Missing, Truncated, Fifo, Folder, DeclaresHugeSize };

struct SecondChoice {
    const char* name;
    Then then;
};

class ChosenAgain : public PictureChoice, public ::testing::WithParamInterface<SecondChoice> {};

// After one picture was loaded, a second use of the dialog: what the path, the picture and the
// messages become. A file that cannot be read is named in a message, and the path goes back to
// the picture still shown.
TEST_P(ChosenAgain, ThePathAndThePictureFollowTheChoice)
{
    editor::Start& window = openShown();
    const QString first = writeScan(QStringLiteral("első.jpg"), QSize(64, 32), Red, Blue);
    browse(first);
    const toolkit::Picture firstPicture = window.Image1.Picture();
    ASSERT_FALSE(firstPicture.isEmpty());

    QString chosen;
    switch (GetParam().then) {
    case Then::Cancel: break;
    case Then::Other: chosen = writeScan(QStringLiteral("második.jpg"), QSize(48, 40), Blue, Red); break;
    case Then::Same: chosen = first; break;
    case Then::OtherExtension: chosen = writeScan(QStringLiteral("lap.kép"), QSize(48, 40), Blue, Red); break;
    case Then::Garbage: chosen = writeFile(QStringLiteral("hibás.jpg"), QByteArray("nem kép", 7)); break;
    case Then::Missing: chosen = folder_.filePath(QStringLiteral("nincs.jpg")); break;
    case Then::Truncated: {
        const QByteArray whole = readFile(writeScan(QStringLiteral("egész.jpg"), QSize(400, 300), Blue, Red));
        chosen = writeFile(QStringLiteral("csonka.jpg"), whole.left(whole.size() / 2));
        break;
    }
    case Then::Fifo:
        chosen = folder_.filePath(QStringLiteral("cső.jpg"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
        break;
    case Then::Folder:
        chosen = folder_.filePath(QStringLiteral("mappa.jpg"));
        ASSERT_TRUE(QDir().mkdir(chosen));
        break;
    case Then::DeclaresHugeSize: {
        // A few kilobytes whose header claims 16000 x 16000 pixels: about 1 GB once decoded.
        QByteArray bytes = readFile(writeScan(QStringLiteral("kicsi.jpg"), QSize(64, 64), Blue, Red));
        const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        ASSERT_GT(frame, 0);
        for (const qsizetype at : {frame + 5, frame + 7}) {
            bytes[at] = static_cast<char>(16000 >> 8);
            bytes[at + 1] = static_cast<char>(16000 & 0xFF);
        }
        chosen = writeFile(QStringLiteral("óriás.jpg"), bytes);
        break;
    }
    }
    browse(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));

    const Then then = GetParam().then;
    const bool unreadable = then != Then::Cancel && then != Then::Other && then != Then::Same &&
                            then != Then::OtherExtension;
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    switch (then) {
    case Then::Cancel:
        EXPECT_EQ(window.paper().state().KepUtvonal, first);
        EXPECT_EQ(window.Image1.Picture(), firstPicture);
        break;
    case Then::Other:
    case Then::OtherExtension:
        EXPECT_EQ(window.paper().state().KepUtvonal, chosen);
        EXPECT_EQ(window.Image1.Picture().image().size(), QSize(48, 40));
        EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Blue));
        break;
    case Then::Same:
        // Read again from the file.
        EXPECT_EQ(window.paper().state().KepUtvonal, first);
        EXPECT_NE(window.Image1.Picture(), firstPicture);
        EXPECT_EQ(window.Image1.Picture().image().size(), QSize(64, 32));
        break;
    case Then::Garbage:
    case Then::Missing:
    case Then::Truncated:
    case Then::Fifo:
    case Then::Folder:
    case Then::DeclaresHugeSize:
        EXPECT_EQ(window.paper().state().KepUtvonal, first);
        EXPECT_EQ(window.Image1.Picture(), firstPicture);
        EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Red));
        break;
    }
    if (unreadable) {
        ASSERT_EQ(dialogs_.messages().size(), 1U);
        const QString message = dialogs_.messages()[0].prompt;
        EXPECT_TRUE(message.contains(chosen)) << message.toStdString();
        // The reason is the program's own, in Hungarian: none of Qt's English words.
        EXPECT_TRUE(message.startsWith(QStringLiteral("A kép nem tölthető be:"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Unsupported"))) << message.toStdString();
    } else {
        EXPECT_TRUE(dialogs_.messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ChosenAgain,
                         ::testing::Values(SecondChoice{"Cancel", Then::Cancel}, SecondChoice{"Other", Then::Other},
                                           SecondChoice{"Same", Then::Same},
                                           SecondChoice{"OtherExtension", Then::OtherExtension},
                                           SecondChoice{"Garbage", Then::Garbage},
                                           SecondChoice{"Missing", Then::Missing},
                                           SecondChoice{"Truncated", Then::Truncated}, SecondChoice{"Fifo", Then::Fifo},
                                           SecondChoice{"Folder", Then::Folder},
                                           SecondChoice{"DeclaresHugeSize", Then::DeclaresHugeSize}),
                         testsupport::CaseName());

// An unreadable first choice: the path goes back to empty, while saving is enabled as by any choice.
TEST_F(PictureChoice, AnUnreadableFirstChoiceLeavesThePathEmpty)
{
    editor::Start& window = openShown();
    const QString bad = writeFile(QStringLiteral("üres.jpg"), QByteArray());

    browse(bad);

    EXPECT_EQ(window.paper().state().KepUtvonal, QString());
    EXPECT_TRUE(window.cmdNyomtatvanySave.Enabled());
    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(bad));
}

} // namespace
