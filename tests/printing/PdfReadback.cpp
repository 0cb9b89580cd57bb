/*
 * Reads a printed PDF back through poppler's command-line tools (pdftotext, pdfinfo, pdfimages,
 * pdftoppm) and through a plain-text scan of the file. It turns their output into page sizes, word
 * boxes, image lists and grey renderings measured in millimetres. Every tool runs through runTool,
 * which fails the current test on a bad exit but still returns the standard output, so callers
 * parse whatever arrived. findInkRectangleMm builds on renderPdfRegion and inkBounds: it renders
 * two small windows around the expected corners and maps the ink found there back to sheet
 * millimetres through RenderedRegion::pixelToMm.
 */
#include "tests/printing/PdfReadback.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>

namespace printingtest {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MmPerInch = 25.4;

} // namespace

double pointsToMm(double points)
{
    // Example: 72 pt is one inch, 25.4 mm; 841.89 pt gives about 297 mm.
    return points / PointsPerInch * MmPerInch;
}

double mmToPoints(double mm)
{
    return mm / MmPerInch * PointsPerInch;
}

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 s; a tool still running then fails the check below, and whatever output it
    // gave is still returned.
    const bool finished = process.waitForFinished(60000);
    // Standard error only goes into the failure message; a tool that exits with 0 while printing
    // warnings passes without notice.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

PdfTextPage readPdfText(const QString& pdfPath, int pageNumber)
{
    const QString page = QString::number(pageNumber);
    // Setting both -f and -l to the page limits pdftotext to that one page; -bbox yields XHTML
    // with a page element and one word element per word, and "-" sends it to standard output.
    const QString xhtml = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), page,
                                                               QStringLiteral("-l"), page, pdfPath, QStringLiteral("-")});
    PdfTextPage text;
    QXmlStreamReader xml(xhtml);
    while (!xml.atEnd()) {
        // Only start tags matter: page sets the size, word adds a box, and every other element is
        // passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        // A missing or non-numeric attribute yields 0.0, so a malformed word gets a box at the
        // origin instead of an error.
        const auto number = [&](const char* name) { return attributes.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == u"page") {
            text.widthPt = number("width");
            text.heightPt = number("height");
        } else if (xml.name() == u"word") {
            // The rect is built from the min and max corners, so it keeps pdftotext's y-down
            // coordinates and yMin is the word's top.
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            // readElementText moves the reader to the word's end tag, which is why the attributes
            // were copied first.
            text.words.push_back({xml.readElementText(), box});
        }
    }
    // The check covers the whole parse; words read before an error are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return text;
}

int pdfPageCount(const QString& pdfPath)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdfPath});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The count follows the label, e.g. "Pages:          3" gives 3; mid(6) skips the six
        // label characters.
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    // Reached when pdfinfo printed no such line, for instance after it failed inside runTool.
    ADD_FAILURE() << "pdfinfo names no page count for " << pdfPath.toStdString();
    return 0;
}

std::vector<PdfWord> wordsWithText(const PdfTextPage& page, const QString& text)
{
    std::vector<PdfWord> found;
    for (const PdfWord& word : page.words) {
        if (word.text == text) {
            found.push_back(word);
        }
    }
    return found;
}

double pdfFontAscentPerEm(const QString& pdfPath)
{
    QFile file(pdfPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdfPath.toStdString();
    // Font descriptors are plain dictionaries (only streams are compressed).
    static const QRegularExpression ascent(QStringLiteral(R"(/Ascent\s+(-?[0-9.]+))"));
    // Latin-1 maps each byte to one character, so binary stream data cannot break the decode; only
    // the first /Ascent in file order is used.
    const QRegularExpressionMatch match = ascent.match(QString::fromLatin1(file.readAll()));
    EXPECT_TRUE(match.hasMatch()) << "no /Ascent in " << pdfPath.toStdString();
    // Example: /Ascent 891 gives 0.891 of the font size. Without a match captured(1) is empty and
    // the result is 0.0.
    return match.captured(1).toDouble() / 1000.0;
}

std::vector<PdfImage> listPdfImages(const QString& pdfPath)
{
    const QString table = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    // Two header lines, then: page num type width height color comp bpc enc ...
    std::vector<PdfImage> images;
    const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    // Skips the two header lines; a row needs at least nine columns so that index 8, the encoding,
    // exists, and rows of other types than image are left out.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines.at(i).split(u' ', Qt::SkipEmptyParts);
        if (columns.size() > 8 && columns.at(2) == u"image") {
            images.push_back({columns.at(3).toInt(), columns.at(4).toInt(), columns.at(8)});
        }
    }
    return images;
}

