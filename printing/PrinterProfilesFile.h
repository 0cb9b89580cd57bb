#pragma once

#include "model/FileSystem.h"
#include "printing/IniText.h"
#include "printing/PrinterProfile.h"

#include <QString>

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
// Keys the program does not know are kept as they are. Changes are made on this copy and written whole
// (model::replaceFile): the file then holds either its old bytes or the new ones.
class PrinterProfilesFile {
public:
    // Reads the file at `path`; a missing file holds no profile. Throws model::Error when the file cannot be
    // read. A faulty line does not throw: fault() tells it, and the profiles are those of the lines read.
    explicit PrinterProfilesFile(QString path = printerProfilesPath(),
                                 model::FileSystem& fileSystem = model::FileSystem::posix());

    const QString& path() const { return path_; }
    // What is wrong with the file as read, ready to show: the file, the line and the group (the first fault
    // only); empty when nothing is.
    const QString& fault() const { return fault_; }

    std::optional<PrinterProfile> profile(const QString& name) const;
    void setProfile(const PrinterProfile& profile);
    void removeProfile(const QString& name);

    // The user agreed to lose the faulty lines: the next write leaves them out.
    void dropFaultyLines() { fault_.clear(); }
    // Writes the file (its folder made when missing). A file whose faults were not dropped is never
    // overwritten: that throws model::Error, as does a failure to write, which leaves the file as it was.
    void write() const;

private:
    QString path_;
    model::FileSystem& fileSystem_;
    QString fault_;
    std::vector<IniEntry> entries_;
};

} // namespace printing
