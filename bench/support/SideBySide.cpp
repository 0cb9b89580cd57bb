#include "bench/support/SideBySide.h"

#include "model/Nyomtatvany.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace benchsupport {

namespace {

using Clock = std::chrono::steady_clock;

int openOrThrow(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.toStdString());
    return fd;
}

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

TemplateFolder::TemplateFolder() : path(folder.filePath(QStringLiteral("Nyomtatvanyok.dat")))
{
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kTemplates * model::Nyomtatvany::kSize));
    model::Nyomtatvany record;
    for (int k = 1; k <= kTemplates; ++k) {
        record.Nev.setText(QStringLiteral("Nyomtatvány %1").arg(k));
        record.Sorszam = static_cast<std::int16_t>(k);
        record.Szoveg[0].setText(QStringLiteral("Mező szövege %1").arg(k));
        const model::RecordBytes encoded = record.encode();
        bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
    }
    content = bytes;
    restore();
}

void TemplateFolder::restore() const
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        throw std::runtime_error("cannot write the template file");
}

const TemplateFolder& templateFolder()
{
    static const TemplateFolder instance;
    return instance;
}

QByteArray readPlain(const QString& path)
{
    QByteArray bytes(static_cast<qsizetype>(kTemplates * model::Nyomtatvany::kSize + 1), Qt::Uninitialized);
    const int fd = openOrThrow(path, O_RDONLY);
    qsizetype filled = 0;
    for (ssize_t got; (got = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled))) > 0;)
        filled += got;
    ::close(fd);
    bytes.truncate(filled);
    return bytes;
}

void copyAndSync(const QString& from, const QString& to)
{
    const QByteArray bytes = readPlain(from);
    const int fd = openOrThrow(to, O_WRONLY | O_CREAT | O_TRUNC);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0)
            throw std::runtime_error("cannot write the copy");
        written += put;
    }
    ::fsync(fd);
    ::close(fd);
}

void compare(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& measured,
             const std::function<void()>& reset)
{
    double baselineSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        baseline();
        const auto middle = Clock::now();
        measured();
        const auto end = Clock::now();
        if (reset)
            reset();
        baselineSeconds += secondsBetween(start, middle);
        measuredSeconds += secondsBetween(middle, end);
        state.SetIterationTime(secondsBetween(middle, end));
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineSeconds / iterations * 1000.0;
    state.counters["measured_ms"] = measuredSeconds / iterations * 1000.0;
    state.counters["ratio"] = measuredSeconds / baselineSeconds;
}

} // namespace benchsupport
