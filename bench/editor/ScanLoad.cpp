/*
 * Runs one scan-load job in a child process of this program and drives those children from the
 * benchmark side. measureInChild picks the scan's cache folder and prepares or clears the kept
 * screen copy. runChild then starts this executable with the job switch and the scan path. The
 * child's main routes to runScanJob, which shows the editor window, resets the peak, performs the
 * job and prints six numbers, and runChild parses them back into ScanFigures. The scans and cache
 * folders live in one temporary folder that lasts as long as the calling process.
 */
#include "bench/editor/ScanLoad.h"

#include "bench/support/FormScan.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/SideBySide.h"
#include "editor/PaperAndPicture.h"
#include "editor/Start.h"
#include "toolkit/app/App.h"
#include "toolkit/picture/Picture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace editorbench {

namespace {

// That is 34799360 pixels: about 132.7 MiB decoded at four bytes a pixel, or 33.2 MiB in grey.
constexpr QSize ScanSize(4960, 7016); // A4 at 600 dpi

QTemporaryDir& scanFolder()
{
    // A function-local static is made on first use and removed at exit, so every scanPath and
    // measureInChild call in one process shares it.
    static QTemporaryDir folder;
    return folder;
}

// Sets the peak resident size back to the current one (Linux: 5 into clear_refs).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // The write must report exactly one byte written.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
        throw std::runtime_error("cannot reset the peak resident size");
    }
}

} // namespace

QString scanJobName(ScanJob job)
{
    switch (job) {
    case ScanJob::DecodeOnly: return QStringLiteral("decode");
    case ScanJob::IntoPicture: return QStringLiteral("load");
    case ScanJob::ShownForTemplate: return QStringLiteral("shown");
    }
    // Reached only for a value outside the three enumerators, such as an integer cast to ScanJob.
    throw std::invalid_argument("no such scan job");
}

ScanJob scanJobNamed(const QString& name)
{
    for (const ScanJob job : {ScanJob::DecodeOnly, ScanJob::IntoPicture, ScanJob::ShownForTemplate}) {
        if (scanJobName(job) == name) {
            return job;
        }
    }
    // In a child this exception escapes main, and runChild reports the abnormal exit as a failure.
    throw std::invalid_argument("no scan job named " + name.toStdString());
}

QString scanPath(bool colour)
{
    const QString path = scanFolder().filePath(colour ? QStringLiteral("colour.jpg") : QStringLiteral("grey.jpg"));
    // Each scan is generated and encoded once per process and reused by every later child.
    if (QFile::exists(path)) {
        return path;
    }
    const QImage colourScan = benchsupport::formScan(ScanSize);
    // The grey scan is derived from the same colour image, so both files show the same form. The
    // JPEG quality is 85.
    const QImage scan = colour ? colourScan : colourScan.convertToFormat(QImage::Format_Grayscale8);
    // Written a while ago, as a scan is before its template is chosen: settled, so its copy for the screen is kept.
    QFile written(path);
    // The file is opened read-write because setFileTime needs an open file.
    if (!scan.save(path, "JPG", 85) || !written.open(QIODevice::ReadWrite) ||
        !written.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime)) {
        throw std::runtime_error("cannot write the scan");
    }
    return path;
}

