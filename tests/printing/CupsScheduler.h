#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace printingtest {

// A CUPS scheduler of the test's own, so a page can go the real way (QPrinter -> CUPS -> a queue)
// without touching the machine's printers or its cupsd:
//
//     <temp>/cups.sock        the only place it listens: no network port
//     <temp>/etc, spool, ...  its own server root, spool, cache, state and logs
//     <temp>/bin/backend      a backend that writes each job's PDF, unchanged, to outputPath(), and
//                             beside it the job's options and the list of jobs written
//
// start() runs `cupsd -f` on that folder, adds the queue "Brevaro_PDF" with a PPD whose printable
// area is known, which turns a lying page anticlockwise onto the paper (LandscapeOrientation Plus90), (QueueMarginLeftPt / QueueMarginTopPt) and with three paper sources (media-source auto,
// tray-1 and manual; the PPD's InputSlot Auto, Tray1 and Manual), makes it the default printer, and points this
// process's CUPS clients at it: CUPS_SERVER, CUPS_SERVERROOT and HOME are set to the folder and
// PRINTER and LPDEST removed. The CUPS client library keeps the first scheduler it talks to, so
// start() must come before the process's first printer query (QPrinterInfo, QPrinter); give each test
// program that needs it a process of its own. The destructor stops the scheduler it started.
class CupsScheduler {
public:
    // The printable area of the queue's A4 paper, from its PPD: left and top margins in points.
    static constexpr double QueueMarginLeftPt = 17.0;
    static constexpr double QueueMarginTopPt = 16.0;

    // Why the scheduler cannot run here (not root, no cupsd); empty when it can.
    static QString unavailableReason();

    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Whether start() makes the queue the default printer.
    enum class QueueRole { DefaultPrinter, NotDefault };

    // Starts it as described above. Returns what went wrong, empty on success.
    QString start(QueueRole role = QueueRole::DefaultPrinter);

    QString queueName() const;
    // Where the queue writes the document of the last job.
    QString outputPath() const;
    // Waits until the queue has written a job's document completely and no job is left pending.
    bool waitForOutput(int timeoutMs) const;

    // Another queue like the first (not the default) but with no paper sources unless asked, writing its jobs
    // to outputPathOf(name); and deleting a queue, as an administrator does. Each returns what went wrong,
    // empty on success.
    enum class PaperSources { None, Three };
    QString addQueue(const QString& name, PaperSources sources = PaperSources::None);
    QString removeQueue(const QString& name);
    // Another queue like the first (not the default, no paper sources) whose PPD turns a lying page onto the
    // paper as `turn` says (its LandscapeOrientation), or one without a PPD, which tells no turn; it writes its
    // jobs to outputPathOf(name). Returns what went wrong, empty on success.
    enum class LyingTurn { Plus90, Minus90, NoPpd };
    QString addTurningQueue(const QString& name, LyingTurn turn);
    QString outputPathOf(const QString& queue) const;
    bool waitForOutputOf(const QString& queue, int timeoutMs) const;
    // Makes the queue refuse new jobs, or take them again, as `cupsreject` and `cupsaccept` do; returns what
    // went wrong, empty on success.
    QString setAcceptingJobs(const QString& queue, bool accepting);
    // The options the queue's last written job came with, as its backend was given them ("name=value ...").
    QString jobOptionsOf(const QString& queue) const;
    // How many jobs the queue has written since the scheduler started.
    int jobsWrittenOf(const QString& queue) const;
    // The scheduler's error log, for a failing test's message.
    QString errorLog() const;

private:
    QString path(const QString& name) const;
    QString writeFiles() const;
    QString waitUntilRunning();
    QString run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir dir_;
    QProcess cupsd_;
};

} // namespace printingtest
