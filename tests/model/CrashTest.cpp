// A process killed at any moment while it saves, modifies and deletes templates must leave a whole,
// valid template file: only whole records, each one exactly as some change wrote it. A record killed while
// it was written in place is put back by the next copy of the program as it starts, before anyone reads
// the file.
#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using model::Nyomtatvany;
using model::TemplateFile;

constexpr int kKills = 200;
constexpr int kSeedsPerChild = 100; // as template_writer_child uses
constexpr int kShortestRunMicroseconds = 1'000;
constexpr int kLongestRunMicroseconds = 25'000;

pid_t startWriter(const QString& path, int firstSeed, quint32 randomSeed)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray first = QByteArray::number(firstSeed);
    const QByteArray seed = QByteArray::number(randomSeed);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(TEMPLATE_WRITER_CHILD, TEMPLATE_WRITER_CHILD, file.constData(), first.constData(), seed.constData(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Checks that `bytes` is a valid template file written by children started with seeds below `seedLimit`.
void expectWholeValidFile(const QByteArray& bytes, int seedLimit)
{
    ASSERT_EQ(bytes.size() % static_cast<qsizetype>(Nyomtatvany::kSize), 0) << "a partial record was left";
    for (int k = 1; k <= TemplateFile::recordCountOf(bytes.size()); ++k) {
        const Nyomtatvany record = Nyomtatvany::decode(TemplateFile::recordIn(bytes, k));
        ASSERT_GE(record.Sorszam, 0) << "record " << k;
        ASSERT_LT(record.Sorszam, seedLimit) << "record " << k;
        ASSERT_EQ(record, modeltest::makeRecord(record.Sorszam)) << "record " << k << " is damaged";
    }
}

TEST(KilledWriter, LeavesAWholeValidFileEveryTime)
{
    const quint32 seed = std::random_device{}();
    std::printf("random seed %u\n", seed);
    RecordProperty("seed", static_cast<int>(seed & 0x7FFFFFFF));
    QRandomGenerator random(seed);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Nyomtatvanyok.dat");
    QByteArray previous;
    int changedRounds = 0;
    int putBackRounds = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", kill " << round);
        const pid_t child = startWriter(path, round * kSeedsPerChild, random.generate());
        ASSERT_GT(child, 0);
        ::usleep(static_cast<useconds_t>(random.bounded(kShortestRunMicroseconds, kLongestRunMicroseconds)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);

        // The first writer may not have created it yet.
        const QByteArray left = QFile::exists(path) ? modeltest::fileBytes(path) : QByteArray();
        TemplateFile(path).openOrCreate();
        const QByteArray bytes = modeltest::fileBytes(path);
        putBackRounds += bytes != left ? 1 : 0;
        expectWholeValidFile(bytes, (round + 1) * kSeedsPerChild);
        if (HasFatalFailure())
            return;
        changedRounds += bytes != previous ? 1 : 0;
        previous = bytes;

        // A killed writer may leave its temporary file; the next writer must not depend on it.
    }
    std::printf("%d of %d kills came after at least one change; after %d a change was put back at start-up\n",
                changedRounds, kKills, putBackRounds);
    EXPECT_GT(changedRounds, 0) << "no writer ever changed the file, so nothing was tested";

    // The next change, under the lock, removes what the killed writers left.
    const TemplateFile file(path);
    if (file.recordCount() > 0)
        file.remove(1);
    else
        file.append(modeltest::makeRecord(0));
    EXPECT_EQ(QDir(folder.path()).entryList({".Nyomtatvanyok.dat.tmp-*", ".Nyomtatvanyok.dat-journal"},
                                            QDir::Files | QDir::Hidden),
              QStringList());
}

} // namespace
