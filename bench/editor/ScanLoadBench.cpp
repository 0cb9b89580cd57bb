// Loading a 600-dpi A4 scan into the picture, beside decoding the same file alone, each in a child
// process of its own, the two in turns so that neither always finds the file cache warmer. Goals for
// the colour scan: peak memory at most 1.5 times the decoded picture's size, and time at most 1.5
// times the decoding alone. Both figures and their ratios are printed; the grey scan is shown too.
#include "bench/editor/ScanLoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

void BM_ScanIntoPictureBesideDecoding(benchmark::State& state)
{
    double decodeMs = 0;
    double loadMs = 0;
    double decodePeak = 0;
    double loadPeak = 0;
    double picture = 0;
    try {
        const bool colour = state.range(0) != 0;
        bool decodeFirst = true;
        for (auto _ : state) {
            editorbench::ScanFigures decoded;
            editorbench::ScanFigures loaded;
            if (decodeFirst) {
                decoded = editorbench::measureInChild(editorbench::ScanJob::DecodeOnly, colour);
                loaded = editorbench::measureInChild(editorbench::ScanJob::IntoPicture, colour);
            } else {
                loaded = editorbench::measureInChild(editorbench::ScanJob::IntoPicture, colour);
                decoded = editorbench::measureInChild(editorbench::ScanJob::DecodeOnly, colour);
            }
            decodeFirst = !decodeFirst;
            decodeMs += decoded.milliseconds;
            loadMs += loaded.milliseconds;
            decodePeak = std::max(decodePeak, decoded.peakBytes);
            loadPeak = std::max(loadPeak, loaded.peakBytes);
            picture = loaded.pictureBytes;
            state.SetIterationTime(loaded.milliseconds / 1000.0);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = decodeMs / runs;
    state.counters["load_ms"] = loadMs / runs;
    state.counters["time_ratio"] = loadMs / decodeMs;
    state.counters["picture_MiB"] = picture / MiB;
    state.counters["decode_peak_MiB"] = decodePeak / MiB;
    state.counters["load_peak_MiB"] = loadPeak / MiB;
    state.counters["peak_ratio"] = loadPeak / picture;
}
BENCHMARK(BM_ScanIntoPictureBesideDecoding)
    ->ArgName("colour")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace
