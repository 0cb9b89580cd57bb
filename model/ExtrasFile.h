#pragma once

#include "model/FileSystem.h"
#include "model/Form.h"
#include "model/TemplateFile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace model {

// The extras file: the field settings the template record has no room for, beside the template file with
// the same base name (Nyomtatvanyok.json beside Nyomtatvanyok.dat), so that copies of the program that
// know nothing of them still read the template file unchanged.
//   { "version": 1, "templates": { "<name as listed>": <entry, see ExtrasCodec.h>, ... } }
// An entry belongs to the template whose name and Sorszam it holds: one whose Sorszam differs was left by
// a template another copy has since saved anew under that name, and is stale.
QString extrasPathOf(const QString& templatePath);

// The extras file's content, every entry checked.
class ExtrasDocument {
public:
    // Reads the file's bytes (empty: no file yet). Throws model::Error naming `path` and what is wrong:
    // not JSON, another version, a value of the wrong type, a box count its groups do not add up to...
    static ExtrasDocument parse(const QByteArray& bytes, const QString& path);

    enum class Found { None, Applied, Stale };
    // Puts the settings of the template `name` (as listed) into `form` when its entry holds `sorszam`.
    Found applyTo(Form& form, QStringView name, int sorszam) const;

    // Keeps `form`'s settings as the entry of `name` under `sorszam`; a form without settings drops the entry.
    void put(QStringView name, const Form& form, int sorszam);
    // Drops the entry of `name` when it holds `sorszam`.
    void drop(QStringView name, int sorszam);
    // The entry of `name`, whatever its Sorszam; an empty object for none.
    QJsonObject entry(QStringView name) const;

    // The file's content; an untouched document gives its bytes back as read.
    QByteArray bytes() const;
    // Whether put() or drop() changed anything since the file was read.
    bool changed() const { return changed_; }

private:
    QJsonObject root_;
    QString path_;
    QByteArray original_;
    bool changed_ = false;
};

// Reading the extras file, and changing it together with the template file.
class ExtrasFile {
public:
    ExtrasFile(const TemplateFile& templates, FileSystem& fileSystem = FileSystem::posix());

    const QString& path() const { return path_; }

    // The file as it is now, checked; a missing file is an empty document. Throws model::Error.
    ExtrasDocument read() const;

    // The change of this file that goes with storing `form` as a template (its entry written under the name
    // and Sorszam the template gets, or dropped when the form has no settings) or with removing a template
    // (its entry dropped). A file that cannot be read as extras is left as it is: storing a form with
    // settings is then refused, naming the fault; anything else goes ahead without the extras.
    TemplateFile::CompanionChange changeWith(const Form& form) const;

    // Changes the entry of the template `name` with `sorszam` by `edit`, under the template file's lock; an
    // entry missing or stale is left alone. Throws model::Error.
    void changeEntry(QStringView name, int sorszam, const std::function<void(Form&)>& edit) const;

private:
    // Replaces the file with `bytes`; returns how to put back `before` (the file missing when null).
    TemplateFile::Undo replace(const QByteArray& bytes, const std::optional<QByteArray>& before) const;
    std::optional<QByteArray> readBytes() const;

    const TemplateFile& templates_;
    FileSystem& fileSystem_;
    QString path_;
};

} // namespace model
