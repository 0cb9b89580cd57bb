#pragma once

// The fill job the command-line tests run in their own process: the template "Tagdíj" ("Név:" and "Összeg:",
// three forms to a sheet 99 mm apart) in a template file of its own, and its table of four members as CSV or
// as XLSX.
#include "app/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace apptest {

QByteArray memberFeeCsv();
QByteArray memberFeeXlsx();

// A temporary folder whose template file holds "Tagdíj".
class MemberFeeFolder {
public:
    MemberFeeFolder();

    QString templates() const;
    QString path(const QString& name) const { return folder_.filePath(name); }
    // A request to fill "Tagdíj" from `data`, a file of this folder holding `bytes`.
    app::FillRequest requestFrom(const QString& data, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
};

} // namespace apptest
