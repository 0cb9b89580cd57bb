// One copy of the program sharing a template file with others, for the tests of two copies at once.
// Usage:
//   template_sharer_child FILE share WRITER ROUNDS SEED
//       saves, modifies and deletes its own templates (named "W<WRITER>-<n>") in random order, then prints
//       each template it expects in the file as "NAME SEED" lines: the seed of makeRecord its content is.
//   template_sharer_child FILE save WRITER COUNT
//       saves COUNT new templates named "W<WRITER>-<n>" as fast as it can.
//   template_sharer_child FILE delete RECORD
//       deletes record RECORD.
//   template_sharer_child FILE hold
//       takes the template file's lock, prints "locked" and keeps it until it is killed.
//   template_sharer_child FILE hold-without-locks
//       the same on a file system that refuses file locks, where the held-file is the lock.
//   template_sharer_child FILE killed-taking CALL NTH
//       prints its process number, then takes the lock on a file system that refuses file locks and is
//       killed as it makes its NTH call of CALL (named as modeltest::callName names it), such as the write
//       of its holder into the held-file.
#include "model/Error.h"
#include "model/SafeFile.h"
#include "model/TemplateFile.h"
#include "model/ChangeLock.h"

#include "FaultyFileSystem.h"
#include "TestRecords.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using model::Nyomtatvany;
using model::TemplateFile;
using model::TemplateRef;

// Other copies may hold the lock for many of their changes in a row.
constexpr std::chrono::seconds kPatience{30};

Nyomtatvany named(const QString& name, int seed)
{
    Nyomtatvany record = modeltest::makeRecord(seed);
    record.Nev.setText(name);
    return record;
}

int share(const TemplateFile& file, int writer, int rounds, quint32 seed)
{
    QRandomGenerator random(seed);
    struct Own {
        QString name;
        TemplateRef ref;
        int seed;
    };
    std::vector<Own> own;
    int saved = 0;
    for (int round = 0; round < rounds; ++round) {
        const int choice = own.size() < 2 ? 0 : random.bounded(3);
        const int contentSeed = writer * 100'000 + round;
        if (choice == 0) {
            const QString name = QStringLiteral("W%1-%2").arg(writer).arg(saved++);
            Nyomtatvany record = named(name, contentSeed);
            const TemplateFile::Change done = file.appendNew(record);
            own.push_back({name, TemplateRef::of(done.recordNumber, record), contentSeed});
        } else {
            Own& chosen = own[random.bounded(static_cast<quint32>(own.size()))];
            if (choice == 1) {
                Nyomtatvany record = named(chosen.name, contentSeed);
                chosen.ref = TemplateRef::of(file.rewrite(chosen.ref, record).recordNumber, record);
                chosen.seed = contentSeed;
            } else {
                file.remove(chosen.ref);
                own.erase(own.begin() + (&chosen - own.data()));
            }
        }
        if (random.bounded(4) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2000)));
    }
    for (const Own& template_ : own)
        std::printf("%s %d\n", template_.name.toUtf8().constData(), template_.seed);
    return 0;
}

int save(const TemplateFile& file, int writer, int count)
{
    for (int n = 0; n < count; ++n) {
        Nyomtatvany record = named(QStringLiteral("W%1-%2").arg(writer).arg(n), writer * 100'000 + n);
        file.appendNew(record);
    }
    return 0;
}

[[noreturn]] void hold(const QString& path, model::FileSystem& fileSystem)
{
    const QByteArray target = model::resolveLinks(fileSystem, QFile::encodeName(path));
    const model::ChangeLock lock(fileSystem, target, path, kPatience);
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// A file system that refuses file locks, as some network file systems do.
void refuseLocks(modeltest::FaultyFileSystem& fileSystem)
{
    fileSystem.failNth(modeltest::Call::Lock, 1, ENOLCK);
}

// Takes the lock without file locks and is killed at the `nth` call of the kind named `call`; returns
// when there is no such kind or the call never comes.
int killedTaking(const QString& path, const char* call, int nth)
{
    modeltest::FaultyFileSystem fileSystem;
    refuseLocks(fileSystem);
    for (int kind = 0; kind < static_cast<int>(modeltest::Call::kCount); ++kind) {
        if (std::strcmp(modeltest::callName(static_cast<modeltest::Call>(kind)), call) != 0)
            continue;
        fileSystem.killAt(static_cast<modeltest::Call>(kind), nth);
        std::printf("%d\n", static_cast<int>(::getpid()));
        std::fflush(stdout);
        const QByteArray target = model::resolveLinks(fileSystem, QFile::encodeName(path));
        const model::ChangeLock lock(fileSystem, target, path, kPatience);
        std::fprintf(stderr, "took the lock without making call %d of %s\n", nth, call);
        return 1;
    }
    std::fprintf(stderr, "no call is named %s\n", call);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE share|save|delete|hold|hold-without-locks|killed-taking ...\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const TemplateFile file(path, model::FileSystem::posix(), kPatience);
    try {
        if (std::strcmp(argv[2], "share") == 0 && argc == 6)
            return share(file, std::atoi(argv[3]), std::atoi(argv[4]),
                         static_cast<quint32>(std::strtoul(argv[5], nullptr, 10)));
        if (std::strcmp(argv[2], "save") == 0 && argc == 5)
            return save(file, std::atoi(argv[3]), std::atoi(argv[4]));
        if (std::strcmp(argv[2], "delete") == 0 && argc == 4) {
            file.remove(std::atoi(argv[3]));
            return 0;
        }
        if (std::strcmp(argv[2], "hold") == 0 && argc == 3)
            hold(path, model::FileSystem::posix());
        if (std::strcmp(argv[2], "hold-without-locks") == 0 && argc == 3) {
            modeltest::FaultyFileSystem fileSystem;
            refuseLocks(fileSystem);
            hold(path, fileSystem);
        }
        if (std::strcmp(argv[2], "killed-taking") == 0 && argc == 5)
            return killedTaking(path, argv[3], std::atoi(argv[4]));
    } catch (const model::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: %s FILE share|save|delete|hold|hold-without-locks|killed-taking ...\n", argv[0]);
    return 2;
}
