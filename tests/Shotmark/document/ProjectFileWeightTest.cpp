#include "Shotmark/document/ProjectFileWeight.h"
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileWriter.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/JsonWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark {
namespace {

struct Text {
    std::size_t bytes;
    std::size_t marks;
};

Text written(const std::string& text) {
    return {text.size(), ProjectFileLimits::structureCount(text)};
}

// The entries as the file's array holds them, brackets left out as the weight leaves them.
Text writtenEntries(const std::vector<SubtitleEntry>& entries) {
    Platform::JsonWriter out;
    out.beginArray();
    for (const SubtitleEntry& entry : entries)
        ProjectFileWriter::writeEntry(out, entry);
    out.endArray();
    const Text text = written(out.take());
    return {text.bytes - 2, text.marks - 2};
}

SubtitleEntry entryWith(std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(7, 1.25, 3.5);
    entry.lines = std::move(lines);
    return entry;
}

// Every shape that the writer makes wider than its bytes, and the widest numbers.
std::vector<SubtitleEntry> awkwardEntries() {
    std::vector<SubtitleEntry> entries;
    entries.push_back(entryWith({"Bonjour", "\u00e0 demain"}));
    entries.push_back(entryWith({std::string("\x01\x02\x1f\x7f\"\\\n\t\r\b\f", 11)}));
    entries.push_back(
        entryWith({"bad \xC3 \xE2\x82 \xFF\xFE end", "\xF0\x9F\x8E\xAC \u0645\u0631\u062d\u0628\u0627"}));
    entries.push_back(entryWith({std::string(1 << 20, '"')}));
    // Escapes and bad sequences deep in plain runs, and the neighbours of what the writer escapes.
    entries.push_back(
        entryWith({"Vingt-quatre images \"par\" seconde, \\ et \x1f puis d\u00e9j\u00e0 \xC3",
                   " !#[]^~\x7f !#[]^~\x7f\x1f\x20\x21\x22\x23\x5b\x5c\x5d 0123456789abcdef\x80"}));
    auto wide = entryWith({});
    wide.position = std::numeric_limits<std::int64_t>::min();
    wide.timeStart = -2.2250738585072014e-308;
    wide.timeEnd = -4.9406564584124654e-324;
    wide.verticalPosition = 255;
    wide.hAlignment = SubtitleHAlignment::center;
    wide.kind = SubtitleEntryKind::soundEffect;
    wide.textDirection = TextDirection::ltr;
    wide.textColorOverride = CodableColor{-1.7976931348623157e308, 0.1, 1.0 / 3.0, -2.2250738585072014e-308};
    wide.suppressedIssues = {"minGap", std::string("\x1b", 1)};
    wide.note = "note \"citée\"\n";
    wide.speaker = "\\Ana\\";
    entries.push_back(wide);
    return entries;
}

// The values whose width the bound counts at its widest, each at other widths: numbers that keep or
// gain a ".0", exponents of every sign, flags on, every raw value, colours in the colour's own
// number forms (its zero and negative zero apart), and with and without colour and direction.
std::vector<SubtitleEntry> awkwardValues() {
    std::vector<SubtitleEntry> entries;
    const auto add = [&entries](auto&& change) {
        auto entry = entryWith({"a"});
        change(entry);
        entries.push_back(std::move(entry));
    };
    add([](SubtitleEntry& e) { e.position = 0, e.timeStart = 0.0, e.timeEnd = -0.0; });
    add([](SubtitleEntry& e) { e.position = -1, e.timeStart = 100.0, e.timeEnd = 1e21; });
    add([](SubtitleEntry& e) { e.position = std::numeric_limits<std::int64_t>::max(), e.timeStart = 1e-7; });
    add([](SubtitleEntry& e) { e.timeStart = 123456789012345680000.0, e.timeEnd = 0.1 + 0.2; });
    add([](SubtitleEntry& e) { e.timeEnd = std::numeric_limits<double>::max(), e.verticalPosition = 12; });
    add([](SubtitleEntry& e) { e.isItalic = e.isDialog = e.isCascadeLocked = true, e.verticalPosition = 1; });
    for (const auto alignment : allCases<SubtitleHAlignment>())
        add([alignment](SubtitleEntry& e) { e.hAlignment = alignment; });
    for (const auto kind : allCases<SubtitleEntryKind>())
        add([kind](SubtitleEntry& e) { e.kind = kind; });
    for (const auto direction : allCases<TextDirection>())
        add([direction](SubtitleEntry& e) { e.textDirection = direction; });
    for (const CodableColor colour :
         {CodableColor{}, CodableColor{-0.0, 0.0, -0.0, 1.0}, CodableColor{},
          CodableColor{1e-5, 1e16, 1e-300, 0.5}, CodableColor{1.0 / 3.0, 2.0 / 3.0, 1e22, -1e-5}})
        add([colour](SubtitleEntry& e) { e.textColorOverride = colour; });
    add([](SubtitleEntry& e) {
        e.textColorOverride = CodableColor{1, 0, 0, 1};
        e.textDirection = TextDirection::rtl;
        e.isItalic = true;
        e.lines = {};
    });
    return entries;
}

TEST(ProjectFileWeightTest, NeverLessThanTheWriterWritesNorMuchMoreForLongTexts) {
    const auto entries = awkwardEntries();
    for (const SubtitleEntry& entry : entries) {
        const auto weight = ProjectFileWeight::ofEntries({entry});
        const auto text = writtenEntries({entry});
        EXPECT_GE(weight.textBytes, text.bytes) << entry.lines.size();
        EXPECT_GE(weight.structureMarks, text.marks) << entry.lines.size();
        EXPECT_EQ(weight.subtitles, 1u);
    }
    const auto whole = ProjectFileWeight::ofEntries(entries);
    EXPECT_GE(whole.textBytes, writtenEntries(entries).bytes);

    // A megabyte of quotes weighs the two megabytes it is written as, and little more.
    const auto quotes = ProjectFileWeight::ofEntries({entries[3]});
    EXPECT_LT(quotes.textBytes, writtenEntries({entries[3]}).bytes + 1024);

    ProjectSnapshot snapshot{Platform::Uuid::random(),
                             "Avant \"tout\"\t",
                             Platform::Date{-1.5e-300},
                             ProjectSnapshot::SnapshotTrigger::beforeAIRewrite,
                             entries,
                             {0.1, -2.2250738585072014e-308, 1e300}};
    Platform::JsonWriter out;
    ProjectFileWriter::writeSnapshot(out, snapshot);
    const Text text = written(out.take());
    const auto weight = ProjectFileWeight::ofSnapshot(snapshot);
    EXPECT_GE(weight.textBytes, text.bytes + 1) << "its comma too";
    EXPECT_GE(weight.structureMarks, text.marks + 1);
    EXPECT_EQ(weight.subtitles, entries.size());
    EXPECT_EQ(weight.cutPoints, 3u);
}

// The case of an enum whose raw value is written the widest, `unwritten` left out.
template <class E> E widestCaseOf(std::optional<E> unwritten = std::nullopt) {
    std::optional<E> widest;
    for (const E candidate : allCases<E>())
        if (candidate != unwritten && (!widest || rawValue(candidate).size() > rawValue(*widest).size()))
            widest = candidate;
    return *widest;
}

// Numbers of every decimal exponent, with few and with 17 significant digits, and the widest: a whole
// number of 17 digits below 1e22 is written in full, "-1000000000000000131072.0".
std::vector<double> numbersOfEveryWidth() {
    std::vector<double> numbers{-1.0000000000000001e21, -9.999999999999999e21, 1.2345678901234567e21,
                                -4.9406564584124654e-324, -1.7976931348623157e308};
    for (int exponent = -323; exponent <= 308; ++exponent)
        for (const double mantissa : {-1.0, 1.0000000000000002, -1.2345678901234567, -9.999999999999998}) {
            const double number = mantissa * std::pow(10.0, exponent);
            if (std::isfinite(number)) numbers.push_back(number);
        }
    return numbers;
}

std::size_t writtenWidth(double number) {
    Platform::JsonWriter::NumberBuffer buffer;
    return Platform::JsonWriter::numberText(number, buffer)->size();
}

// However wide the writer writes a number, as a time, a colour, a snapshot's date or a cut point,
// the weight counts it no narrower: beside every other value at its widest, each number is weighed
// at least as it is written.
TEST(ProjectFileWeightTest, NoNumberIsWrittenWiderThanItIsWeighed) {
    const auto numbers = numbersOfEveryWidth();
    std::size_t widest = 0;
    for (const double number : numbers) {
        widest = std::max(widest, writtenWidth(number));
        auto entry = entryWith({});
        entry.position = std::numeric_limits<std::int64_t>::min();
        entry.timeStart = entry.timeEnd = number;
        entry.verticalPosition = 255;
        entry.hAlignment = widestCaseOf<SubtitleHAlignment>();
        entry.kind = widestCaseOf<SubtitleEntryKind>();
        entry.textDirection = widestCaseOf<TextDirection>(TextDirection::automatic);
        entry.textColorOverride = CodableColor{number, number, number, number};
        EXPECT_GE(ProjectFileWeight::ofEntries({entry}).textBytes, writtenEntries({entry}).bytes) << number;

        const ProjectSnapshot snapshot{Platform::Uuid::random(), "", Platform::Date{number},
                                       widestCaseOf<ProjectSnapshot::SnapshotTrigger>(), {},
                                       std::vector<double>(100, number)};
        Platform::JsonWriter out;
        ProjectFileWriter::writeSnapshot(out, snapshot);
        EXPECT_GE(ProjectFileWeight::ofSnapshot(snapshot).textBytes, out.take().size() + 1) << number;
    }
    EXPECT_EQ(widest, std::string_view("-1000000000000000131072.0").size());
}

// Whether a list fits beside the rest of a file is told by its bytes as written, whether or not the
// text's size alone would say so: plain text of 50 MiB fits (at most 300 MiB from its size), 45 MiB
// of control characters (270 MiB as written) do not, nor do 50 MiB beside 210 MiB of the rest.
TEST(ProjectFileWeightTest, AListFitsByItsBytesAsWritten) {
    const ProjectFileWeight nothingElse;
    EXPECT_TRUE(nothingElse.fitsInFileWith({entryWith({std::string(std::size_t{50} << 20, 'a')})}));
    EXPECT_FALSE(nothingElse.fitsInFileWith({entryWith({std::string(std::size_t{45} << 20, '\x01')})}));
    ProjectFileWeight heavyRest;
    heavyRest.textBytes = std::size_t{210} << 20;
    EXPECT_FALSE(heavyRest.fitsInFileWith({entryWith({std::string(std::size_t{50} << 20, 'a')})}));
    EXPECT_TRUE(heavyRest.fitsInFileWith({entryWith({"court"})}));
}

// Near the limits a list is weighed as written, to the byte, though its widest values weigh more:
// beside a rest that leaves room for exactly its bytes it fits, and one byte more it does not. A list
// the writer refuses weighs nothing.
TEST(ProjectFileWeightTest, NearTheLimitsAListIsWeighedToTheByte) {
    auto entries = awkwardEntries();
    const auto values = awkwardValues();
    entries.insert(entries.end(), values.begin(), values.end());
    for (const SubtitleEntry& entry : entries) {
        const auto weight = ProjectFileWeight::ofEntries({entry}).asWritten({entry});
        ASSERT_TRUE(weight);
        const Text text = writtenEntries({entry});
        EXPECT_EQ(weight->textBytes, text.bytes) << entry.timeStart << " " << entry.timeEnd;
        EXPECT_EQ(weight->structureMarks, text.marks) << entry.timeStart << " " << entry.timeEnd;
    }
    const auto weight = ProjectFileWeight::ofEntries(entries).asWritten(entries);
    ASSERT_TRUE(weight);
    const Text text = writtenEntries(entries);
    EXPECT_EQ(weight->textBytes, text.bytes);
    EXPECT_EQ(weight->structureMarks, text.marks);
    EXPECT_EQ(weight->subtitles, entries.size());

    ProjectFileWeight rest;
    rest.textBytes = ProjectFileLimits::maxKeptTextBytes - text.bytes;
    ASSERT_FALSE((rest + ProjectFileWeight::ofEntries(entries)).fitsInFile());
    EXPECT_TRUE(rest.fitsInFileWith(entries));
    rest.textBytes += 1;
    EXPECT_FALSE(rest.fitsInFileWith(entries));

    for (const auto unwritable :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto refused = entries;
        refused[0].timeEnd = unwritable;
        EXPECT_FALSE(ProjectFileWeight::ofEntries(refused).asWritten(refused));
        refused = entries;
        refused.back().textColorOverride->opacity = unwritable;
        EXPECT_FALSE(ProjectFileWeight::ofEntries(refused).asWritten(refused));
    }
}

// The text the snapshots are kept within compresses, at worst, into what a file may hold, and the
// reader takes every text the writer may write.
TEST(ProjectFileWeightTest, TheTextKeptWithinCompressesIntoWhatTheFileHolds) {
    EXPECT_LE(ProjectFileLimits::maxKeptTextBytes, ProjectFileLimits::maxJsonBytes);
    // zlib's bound for one stream, and a sync flush of a few bytes for each piece of the most a file holds.
    const std::size_t worst = compressBound(static_cast<uLong>(ProjectFileLimits::maxKeptTextBytes)) +
                              (SubtitleProject::maxSnapshots + 1) * 16;
    EXPECT_LE(worst, ProjectFileLimits::maxFileBytes);
    EXPECT_LE(SubtitleProject::maxSnapshots, ProjectFileLimits::maxSnapshots);
}

} // namespace
} // namespace Shotmark
