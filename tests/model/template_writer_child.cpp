// Saves, modifies and deletes templates in the file named on the command line, without end, until it is
// killed. Every record it writes is makeRecord(seed) for a seed from `first-seed` to `first-seed` + 99.
// Usage: template_writer_child FILE FIRST-SEED RANDOM-SEED
#include "model/Error.h"
#include "model/TemplateFile.h"

#include "TestRecords.h"

#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSeedsPerChild = 100;
constexpr int kMostRecords = 10; // keeps each change small, so that many happen before the kill

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE FIRST-SEED RANDOM-SEED\n", argv[0]);
        return 2;
    }
    const model::TemplateFile file(QString::fromLocal8Bit(argv[1]));
    const int firstSeed = std::atoi(argv[2]);
    QRandomGenerator random(static_cast<quint32>(std::strtoul(argv[3], nullptr, 10)));
    int written = 0;
    const auto nextRecord = [&] { return modeltest::makeRecord(firstSeed + written++ % kSeedsPerChild); };

    try {
        for (;;) {
            const int count = file.recordCount();
            const int choice = random.bounded(3);
            if (count < 2 || (choice == 0 && count < kMostRecords))
                file.append(nextRecord());
            else if (choice == 1)
                file.write(1 + random.bounded(count), nextRecord());
            else
                file.remove(1 + random.bounded(count));
        }
    } catch (const model::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