int runScanJob(ScanJob job, const QString& path)
{
    // The window stands ready before the measurement, as it does when the user browses.
    QTemporaryDir programFolder;
    // Each child gets a new, empty folder for App's path, removed when runScanJob returns.
    toolkit::App::setPath(programFolder.path());
    editor::Start window;
    window.Show();
    // The pending show is processed before the measurement starts, so none of its cost is counted.
    QCoreApplication::processEvents();

    // Decoding alone is allowed the same picture size as LoadPicture.
    QImageReader::setAllocationLimit(toolkit::PictureAllocationLimitMiB);
    // The peak is reset before the baseline is read, so HWM minus the baseline counts only the
    // job: a baseline of 80 MiB and a peak of 220 MiB give 140 MiB.
    resetPeak();
    const double before = benchsupport::statusBytes("VmRSS:");
    const double start = benchsupport::cpuSeconds();
    QElapsedTimer waited;
    waited.start();
    qint64 waitNs = 0;
    double pictureBytes = 0;
    QImage decoded;
    switch (job) {
    case ScanJob::DecodeOnly: {
        QImageReader reader(path);
        decoded = reader.read();
        pictureBytes = static_cast<double>(decoded.sizeInBytes());
        break;
    }
    case ScanJob::IntoPicture:
        window.Image1.setPicture(toolkit::LoadPicture(path));
        pictureBytes = static_cast<double>(window.Image1.Picture().image().sizeInBytes());
        break;
    case ScanJob::ShownForTemplate:
        // What choosing a template does for its picture, once its record has set the paper; the choice is
        // over when it returns, and the decode that may go on is waited for to count it whole.
        window.paper().setPicturePath(path);
        window.paper().showTemplatePicture();
        // Only this job sets waitNs. The others leave it 0, so waitMs falls back to the whole wall
        // time.
        waitNs = waited.nsecsElapsed();
        window.paper().finishShownPicture();
        pictureBytes = static_cast<double>(window.Image1.Picture().heldBytes());
        break;
    }
    const double milliseconds = (benchsupport::cpuSeconds() - start) * 1000.0;
    const double wholeMs = static_cast<double>(waited.nsecsElapsed()) / 1e6;
    const double waitMs = waitNs > 0 ? static_cast<double>(waitNs) / 1e6 : wholeMs;
    const double peak = benchsupport::statusBytes("VmHWM:") - before;
    const double held = benchsupport::statusBytes("VmRSS:") - before;
    // A screen copy that does not match the widget's size exits with code 2 and prints nothing, so
    // runChild fails the run.
    if (job != ScanJob::DecodeOnly && window.Image1.screenCopy().size() != window.Image1.widget()->size()) {
        return 2;
    }
    std::printf("%.3f %.0f %.0f %.0f %.3f %.3f\n", milliseconds, peak, pictureBytes, held, waitMs, wholeMs);
    // An empty picture exits with code 1 after printing, which runChild also treats as a failure.
    return pictureBytes > 0 ? 0 : 1;
}

namespace {

ScanFigures runChild(ScanJob job, bool colour, const QString& cacheHome)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
    child.setProcessEnvironment(environment);
    const QString mode = scanJobName(job);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ScanJobSwitch) + mode, QStringLiteral("--path=") + scanPath(colour)});
    // Allowed 120 s. A timeout, a crash or any non-zero exit throws with the child's standard
    // error.
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error("the " + mode.toStdString() + " child failed: " +
                                 child.readAllStandardError().toStdString());
    }
    // trimmed drops the trailing newline, so the line splits into exactly six fields.
    const QList<QByteArray> numbers = child.readAllStandardOutput().trimmed().split(' ');
    if (numbers.size() != 6) {
        throw std::runtime_error("the " + mode.toStdString() + " child printed no figures");
    }
    return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
            numbers[3].toDouble(), numbers[4].toDouble(), numbers[5].toDouble()};
}

} // namespace

ScanFigures measureInChild(ScanJob job, bool colour, ShownCopy copy)
{
    // Colour and grey keep separate caches, which runChild passes to the child as XDG_CACHE_HOME.
    const QString cacheHome =
        scanFolder().filePath(colour ? QStringLiteral("cache-colour") : QStringLiteral("cache-grey"));
    const QDir copies(cacheHome + QStringLiteral("/brevaro/shown-pictures"));
    // The other jobs never use the kept copy and run once.
    if (job != ScanJob::ShownForTemplate) {
        return runChild(job, colour, cacheHome);
    }
    // None wipes the cache so that the child makes the first sight. Kept runs one extra child to
    // make the copy if none exists yet, and discards that child's figures.
    if (copy == ShownCopy::None) {
        QDir(cacheHome).removeRecursively();
    } else if (copies.isEmpty()) {
        runChild(job, colour, cacheHome);
        if (copies.isEmpty()) {
            throw std::runtime_error("the first sight kept no copy of the scan");
        }
    }
    return runChild(job, colour, cacheHome);
}

} // namespace editorbench