QPointF RenderedRegion::pixelToMm(double x, double y) const
{
    // Example at 508 dpi (0.05 mm per pixel): pixel (20, 40) of a region starting at (10, 12) mm
    // lies at (11, 14) mm.
    return topLeftMm + QPointF(x, y) * mmPerPixel;
}

RenderedRegion renderPdfRegion(const QString& pdfPath, const QRectF& regionMm, int dotsPerInch)
{
    // At 508 dpi this is exactly 20 pixels per millimetre.
    const double pixelsPerMm = dotsPerInch / MmPerInch;
    // Rounding to whole pixels can start the render up to half a pixel away from regionMm, which
    // is why topLeftMm is later taken from the rounded offsets.
    const auto mmToPixels = [pixelsPerMm](double mm) { return std::lround(mm * pixelsPerMm); };
    const long left = mmToPixels(regionMm.left());
    const long top = mmToPixels(regionMm.top());
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("region"));
    // -x, -y, -W and -H crop the render in pixels at the chosen resolution; -singlefile writes
    // prefix.pgm without a page-number suffix, and that file is read next.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dotsPerInch),
             QStringLiteral("-x"), QString::number(left), QStringLiteral("-y"), QString::number(top),
             QStringLiteral("-W"), QString::number(mmToPixels(regionMm.width())), QStringLiteral("-H"),
             QString::number(mmToPixels(regionMm.height())), pdfPath, prefix});
    RenderedRegion region;
    // The file sits in the temporary directory, which goes away when `dir` is destroyed at return,
    // so the image has to be loaded here.
    region.grey = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_FALSE(region.grey.isNull()) << "pdftoppm gave no picture of " << pdfPath.toStdString();
    // Example: a left edge of 7.03 mm at 20 px/mm rounds to pixel 141, so topLeftMm.x is 7.05 mm.
    region.topLeftMm = QPointF(static_cast<double>(left), static_cast<double>(top)) / pixelsPerMm;
    region.mmPerPixel = 1.0 / pixelsPerMm;
    return region;
}

QRect inkBounds(const QImage& grey, int threshold)
{
    QRect bounds;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // Only pixels strictly below the threshold count as ink, so with 128 a grey of exactly
            // 128 is background.
            if (line[x] < threshold) {
                // Joining one-pixel rects grows the union; starting from a null QRect, the first
                // dark pixel alone becomes the bounds.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QRectF findInkRectangleMm(const QString& pdfPath, const QRectF& approximateMm)
{
    // 508 dpi is 20 pixels per millimetre, so corners are located to 0.05 mm.
    constexpr int DotsPerInch = 508;
    constexpr int Dark = 128;
    // Each window reaches 3 mm on either side of an expected corner, 6 by 6 mm in all, so a corner
    // more than 3 mm off lies outside it.
    const QPointF window(3.0, 3.0);
    const RenderedRegion aroundTopLeft =
        renderPdfRegion(pdfPath, QRectF(approximateMm.topLeft() - window, approximateMm.topLeft() + window), DotsPerInch);
    const RenderedRegion aroundBottomRight = renderPdfRegion(
        pdfPath, QRectF(approximateMm.bottomRight() - window, approximateMm.bottomRight() + window), DotsPerInch);
    // Any dark pixel in a window counts, so other ink within 3 mm of a corner, such as nearby
    // text, widens the bounds found.
    const QRect inkTopLeft = inkBounds(aroundTopLeft.grey, Dark);
    const QRect inkBottomRight = inkBounds(aroundBottomRight.grey, Dark);
    if (inkTopLeft.isNull() || inkBottomRight.isNull()) {
        return {};
    }
    // The top-left comes from the first window's top-left ink pixel. The bottom-right uses
    // right()+1 and bottom()+1 because QRect's right and bottom are the last pixels inside it, and
    // the far edge of that pixel is the rectangle's edge.
    return QRectF(aroundTopLeft.pixelToMm(inkTopLeft.left(), inkTopLeft.top()),
                  aroundBottomRight.pixelToMm(inkBottomRight.right() + 1, inkBottomRight.bottom() + 1));
}

} // namespace printingtest
