/*
 * Times a full validation over a list and a cut set built once, before the timed loop, so that
 * generating them is not measured. One more pass after the loop, untimed, counts the issues found,
 * which tells whether two runs did comparable work.
 */
#include "PerSubtitle.h"
#include "SampleProject.h"

#include "Shotmark/norms/ATAAValidation.h"

#include <benchmark/benchmark.h>

using namespace Shotmark;

namespace {

constexpr std::size_t subtitleCount = 10'000;
constexpr std::size_t cutCount = 1'500;

// A full validation of a 10,000-subtitle French project with 1,500 cuts, under the profile that
// checks cut safety; "per_subtitle" is the time for one subtitle.
void validateWholeProject(benchmark::State& state) {
    const auto subtitles = NormsBenchmark::sampleSubtitles(subtitleCount);
    // The cuts are drawn between zero and the end of the last subtitle, so they fall among the
    // subtitles.
    const auto cuts = NormsBenchmark::sampleCutPoints(cutCount, subtitles.back().timeEnd);
    const auto& profile = ATAAProfile::netflix();
    const double mediaDuration = subtitles.back().timeEnd + 5.0;
    const ValidationContext context;
    for (auto _ : state) {
        auto results = ATAAValidation::validateAll(subtitles, profile, false, mediaDuration, cuts, context);
        // Without this the compiler could drop results that nothing reads.
        benchmark::DoNotOptimize(results);
    }
    std::size_t issues = 0;
    for (const auto& [id, validation] :
         ATAAValidation::validateAll(subtitles, profile, false, mediaDuration, cuts, context))
        issues += validation.issues().size();
    state.counters["issues"] = static_cast<double>(issues);
    // The rate is subtitles times iterations over elapsed time, then inverted: a pass of 50 ms
    // over 10,000 subtitles reads as 5 µs.
    state.counters["per_subtitle"] =
        benchmark::Counter(static_cast<double>(subtitleCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(validateWholeProject)->Unit(benchmark::kMillisecond);
