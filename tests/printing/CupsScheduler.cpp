/*
 * Runs a private CUPS scheduler for tests, with its own configuration, queues and backend inside
 * one temporary folder. start() writes the files, points this process's CUPS environment at the
 * folder's socket, launches cupsd, polls until it answers, then adds queues through lpadmin. The
 * lpadmin, lpstat, cupsaccept and cupsreject helpers all run through run(), which only reaches
 * this scheduler because start() has set CUPS_SERVER first. Tests read results from files the
 * backend writes beside each queue's output path.
 */
#include "tests/printing/CupsScheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace printingtest {

namespace {

// The system's helper-program folder; writeFiles() links its subfolders into the private bin
// folder, and unavailableReason() requires its daemon subfolder.
const QString CupsServerBin = QStringLiteral("/usr/lib/cups");

// A PostScript-level PPD that takes PDF as it is (filter "-"), on A4 with margins of 17 pt left,
// 15 pt right, 23 pt bottom and 16 pt top (ImageableArea counts from the bottom-left corner); the first
// queue's has three paper sources besides: Auto (the default), Tray1 and Manual.
const char* const QueuePpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "BREVARO.PPD"
*Manufacturer: "Brevaro"
*Product: "(Brevaro test printer)"
*ModelName: "Brevaro PDF test printer"
*ShortNickName: "Brevaro PDF test printer"
*NickName: "Brevaro PDF test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "17 23 580 826"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

const char* const PaperSourcesPpd = R"ppd(*OpenUI *InputSlot/Media Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Auto
*InputSlot Auto/Automatic: ""
*InputSlot Tray1/Tray 1: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
)ppd";

// The backend: copies the job's document to the file its device URI names, under a temporary name
// first so a reader never sees half a file; before it, the job's options go beside it (".options") and its
// number is added to the queue's list of jobs written (".jobs"). Readable by its owner only, so cupsd runs
// it as root.
const char* const Backend = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'file brevaro-pdf "Unknown" "Brevaro PDF output"'
  exit 0
fi
out="${DEVICE_URI#brevaro-pdf:}"
printf '%s\n' "$5" > "$out.options"
echo "$1" >> "$out.jobs"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$out.part" && mv "$out.part" "$out"
)sh";

// Fails if the open, the write or the permission change fails. Any existing file is truncated, and
// permissions are set only after the text is written.
bool writeText(const QString& path, const QString& text, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 &&
           file.setPermissions(permissions);
}

} // namespace

// Reports the first failing check in this order, so a machine lacking both root and cupsd reports
// only the root case. An empty result means every check passed.
QString CupsScheduler::unavailableReason()
{
    if (geteuid() != 0) {
        return QStringLiteral("a CUPS scheduler of the test's own needs root");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
            .isEmpty()) {
        return QStringLiteral("no cupsd binary");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
            .isEmpty()) {
        return QStringLiteral("no lpadmin binary");
    }
    if (!QFileInfo(CupsServerBin + QStringLiteral("/daemon")).isDir()) {
        return QStringLiteral("no CUPS helper programs in ") + CupsServerBin;
    }
    return {};
}

CupsScheduler::CupsScheduler()
{
    // Merging stderr into stdout lets waitUntilRunning() read cupsd's complaints with a single
    // readAll().
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test program die before its destructor runs, the scheduler goes with it.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Sends SIGTERM first and waits up to 10 s; only then kills and waits up to 5 s more.
CupsScheduler::~CupsScheduler()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
}

QString CupsScheduler::path(const QString& name) const
{
    // Every path lives under the temporary folder that is created with the object, so nothing
    // outside it is touched.
    return dir_.filePath(name);
}

QString CupsScheduler::queueName() const
{
    return QStringLiteral("Brevaro_PDF");
}

QString CupsScheduler::outputPath() const
{
    return path(QStringLiteral("out/job.pdf"));
}

QString CupsScheduler::outputPathOf(const QString& queue) const
{
    // The first queue writes to out/job.pdf; any other queue writes to out/<name>.pdf, so a queue
    // "Second" writes to out/Second.pdf.
    return queue == queueName() ? outputPath() : path(QStringLiteral("out/%1.pdf").arg(queue));
}

