/*
 * Reads and writes INI text in the layout QSettings uses, keeping values as raw bytes and faults
 * with their line numbers. readIni walks the lines once, keeping the last valid section header and
 * joining it to each unescaped key name with "/". writeIni does the reverse: it splits each key at
 * its first "/", groups the lines by section and escapes the names. Both use the paired helpers
 * escapedName/unescapedName and sectionOf/headerOf, while iniTextValue and iniRawValue convert
 * single values to and from text.
 */
#include "printing/IniText.h"

#include <QStringList>

#include <map>

namespace printing {

namespace {

const QString General = QStringLiteral("General");

bool keptAsItIs(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
           || c == u'.';
}

// A section or key name as QSettings writes it: "/" as "\", other characters but letters, digits, "_", "-"
// and "." as "%XX", or "%UXXXX" beyond Latin-1.
QByteArray escapedName(const QString& name)
{
    QByteArray escaped;
    for (const QChar character : name) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            escaped += '\\';
        } else if (keptAsItIs(c)) {
            escaped += static_cast<char>(c);
        } else if (c <= 0xFF) {
            // A Latin-1 character takes two hex digits, so a tab (0x9) becomes "%09" and a space
            // "%20"; a larger code such as ő (0x151) becomes "%U0151".
            escaped += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            escaped += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
    return escaped;
}

QString unescapedName(const QString& escaped)
{
    QString name;
    for (qsizetype k = 0; k < escaped.size(); ++k) {
        const QChar c = escaped.at(k);
        bool isHex = false;
        if (c == u'\\') {
            name += u'/';
        } else if (c == u'%' && k + 1 < escaped.size() && escaped.at(k + 1) == u'U') {
            const char16_t code = escaped.mid(k + 2, 4).toUShort(&isHex, 16);
            name += isHex ? QChar(code) : c;
            k += isHex ? 5 : 0;
        } else if (c == u'%') {
            const char16_t code = escaped.mid(k + 1, 2).toUShort(&isHex, 16);
            name += isHex ? QChar(code) : c;
            k += isHex ? 2 : 0;
        } else {
            name += c;
        }
    }
    return name;
}

// The section a header names: none for "[General]", "General" for "[%General]".
QString sectionOf(const QString& header)
{
    if (header.compare(General, Qt::CaseInsensitive) == 0) {
        return {};
    }
    // unescapedName would keep "%General" whole, since "Ge" is not hex, so this case alone turns
    // it into a section really named General, apart from the unnamed one.
    if (header.compare(QStringLiteral("%General"), Qt::CaseInsensitive) == 0) {
        return header.mid(1);
    }
    return unescapedName(header);
}

QByteArray headerOf(const QString& section)
{
    if (section.isEmpty()) {
        return "[General]";
    }
    if (section.compare(General, Qt::CaseInsensitive) == 0) {
        return "[%General]";
    }
    return '[' + escapedName(section) + ']';
}

} // namespace

IniText readIni(const QByteArray& text)
{
    IniText read;
    QString section;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int lineNumber = static_cast<int>(k + 1);
        const QString line = lines.at(k).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            // A header without its closing "]" is recorded as a fault and leaves the previous
            // section in force for the lines after it.
            if (!line.endsWith(u']')) {
                read.faults.push_back({lineNumber, line});
                continue;
            }
            section = sectionOf(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no "=" or an empty name is a fault; the value is everything after the first
        // "=", so "a=b=c" gives key "a" and raw value "b=c".
        const QString name = equals < 0 ? QString() : unescapedName(line.left(equals).trimmed());
        if (name.isEmpty()) {
            read.faults.push_back({lineNumber, line});
            continue;
        }
        read.entries.push_back({section.isEmpty() ? name : section + u'/' + name,
                                line.mid(equals + 1).trimmed().toUtf8(), lineNumber});
    }
    return read;
}

QByteArray writeIni(const std::vector<IniEntry>& entries)
{
    // Each section's lines, in the order the sections first come; the keys without one go first.
    std::vector<QString> order{QString()};
    std::map<QString, QByteArray> lines;
    for (const IniEntry& entry : entries) {
        const qsizetype slash = entry.key.indexOf(u'/');
        const QString section = slash < 0 ? QString() : entry.key.left(slash);
        // Later slashes stay in the name and escapedName writes them as "\", so
        // "queue/source/crosses" becomes "source\crosses=" under [queue].
        const QString name = slash < 0 ? entry.key : entry.key.mid(slash + 1);
        // The empty section is already first in `order`; when no entry lacks a section, its lookup
        // below finds nothing and it is skipped.
        if (!lines.contains(section) && !section.isEmpty()) {
            order.push_back(section);
        }
        lines[section] += escapedName(name) + '=' + entry.rawValue + '\n';
    }
    QByteArray text;
    for (const QString& section : order) {
        const auto found = lines.find(section);
        if (found == lines.end()) {
            continue;
        }
        if (!text.isEmpty()) {
            text += '\n';
        }
        text += headerOf(section) + '\n' + found->second;
    }
    return text;
}

QString iniTextValue(const QByteArray& rawValue)
{
    const QString raw = QString::fromUtf8(rawValue);
    if (!raw.startsWith(u'"')) {
        // Unquoted, a semicolon begins a comment.
        return raw.section(u';', 0, 0).trimmed();
    }
    QString text;
    // Reading stops at the first unescaped quote and ignores what follows; after a backslash, n, t
    // and r become control characters and any other character stands for itself.
    for (qsizetype k = 1; k < raw.size() && raw.at(k) != u'"'; ++k) {
        QChar c = raw.at(k);
        if (c == u'\\' && k + 1 < raw.size()) {
            c = raw.at(++k);
            c = c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
        }
        text += c;
    }
    return text;
}

QByteArray iniRawValue(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') {
            escaped += u'\\';
        }
        escaped += c;
    }
    const QByteArray raw = escaped.toUtf8();
    // Backslashes and quotes are escaped even when no quotes are added: "a,b" is written in
    // quotes, while "ab" stays bare.
    const bool quoted = text.contains(u';') || text.contains(u',') || text.contains(u'=') || text.startsWith(u' ')
                        || text.endsWith(u' ');
    return quoted ? '"' + raw + '"' : raw;
}

} // namespace printing
