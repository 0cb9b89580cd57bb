// The log beside a data file: a header, then a line for each job, added whole or not at all.
#include "fill/FillLog.h"

#include "model/Error.h"
#include "tests/model/FaultyFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A file that cannot be opened reads as empty, so a missing log compares equal to an empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FillLog, StartsWithItsHeaderAndAddsALineForEachJob)
{
    const QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("tagok.csv"));
    // The log sits beside the data file, its name the data file's name with a fixed suffix.
    EXPECT_EQ(fill::fillLogPathOf(data), folder.filePath(QStringLiteral("tagok.csv.brevaro-naplo.csv")));
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5, 7));
    fill::appendFillLog(data, when, QStringLiteral("Iroda_HP"), QStringLiteral("2-40,45"));
    // A printer name holding the separator and quotes is written quoted, with inner quotes
    // doubled, as the expected line shows.
    fill::appendFillLog(data, when.addSecs(60), QStringLiteral("/tmp/a;b \"c\".pdf"), QStringLiteral("46-"));
    // The header is written only with the first entry; the second append adds just its own line.
    EXPECT_EQ(QString::fromUtf8(contentOf(fill::fillLogPathOf(data))),
              QStringLiteral("Idő;Nyomtató;Sorok\n"
                             "2026.12.13. 09:05:07;Iroda_HP;2-40,45\n"
                             "2026.12.13. 09:06:07;\"/tmp/a;b \"\"c\"\".pdf\";46-\n"));
}

TEST(FillLog, AFailedWriteLeavesTheLogAsItWas)
{
    const QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("tagok.csv"));
    fill::appendFillLog(data, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), QStringLiteral("P"), QStringLiteral("2"));
    const QByteArray before = contentOf(fill::fillLogPathOf(data));
    // Write, fsync and rename each fail once on their first call with ENOSPC; each failure must
    // throw, so each call is made by the append.
    for (const modeltest::Call call : {modeltest::Call::Write, modeltest::Call::Fsync, modeltest::Call::Rename}) {
        modeltest::FaultyFileSystem faulty;
        faulty.failNth(call, 1, ENOSPC);
        EXPECT_THROW(fill::appendFillLog(data, QDateTime::currentDateTime(), QStringLiteral("P"), QStringLiteral("3"), faulty),
                     model::Error)
            << modeltest::callName(call);
        // After every failure the log must still hold exactly its earlier bytes.
        EXPECT_EQ(contentOf(fill::fillLogPathOf(data)), before) << modeltest::callName(call);
    }
    // Nothing of the failed writes is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
