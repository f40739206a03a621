// Find and replace over a 10,000-subtitle project (goals: find under 10 ms, replace-all under 50 ms).
#include "Shotmark/list/SubtitleSearch.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

using namespace Shotmark;

namespace {

constexpr std::size_t subtitleCount = 10000;

std::vector<SubtitleEntry> tenThousandSubtitles() {
    constexpr std::array<std::string_view, 8> texts{"Le chat dort sur le canap\u00e9,",
                                                    "mais le chien ne dort jamais.",
                                                    "Tu viens ce soir ?",
                                                    "Ca va, merci...",
                                                    "\u00ab Courage \u00bb, disait-il.",
                                                    "On se retrouve \u00e0 la gare",
                                                    "\u00e0 huit heures pr\u00e9cises.",
                                                    "Non."};
    std::vector<SubtitleEntry> entries;
    entries.reserve(subtitleCount);
    for (std::size_t i = 0; i < subtitleCount; ++i) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0, i * 3.0 + 2.5);
        entry.lines = {std::string(texts[i % texts.size()]), std::string(texts[(i * 3 + 1) % texts.size()])};
        entries.push_back(std::move(entry));
    }
    return entries;
}

void findOverTenThousand(benchmark::State& state) {
    const auto entries = tenThousandSubtitles();
    std::size_t found = 0;
    for (auto _ : state) {
        auto matches = SubtitleSearch::findMatches("chat", entries, {});
        found = matches->size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(found);
}

void replaceAllOverTenThousand(benchmark::State& state) {
    const auto entries = tenThousandSubtitles();
    const auto matches = *SubtitleSearch::findMatches("\\bdort\\b", entries, {.useRegex = true});
    for (auto _ : state)
        benchmark::DoNotOptimize(SubtitleSearch::replaceAll(matches, "sommeille", entries));
    state.counters["matches"] = static_cast<double>(matches.size());
}

} // namespace

BENCHMARK(findOverTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(replaceAllOverTenThousand)->Unit(benchmark::kMillisecond);
