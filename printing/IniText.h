#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace printing {

// An INI file as Qt's settings (QSettings::IniFormat) write it, UTF-8, line by line: "[section]" headers,
// "key=value" lines, comments (";" or "#" first) and blank lines. A key is read as its full path, the way
// QSettings names it: the key "source\crosses" in the section "[queue]" is "queue/source/crosses"; a key
// before any section or in "[General]" has no section part. Section and key names are escaped as QSettings
// escapes them ("%20" for a space, "%U0151" for ő).
struct IniEntry {
    QString key;
    QByteArray rawValue; // as it stands after "=", blanks around it removed
    int line = 0;        // from 1
};

// A line that is not an INI line: not blank, no comment, no section header and no "key=value".
struct IniFault {
    int line = 0;
    QString text;
};

struct IniText {
    std::vector<IniEntry> entries;
    std::vector<IniFault> faults;
};
IniText readIni(const QByteArray& text);

// The text QSettings writes for these entries: the sections in the order their first key comes, the keys
// without one under "[General]" first, a blank line between sections, "\n" line ends.
QByteArray writeIni(const std::vector<IniEntry>& entries);

// A text value as QSettings reads it from a raw value: in double quotes with backslash escapes, or as it
// stands. And the raw value QSettings writes for a text: quoted when it holds ";", "," or "=" or begins or
// ends with a blank.
QString iniTextValue(const QByteArray& rawValue);
QByteArray iniRawValue(const QString& text);

} // namespace printing
