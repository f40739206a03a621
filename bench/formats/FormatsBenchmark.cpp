// Reading and writing 100,000 subtitles in SRT and EBU-STL; items per second are cues per second.
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int cueCount = 100'000;

const std::vector<Shotmark::SubtitleEntry>& subtitles() {
    static const auto made = [] {
        std::vector<Shotmark::SubtitleEntry> entries;
        entries.reserve(cueCount);
        for (int index = 0; index < cueCount; ++index) {
            Shotmark::SubtitleEntry entry;
            entry.position = index + 1;
            entry.timeStart = index * 2.5;
            entry.timeEnd = index * 2.5 + 2.0;
            entry.lines = {"Où est passée la réplique n° " + std::to_string(index) + " ?", "Là, derrière l'écran."};
            entry.isItalic = index % 7 == 0;
            entry.verticalPosition = index % 11 == 0 ? 2 : 0;
            entries.push_back(std::move(entry));
        }
        return entries;
    }();
    return made;
}

Shotmark::EBUSTLWriter::Options stlOptions() {
    Shotmark::EBUSTLWriter::Options options;
    options.languageCode = "0F";
    options.countryCode = "FRA";
    options.date = "261212";
    return options;
}

void srtWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::SRTWriter::make(subtitles()));
    state.SetItemsProcessed(state.iterations() * cueCount);
}

void srtRead(benchmark::State& state) {
    const std::string text = Shotmark::SRTWriter::make(subtitles());
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::SRTParser::parse(text));
    state.SetItemsProcessed(state.iterations() * cueCount);
}

void stlWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::EBUSTLWriter::make(subtitles(), stlOptions()));
    state.SetItemsProcessed(state.iterations() * cueCount);
}

void stlRead(benchmark::State& state) {
    const std::string bytes = Shotmark::EBUSTLWriter::make(subtitles(), stlOptions()).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::EBUSTLReader::parse(bytes));
    state.SetItemsProcessed(state.iterations() * cueCount);
}

} // namespace

BENCHMARK(srtWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(srtRead)->Unit(benchmark::kMillisecond);
BENCHMARK(stlWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(stlRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
