#include "PerSubtitle.h"
#include "SampleProject.h"

#include "Shotmark/norms/ATAAFixer.h"

#include <benchmark/benchmark.h>

using namespace Shotmark;

namespace {

constexpr std::size_t projectSubtitleCount = 10'000;

// Every subtitle of a 10,000-subtitle French project fixed in turn, as "fix all" does: typography
// and line re-breaking, then its timing within its neighbours; "per_subtitle" is the time for one.
void fixWholeProject(benchmark::State& state) {
    const auto subtitles = NormsBenchmark::sampleSubtitles(projectSubtitleCount);
    const auto& profile = ATAAProfile::cinemaFR();
    const double mediaDuration = subtitles.back().timeEnd + 5.0;
    std::size_t changed = 0;
    for (auto _ : state) {
        auto fixed = subtitles;
        EarlierEnds earlier(fixed);
        changed = 0;
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            auto repaired = ATAAFixer::fix(fixed[i], i > 0 ? &fixed[i - 1] : nullptr, profile, false, false);
            changed += repaired.lines != fixed[i].lines;
            fixed[i] = std::move(repaired);
            changed += ATAAFixer::applyTiming(i, fixed, profile, mediaDuration, earlier);
        }
        benchmark::DoNotOptimize(fixed);
    }
    state.counters["changes"] = static_cast<double>(changed);
    state.counters["per_subtitle"] =
        benchmark::Counter(static_cast<double>(projectSubtitleCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(fixWholeProject)->Unit(benchmark::kMillisecond);
