/*
 * Reads, edits and writes the INI file of printer calibrations, one "name/crosses" key per
 * profile, with every other key kept as read. The constructor reads the entries and collects each
 * faulty line's message. Lookups and edits work on the entries in memory, and each edit is also
 * recorded in changes_. write takes a change lock, rereads the file, replays the recorded changes
 * onto what is there now and replaces the file, so what another copy wrote meanwhile stays unless
 * it is the same profile. A faulty file is not overwritten unless every fault found then is among
 * those dropFaultyLines accepted.
 */
#include "printing/PrinterProfilesFile.h"

#include "model/Error.h"
#include "model/SafeFile.h"
#include "model/ChangeLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

const QString CrossesKey = QStringLiteral("crosses");
const QString CrossesExample = QStringLiteral("20 20 21.7 19.2; 190 20 191 19.5; 20 270 21.5 270.3");

QString number(double value)
{
    // QString::number ignores the locale, so the decimal point is always a point; the fewest
    // digits that read back to the same double are written.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The profile an entry holds the crosses of, or nothing for any other key.
std::optional<QString> profileNameOf(const IniEntry& entry)
{
    const QString suffix = u'/' + CrossesKey;
    // "a/b/crosses" names "a/b"; a bare "/crosses" names nothing.
    if (!entry.key.endsWith(suffix) || entry.key.size() == suffix.size()) {
        return std::nullopt;
    }
    return entry.key.chopped(suffix.size());
}

// The crosses of an entry. Unquoted, the semicolons between them would begin a comment for Qt's settings,
// which would read the first cross alone: such a value counts as unreadable, as does one that is no list.
std::optional<std::vector<MeasuredCross>> crossesOf(const IniEntry& entry)
{
    if (!entry.rawValue.startsWith('"') && entry.rawValue.contains(';')) {
        return std::nullopt;
    }
    return crossesFromText(iniTextValue(entry.rawValue));
}

// The file's entries as read, those of faulty lines left out, and every fault in it, in the order of their lines.
struct ReadProfiles {
    QStringList faults;
    std::vector<IniEntry> entries;
};

ReadProfiles readProfiles(const QString& path, model::FileSystem& fileSystem)
{
    ReadProfiles read;
    const QByteArray encodedPath = QFile::encodeName(path);
    const model::OpenFile file = model::openRegularFile(fileSystem, encodedPath, O_RDONLY);
    // When no regular file opens, the read is empty and fault-free, so a missing file simply holds
    // no profiles.
    if (file.fd < 0) {
        return read;
    }
    IniText ini = readIni(model::readAll(file, encodedPath));
    // Both kinds of fault are paired with their line so they can be merged in line order below.
    std::vector<std::pair<int, QString>> faults;
    for (const IniFault& fault : ini.faults) {
        faults.emplace_back(fault.line, QStringLiteral("A(z) „%1” nyomtatóprofil-fájl %2. sora nem értelmezhető: „%3”.")
                                            .arg(path)
                                            .arg(fault.line)
                                            .arg(fault.text));
    }
    for (IniEntry& entry : ini.entries) {
        const std::optional<QString> name = profileNameOf(entry);
        // A profile whose crosses cannot be read is kept out of the entries, so it vanishes from a
        // file written after dropFaultyLines.
        if (name && !crossesOf(entry)) {
            faults.emplace_back(
                entry.line,
                QStringLiteral("A(z) „%1” nyomtatóprofil-fájl %2. sorában a(z) „%3” nyomtató mért keresztjei nem "
                               "olvashatók: %4. Minden kereszt négy szám (hová küldtem: x y, hová került: x y), "
                               "tizedesponttal, a keresztek pontosvesszővel elválasztva, idézőjelek között, például "
                               "crosses=\"%5\".")
                    .arg(path)
                    .arg(entry.line)
                    .arg(*name, QString::fromUtf8(entry.rawValue), CrossesExample));
            continue;
        }
        // Keys that are not crosses are kept, so a write puts them back.
        read.entries.push_back(std::move(entry));
    }
    // Stable, so on a line that has both kinds of fault, the unreadable-line fault stays first.
    std::stable_sort(faults.begin(), faults.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& fault : faults) {
        read.faults << std::move(fault.second);
    }
    return read;
}

// Sets the profile `name` to `rawValue` in `entries`, or removes it when there is none.
void applyChange(std::vector<IniEntry>& entries, const QString& name, const std::optional<QByteArray>& rawValue)
{
    const auto isOfProfile = [&name](const IniEntry& entry) { return profileNameOf(entry) == name; };
    if (!rawValue) {
        // Every entry of the profile goes, duplicates included.
        std::erase_if(entries, isOfProfile);
        return;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), isOfProfile);
    if (found == entries.end()) {
        entries.push_back({name + u'/' + CrossesKey, *rawValue, 0});
        return;
    }
    found->rawValue = *rawValue;
    // The first entry takes the new crosses; any later one would otherwise stand in their place.
    entries.erase(std::remove_if(std::next(found), entries.end(), isOfProfile), entries.end());
}

} // namespace

QString printerProfilesPath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only as an absolute path; otherwise ~/.config is used.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/brevaro/printers.conf");
}

