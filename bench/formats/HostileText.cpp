// SRT and WebVTT files of 1 and 10 MB in hostile shapes: a line of "<" or "{\" that never closes,
// long runs of word joiners beside SRT's syntax, a run of "&", a NUL in every cue, a "line:" setting with a
// long number, nested tags, blanks after a speaker's colon, a time with a long fraction. Each read prints its
// goals: under 1 s per MB, and a peak of memory (the reading process's, file included) under 10 times the
// file plus 100 MB.
#include "PeakMemory.h"

#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/WebVTTParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t megabyte = 1 << 20;

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

std::string srtCue(std::string_view text) {
    return "1\n00:00:01,000 --> 00:00:02,000\n" + std::string(text) + "\n";
}

std::string webVTTCue(std::string_view text, std::string_view settings = "") {
    return "WEBVTT\n\n00:01.000 --> 00:02.000" + std::string(settings) + "\n" + std::string(text) + "\n";
}

std::string srtUnclosedAngles(std::size_t bytes) {
    return srtCue(repeated("<", bytes));
}

std::string srtUnclosedOverrides(std::size_t bytes) {
    return srtCue(repeated("{\\", bytes));
}

// Word joiners beside the syntax the writer breaks with one: each "{" and "--" before a long run.
std::string srtJoinerRuns(std::size_t bytes) {
    const std::string run = repeated("\u2060", 3000);
    return srtCue(repeated("<" + run + "{" + run + "\\--" + run + ">", bytes));
}

std::string srtBlanksAfterSpeaker(std::size_t bytes) {
    return srtCue("AB:" + std::string(bytes, ' ') + "x\u2028y");
}

std::string srtLongTimestamp(std::size_t bytes) {
    return "1\n00:00:01," + repeated("123456789", bytes) + " --> 00:00:02,000\nx\n";
}

std::string webVTTLongTimestamp(std::size_t bytes) {
    return "WEBVTT\n\n00:01." + repeated("123456789", bytes) + " --> 00:02.000\nx\n";
}

std::string webVTTUnclosedAngles(std::size_t bytes) {
    return webVTTCue(repeated("<", bytes));
}

std::string webVTTAmpersands(std::size_t bytes) {
    return webVTTCue(repeated("&", bytes));
}

std::string webVTTNulPerCue(std::size_t bytes) {
    return "WEBVTT\n\n" + repeated(std::string_view("00:01.000 --> 00:02.000\n\0\n\n", 27), bytes);
}

std::string webVTTLongLineNumber(std::size_t bytes) {
    return webVTTCue("x", " line:" + std::string(bytes, '0') + "50%");
}

std::string webVTTNestedTags(std::size_t bytes) {
    return webVTTCue(repeated("<i>", bytes * 3 / 7) + "x" + repeated("</i>", bytes * 4 / 7));
}

template <typename Parse>
void readHostile(benchmark::State& state, std::string (*shape)(std::size_t), Parse parse) {
    const std::string text = shape(static_cast<std::size_t>(state.range(0)) * megabyte);
    std::size_t subtitles = 0;
    for (auto _ : state) {
        const auto read = parse(text);
        subtitles = read.size();
        benchmark::DoNotOptimize(read);
    }
    const double fileMB = static_cast<double>(text.size()) / megabyte;
    state.counters["subtitles"] = static_cast<double>(subtitles);
    state.counters["documentMB"] = fileMB;
    state.counters["goalMs"] = 1000 * fileMB;
    state.counters["peakMB"] = Bench::peakMegabytesOf([&] { benchmark::DoNotOptimize(parse(text)); });
    state.counters["goalPeakMB"] = 10 * fileMB + 100;
}

void srtHostile(benchmark::State& state, std::string (*shape)(std::size_t)) {
    readHostile(state, shape, [](std::string_view text) { return Shotmark::SRTParser::parse(text); });
}

void webVTTHostile(benchmark::State& state, std::string (*shape)(std::size_t)) {
    readHostile(state, shape, [](std::string_view text) { return Shotmark::WebVTTParser::parse(text); });
}

} // namespace

// Sizes in MB.
BENCHMARK_CAPTURE(srtHostile, unclosedAngles, srtUnclosedAngles)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(srtHostile, unclosedOverrides, srtUnclosedOverrides)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(srtHostile, joinerRuns, srtJoinerRuns)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(srtHostile, blanksAfterSpeaker, srtBlanksAfterSpeaker)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(srtHostile, longTimestamp, srtLongTimestamp)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, unclosedAngles, webVTTUnclosedAngles)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, ampersands, webVTTAmpersands)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, nulPerCue, webVTTNulPerCue)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, longLineNumber, webVTTLongLineNumber)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, nestedTags, webVTTNestedTags)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(webVTTHostile, longTimestamp, webVTTLongTimestamp)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
