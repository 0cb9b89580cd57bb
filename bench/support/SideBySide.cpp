/*
 * Supplies the benchmarks' fixtures and timing. TemplateFolder writes a file of encoded template
 * records and keeps its bytes, so that restore() can put them back after a benchmark changes the
 * file. The plain POSIX helpers give the floor that each program operation is measured against.
 * compare and compareCpu run the baseline and measured work in pairs through one shared loop,
 * which differs only in the clock it reads.
 */
#include "bench/support/SideBySide.h"

#include "model/Nyomtatvany.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace benchsupport {

namespace {

using Clock = std::chrono::steady_clock;

int openOrThrow(const QString& path, int flags)
{
    // O_CLOEXEC keeps the descriptor out of any child process started while it is open; the mode
    // 0644 matters only when the flags include O_CREAT.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.toStdString());
    return fd;
}

} // namespace

// path and floorPath can be built from folder here because folder is declared first in the struct
// and so is constructed before them.
TemplateFolder::TemplateFolder(int templates)
    : path(folder.filePath(QStringLiteral("Nyomtatvanyok.dat"))), floorPath(folder.filePath(QStringLiteral("floor.dat")))
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    QByteArray bytes;
    // Reserves one encoded record per template, so the appends below never regrow the buffer.
    bytes.reserve(static_cast<qsizetype>(templates) * static_cast<qsizetype>(model::Nyomtatvany::kSize));
    // Templates as the program saves them: every slot in use, A4 portrait, 12-point Times New Roman. Each
    // names, fills and places its fields its own way, so that choosing another changes every field.
    model::Nyomtatvany record;
    // These fields are the same in every record; the loop only overwrites the name, the number and
    // each slot's texts and places.
    record.MezoNum = static_cast<std::int16_t>(model::layout::kSlots);
    record.BetuTipus.setText(QStringLiteral("Times New Roman"));
    record.BetuMeret = 12;
    record.Szeles = 210;
    record.Magas = 296;
    record.PapirMeret = 1;
    for (int k = 1; k <= templates; ++k) {
        record.Nev.setText(QStringLiteral("Nyomtatvány %1").arg(k));
        record.Sorszam = static_cast<std::int16_t>(k);
        for (std::size_t slot = 0; slot < model::layout::kSlots; ++slot) {
            const int row = static_cast<int>(slot);
            record.Szoveg[slot].setText(QStringLiteral("Mező %1 szövege %2").arg(row + 1).arg(k));
            record.Mezonev[slot].setText(QStringLiteral("Név %1/%2").arg(row + 1).arg(k));
            // Places depend on both k and the slot. For template 8, slot 4: left = 200 + 100*1 +
            // 40*1 = 340 and top = 200 + 800 + 15*3 = 1045, before fromScreen.
            record.Bal[slot] = model::Twips::fromScreen(static_cast<float>(200 + 100 * (k % 7) + 40 * (row % 3)));
            record.Top[slot] = model::Twips::fromScreen(static_cast<float>(200 + 200 * row + 15 * (k % 5)));
        }
        const model::RecordBytes encoded = record.encode();
        bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
    }
    // content must be set before restore(), which writes it to path.
    content = bytes;
    restore();
    // The floor's copy starts with the same bytes, so both sides work on identical files.
    QFile floor(floorPath);
    if (!floor.open(QIODevice::WriteOnly | QIODevice::Truncate) || floor.write(content) != content.size())
        throw std::runtime_error("cannot write the floor's copy");
}

void TemplateFolder::restore() const
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        throw std::runtime_error("cannot write the template file");
}

// Each size is built on its first request and kept in a function-local static map for the rest of
// the run, so every benchmark asking for that size shares one folder and its files.
const TemplateFolder& templateFolder(int templates)
{
    static std::map<int, std::unique_ptr<TemplateFolder>> folders;
    // operator[] inserts an empty pointer for a size not seen before, and the check below fills
    // it.
    std::unique_ptr<TemplateFolder>& folder = folders[templates];
    if (!folder)
        folder = std::make_unique<TemplateFolder>(templates);
    return *folder;
}

QByteArray readPlain(const QString& path)
{
    const int fd = openOrThrow(path, O_RDONLY);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw std::runtime_error("cannot stat " + path.toStdString());
    // One byte more than the file, so that its end shows without growing the buffer.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    // read may return fewer bytes than asked, so the loop continues from where it stopped. It ends
    // at 0 (end of file) or -1 (error); after an error the result holds only what was read before
    // it.
    for (ssize_t got; (got = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled))) > 0;)
        filled += got;
    ::close(fd);
    // Cuts the buffer down to the bytes actually read, dropping the spare byte.
    bytes.truncate(filled);
    return bytes;
}