QString CupsScheduler::errorLog() const
{
    QFile log(path(QStringLiteral("log/error_log")));
    // Returns empty while cupsd has not yet created the log or the log cannot be read.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString CupsScheduler::writeFiles() const
{
    if (!dir_.isValid()) {
        // dir_ is invalid when the temporary folder could not be made; nothing else can work then.
        return QStringLiteral("no temporary folder");
    }
    // The helpers that cupsd runs as user lp must reach the spool inside the folder.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther;
    // Gives the folder mode 0755, so other users can enter it and read it but not write to it.
    QFile::setPermissions(dir_.path(), open);
    QDir root(dir_.path());
    for (const char* folder : {"etc", "spool", "tmp", "cache", "state", "log", "out", "bin/backend"}) {
        // mkpath also creates the parents, so "bin/backend" makes "bin" as well.
        if (!root.mkpath(QString::fromLatin1(folder))) {
            return QStringLiteral("cannot make ") + path(QString::fromLatin1(folder));
        }
    }
    // The scheduler's own helper folder: the system's helpers, with our backend in place of theirs.
    for (const char* helpers : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"}) {
        const QString name = QString::fromLatin1(helpers);
        // Link failures are ignored. bin/backend is a real folder rather than a link, so only the
        // backend written below is found there.
        QFile::link(CupsServerBin + u'/' + name, path(QStringLiteral("bin/") + name));
    }
    // The socket path is used both in Listen here and as CUPS_SERVER in start().
    const QString listen = path(QStringLiteral("cups.sock"));
    const QString cupsdConf = QStringLiteral("LogLevel info\n"
                                             "Listen %1\n"
                                             "Browsing No\n"
                                             "BrowseLocalProtocols none\n"
                                             "WebInterface No\n"
                                             "DefaultAuthType None\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                             "</Policy>\n")
                                  .arg(listen);
    // QString::arg accepts at most nine strings in one call, so the first call fills %1 to %9. The
    // second call then fills %10, which is the lowest placeholder left.
    const QString filesConf = QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                                             "AccessLog %6\nErrorLog %7\nPageLog %8\nPrintcap %9\n"
                                             "ServerBin %10\nFileDevice No\nSystemGroup root\n")
                                  .arg(path(QStringLiteral("etc")), path(QStringLiteral("spool")),
                                       path(QStringLiteral("tmp")), path(QStringLiteral("cache")),
                                       path(QStringLiteral("state")), path(QStringLiteral("log/access_log")),
                                       path(QStringLiteral("log/error_log")), path(QStringLiteral("log/page_log")),
                                       path(QStringLiteral("printcap")))
                                  .arg(path(QStringLiteral("bin")));
    // Mode 0644 for the configuration and PPD files.
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // The && chain stops at the first failed write. minus90.ppd is queue.ppd with only its
    // LandscapeOrientation line swapped, and sources.ppd is queue.ppd with the InputSlot block
    // appended.
    const bool written =
        writeText(path(QStringLiteral("cupsd.conf")), cupsdConf, readable) &&
        writeText(path(QStringLiteral("cups-files.conf")), filesConf, readable) &&
        writeText(path(QStringLiteral("queue.ppd")), QString::fromUtf8(QueuePpd), readable) &&
        writeText(path(QStringLiteral("minus90.ppd")),
                  QString::fromUtf8(QueuePpd).replace(QStringLiteral("*LandscapeOrientation: Plus90"),
                                                      QStringLiteral("*LandscapeOrientation: Minus90")),
                  readable) &&
        writeText(path(QStringLiteral("sources.ppd")), QString::fromUtf8(QueuePpd) + QString::fromUtf8(PaperSourcesPpd),
                  readable) &&
        writeText(path(QStringLiteral("bin/backend/brevaro-pdf")), QString::fromUtf8(Backend),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return written ? QString() : QStringLiteral("cannot write the scheduler's files in ") + dir_.path();
}

QString CupsScheduler::run(const QString& program, const QStringList& arguments) const
{
    // Blocking helper that allows up to 30 s. A program that cannot start, times out, crashes or
    // exits non-zero yields its command line followed by its output; success yields an empty
    // string.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return program + u' ' + arguments.join(u' ') + QStringLiteral(": ") +
               QString::fromLocal8Bit(process.readAll());
    }
    return {};
}

QString CupsScheduler::waitUntilRunning()
{
    // Polls every 100 ms for up to 20 s. The socket file can exist before cupsd accepts requests,
    // so readiness also needs `lpstat -r` to succeed. That call reaches this scheduler only
    // through the CUPS_SERVER set in start().
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (cupsd_.state() == QProcess::NotRunning) {
            // If cupsd has exited, its own output and the error log explain why.
            return QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(cupsd_.readAll()) + errorLog();
        }
        if (QFileInfo::exists(path(QStringLiteral("cups.sock"))) &&
            run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).isEmpty()) {
            return {};
        }
        QThread::msleep(100);
    }
    return QStringLiteral("cupsd did not answer in time: ") + errorLog();
}

QString CupsScheduler::start(QueueRole role)
{
    // The order matters: files before cupsd, which reads them at launch; environment before any
    // CUPS client or helper runs; readiness before lpadmin.
    if (const QString failed = writeFiles(); !failed.isEmpty()) {
        return failed;
    }
    // Every CUPS client of this process, and the tools started below, talk to this scheduler only.
    qputenv("CUPS_SERVER", path(QStringLiteral("cups.sock")).toLocal8Bit());
    qputenv("CUPS_SERVERROOT", path(QStringLiteral("etc")).toLocal8Bit());
    // The client library may also read per-user settings from HOME, so HOME is moved into the
    // folder as well.
    qputenv("HOME", dir_.path().toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    // -f keeps cupsd in the foreground, so QProcess tracks the daemon itself rather than a parent
    // that exits at once.
    cupsd_.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("cupsd.conf")),
                                           QStringLiteral("-s"), path(QStringLiteral("cups-files.conf"))});
    if (!cupsd_.waitForStarted(10000)) {
        return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    }
    if (const QString failed = waitUntilRunning(); !failed.isEmpty()) {
        return failed;
    }
    // The first queue always gets the three paper sources, whatever the role.
    if (const QString failed = addQueue(queueName(), PaperSources::Three); !failed.isEmpty()) {
        return failed;
    }
    if (role == QueueRole::NotDefault) {
        return {};
    }
    // lpadmin -d makes the queue the default printer.
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queueName()});
}

QString CupsScheduler::addQueue(const QString& name, PaperSources sources)
{
    // With PaperSources::None the queue gets the plain PPD, which has no InputSlot choice.
    const QString ppd = sources == PaperSources::Three ? QStringLiteral("sources.ppd") : QStringLiteral("queue.ppd");
    if (const QString failed = run(QStringLiteral("lpadmin"),
                                   {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("brevaro-pdf:") + outputPathOf(name), QStringLiteral("-P"),
                                    path(ppd)});
        !failed.isEmpty()) {
        // The scheduler's error log is appended because lpadmin's own message is often too short
        // to explain a failure.
        return failed + errorLog();
    }
    return {};
}

QString CupsScheduler::addTurningQueue(const QString& name, LyingTurn turn)
{
    QStringList arguments{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("brevaro-pdf:") + outputPathOf(name)};
    // With NoPpd the -P option is omitted, so lpadmin gets no PPD for the queue.
    if (turn != LyingTurn::NoPpd) {
        arguments << QStringLiteral("-P")
                  << path(turn == LyingTurn::Plus90 ? QStringLiteral("queue.ppd") : QStringLiteral("minus90.ppd"));
    }
    if (const QString failed = run(QStringLiteral("lpadmin"), arguments); !failed.isEmpty()) {
        return failed + errorLog();
    }
    return {};
}

QString CupsScheduler::setAcceptingJobs(const QString& queue, bool accepting)
{
    // An empty result means the helper exited with code 0.
    return run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {queue});
}

QString CupsScheduler::jobOptionsOf(const QString& queue) const
{
    QFile options(outputPathOf(queue) + QStringLiteral(".options"));
    // Trimmed of the trailing newline the backend writes. Returns empty if the queue has not
    // written a job yet.
    return options.open(QIODevice::ReadOnly) ? QString::fromUtf8(options.readAll()).trimmed() : QString();
}

int CupsScheduler::jobsWrittenOf(const QString& queue) const
{
    QFile jobs(outputPathOf(queue) + QStringLiteral(".jobs"));
    // The backend appends one line per job, so three jobs give three newlines and a count of 3. A
    // missing file counts as 0.
    return jobs.open(QIODevice::ReadOnly) ? static_cast<int>(jobs.readAll().count('\n')) : 0;
}

QString CupsScheduler::removeQueue(const QString& name)
{
    // lpadmin -x deletes the queue.
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

bool CupsScheduler::waitForOutput(int timeoutMs) const
{
    // Waits on the first queue, whose output is out/job.pdf.
    return waitForOutputOf(queueName(), timeoutMs);
}

bool CupsScheduler::waitForOutputOf(const QString& queue, int timeoutMs) const
{
    // Polls every 100 ms until the deadline. It succeeds only when the output file exists and
    // `lpstat -o` exits with 0 and lists no jobs, because the file can appear before CUPS has
    // finished the job. A failed or slow lpstat just means another round.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(outputPathOf(queue))) {
            QProcess pending;
            pending.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
            if (pending.waitForFinished(10000) && pending.exitCode() == 0 &&
                pending.readAllStandardOutput().trimmed().isEmpty()) {
                return true;
            }
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace printingtest
