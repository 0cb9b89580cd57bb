// A template's scan is shown from a copy decoded at the size the picture area shows it, at the zoom; only
// printing decodes it in full.
#include "tests/editor/TemplateWindow.h"

#include "editor/PaperAndPicture.h"
#include "editor/Zoom.h"
#include "tests/model/TestRecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTest>

namespace {

const QColor Red(230, 20, 20);
const QColor Blue(20, 20, 230);

// A4 at 300 dpi: 8.7 MB of pixels in 32-bit colour, far more than the picture area shows.
constexpr QSize ScanSize(2480, 3508);

bool near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

class ScanShown : public editortest::TemplateWindow {
protected:
    // The window with a template on A4 whose scan is red left of the middle and blue right of it, chosen.
    editor::Start& chooseTemplateWithScan()
    {
        model::Nyomtatvany record = modeltest::makeRecord(4);
        scan_ = writeScan(QStringLiteral("szkennelt.jpg"), ScanSize, Red, Blue);
        record.KepUtvonal.setText(scan_);
        record.PapirMeret = 1;
        writeTemplateFile(fileOf({record}));
        editor::Start& window = open();
        choose(0);
        return window;
    }

    qint64 fileBytes() const { return QFileInfo(scan_).size(); }

    // Dates the file a minute back, as a scan made before the form is filled is: any later write changes its
    // time of change.
    static void settle(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    QString scan_;
};

// Shown at 100 %, the picture holds the file's bytes and one copy of the size shown; the screen shows the
// scan as it is.
TEST_F(ScanShown, AChosenTemplatesScanIsDecodedAtTheSizeShown)
{
    editor::Start& window = chooseTemplateWithScan();
    ASSERT_TRUE(dialogs_.messages().empty()) << dialogs_.messages().front().prompt.toStdString();
    const toolkit::Picture& picture = window.Image1.Picture();
    ASSERT_TRUE(picture.isEncoded());
    EXPECT_EQ(picture.size(), ScanSize);

    const QSize shown = window.Image1.widget()->size();
    ASSERT_EQ(shown, QSize(508, 719));
    EXPECT_LE(picture.heldBytes(), fileBytes() + qint64{shown.width()} * shown.height() * 4);
    EXPECT_EQ(window.Image1.screenCopy().size(), shown);
    const QImage onScreen = window.Image1.widget()->grab().toImage();
    EXPECT_TRUE(near(onScreen.pixelColor(20, 20), Red));
    EXPECT_TRUE(near(onScreen.pixelColor(480, 700), Blue));
}

// The decoded copy follows the zoom: twice the size each way at 200 %, half at 50 %; the screen copy stays
// what the frame shows.
TEST_F(ScanShown, TheDecodedCopyFollowsTheZoom)
{
    editor::Start& window = chooseTemplateWithScan();
    const toolkit::Picture& picture = window.Image1.Picture();

    window.zoom().zoomTo(200, QPointF(0.0, 0.0));
    EXPECT_EQ(window.Image1.widget()->size(), QSize(1017, 1438));
    EXPECT_EQ(picture.heldBytes() - fileBytes(), qint64{1017} * 1438 * 4);
    EXPECT_LE(window.Image1.screenCopy().width(), window.Frame1.inside()->width());
    EXPECT_LE(window.Image1.screenCopy().height(), window.Frame1.inside()->height());
    const QImage onScreen = window.Frame1.inside()->grab().toImage();
    EXPECT_TRUE(near(onScreen.pixelColor(100, 300), Red));

    window.zoom().zoomTo(50);
    EXPECT_EQ(window.Image1.widget()->size(), QSize(254, 360));
    EXPECT_EQ(picture.heldBytes() - fileBytes(), qint64{254} * 360 * 4);
    EXPECT_EQ(window.Image1.screenCopy().size(), QSize(254, 360));
}

// Printing gets the scan at its full resolution, decoded from the same bytes.
TEST_F(ScanShown, PrintingGetsTheFullResolution)
{
    editor::Start& window = chooseTemplateWithScan();
    const toolkit::Picture& picture = window.Image1.Picture();

    const QImage full = picture.image();

    EXPECT_EQ(full.size(), ScanSize);
    EXPECT_TRUE(near(full.pixelColor(100, 3000), Red));
    EXPECT_TRUE(near(full.pixelColor(2400, 3000), Blue));
    EXPECT_GE(picture.heldBytes(), full.sizeInBytes());
}

// Showing the template's picture again, as choosing another template on the same scan does, keeps the
// picture already shown; a file changed since it was read is read again.
TEST_F(ScanShown, TheSameUnchangedScanIsNotReadAgain)
{
    editor::Start& window = chooseTemplateWithScan();
    settle(scan_);
    window.paper().showTemplatePicture();
    window.paper().finishShownPicture();
    const toolkit::Picture shown = window.Image1.Picture();

    window.paper().showTemplatePicture();
    EXPECT_EQ(window.Image1.Picture(), shown);

    writeScan(QStringLiteral("szkennelt.jpg"), QSize(64, 48), Blue, Red);
    window.paper().showTemplatePicture();
    window.paper().finishShownPicture();
    EXPECT_FALSE(window.Image1.Picture() == shown);
    EXPECT_EQ(window.Image1.Picture().size(), QSize(64, 48));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Blue));
}

// A scan written just now may be written again within the same tick of the clock, keeping its size and times:
// until it has settled, showing it again reads it again.
TEST_F(ScanShown, AScanWrittenJustNowIsReadAgainWhenShownAgain)
{
    editor::Start& window = chooseTemplateWithScan();
    const toolkit::Picture shown = window.Image1.Picture();

    window.paper().showTemplatePicture();
    window.paper().finishShownPicture();
    EXPECT_FALSE(window.Image1.Picture() == shown);
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Red));
}

// A scan seen for the first time is decoded on a worker thread: showing the template's picture returns before it
// is, with the picture area empty meanwhile (no earlier form under the new fields) and the scan already the
// picture a print takes; the window shows the scan from its event loop once the decode is done.
TEST_F(ScanShown, AScanFirstSeenAppearsWhenDecoded)
{
    editor::Start& window = chooseTemplateWithScan();
    ASSERT_FALSE(window.Image1.screenCopy().isNull());
    const QString other = writeScan(QStringLiteral("masik.jpg"), ScanSize, Blue, Red);

    window.paper().setPicturePath(other);
    window.paper().showTemplatePicture();

    const toolkit::Picture& picture = window.Image1.Picture();
    ASSERT_TRUE(picture.isShownPending());
    EXPECT_TRUE(window.Image1.screenCopy().isNull());
    EXPECT_TRUE(near(picture.image().pixelColor(100, 3000), Blue));
    picture.releaseFullImage();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Image1.screenCopy().isNull(); }, 60'000));
    EXPECT_FALSE(picture.isShownPending());
    EXPECT_EQ(window.Image1.screenCopy().size(), window.Image1.widget()->size());
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(20, 20), Blue));
    EXPECT_TRUE(dialogs_.messages().empty());
}

// Another template chosen while the scan of the one before is still decoding: the newer picture is shown, and
// the older decode, ending after it, changes nothing.
TEST_F(ScanShown, ANewerChoiceWinsOverAnOlderDecode)
{
    editor::Start& window = chooseTemplateWithScan();
    const QString older = writeScan(QStringLiteral("regebbi.jpg"), ScanSize, Blue, Blue);
    const QString newer = writeScan(QStringLiteral("ujabb.jpg"), QSize(64, 48), Red, Red);

    window.paper().setPicturePath(older);
    window.paper().showTemplatePicture();
    QFuture<void> olderDecode = window.Image1.Picture().shownDecoded();
    window.paper().setPicturePath(newer);
    window.paper().showTemplatePicture();
    const toolkit::Picture newerPicture = window.Image1.Picture();

    olderDecode.waitForFinished();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Image1.screenCopy().isNull(); }, 60'000));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Image1.Picture(), newerPicture);
    EXPECT_EQ(window.Image1.Picture().size(), QSize(64, 48));
    EXPECT_TRUE(near(window.Image1.widget()->grab().toImage().pixelColor(480, 700), Red));
}

// A template's scan cut short passes the check of its header at the choice; once its decode finds it short, the
// picture area is left empty with the message a scan found bad at once gets.
TEST_F(ScanShown, AScanCutShortIsToldOnceDecoded)
{
    editor::Start& window = chooseTemplateWithScan();
    const QString cut = writeScan(QStringLiteral("rovid.jpg"), ScanSize, Blue, Red);
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    window.paper().setPicturePath(cut);
    window.paper().showTemplatePicture();
    EXPECT_FALSE(window.Image1.Picture().isEmpty());
    EXPECT_TRUE(dialogs_.messages().empty());
    window.paper().finishShownPicture();

    EXPECT_TRUE(window.Image1.Picture().isEmpty());
    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages().front().prompt.contains(QStringLiteral("csonka"))) <<
        dialogs_.messages().front().prompt.toStdString();
}

} // namespace