QByteArray readOneRecord(const QString& path, int recordNumber)
{
    constexpr auto kSize = static_cast<qsizetype>(model::Nyomtatvany::kSize);
    QByteArray bytes(kSize, Qt::Uninitialized);
    const int fd = openOrThrow(path, O_RDONLY);
    // Record 1 starts at offset 0 and record n at (n-1) times the record size; pread does not move
    // the file position.
    const ssize_t got = ::pread(fd, bytes.data(), static_cast<size_t>(kSize), (recordNumber - 1) * kSize);
    ::close(fd);
    // A short read, such as for a record number past the end, throws.
    if (got != kSize)
        throw std::runtime_error("cannot read one record");
    return bytes;
}

void durableRewrite(const QString& path)
{
    const QByteArray bytes = readPlain(path);
    // The copy is written in the same folder, so rename replaces the file in one step.
    const QString temporary = path + QStringLiteral(".floor");
    const int fd = openOrThrow(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // write may accept fewer bytes than asked, so the loop resumes from the count written so far.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0)
            throw std::runtime_error("cannot write the copy");
        written += put;
    }
    ::fsync(fd);
    ::close(fd);
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error("cannot rename the copy");
    // Syncing the folder makes the rename itself durable, not only the new file's data.
    const int folder = openOrThrow(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

void durableRecordWrite(const QString& path, int recordNumber)
{
    constexpr auto kSize = static_cast<qsizetype>(model::Nyomtatvany::kSize);
    // The record's bytes are filler; only its size and the sync make up the cost.
    const QByteArray record(kSize, 'r');
    const int fd = openOrThrow(path, O_WRONLY);
    // For record n = count + 1 the offset equals the file's size, so the write appends.
    const ssize_t put = ::pwrite(fd, record.constData(), static_cast<size_t>(kSize), (recordNumber - 1) * kSize);
    const int synced = ::fdatasync(fd);
    ::close(fd);
    // Both results are checked after close, so the descriptor is released even when one of them
    // failed.
    if (put != kSize || synced != 0)
        throw std::runtime_error("cannot write one record");
}

// CLOCK_PROCESS_CPUTIME_ID counts the CPU time of every thread in the process.
double cpuSeconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

namespace {

// Only differences of this value are used, so steady_clock's arbitrary epoch does not matter.
double wallSeconds()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Each iteration adds one pair of times to the sums, one measured time to measuredEach and, when
// the baseline took any time, one pair ratio.
void compareBy(double (*now)(), benchmark::State& state, const std::function<void()>& baseline,
               const std::function<void()>& measured, const std::function<void()>& reset)
{
    double baselineSeconds = 0;
    double measuredSeconds = 0;
    std::vector<double> measuredEach;
    std::vector<double> pairRatios;
    for (auto _ : state) {
        // Every other pair runs the other way round, so that neither side always inherits the heap, caches
        // and clock the other one left.
        const bool baselineFirst = measuredEach.size() % 2 == 0;
        const auto timed = [now](const std::function<void()>& work) {
            const double start = now();
            work();
            return now() - start;
        };
        double baselineTime = 0;
        double measuredTime = 0;
        if (baselineFirst) {
            baselineTime = timed(baseline);
            measuredTime = timed(measured);
        } else {
            measuredTime = timed(measured);
            baselineTime = timed(baseline);
        }
        // Runs after both timings, so its cost counts in neither of them.
        if (reset)
            reset();
        baselineSeconds += baselineTime;
        measuredSeconds += measuredTime;
        measuredEach.push_back(measuredTime);
        // A zero baseline time would give no finite ratio, so that pair is left out of the median.
        if (baselineTime > 0)
            pairRatios.push_back(measuredTime / baselineTime);
        // Under UseManualTime() the benchmark's reported time is the measured side alone.
        state.SetIterationTime(measuredTime);
    }
    // When no iterations ran, no counters are set.
    if (measuredEach.empty())
        return;
    std::sort(measuredEach.begin(), measuredEach.end());
    state.counters["measured_min_ms"] = measuredEach.front() * 1000.0;
    // For an odd count this is the middle value (21 iterations give index 10); for an even count
    // it is the upper of the two middle values.
    state.counters["measured_median_ms"] = measuredEach[measuredEach.size() / 2] * 1000.0;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineSeconds / iterations * 1000.0;
    state.counters["measured_ms"] = measuredSeconds / iterations * 1000.0;
    // This is the quotient of the sums, so one slow pair pulls it, while ratio_median below does
    // not move with a single pair.
    state.counters["ratio"] = measuredSeconds / baselineSeconds;
    // A pair that a busy neighbour on the machine slowed moves the sums, not the median of the pairs.
    if (!pairRatios.empty()) {
        std::sort(pairRatios.begin(), pairRatios.end());
        state.counters["ratio_median"] = pairRatios[pairRatios.size() / 2];
    }
}

} // namespace

void compare(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
             const std::function<void()>& reset)
{
    compareBy(wallSeconds, state, baseline, measured, reset);
}

void compareCpu(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
                const std::function<void()>& reset)
{
    compareBy(cpuSeconds, state, baseline, measured, reset);
}

} // namespace benchsupport
