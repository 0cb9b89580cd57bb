#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace table {

// A workbook's shared strings by their index, in memory that does not grow with their number: Excel keeps
// every text of a sheet there, so a sheet whose texts all differ has as many of them as it has cells. The
// first strings are held, up to heldChars characters (each counted with what keeping it costs); every later
// one goes into a private temporary file beside a fixed-width index of where each lies, and is read back
// when a cell asks for it, the most recently asked ones kept in a small cache. Of the index only where each
// block of 4096 entries lies is held. The file is removed when the strings go.
class SharedStrings {
public:
    static constexpr qsizetype kHeldChars = 256 * 1024;

    // `workbook`: the file they come from, for messages. `folder`: where the temporary file goes; empty for
    // the system's temporary folder.
    explicit SharedStrings(QString workbook = {}, qsizetype heldChars = kHeldChars, QString folder = {});
    SharedStrings(SharedStrings&& other) noexcept;
    SharedStrings& operator=(SharedStrings&& other) noexcept;
    ~SharedStrings();

    // Adds the next string. Throws model::Error when the temporary file cannot be made or written.
    void append(const QString& text);
    qsizetype size() const { return count_; }
    // The string at `index`, 0 <= index < size(). Throws model::Error when the temporary file cannot be read.
    QString at(qsizetype index);

private:
    struct Spill;

    void spill(const QString& text);
    QString readBack(qsizetype spilled);
    QByteArray readAt(qint64 offset, qint64 count) const;
    // `what` goes wrong with the temporary file (its %1 the file's name), for `reason`.
    [[noreturn]] void failFile(const QString& what, const QString& reason) const;

    QString workbook_;
    qsizetype heldChars_;
    QString folder_;
    QStringList held_;
    qsizetype heldSize_ = 0; // the characters held, with their keeping
    qsizetype count_ = 0;
    std::unique_ptr<Spill> spill_;
};

} // namespace table
