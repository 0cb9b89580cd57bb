// Loading a 600-dpi A4 scan beside decoding the same file alone, each in a child process of its own, the two
// in turns so that neither always finds the file cache warmer.
// - Into the picture (LoadPicture and Image1): peak memory at most 1.5 times the decoded picture's size, and
//   time at most 1.5 times the decoding alone.
// - Shown as choosing its template shows it: time at most 0.2 times the decoding alone, and at most 20 MiB
//   held for it once shown.
// Both figures and their ratios are printed for the colour and the grey scan.
#include "bench/editor/ScanLoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

void measureBesideDecoding(benchmark::State& state, editorbench::ScanJob job)
{
    double decodeMs = 0;
    double jobMs = 0;
    double decodePeak = 0;
    double jobPeak = 0;
    double picture = 0;
    double held = 0;
    try {
        const bool colour = state.range(0) != 0;
        bool decodeFirst = true;
        for (auto _ : state) {
            editorbench::ScanFigures decoded;
            editorbench::ScanFigures measured;
            if (decodeFirst) {
                decoded = editorbench::measureInChild(editorbench::ScanJob::DecodeOnly, colour);
                measured = editorbench::measureInChild(job, colour);
            } else {
                measured = editorbench::measureInChild(job, colour);
                decoded = editorbench::measureInChild(editorbench::ScanJob::DecodeOnly, colour);
            }
            decodeFirst = !decodeFirst;
            decodeMs += decoded.milliseconds;
            jobMs += measured.milliseconds;
            decodePeak = std::max(decodePeak, decoded.peakBytes);
            jobPeak = std::max(jobPeak, measured.peakBytes);
            picture = measured.pictureBytes;
            held = std::max(held, measured.heldBytes);
            state.SetIterationTime(measured.milliseconds / 1000.0);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = decodeMs / runs;
    state.counters["load_ms"] = jobMs / runs;
    state.counters["time_ratio"] = jobMs / decodeMs;
    state.counters["picture_MiB"] = picture / MiB;
    state.counters["held_MiB"] = held / MiB;
    state.counters["decode_peak_MiB"] = decodePeak / MiB;
    state.counters["load_peak_MiB"] = jobPeak / MiB;
    state.counters["peak_ratio"] = jobPeak / picture;
}

void BM_ScanIntoPictureBesideDecoding(benchmark::State& state)
{
    measureBesideDecoding(state, editorbench::ScanJob::IntoPicture);
}
BENCHMARK(BM_ScanIntoPictureBesideDecoding)
    ->ArgName("colour")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

void BM_ScanShownForTemplateBesideDecoding(benchmark::State& state)
{
    measureBesideDecoding(state, editorbench::ScanJob::ShownForTemplate);
}
BENCHMARK(BM_ScanShownForTemplateBesideDecoding)
    ->ArgName("colour")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace
