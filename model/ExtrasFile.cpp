/*
 * Keeps per-template field settings in a JSON file beside the template file, keyed by the trimmed
 * template name, with each entry tagged by the Sorszam it was written for. ExtrasDocument parses
 * and checks the bytes, answers lookups, applies edits in memory, and gives back the original
 * bytes unless an edit changed something. ExtrasFile reads and replaces the file. changeWith gives
 * the template file a companion step to run with a record's change, and that step returns an undo
 * restoring the previous bytes. changeEntry edits one entry while holding the template file's
 * lock.
 */
#include "model/ExtrasFile.h"

#include "model/Error.h"
#include "model/ExtrasCodec.h"
#include "model/SafeFile.h"
#include "model/Trim.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <fcntl.h>

namespace model {

namespace {

constexpr int Version = 1;
const QString VersionKey = QStringLiteral("version");
const QString TemplatesKey = QStringLiteral("templates");
const QString SorszamKey = QStringLiteral("sorszam");

QString invalid(const QString& path, const QString& what)
{
    return QStringLiteral("A(z) „%1” fájl nem érvényes mezőbeállítás-fájl: %2.").arg(path, what);
}

} // namespace

// The ".dat" test ignores case: "Nyomtatvanyok.DAT" gives "Nyomtatvanyok.json", while "forms.txt"
// gives "forms.txt.json".
QString extrasPathOf(const QString& templatePath)
{
    const qsizetype dat = templatePath.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) ? 4 : 0;
    return templatePath.left(templatePath.size() - dat) + QStringLiteral(".json");
}

// Empty bytes, also used when the file is absent, give a fresh document with version 1 and no
// templates. changed_ stays false until an edit, so bytes() still returns the empty original.
ExtrasDocument ExtrasDocument::parse(const QByteArray& bytes, const QString& path)
{
    ExtrasDocument document;
    document.path_ = path;
    document.original_ = bytes;
    if (bytes.isEmpty()) {
        document.root_ = QJsonObject{{VersionKey, Version}, {TemplatesKey, QJsonObject{}}};
        return document;
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw Error(invalid(path, QStringLiteral("nem JSON (%1, a(z) %2. bájtnál)").arg(error.errorString()).arg(error.offset + 1)));
    if (!json.isObject())
        throw Error(invalid(path, QStringLiteral("a tartalma nem JSON-objektum")));
    document.root_ = json.object();
    // A missing version fails this check as well as a different one.
    if (document.root_.value(VersionKey) != QJsonValue(Version))
        throw Error(invalid(path, QStringLiteral("a „version” értéke nem %1").arg(Version)));
    const QJsonValue templates = document.root_.value(TemplatesKey);
    if (templates.isUndefined())
        document.root_.insert(TemplatesKey, QJsonObject{});
    else if (!templates.isObject())
        throw Error(invalid(path, QStringLiteral("a „templates” értéke nem objektum")));

    // Every entry is checked now, so that a fault is reported once, when the file is read.
    const QJsonObject entries = document.root_.value(TemplatesKey).toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString where = QStringLiteral("A(z) „%1” fájl „%2” nyomtatványa").arg(path, it.key());
        if (!it.value().isObject())
            throw Error(QStringLiteral("%1: a bejegyzés nem JSON-objektum.").arg(where));
        const QJsonValue sorszam = it.value().toObject().value(SorszamKey);
        if (!sorszam.isDouble() || sorszam.toDouble() != double(sorszam.toInt()))
            throw Error(QStringLiteral("%1: a „sorszam” értéke nem egész szám.").arg(where));
        // The entry is read into a throwaway form only to run readEntry's checks, so a bad field
        // setting is reported when the file is read.
        Form scratch;
        readEntry(it.value().toObject(), scratch, where);
    }
    return document;
}

QJsonObject ExtrasDocument::entry(QStringView name) const
{
    return root_.value(TemplatesKey).toObject().value(trimSpaces(name)).toObject();
}

// None means the name has no entry. Stale means the entry was written for a different Sorszam than
// this record's, and it is not applied.
ExtrasDocument::Found ExtrasDocument::applyTo(Form& form, QStringView name, int sorszam) const
{
    const QJsonObject found = entry(name);
    if (found.isEmpty())
        return Found::None;
    if (found.value(SorszamKey).toInt() != sorszam)
        return Found::Stale;
    readEntry(found, form, QStringLiteral("A(z) „%1” fájl „%2” nyomtatványa").arg(path_, trimSpaces(name)));
    return Found::Applied;
}