QString crossesText(const std::vector<MeasuredCross>& crosses)
{
    QStringList parts;
    for (const MeasuredCross& cross : crosses) {
        // Each cross is written as four space-separated numbers and the crosses are joined by ";
        // ", e.g. "20 20 21.7 19.2; 190 20 191 19.5", as crossesFromText reads them.
        parts << QStringList{number(cross.sentMm.x()), number(cross.sentMm.y()), number(cross.landedMm.x()),
                             number(cross.landedMm.y())}
                     .join(u' ');
    }
    return parts.join(QStringLiteral("; "));
}

std::optional<std::vector<MeasuredCross>> crossesFromText(const QString& text)
{
    std::vector<MeasuredCross> crosses;
    for (const QString& part : text.split(u';')) {
        // An empty text or a trailing semicolon gives no cross rather than a failure, so an empty
        // list reads as readable.
        if (part.trimmed().isEmpty()) {
            continue;
        }
        // Only spaces separate the numbers; a cross of any count but four fails the whole list.
        const QStringList numbers = part.split(u' ', Qt::SkipEmptyParts);
        if (numbers.size() != 4) {
            return std::nullopt;
        }
        double values[4] = {};
        for (int k = 0; k < 4; ++k) {
            bool isNumber = false;
            values[k] = numbers.at(k).toDouble(&isNumber);
            if (!isNumber || !std::isfinite(values[k])) {
                return std::nullopt;
            }
        }
        crosses.push_back({QPointF(values[0], values[1]), QPointF(values[2], values[3])});
    }
    return crosses;
}

PrinterProfilesFile::PrinterProfilesFile(QString path, model::FileSystem& fileSystem, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), fileSystem_(fileSystem), lockWait_(lockWait)
{
    ReadProfiles read = readProfiles(path_, fileSystem_);
    faults_ = std::move(read.faults);
    entries_ = std::move(read.entries);
}

std::optional<PrinterProfile> PrinterProfilesFile::profile(const QString& name) const
{
    // As with Qt's settings, a key given twice counts as it was last given.
    const auto found = std::find_if(entries_.crbegin(), entries_.crend(),
                                    [&name](const IniEntry& entry) { return profileNameOf(entry) == name; });
    if (found == entries_.crend()) {
        return std::nullopt;
    }
    // An unreadable value gives a profile with no crosses, which fitAffine then judges.
    return PrinterProfile{name, crossesOf(*found).value_or(std::vector<MeasuredCross>{})};
}

QStringList PrinterProfilesFile::profileNames() const
{
    QStringList names;
    for (const IniEntry& entry : entries_) {
        const std::optional<QString> name = profileNameOf(entry);
        // Each name once, in the order of its first entry.
        if (name && !names.contains(*name)) {
            names << *name;
        }
    }
    return names;
}

void PrinterProfilesFile::setProfile(const PrinterProfile& profile)
{
    // Recorded as well as applied, so that write can replay it onto the file as it then stands.
    changes_.push_back({profile.name, iniRawValue(crossesText(profile.crosses))});
    applyChange(entries_, profile.name, changes_.back().rawValue);
}

void PrinterProfilesFile::removeProfile(const QString& name)
{
    changes_.push_back({name, std::nullopt});
    applyChange(entries_, name, std::nullopt);
}

QString PrinterProfilesFile::fault() const
{
    // The first fault in line order, or an empty string when there is none, which is how
    // profileInForce and write tell a faulty file.
    return faults_.value(0);
}

void PrinterProfilesFile::dropFaultyLines()
{
    // Remembered so that write can tell these faults from any that appear later.
    droppedFaults_ = faults_;
    faults_.clear();
}

void PrinterProfilesFile::write()
{
    if (!faults_.isEmpty()) {
        throw model::Error(fault() + QStringLiteral(" A fájlt nem írom felül."));
    }
    // The configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(path_).path());
    const QByteArray target = model::resolveLinks(fileSystem_, QFile::encodeName(path_));
    const model::ChangeLock lock(fileSystem_, target, path_, lockWait_, QStringLiteral("nyomtatóprofil-fájl"));
    // Reread under the lock, so that changes made by another copy since this one read the file are
    // kept.
    ReadProfiles now = readProfiles(path_, fileSystem_);
    // The user agreed to lose the lines that were faulty when this copy read the file, not others.
    for (const QString& fault : std::as_const(now.faults)) {
        // A fault's message holds its path, line number and text, so the same bad line moved to
        // another line counts as a new fault.
        if (!droppedFaults_.contains(fault)) {
            throw model::Error(fault + QStringLiteral(" A fájlt nem írom felül."));
        }
    }
    // Replayed in the order made, so a removal after a setting removes it.
    for (const Change& made : changes_) {
        applyChange(now.entries, made.name, made.rawValue);
    }
    model::removeLeftoverTemporaries(fileSystem_, target);
    model::replaceFile(fileSystem_, path_, writeIni(now.entries));
    // The entries now match the file, and the changes are cleared so that a later write does not
    // replay them.
    entries_ = std::move(now.entries);
    changes_.clear();
    droppedFaults_.clear();
}

} // namespace printing
