// Loading a 600-dpi A4 scan beside decoding the same file alone, each in a child process of its own, in turns
// so that none always finds the file cache warmer; times are the children's CPU times.
// - Into the picture (LoadPicture and Image1): peak memory at most 1.5 times the decoded picture's size, and
//   time at most 1.5 times the decoding alone.
// - Shown as choosing its template shows it, as usual (its copy for the screen kept from an earlier sight): time
//   at most 0.2 times the decoding alone (usual_ratio), and at most 20 MiB held for it once shown. Its first
//   sight, which decodes the scan at the size shown and keeps that copy, is reported beside it
//   (first_sight_ratio).
// The figures and their ratios are printed for the colour and the grey scan.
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

// Decoding alone, the first sight and a usual sight, the three in a turning order.
void BM_ScanShownForTemplateBesideDecoding(benchmark::State& state)
{
    using editorbench::ScanJob;
    using editorbench::ShownCopy;
    double decodeMs = 0;
    double firstMs = 0;
    double usualMs = 0;
    double firstWaitMs = 0;
    double firstShownMs = 0;
    double usualWaitMs = 0;
    double picture = 0;
    double firstHeld = 0;
    double usualHeld = 0;
    try {
        const bool colour = state.range(0) != 0;
        int turn = 0;
        for (auto _ : state) {
            editorbench::ScanFigures usual;
            for (int step = 0; step < 3; ++step) {
                switch ((turn + step) % 3) {
                case 0: decodeMs += editorbench::measureInChild(ScanJob::DecodeOnly, colour).milliseconds; break;
                case 1: {
                    const editorbench::ScanFigures first =
                        editorbench::measureInChild(ScanJob::ShownForTemplate, colour, ShownCopy::None);
                    firstMs += first.milliseconds;
                    firstWaitMs += first.waitMilliseconds;
                    firstShownMs += first.wholeMilliseconds;
                    firstHeld = std::max(firstHeld, first.heldBytes);
                    break;
                }
                default:
                    usual = editorbench::measureInChild(ScanJob::ShownForTemplate, colour, ShownCopy::Kept);
                    usualMs += usual.milliseconds;
                    usualWaitMs += usual.waitMilliseconds;
                    usualHeld = std::max(usualHeld, usual.heldBytes);
                    picture = usual.pictureBytes;
                    break;
                }
            }
            ++turn;
            state.SetIterationTime(usual.milliseconds / 1000.0);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = decodeMs / runs;
    state.counters["usual_ms"] = usualMs / runs;
    state.counters["usual_ratio"] = usualMs / decodeMs;
    state.counters["first_sight_ms"] = firstMs / runs;
    state.counters["first_sight_ratio"] = firstMs / decodeMs;
    state.counters["first_sight_wait_ms"] = firstWaitMs / runs;
    state.counters["first_sight_shown_ms"] = firstShownMs / runs;
    state.counters["usual_wait_ms"] = usualWaitMs / runs;
    state.counters["picture_MiB"] = picture / MiB;
    state.counters["held_MiB"] = usualHeld / MiB;
    state.counters["first_sight_held_MiB"] = firstHeld / MiB;
}
BENCHMARK(BM_ScanShownForTemplateBesideDecoding)
    ->ArgName("colour")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
