#pragma once

#include <QString>

namespace editorbench {

// Loading a 600-dpi A4 scan (4960 x 7016 pixels), in colour or in grey, measured in a child process of its own so
// that its peak memory is its own: the child starts, resets its peak resident size, does one of the
// jobs, and prints the job's CPU time, its peak growth, the picture's size and what stays held after it.
enum class ScanJob {
    DecodeOnly,       // QImageReader::read of the file, nothing else
    IntoPicture,      // LoadPicture, Image1's setPicture and the screen copy, in a shown main window
    ShownForTemplate, // the scan shown as choosing its template shows it, in a shown main window
};
// The job's name on the command line, and back.
QString scanJobName(ScanJob job);
ScanJob scanJobNamed(const QString& name);

// The scan, written once into a temporary folder.
QString scanPath(bool colour);

// Runs in the child: does the job once and prints "<CPU ms> <peak bytes> <picture bytes> <held bytes> <wait ms>
// <whole ms>": the picture's bytes are what the picture holds (its pixels, or the file's bytes and the copies
// decoded from them), the held bytes the resident growth that stays after the job; the CPU time counts every
// thread until the picture is shown. The wait is the wall time the user waits for at the choice (the job's
// whole wall time for a job that is not a choice), the whole wall time until the picture is shown. Returns
// the child's exit code.
int runScanJob(ScanJob job, const QString& path);

// For the job that shows the scan: whether the scan's copy for the screen is kept when the job starts, none
// (the scan's first sight, which makes it) or the copy the first sight kept (every later sight). Each scan
// has a cache folder of its own for the children, so the benchmark never touches the user's.
enum class ShownCopy { None, Kept };

// Runs the job in a child process of this program and reads its figures back.
struct ScanFigures {
    double milliseconds = 0;
    double peakBytes = 0;
    double pictureBytes = 0;
    double heldBytes = 0;
    double waitMilliseconds = 0;
    double wholeMilliseconds = 0;
};
ScanFigures measureInChild(ScanJob job, bool colour, ShownCopy copy = ShownCopy::None);

// The command-line switch that makes this program a child: "--scan-job=" and the job's name.
inline constexpr char ScanJobSwitch[] = "--scan-job=";

} // namespace editorbench