// A form without extras removes its entry. changed_ is set only when the stored value actually
// differs, so saving unchanged settings, or removing an entry that was absent, leaves the file
// untouched.
void ExtrasDocument::put(QStringView name, const Form& form, int sorszam)
{
    QJsonObject entries = root_.value(TemplatesKey).toObject();
    const QString key = trimSpaces(name);
    const QJsonValue before = entries.value(key);
    if (hasExtras(form))
        entries.insert(key, entryOf(form, sorszam));
    else
        entries.remove(key);
    if (entries.value(key) != before) {
        root_.insert(TemplatesKey, entries);
        changed_ = true;
    }
}

// Only an entry written for this very Sorszam is removed. An entry under the same name for another
// record stays.
void ExtrasDocument::drop(QStringView name, int sorszam)
{
    QJsonObject entries = root_.value(TemplatesKey).toObject();
    const QString key = trimSpaces(name);
    if (entries.contains(key) && entries.value(key).toObject().value(SorszamKey).toInt() == sorszam) {
        entries.remove(key);
        root_.insert(TemplatesKey, entries);
        changed_ = true;
    }
}

// An unchanged document returns its original bytes exactly, so the file's own formatting survives
// a save that edits nothing.
QByteArray ExtrasDocument::bytes() const
{
    return changed_ ? QJsonDocument(root_).toJson(QJsonDocument::Indented) : original_;
}

ExtrasFile::ExtrasFile(const TemplateFile& templates, FileSystem& fileSystem)
    : templates_(templates), fileSystem_(fileSystem), path_(extrasPathOf(templates.path()))
{
}

// No descriptor from openRegularFile yields nullopt, which read() and changeWith treat as an empty
// file.
std::optional<QByteArray> ExtrasFile::readBytes() const
{
    const OpenFile file = openRegularFile(fileSystem_, QFile::encodeName(path_), O_RDONLY);
    if (file.fd < 0)
        return std::nullopt;
    return readAll(file, QFile::encodeName(path_));
}

ExtrasDocument ExtrasFile::read() const
{
    return ExtrasDocument::parse(readBytes().value_or(QByteArray()), path_);
}

// The returned undo captures `this`, so it must not be run after this ExtrasFile is gone. With no
// earlier file, undoing removes the file instead of writing one.
TemplateFile::Undo ExtrasFile::replace(const QByteArray& bytes, const std::optional<QByteArray>& before) const
{
    replaceFile(fileSystem_, path_, bytes);
    return [this, before] {
        // Best effort: the template file's change failed, and its own message is the one the user sees.
        try {
            if (before)
                replaceFile(fileSystem_, path_, *before);
            else
                fileSystem_.unlink(QFile::encodeName(path_).constData());
        } catch (const Error&) {
        }
    };
}

// The form is captured by copy for the later call. When the extras file cannot be read or parsed,
// the template change is stopped only if this change would store settings. A removal, or a form
// without extras, goes ahead with no undo and the extras file untouched.
TemplateFile::CompanionChange ExtrasFile::changeWith(const Form& form) const
{
    return [this, form](const Nyomtatvany& record, bool removed) -> TemplateFile::Undo {
        const QString name = trimSpaces(record.Nev.text());
        std::optional<QByteArray> before;
        std::optional<ExtrasDocument> document;
        try {
            before = readBytes();
            document = ExtrasDocument::parse(before.value_or(QByteArray()), path_);
        } catch (const Error& error) {
            if (!removed && hasExtras(form))
                throw Error(QStringLiteral("%1\nA mezők beállításai ezért nem menthetők; a nyomtatvány nem változott.")
                                .arg(error.message()));
            return {};
        }
        if (removed)
            document->drop(name, record.Sorszam);
        else
            document->put(name, form, record.Sorszam);
        if (!document->changed())
            return {};
        return replace(document->bytes(), before);
    };
}

// Reading, editing and writing all happen inside the template file's lock, so no other copy of the
// program can change the file in between. A missing or stale entry is left alone, and the edit is
// not called.
void ExtrasFile::changeEntry(QStringView name, int sorszam, const std::function<void(Form&)>& edit) const
{
    templates_.underLock([&] {
        ExtrasDocument document = read();
        Form form;
        if (document.applyTo(form, name, sorszam) != ExtrasDocument::Found::Applied)
            return;
        edit(form);
        document.put(name, form, sorszam);
        if (document.changed())
            replaceFile(fileSystem_, path_, document.bytes());
    });
}

} // namespace model
