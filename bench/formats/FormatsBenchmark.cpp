// Reading and writing 100,000 subtitles in SRT, EBU-STL and TTML; items per second are cues per
// second. Beside them, TTML documents of 1 MB in the shapes that once froze the window (a chain of
// styles, a paragraph of many timed spans, a chain of styles that many paragraphs refer to). Each
// TTML read prints its goal: 100,000 paragraphs under 500 ms, any 1 MB document under 1 s. Then
// TTML and DCP Interop documents of 1 and 10 MB in the shapes where a step once rescanned what an
// earlier one had read (padded region times, prefixed attributes, a long text beside timed spans,
// line breaks, subtitles nested in texts), each with its goals: 1 s per MB, and a peak of 10 times
// the document and 100 MB (the reading process's, document included).
#include "BenchSubtitles.h"
#include "HostileDCP.h"
#include "HostileTTML.h"
#include "PeakMemory.h"

#include "Shotmark/formats/DCPInteropReader.h"

#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"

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

using Reader = std::vector<Shotmark::SubtitleEntry> (*)(std::string_view);

void readDocument(benchmark::State& state, Reader reader, const std::string& text, double goalMs) {
    std::size_t subtitles = 0;
    for (auto _ : state) {
        const auto read = reader(text);
        subtitles = read.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["subtitles"] = static_cast<double>(subtitles);
    state.counters["documentMB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["goalMs"] = goalMs;
}

void readTTML(benchmark::State& state, const std::string& text, double goalMs) {
    readDocument(state, Shotmark::TTMLParser::parse, text, goalMs);
}

// The argument is the document's size in MB.
void readHostile(benchmark::State& state, Reader reader, std::string (*shape)(std::size_t)) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const std::string text = shape(megabytes << 20);
    readDocument(state, reader, text, 1000.0 * static_cast<double>(megabytes));
    state.counters["peakMB"] = Bench::peakMegabytesOf([&] { benchmark::DoNotOptimize(reader(text)); });
    state.counters["goalPeakMB"] = 10.0 * static_cast<double>(megabytes) + 100;
}

void hostileTTML(benchmark::State& state, std::string (*shape)(std::size_t)) {
    readHostile(state, Shotmark::TTMLParser::parse, shape);
}

constexpr std::size_t hostileBytes = 1 << 20;

void ttmlReadPlainParagraphs(benchmark::State& state) {
    readTTML(state, Shotmark::TTMLWriter::make(manySubtitles(), "fr-FR", std::nullopt, 25), 500);
    state.SetItemsProcessed(state.iterations() * subtitleCount);
}

void ttmlReadStyleChain(benchmark::State& state) {
    readTTML(state, Bench::ttmlStyleChain(hostileBytes), 1000);
}

void ttmlReadTimedSpans(benchmark::State& state) {
    readTTML(state, Bench::ttmlTimedSpans(hostileBytes), 1000);
}

void ttmlReadChainedStylesManyParagraphs(benchmark::State& state) {
    readTTML(state, Bench::ttmlChainedStylesManyParagraphs(hostileBytes), 1000);
}

void ttmlReadPaddedRegionTimes(benchmark::State& state) {
    hostileTTML(state, Bench::ttmlPaddedRegionTimes);
}

void ttmlReadPrefixedAttributesOnOneElement(benchmark::State& state) {
    hostileTTML(state, Bench::ttmlPrefixedAttributesOnOneElement);
}

void ttmlReadPrefixedAttributesOnBody(benchmark::State& state) {
    hostileTTML(state, Bench::ttmlPrefixedAttributesOnBody);
}

void ttmlReadLongTextBesideTimedSpans(benchmark::State& state) {
    hostileTTML(state, Bench::ttmlLongTextBesideTimedSpans);
}

void ttmlReadLineBreaks(benchmark::State& state) {
    hostileTTML(state, Bench::ttmlLineBreaks);
}

void dcpReadSubtitlesNestedInText(benchmark::State& state) {
    readHostile(state, Shotmark::DCPInteropReader::parse, Bench::dcpSubtitlesNestedInText);
}

} // namespace

BENCHMARK(srtWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(srtRead)->Unit(benchmark::kMillisecond);
BENCHMARK(stlWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(stlRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadPlainParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadStyleChain)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadTimedSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadChainedStylesManyParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadPaddedRegionTimes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadPrefixedAttributesOnOneElement)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadPrefixedAttributesOnBody)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadLongTextBesideTimedSpans)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ttmlReadLineBreaks)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(dcpReadSubtitlesNestedInText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
