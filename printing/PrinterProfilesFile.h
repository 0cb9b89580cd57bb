#pragma once

#include "model/FileSystem.h"
#include "printing/IniText.h"
#include "printing/PrinterProfile.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

namespace printing {

// Where the user's printer profiles are kept: $XDG_CONFIG_HOME/brevaro/printers.conf, or
// ~/.config/brevaro/printers.conf when XDG_CONFIG_HOME is unset or not an absolute path.
QString printerProfilesPath();

// The crosses as the file keeps them: "x y X Y; x y X Y; ..." (where each was sent, then where it landed,
// numbers with a decimal point), and back; nothing when the text is not such a list.
QString crossesText(const std::vector<MeasuredCross>& crosses);
std::optional<std::vector<MeasuredCross>> crossesFromText(const QString& text);

// The file of printer profiles, INI as Qt's settings write it, one group per profile holding its crosses:
//
//     [Brevaro_PDF]
//     crosses="20 20 21.7 19.2; 190 20 191 19.5; 20 270 21.5 270.3"
//
// Keys the program does not know are kept as they are. Changes are made on this copy, and write() makes
// the same changes to the file as it is then: two copies of the program saving different printers at the
// same moment both keep what they saved. The file is written whole (model::replaceFile): it then holds
// either its old bytes or the new ones.
class PrinterProfilesFile {
public:
    // Reads the file at `path`; a missing file holds no profile. Throws model::Error when the file cannot be
    // read. A faulty line does not throw: fault() tells it, and the profiles are those of the lines read.
    // A write waits up to `lockWait` for another copy's write to end before it reports that the file is busy.
    explicit PrinterProfilesFile(QString path = printerProfilesPath(),
                                 model::FileSystem& fileSystem = model::FileSystem::posix(),
                                 std::chrono::milliseconds lockWait = std::chrono::seconds{5});

    const QString& path() const { return path_; }
    // What is wrong with the file as read, ready to show: the file, the line and the group (the first fault
    // only); empty when nothing is.
    QString fault() const;

    std::optional<PrinterProfile> profile(const QString& name) const;
    // The names of the profiles the file holds, each once, in the order they first stand.
    QStringList profileNames() const;
    void setProfile(const PrinterProfile& profile);
    void removeProfile(const QString& name);

    // The user agreed to lose the faulty lines: the next write leaves them out.
    void dropFaultyLines();
    // Writes the profiles set and removed on this copy into the file (its folder made when missing). It holds
    // the file's lock (model::ChangeLock, ".printers.conf.lock" beside it) while it reads the file again,
    // makes the changes there and replaces it, so that what another copy wrote meanwhile stays; this copy
    // then holds the file as written. A file whose faults were not dropped is never overwritten: that throws
    // model::Error, as do a fault a hand edit brought meanwhile, a busy lock and a failure to write, which
    // leaves the file as it was.
    void write();

private:
    // A profile set (its raw value) or removed (none).
    struct Change {
        QString name;
        std::optional<QByteArray> rawValue;
    };

    QString path_;
    model::FileSystem& fileSystem_;
    std::chrono::milliseconds lockWait_;
    QStringList faults_;
    // The faults the user agreed to lose the lines of.
    QStringList droppedFaults_;
    std::vector<IniEntry> entries_;
    std::vector<Change> changes_;
};

} // namespace printing
