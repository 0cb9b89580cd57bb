#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class QPrinter;

namespace toolkit {

// A job for a CUPS queue that the program sends itself. Qt's CUPS engine, given a file name that does not
// end in ".pdf", writes the job's PDF there instead of sending it; the file lies in a folder of the job's own,
// so the pictures can be put into it before send() hands it to the queue with the options Qt would have
// sent (media, sides, orientation, the job's title). A job not sent is removed with its folder: nothing of
// it reaches the queue.
class CupsJob {
public:
    // Takes the queue and the job's options from `printer`, a QPrinter for a CUPS queue before its job
    // begins, and points its output at the job's file. A non-empty `paperSource` (a media-source keyword)
    // asks the queue for that paper source. Throws toolkit::Error when the job's folder cannot be made.
    CupsJob(QPrinter& printer, const QString& paperSource);
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;
    ~CupsJob() = default;

    // The PDF file the job is written to.
    const QString& filePath() const { return filePath_; }
    // Hands the file to the queue. Throws toolkit::Error with the print service's reason when it refuses, or
    // naming the CUPS library when it cannot be loaded.
    void send() const;

private:
    QTemporaryDir folder_;
    QString filePath_;
    QByteArray queue_;
    QByteArray title_;
    std::vector<std::pair<QByteArray, QByteArray>> options_;
};

} // namespace toolkit
