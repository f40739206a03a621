// Fixing the timing of a long list through a window's commands, headless: subtitles too fast to read
// (0.8 s each, 1 s apart), packed up to the media's end, so that no cascade finds room and each one
// tried must be found to fail. Tools > Fix All Timings, and auto-fit with the lock on as the whole
// list leaves the selection. Goal: a 200,000-subtitle list fixed in a few seconds at most.
#include "Shotmark/commands/TimingCommands.h"
#include "Shotmark/document/SubtitleProject.h"

#include "tests/Shotmark/commands/GeneratedTimingList.h"
#include "tests/Shotmark/commands/HeadlessWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Shotmark;
using namespace Shotmark::Testing;

namespace {

// The window with its list: `count` subtitles, the media as long as the list.
std::unique_ptr<HeadlessWindow> packedWindow(std::int64_t count) {
    auto window = std::make_unique<HeadlessWindow>();
    window->project.setAtaaProfile(ATAAProfile::netflix());
    std::vector<SubtitleEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double start = static_cast<double>(i);
        auto entry = SubtitleEntry::blank(0, start, start + 0.8);
        entry.lines = {"Grab your coat, we're leaving now."};
        entries.push_back(std::move(entry));
    }
    window->project.setEntries(std::move(entries));
    window->project.renumber();
    window->player.mediaDuration = static_cast<double>(count);
    return window;
}

std::size_t movedSubtitles(const std::vector<SubtitleEntry>& before,
                           const std::vector<SubtitleEntry>& after) {
    std::size_t moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += before[i].timeStart != after[i].timeStart || before[i].timeEnd != after[i].timeEnd;
    return moved;
}

// A list of the shapes files and custom norms bring: locked subtitles, equal starts, zero-length and
// inverted ones, signs at the top, long subtitles with shorter ones inside, a minimum duration of 5 s
// above every gap, the media shorter than the list.
std::unique_ptr<HeadlessWindow> mixedWindow(std::int64_t count) {
    const GeneratedTimingList generated(19, static_cast<int>(count));
    auto window = std::make_unique<HeadlessWindow>();
    window->project.setAtaaProfile(generated.profile);
    window->project.setEntries(generated.entries);
    window->project.renumber();
    window->player.mediaDuration = generated.mediaEnd;
    return window;
}

// Tools > Fix All Timings, every pass it takes; "moved" counts the subtitles it changed.
template <auto makeWindow> void fixAllTimings(benchmark::State& state) {
    std::size_t moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = makeWindow(state.range(0));
        const auto before = window->project.entries();
        state.ResumeTiming();
        window->commands.timing.fixAllTimings();
        state.PauseTiming();
        moved = movedSubtitles(before, window->project.entries());
        window.reset();
        state.ResumeTiming();
    }
    state.counters["moved"] = static_cast<double>(moved);
}

// Auto-fit with the lock on, each subtitle fitted by the cascade from it, as the whole list leaves
// the selection.
void autoFitOfPackedList(benchmark::State& state) {
    std::size_t moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = packedWindow(state.range(0));
        window->state.setAtaaLock(true);
        const auto before = window->project.entries();
        std::vector<Platform::Uuid> ids;
        for (const auto& entry : before)
            ids.push_back(entry.id);
        const SubtitleSelection all(std::move(ids));
        state.ResumeTiming();
        window->commands.timing.autoFit(all);
        state.PauseTiming();
        moved = movedSubtitles(before, window->project.entries());
        window.reset();
        state.ResumeTiming();
    }
    state.counters["moved"] = static_cast<double>(moved);
}

} // namespace

BENCHMARK(fixAllTimings<packedWindow>)
    ->Name("fixAllTimingsOfPackedList")
    ->Arg(5'000)
    ->Arg(20'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fixAllTimings<mixedWindow>)
    ->Name("fixAllTimingsOfMixedList")
    ->Arg(20'000)
    ->Arg(200'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(autoFitOfPackedList)->Arg(5'000)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
