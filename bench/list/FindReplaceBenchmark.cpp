// Find and replace through the window's commands, on the shapes that used to hold the window: patterns
// that backtrack without end over one short line, over 100,000 ordinary subtitles (14.6 MB of text)
// and over one line of 1 MB; a plain search over one long line of matches; patterns that match empty
// text everywhere; Replace All of a word, of the trailing-spaces quick fix and of numbers over 100,000
// subtitles; a Replace All that grows the text a hundred times, past the budget of its new lines, and
// one that grows it six times, within it. Each prints its goals beside its figures: the search or
// the replacement ends or stops within 2 s, no step on the main thread over 0.1 s, a peak of memory (the
// measuring process's, project included) under 10 times the text plus 100 MB, and for Replace All the
// growth of that peak beyond the window's before it under the same.
#include "bench/formats/PeakMemory.h"

#include "Shotmark/list/FindReplaceCommands.h"
#include "Shotmark/list/FindReplaceRewrite.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/MainQueue.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

using namespace Shotmark;

namespace {

constexpr double megabyte = 1 << 20;

// Runs the steps a search leaves on the main thread one at a time, timing each.
class SteppingScheduler final : public Platform::Scheduler {
public:
    TaskId schedule(double, std::function<void()> task) override {
        tasks_.emplace_back(++nextId_, std::move(task));
        return nextId_;
    }
    void cancel(TaskId id) override {
        std::erase_if(tasks_, [id](const auto& task) { return task.first == id; });
    }
    // Runs every task, those they schedule included; the longest one in ms.
    double drain() {
        double longest = 0;
        while (!tasks_.empty()) {
            auto task = std::move(tasks_.front().second);
            tasks_.pop_front();
            longest = std::max(longest, timed(task));
        }
        return longest;
    }
    static double timed(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::deque<std::pair<TaskId, std::function<void()>>> tasks_;
    TaskId nextId_ = 0;
};

// A window's find and replace over its own project.
struct FindWindow {
    explicit FindWindow(std::vector<SubtitleEntry> entries) {
        project->setEntries(std::move(entries));
        // The copy of the list that the window's views share, made when they first draw it.
        (void)project->sharedEntries();
        undo.setProject(project);
        undo.setUndoManager(undoManager);
        state.setIsVisible(true);
    }

    std::size_t textBytes() const {
        std::size_t bytes = 0;
        for (const auto& entry : project->entries())
            for (const auto& line : entry.lines)
                bytes += line.size();
        return bytes;
    }

    // The search to its end: the whole time and the longest main-thread step, in ms.
    std::pair<double, double> find(std::string_view text, bool regex) {
        state.setUseRegex(regex);
        state.setSearchText(std::string(text));
        return toTheEnd([&] { commands.performFind(); });
    }

    // Replace All to its landing, the search after it included: the whole time and the longest
    // main-thread step, in ms.
    std::pair<double, double> replaceAll() {
        return toTheEnd([&] { commands.replaceAllMatches(); });
    }

    // The command, then what its workers hand to the main thread, each piece timed, until it landed.
    std::pair<double, double> toTheEnd(const std::function<void()>& command) {
        double longest = 0;
        const double whole = SteppingScheduler::timed([&] {
            longest = SteppingScheduler::timed(command);
            while (commands.isSearching() || commands.isReplacing()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                longest = std::max(longest, SteppingScheduler::timed([] { Platform::MainQueue::drain(); }));
                longest = std::max(longest, scheduler.drain());
            }
        });
        return {whole, longest};
    }

