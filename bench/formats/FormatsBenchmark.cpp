// Reading and writing 100,000 subtitles in SRT and EBU-STL; items per second are cues per second.
#include "BenchSubtitles.h"

#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::manySubtitles;
using Bench::subtitleCount;

Shotmark::EBUSTLWriter::Options stlOptions() {
    Shotmark::EBUSTLWriter::Options options;
    options.languageCode = "0F";
    options.countryCode = "FRA";
    options.date = "261212";
    return options;
}

void srtWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::SRTWriter::make(manySubtitles()));
    state.SetItemsProcessed(state.iterations() * subtitleCount);
}

void srtRead(benchmark::State& state) {
    const std::string text = Shotmark::SRTWriter::make(manySubtitles());
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::SRTParser::parse(text));
    state.SetItemsProcessed(state.iterations() * subtitleCount);
}

void stlWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::EBUSTLWriter::make(manySubtitles(), stlOptions()));
    state.SetItemsProcessed(state.iterations() * subtitleCount);
}

void stlRead(benchmark::State& state) {
    const std::string bytes = Shotmark::EBUSTLWriter::make(manySubtitles(), stlOptions()).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(Shotmark::EBUSTLReader::parse(bytes));
    state.SetItemsProcessed(state.iterations() * subtitleCount);
}

} // namespace

BENCHMARK(srtWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(srtRead)->Unit(benchmark::kMillisecond);
BENCHMARK(stlWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(stlRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
