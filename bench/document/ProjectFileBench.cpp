// Saving and opening a large project: 10,000 subtitles and 20 snapshots of them.
#include "Shotmark/document/SubtitleProject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace Shotmark;

namespace {

constexpr int subtitleCount = 10000;

std::unique_ptr<SubtitleProject> largeProject() {
    auto project = std::make_unique<SubtitleProject>();
    std::vector<SubtitleEntry> entries;
    entries.reserve(subtitleCount);
    for (int i = 0; i < subtitleCount; ++i) {
        auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.5);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1) + ", première ligne",
                       "et la seconde ligne du sous-titre"};
        entry.speaker = i % 3 == 0 ? "Ana" : "Marc";
        entries.push_back(std::move(entry));
    }
    project->setEntries(std::move(entries));
    project->setCutPoints({1.0, 12.5, 40.0});
    for (int i = 0; i < static_cast<int>(SubtitleProject::maxSnapshots); ++i)
        project->createSnapshot("Version " + std::to_string(i), ProjectSnapshot::SnapshotTrigger::manual);
    return project;
}

std::filesystem::path benchFile() {
    return std::filesystem::temp_directory_path() /
           ("shotmark-bench-" + std::to_string(::getpid()) + ".shotmark");
}

void saveLargeProject(benchmark::State& state) {
    const auto project = largeProject();
    const auto file = benchFile();
    for (auto _ : state) {
        auto saved = project->save(file, SubtitleStyleProfile::defaultStyle());
        if (!saved) state.SkipWithError(saved.error().detail.c_str());
    }
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

void openLargeProject(benchmark::State& state) {
    const auto file = benchFile();
    if (!largeProject()->save(file, SubtitleStyleProfile::defaultStyle())) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto opened = SubtitleProject::open(file);
        if (!opened) state.SkipWithError(opened.error().detail.c_str());
        benchmark::DoNotOptimize(opened);
    }
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(saveLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(openLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
