#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace NormsBenchmark {

// Reports the time of one subtitle as the counter "per_subtitle".
inline void reportPerSubtitle(benchmark::State& state, std::size_t subtitles) {
    state.counters["per_subtitle"] =
        benchmark::Counter(static_cast<double>(subtitles),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace NormsBenchmark
