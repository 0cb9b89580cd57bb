#include "printing/PrinterProfilesFile.h"

#include "model/Error.h"
#include "model/SafeFile.h"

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
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The profile an entry holds the crosses of, or nothing for any other key.
std::optional<QString> profileNameOf(const IniEntry& entry)
{
    const QString suffix = u'/' + CrossesKey;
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

} // namespace

QString printerProfilesPath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/brevaro/printers.conf");
}

QString crossesText(const std::vector<MeasuredCross>& crosses)
{
    QStringList parts;
    for (const MeasuredCross& cross : crosses) {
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
        if (part.trimmed().isEmpty()) {
            continue;
        }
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

PrinterProfilesFile::PrinterProfilesFile(QString path, model::FileSystem& fileSystem)
    : path_(std::move(path)), fileSystem_(fileSystem)
{
    const QByteArray encodedPath = QFile::encodeName(path_);
    const model::OpenFile file = model::openRegularFile(fileSystem_, encodedPath, O_RDONLY);
    if (file.fd < 0) {
        return;
    }
    IniText read = readIni(model::readAll(file, encodedPath));
    // The first fault in the file is the one told.
    int faultLine = 0;
    const auto tell = [this, &faultLine](int line, const QString& fault) {
        if (faultLine == 0 || line < faultLine) {
            faultLine = line;
            fault_ = fault;
        }
    };
    if (!read.faults.empty()) {
        const IniFault& first = read.faults.front();
        tell(first.line, QStringLiteral("A(z) „%1” nyomtatóprofil-fájl %2. sora nem értelmezhető: „%3”.")
                             .arg(path_)
                             .arg(first.line)
                             .arg(first.text));
    }
    for (IniEntry& entry : read.entries) {
        const std::optional<QString> name = profileNameOf(entry);
        if (name && !crossesOf(entry)) {
            tell(entry.line,
                 QStringLiteral("A(z) „%1” nyomtatóprofil-fájl %2. sorában a(z) „%3” nyomtató mért keresztjei nem "
                                "olvashatók: %4. Minden kereszt négy szám (hová küldtem: x y, hová került: x y), "
                                "tizedesponttal, a keresztek pontosvesszővel elválasztva, idézőjelek között, például "
                                "crosses=\"%5\".")
                     .arg(path_)
                     .arg(entry.line)
                     .arg(*name, QString::fromUtf8(entry.rawValue), CrossesExample));
            continue;
        }
        entries_.push_back(std::move(entry));
    }
}

std::optional<PrinterProfile> PrinterProfilesFile::profile(const QString& name) const
{
    // As with Qt's settings, a key given twice counts as it was last given.
    const auto found = std::find_if(entries_.crbegin(), entries_.crend(),
                                    [&name](const IniEntry& entry) { return profileNameOf(entry) == name; });
    if (found == entries_.crend()) {
        return std::nullopt;
    }
    return PrinterProfile{name, crossesOf(*found).value_or(std::vector<MeasuredCross>{})};
}

void PrinterProfilesFile::setProfile(const PrinterProfile& profile)
{
    const QByteArray value = iniRawValue(crossesText(profile.crosses));
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&profile](const IniEntry& entry) { return profileNameOf(entry) == profile.name; });
    if (found == entries_.end()) {
        entries_.push_back({profile.name + u'/' + CrossesKey, value, 0});
        return;
    }
    found->rawValue = value;
    // The first entry takes the new crosses; any later one would otherwise stand in their place.
    entries_.erase(std::remove_if(std::next(found), entries_.end(),
                                  [&profile](const IniEntry& entry) { return profileNameOf(entry) == profile.name; }),
                   entries_.end());
}

void PrinterProfilesFile::removeProfile(const QString& name)
{
    std::erase_if(entries_, [&name](const IniEntry& entry) { return profileNameOf(entry) == name; });
}

void PrinterProfilesFile::write() const
{
    if (!fault_.isEmpty()) {
        throw model::Error(fault_ + QStringLiteral(" A fájlt nem írom felül."));
    }
    QDir().mkpath(QFileInfo(path_).path());
    model::replaceFile(fileSystem_, path_, writeIni(entries_));
}

} // namespace printing