    SteppingScheduler scheduler;
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    FindReplaceState state;
    FindReplaceCommands commands{*project, state, undo, {}, scheduler};
};

SubtitleEntry subtitle(std::size_t index, std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(index + 1), index * 3.0, index * 3.0 + 2.5);
    entry.lines = std::move(lines);
    return entry;
}

// 100,000 subtitles of two lines, 146 bytes a subtitle: 14.6 MB of text.
std::vector<SubtitleEntry> ordinarySubtitles(std::size_t count = 100000) {
    constexpr std::array<std::string_view, 4> texts{
        "Papa a cach\u00e9 la banane dans la cabane de Sarah, mais personne n'a vu \u00e7a.",
        "Mais le chien, lui, ne dort jamais : il attend devant la porte du jardin.",
        "Tu viens ce soir \u00e0 la gare ? On se retrouve \u00e0 huit heures pr\u00e9cises.",
        "\u00ab Courage \u00bb, disait-il, en regardant la mer, sans dire un mot de plus..",
    };
    std::vector<SubtitleEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(subtitle(i, {std::string(texts[i % 4]), std::string(texts[(i * 3 + 1) % 4])}));
    return entries;
}

std::vector<SubtitleEntry> oneLine(std::string line) {
    return {subtitle(0, {std::move(line)})};
}

// "a a a …" over `bytes`.
std::string spacedA(std::size_t bytes) {
    std::string text(bytes, ' ');
    for (std::size_t i = 0; i < bytes; i += 2)
        text[i] = 'a';
    return text;
}

void report(benchmark::State& state, FindWindow& window, std::size_t textBytes, double wholeMs,
            double longestStepMs) {
    const double textMB = static_cast<double>(textBytes) / megabyte;
    state.counters["textMB"] = textMB;
    state.counters["matches"] = static_cast<double>(window.state.matches().size());
    state.counters["outcome"] = static_cast<double>(window.state.outcome());
    state.counters["wholeMs"] = wholeMs;
    state.counters["goalMs"] = 2000;
    state.counters["longestStepMs"] = longestStepMs;
    state.counters["goalStepMs"] = 100;
    state.counters["goalPeakMB"] = 10 * textMB + 100;
}

// Outcome counter: 0 complete, 2 more than the bar keeps, 3 given up, 4 stopped; Replace All 6 given up,
// 7 stopped, 8 past its budget.
void find(benchmark::State& state, std::vector<SubtitleEntry> (*make)(), std::string_view text, bool regex) {
    FindWindow window(make());
    std::pair<double, double> times;
    for (auto _ : state)
        times = window.find(text, regex);
    report(state, window, window.textBytes(), times.first, times.second);
    state.counters["peakMB"] = Bench::peakMegabytesOf([&] { window.find(text, regex); });
}

// Replace All after the search that lists its matches, to its landing and the search after it.
void replaceAll(benchmark::State& state, std::vector<SubtitleEntry> (*make)(), std::string_view text,
                std::string_view replacement) {
    std::pair<double, double> times;
    std::unique_ptr<FindWindow> window;
    std::size_t textBytes = 0;
    std::size_t budget = 0;
    const auto readyWindow = [&] {
        auto ready = std::make_unique<FindWindow>(make());
        ready->find(text, true);
        ready->state.setReplaceText(std::string(replacement));
        return ready;
    };
    for (auto _ : state) {
        state.PauseTiming();
        window = readyWindow();
        textBytes = window->textBytes();
        budget = FindReplaceRewrite::budgetFor(window->project->sharedEntries());
        state.ResumeTiming();
        times = window->replaceAll();
    }
    report(state, *window, textBytes, times.first, times.second);
    state.counters["replaced"] = static_cast<double>(window->state.lastReplaceCount().value_or(-1));
    state.counters["budgetMB"] = static_cast<double>(budget) / megabyte;
    // The measured window alone: the one replaced above, and the heap it leaves, would count in the
    // child's peak too.
    window.reset();
    malloc_trim(0);
    const double peak = Bench::peakMegabytesOf([&] { readyWindow()->replaceAll(); });
    // The growth is the peak beyond that of the same window before Replace All.
    const double ready = Bench::peakMegabytesOf([&] { readyWindow(); });
    state.counters["peakMB"] = peak;
    state.counters["growthMB"] = peak - ready;
    state.counters["goalGrowthMB"] = 10 * static_cast<double>(textBytes) / megabyte + 100;
}

std::vector<SubtitleEntry> runawayLine() {
    return oneLine(std::string(28, 'a') + "!");
}
std::vector<SubtitleEntry> megabyteOfA() {
    return oneLine(std::string(1 << 20, 'a'));
}
std::vector<SubtitleEntry> spacedA100KB() {
    return oneLine(spacedA(100 * 1024));
}
std::vector<SubtitleEntry> spacedA1MB() {
    return oneLine(spacedA(1 << 20));
}
std::vector<SubtitleEntry> ordinary() {
    return ordinarySubtitles();
}
// The same subtitles, each line ending in two spaces: the trailing-spaces quick fix replaces 200,000.
std::vector<SubtitleEntry> trailingSpaces() {
    auto entries = ordinarySubtitles();
    for (auto& entry : entries)
        for (auto& line : entry.lines)
            line += "  ";
    return entries;
}
// The same subtitles, each first line ending in its number: 100,000 numbers.
std::vector<SubtitleEntry> numbered() {
    auto entries = ordinarySubtitles();
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].lines[0] += " " + std::to_string(i);
    return entries;
}
// 5 MB of text that a replacement of every character by a hundred grows to 500 MB.
std::vector<SubtitleEntry> fiveMegabytes() {
    return ordinarySubtitles(5 * 1024 * 1024 / 146);
}

} // namespace

BENCHMARK_CAPTURE(find, runawayOn28, runawayLine, "(a+)+$", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, runawayOn1MB, megabyteOfA, "(a+)+$", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, wordsToTheEnd100k, ordinary, "(\\w+\\s?)+$", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, twelveA100k, ordinary, "(.*a){12}", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, plainA100KB, spacedA100KB, "a", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, plainA1MB, spacedA1MB, "a", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, emptyMatches100k, ordinary, "a*", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(find, rareWord100k, ordinary, "jamais!", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, emptyMatches100k, ordinary, "x*", "y")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, word100k, ordinary, "\\bdort\\b", "sommeille")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, trailingSpaces100k, trailingSpaces, "\\s+$", "")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, numbers100k, numbered, "(\\d+)", "<$1>")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    replaceAll, growFiveMBHundredTimes, fiveMegabytes, ".",
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceAll, growFiveMBSixTimes, fiveMegabytes, ".", "012345")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
