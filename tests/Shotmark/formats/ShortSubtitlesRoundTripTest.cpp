#include "tests/Shotmark/formats/FormatsTestSupport.h"

#include "Shotmark/formats/DCPInteropExporter.h"
#include "Shotmark/formats/DCPInteropReader.h"
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"
#include "Shotmark/formats/WebVTTParser.h"
#include "Shotmark/formats/WebVTTWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Shotmark::SubtitleEntry;
using Entries = std::vector<SubtitleEntry>;

// Subtitles shorter than the step each format writes times in, placed where rounding hurts most: on
// a whole second, just before one (where a count carries into the next second) and half a step in.
Entries shortSubtitles() {
    const double begins[] = {10.0, 20.98, 30.999, 40.0198, 50.0005};
    const double lengths[] = {0.01, 0.019, 0.003, 0.0004, 0.00001};
    Entries entries;
    std::int64_t position = 1;
    for (const double begin : begins)
        for (const double length : lengths) {
            const double start = begin + 100.0 * static_cast<double>(position);
            entries.push_back(FormatsTest::entry(position++, start, start + length, {"Court"}));
        }
    return entries;
}

struct Format {
    const char* name;
    std::function<Entries(const Entries&)> roundTrip;
};

Entries throughEBUSTL(const Entries& entries, double frameRate) {
    Shotmark::EBUSTLWriter::Options options;
    options.frameRate = frameRate;
    options.date = "260101";
    return Shotmark::EBUSTLReader::parse(Shotmark::EBUSTLWriter::make(entries, options).bytes, frameRate)
        .entries;
}

Entries throughDCP(const Entries& entries, double frameRate) {
    Shotmark::DCPInteropExporter::Options options;
    options.fps = frameRate;
    return Shotmark::DCPInteropReader::parse(Shotmark::DCPInteropExporter::makeXML(entries, options));
}

Entries throughTTML(const Entries& entries, double frameRate) {
    return Shotmark::TTMLParser::parse(Shotmark::TTMLWriter::make(entries, "fr", std::nullopt, frameRate));
}

// Every subtitle whose end is after its begin comes back from each writer through its reader, still
// ending after it begins.
TEST(ShortSubtitlesRoundTrip, EveryExportedSubtitleComesBack) {
    const Format formats[] = {
        {"SRT", [](const Entries& e) { return Shotmark::SRTParser::parse(Shotmark::SRTWriter::make(e)); }},
        {"WebVTT",
         [](const Entries& e) { return Shotmark::WebVTTParser::parse(Shotmark::WebVTTWriter::make(e)); }},
        {"TTML 25", [](const Entries& e) { return throughTTML(e, 25); }},
        {"TTML 23.976", [](const Entries& e) { return throughTTML(e, 24000.0 / 1001.0); }},
        {"TTML 30", [](const Entries& e) { return throughTTML(e, 30); }},
        {"EBU-STL 25", [](const Entries& e) { return throughEBUSTL(e, 25); }},
        {"EBU-STL 23.976", [](const Entries& e) { return throughEBUSTL(e, 24000.0 / 1001.0); }},
        {"EBU-STL 30", [](const Entries& e) { return throughEBUSTL(e, 30); }},
        {"DCP 24", [](const Entries& e) { return throughDCP(e, 24); }},
    };
    const Entries written = shortSubtitles();
    for (const Format& format : formats) {
        const Entries read = format.roundTrip(written);
        EXPECT_EQ(read.size(), written.size()) << format.name;
        if (read.size() != written.size()) continue;
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_GT(read[i].timeEnd, read[i].timeStart) << format.name << " " << written[i].timeStart;
            // Moved by at most a step of the coarsest format.
            EXPECT_NEAR(read[i].timeStart, written[i].timeStart, 0.05) << format.name;
        }
    }
}

// Spans of one paragraph that end a fiftieth of a second apart read as two subtitles, and both are
// written so that they read back.
TEST(ShortSubtitlesRoundTrip, TTMLSpansShorterThanAFrameSurviveAnExport) {
    const auto read = Shotmark::TTMLParser::parse(
        R"(<tt:p><tt:span end="0:0:10">d</tt:span><tt:span end="0:0:10.02">t</tt:span></tt:p>)");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(throughTTML(read, 25).size(), 2u);
}

} // namespace
