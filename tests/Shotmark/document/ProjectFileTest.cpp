/*
 * Checks the project file from both ends: what saving writes, what opening accepts, and how
 * damaged, oversized or unwritable content is refused. A project becomes a record, the record
 * becomes JSON text compressed as raw DEFLATE, and reading goes back the same way, with subtitles
 * and snapshots located in the text and read apart from the rest. The helpers turn projects into
 * bytes and bytes into projects or error keys, so most tests can stay in memory. Others go through
 * a temporary folder to check that a refused save leaves the previous file intact. The larger
 * cases build very long lists, so they need time and memory.
 */
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileOutline.h"
#include "Shotmark/document/ProjectFileReader.h"
#include "Shotmark/document/ProjectFileWeight.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"

#include "tests/Shotmark/document/HeavySubtitles.h"
#include "tests/support/AllocationTally.h"
#include "tests/support/CraftedIds.h"
#include "tests/support/TempDir.h"

#include "Platform/Deflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>

using namespace Shotmark;

namespace {

// Passed explicitly to most saves, so that the bytes do not depend on the style held by the shared
// store, which one of the tests changes.
const SubtitleStyleProfile& appStyle() {
    return SubtitleStyleProfile::defaultStyle();
}

// The checks in these helpers are EXPECT and not ASSERT, because ASSERT returns without a value
// and cannot be used in a function that has a result. On failure the test is marked failed and
// goes on with an empty string.
std::string fileBytes(const SubtitleProject& project) {
    auto bytes = project.makeProjectFile(appStyle());
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? bytes.value() : std::string();
}

// Inflates at most 1 << 26 bytes, 64 MiB, which suits the small projects given to it. The result
// is a plain nlohmann::json, which sorts its keys, so it cannot be used to check the order in
// which they were written.
nlohmann::json inflatedJson(const std::string& bytes) {
    auto text = Platform::Deflate::inflate(bytes, 1 << 26);
    EXPECT_TRUE(text.ok());
    return nlohmann::json::parse(text.value().view());
}

// Null when the file is refused, after recording the failure with the reader's own detail.
std::unique_ptr<SubtitleProject> read(std::string_view bytes) {
    auto result = SubtitleProject::readProjectFile(bytes);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().detail);
    return result.ok() ? std::move(result.value()) : nullptr;
}

// Gives the error key of a file that must be refused. If the file opens after all, the result is
// empty and matches no expected key.
std::string readError(std::string_view bytes) {
    auto result = SubtitleProject::readProjectFile(bytes);
    EXPECT_FALSE(result.ok());
    return result.ok() ? std::string() : result.error().key;
}

SubtitleEntry subtitle(double start, std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(0, start, start + 1.5);
    entry.lines = std::move(lines);
    return entry;
}

// Compresses through zlib alone, as a second opinion on the project's own compressor. The window
// bits of -15 ask for raw DEFLATE without header or checksum. deflateBound gives room for the
// worst case, so a single call with Z_FINISH ends the stream, and the string is then cut to the
// bytes really produced.
std::string deflateWithZlib(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A small raw DEFLATE stream that inflates to `size` blanks inside a JSON text.
std::string deflateBomb(std::size_t size) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // The text opens a string under a key that means nothing to the project, and the last chunk
    // closes it. The whole is well-formed JSON with a version and a list of subtitles, so its size
    // is what stands out.
    const std::string head = R"({"version": 3, "entries": [], "pad": ")";
    const std::string blanks(1 << 20, ' ');
    std::string out;
    char buffer[1 << 16];
    // A full output buffer means that zlib may hold more for the same input, so the call is
    // repeated until some room is left. Stopping sooner would lose part of the stream.
    const auto feed = [&](const std::string& chunk, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        stream.avail_in = static_cast<uInt>(chunk.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    feed(head, Z_NO_FLUSH);
    // Feeds whole chunks of 1 MiB, so a size that is not a multiple of that is rounded up. A size
    // of 300 << 20 takes 300 rounds, and neither the input nor the output is ever held inflated.
    for (std::size_t written = 0; written < size; written += blanks.size())
        feed(blanks, Z_NO_FLUSH);
    feed("\"}", Z_FINISH);
    deflateEnd(&stream);
    return out;
}

// A project that uses every saved field.
std::unique_ptr<SubtitleProject> fullProject() {
    // The values are chosen to differ from what a new project has, because a field at its default
    // may be left out of the file and its loss would then go unnoticed.
    auto project = std::make_unique<SubtitleProject>();
    auto first = subtitle(1.0, {"Bonjour", "\u00e0 tous"});
    first.isDialog = true;
    first.textColorOverride = CodableColor{1, 0.5, 0, 1};
    first.suppressedIssues = {"cps"};
    auto second = subtitle(4.0, {"Au revoir"});
    second.textDirection = TextDirection::rtl;
    second.speaker = "Ana";
    project->setEntries({first, second});
    project->renumber();
    auto profile = ATAAProfile::netflix();
    profile.language = "fr-CA";
    project->setAtaaProfile(profile);
    ViewStateData view;
    view.zoomLevel = 3.5;
    view.showCutMarkers = false;
    project->setViewState(view);
    project->setShowCutMarkers(false);
    project->setCutPoints({0.5, 2.25});
    // The snapshot copies the subtitles as they stand, so it must be taken after they are set and
    // renumbered. The read-back test relies on the snapshot's list being equal to the project's.
    project->createSnapshot("avant import", ProjectSnapshot::SnapshotTrigger::beforeImport);
    project->setLoopRegion(FramewrightCore::LoopRegion{1.0, 2.0});
    project->setLoopEnabled(true);
    AIReviewIssue issue;
    // The issue names the first subtitle by id, and its own id is also listed as dismissed, so
    // both kinds of reference go through the file.
    issue.entryID = first.id;
    issue.message = "accord";
    issue.suggestion = "Bonjour | \u00e0 toutes";
    project->setAiReviewResults(AIReviewResults{{issue}, Platform::Date{800000000.5}, {issue.id}});
    project->setWorkSections(
        {WorkSection{Platform::Uuid::random(), "Acte 1", 0, 60, WorkSection::Status::reviewed}});
    AudioSource source{Platform::Uuid::random(), "mix", "/media/mix.wav", FramewrightCore::MediaMetadata{}};
    source.metadata->duration = 12.5;
    project->setAudioSources({source});
    project->setActiveAudioSourceID(source.id);
    project->setSelectedEmbeddedTrackIndex(1);
    project->setVideoURL(std::filesystem::path("/media/film.mov"));
    project->setWaveformComparisonID("video");
    project->setSpeakerColorMap({{"Ana", CodableColor{0, 0, 1, 1}}});
    // The length is given because the first byte is zero: without it the string would end up
    // empty. The six bytes are 00, 01, FF and the letters GSI.
    project->setEbuSTLHeader(std::string("\x00\x01\xFFGSI", 6));
    project->setIsFreeBurnMode(true);
    return project;
}

} // namespace

TEST(ProjectFileTest, AFullProjectReadsBackEqual) {
    const auto project = fullProject();
    // A style other than the application's, to show that the style handed to makeProjectFile is
    // the one written.
    SubtitleStyleProfile style;
    style.name = "Cin\u00e9ma";
    const auto bytes = project->makeProjectFile(style);
    ASSERT_TRUE(bytes.ok());
    const auto back = read(bytes.value());
    ASSERT_TRUE(back);

    EXPECT_EQ(back->entries(), project->entries());
    EXPECT_EQ(back->ataaProfile(), project->ataaProfile());
    EXPECT_EQ(back->viewState()->zoomLevel, 3.5);
    EXPECT_FALSE(back->showCutMarkers());
    EXPECT_EQ(back->cutPoints(), project->cutPoints());
    ASSERT_EQ(back->snapshots().size(), 1u);
    // Ids and dates are compared as well as contents: reading must not make new ones for a file
    // that repeats none. The date of the review has a fraction of a second, which has to survive
    // the text form.
    EXPECT_EQ(back->snapshots()[0]->id, project->snapshots()[0]->id);
    EXPECT_EQ(back->snapshots()[0]->date, project->snapshots()[0]->date);
    EXPECT_EQ(back->snapshots()[0]->entries, project->entries());
    EXPECT_EQ(back->loopRegion(), project->loopRegion());
    EXPECT_TRUE(back->loopEnabled());
    ASSERT_TRUE(back->aiReviewResults());
    EXPECT_EQ(back->aiReviewResults()->issues[0].suggestion, "Bonjour | \u00e0 toutes");
    EXPECT_EQ(back->aiReviewResults()->date, project->aiReviewResults()->date);
    EXPECT_EQ(back->aiReviewResults()->dismissed, project->aiReviewResults()->dismissed);
    EXPECT_EQ(back->workSections(), project->workSections());
    EXPECT_EQ(back->audioSources(), project->audioSources());
    EXPECT_EQ(back->activeAudioSourceID(), project->activeAudioSourceID());
    EXPECT_EQ(back->selectedEmbeddedTrackIndex(), 1);
    EXPECT_EQ(back->waveformComparisonID(), "video");
    EXPECT_EQ(back->speakerColorMap(), project->speakerColorMap());
    EXPECT_EQ(back->ebuSTLHeader(), project->ebuSTLHeader());
    EXPECT_TRUE(back->isFreeBurnMode());
    EXPECT_EQ(back->subtitleStyle(), style);
    // A path read from a file is only pending. There is no video URL until the path has been
    // resolved against the disk, which reading alone does not do.
    EXPECT_EQ(back->pendingVideoPath(), "/media/film.mov");
    EXPECT_FALSE(back->videoURL());
    EXPECT_EQ(back->indexByID().size(), 2u);
}

TEST(ProjectFileTest, TheBytesInflateToTheDocumentedJson) {
    const auto json = inflatedJson(fileBytes(*fullProject()));
    EXPECT_EQ(json["version"], 3);
    EXPECT_EQ(json["videoPath"], "/media/film.mov");
    EXPECT_EQ(json["entries"].size(), 2u);
    EXPECT_EQ(json["entries"][0]["lines"][1], "\u00e0 tous");
    EXPECT_EQ(json["ataaProfile"]["language"], "fr-CA");
    EXPECT_EQ(json["viewState"]["showCutMarkers"], false);
    EXPECT_EQ(json["loopRegion"], nlohmann::json::parse(R"({"start": 1.0, "end": 2.0})"));
    EXPECT_EQ(json["loopEnabled"], true);
    // Binary data is stored as Base64: the bytes 00 01 FF become AAH/ and the letters GSI become
    // R1NJ.
    EXPECT_EQ(json["ebuSTLHeader"], "AAH/R1NJ");
    EXPECT_EQ(json["speakerColorMap"]["Ana"]["blue"], 1.0);
    EXPECT_EQ(json["isFreeBurnMode"], true);
    EXPECT_EQ(json["activeAudioSourceID"].get<std::string>().size(), 36u);
    EXPECT_EQ(json["audioSources"][0]["metadata"]["duration"], 12.5);
    EXPECT_EQ(json["subtitleStyle"]["name"], "Personnalis\u00e9");
}

// The format is the same raw DEFLATE of the same JSON, whoever compresses it: files of earlier
// versions open, and a plain zlib raw inflate reads what is written now, keys in the record's order.
TEST(ProjectFileTest, TheFormatReadsBothWaysWithZlib) {
    const auto project = fullProject();
    // The whole text must fit in this 1 MiB buffer, since inflate is called once with Z_FINISH.
    // Z_STREAM_END then shows that the stream is complete and needed nothing but raw DEFLATE.
    std::string inflated(1 << 20, '\0');
    const auto bytes = fileBytes(*project);
    z_stream stream{};
    inflateInit2(&stream, -15);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    ASSERT_EQ(::inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflated.resize(stream.total_out);
    inflateEnd(&stream);

    // The ordered variant keeps the keys as they come in the text; nlohmann::json would sort them
    // and hide a change of order.
    const auto json = nlohmann::ordered_json::parse(inflated);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The list is exact, so a new saved field has to be added here at its place. The audio-only
    // path is missing because this project has a video instead.
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "videoPath", "entries", "ataaProfile", "viewState",
                                              "cutPoints", "snapshots", "loopRegion", "loopEnabled",
                                              "aiReviewResults", "workSections", "audioSources",
                                              "activeAudioSourceID", "selectedEmbeddedTrackIndex",
                                              "waveformComparisonID", "speakerColorMap", "ebuSTLHeader",
                                              "isFreeBurnMode", "subtitleStyle"}));
    std::vector<std::string> entryKeys;
    for (const auto& [key, value] : json["entries"][0].items())
        entryKeys.push_back(key);
    EXPECT_EQ(entryKeys, (std::vector<std::string>{"id", "position", "timeStart", "timeEnd", "lines", "isItalic",
                                                   "isDialog", "verticalPosition", "hAlignment",
                                                   "isCascadeLocked", "suppressedIssues", "note", "kind",
                                                   "speaker", "textColorOverride"}));

    // As an earlier version wrote it: the JSON library's own text, compressed by zlib.
    const auto earlier = read(deflateWithZlib(json.dump()));
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->entries(), project->entries());
    EXPECT_EQ(earlier->snapshots().at(0)->entries, project->snapshots().at(0)->entries);
}

TEST(ProjectFileTest, ANewProjectWritesOnlyTheRequiredKeysAndTheStyle) {
    SubtitleProject fresh;
    const auto bytes = fileBytes(fresh);
    const auto json = inflatedJson(bytes);
    // Comparing the whole object also rules out extra keys, so a field that is written even at its
    // default fails here.
    EXPECT_EQ(json, (nlohmann::json{{"version", 3},
                                    {"entries", nlohmann::json::array()},
                                    {"subtitleStyle", nlohmann::ordered_json(appStyle())}}));
    // Missing keys must read back as the defaults. Cut markers are the one flag here that defaults
    // to on, so a missing key cannot simply mean false.
    const auto back = read(bytes);
    EXPECT_EQ(back->ataaProfile(), ATAAProfile::cinemaFR());
    EXPECT_FALSE(back->viewState());
    EXPECT_TRUE(back->showCutMarkers());
    EXPECT_FALSE(back->loopEnabled());
    EXPECT_FALSE(back->isFreeBurnMode());
}

TEST(ProjectFileTest, TheApplicationStyleIsWrittenByDefault) {
    SubtitleProject project;
    // The style is set in the shared store and makeProjectFile is then called without an argument,
    // which makes it take the style from there.
    SubtitleStyleStore::shared().setStyle(SubtitleStyleProfile::builtInTemplates()[2]);
    const auto bytes = project.makeProjectFile();
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(inflatedJson(bytes.value())["subtitleStyle"]["name"], "YouTube");
}

TEST(ProjectFileTest, AProfileIsWrittenOnlyWhenItDiffersFromTheBuiltIn) {
    SubtitleProject project;
    // Starts from the built-in profile and changes one field, which is enough for the whole
    // profile to be written. Setting the built-in one again takes the key out of the file.
    auto profile = ATAAProfile::cinemaFR();
    profile.language = "fr-CA";
    project.setAtaaProfile(profile);
    EXPECT_TRUE(inflatedJson(fileBytes(project)).contains("ataaProfile"));
    EXPECT_EQ(read(fileBytes(project))->ataaProfile(), profile);
    project.setAtaaProfile(ATAAProfile::cinemaFR());
    EXPECT_FALSE(inflatedJson(fileBytes(project)).contains("ataaProfile"));
}

TEST(ProjectFileTest, ALoopWithTheSwitchOffKeepsItsRegion) {
    SubtitleProject project;
    // The region and its switch are two separate keys. The switch is written only when on, so its
    // absence reads as off and the region is still there to be switched on later.
    project.setLoopRegion(FramewrightCore::LoopRegion{3, 4});
    const auto json = inflatedJson(fileBytes(project));
    EXPECT_TRUE(json.contains("loopRegion"));
    EXPECT_FALSE(json.contains("loopEnabled"));
    const auto back = read(fileBytes(project));
    EXPECT_EQ(back->loopRegion(), (FramewrightCore::LoopRegion{3, 4}));
    EXPECT_FALSE(back->loopEnabled());
}

TEST(ProjectFileTest, PlainJsonIsReadWhenItStartsWithABrace) {
    // The subtitle at 5 seconds comes first in the text and the one at 1 second second. Reading
    // sorts by time and numbers anew, so A ends up first with position 1, although the file gives
    // it 2. It also uses line1 and line2 in place of lines, and the empty second one is dropped. A
    // null path counts as none, and an unknown key is passed over.
    const std::string json = R"({"version": 1, "entries": [
        {"position": 1, "timeStart": 5, "timeEnd": 6, "lines": ["B"]},
        {"position": 2, "timeStart": 1, "timeEnd": 2, "line1": "A", "line2": ""}],
        "videoPath": null, "somethingNew": {"x": 1}, "viewState": {"isMuted": true}})";
    const auto project = read(json);
    ASSERT_TRUE(project);
    ASSERT_EQ(project->entries().size(), 2u);
    EXPECT_EQ(project->entries()[0].lines, std::vector<std::string>{"A"});
    EXPECT_EQ(project->entries()[0].position, 1);
    EXPECT_FALSE(project->pendingVideoPath());
    EXPECT_TRUE(project->showCutMarkers());
    // The number of the version is not held against a file: 99 opens as long as the rest can be
    // read.
    EXPECT_TRUE(read(R"({"version": 99, "entries": []})"));
}

TEST(ProjectFileTest, RefusesFilesThatDoNotFit) {
    const std::string valid = R"({"version": 3, "entries": []})";
    // Compressed from text that would open, so that cutting the stream in half is the only thing
    // wrong with the truncated case.
    const auto compressed = Platform::Deflate::compress(valid);
    const std::string cases[] = {
        "",                                                // empty
        " " + valid,                                       // not "{": read as DEFLATE
        "\xEF\xBB\xBF" + valid,                            // byte-order mark
        compressed.substr(0, compressed.size() / 2),       // truncated
        R"({"entries": []})",                              // no version
        R"({"version": 3})",                               // no entries
        R"({"version": "3", "entries": []})",              // wrong type
        R"({"version": 3, "entries": [{"position": 1}]})", // a bad subtitle fails the file
        R"({"version": 3, "entries": [], "ebuSTLHeader": "@@"})",
        R"({"version": 3, "entries": [], "snapshots": [{}]})",
        R"({"version": 3, "entries": [], "speakerColorMap": {"Ana": {"red": 1}}})",
        R"({"version": 3, "entries": [)", // not JSON
        Platform::Deflate::compress("not json at all"),
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(SubtitleProject::readProjectFile(bytes).ok()) << bytes;
}

// The snapshots are found in the text before it is parsed; marks inside strings, blanks, nesting and
// keys that only look like "snapshots" must not mislead the search, and what it splits wrongly must
// still be refused.
TEST(ProjectFileTest, SnapshotsAreFoundWhereverTheTextPutsThem) {
    // The strings hold quotes, brackets, braces and even a false snapshots member, so a search
    // that counts marks without following strings goes astray. The note is a single escaped
    // backslash: the quote after it does close the string, and a search that takes it for an
    // escaped quote would run on into what follows.
    const std::string snapshot =
        R"({"id": "6F9619FF-8B86-D011-B42D-00CF4FC964FF", "name": "a \"b\" ], {", "date": 1,
            "trigger": "manual", "entries": [{"position": 1, "timeStart": 1, "timeEnd": 2,
            "lines": ["[x], {\"snapshots\": [1]}"], "note": "\\"}], "cutPoints": [ ]})";
    const struct {
        std::string json;
        std::size_t snapshots;
        std::size_t entriesOfLast;
    } cases[] = {
        {R"({"snapshots": [)" + snapshot + "," + snapshot + R"(], "version": 3, "entries": []})", 2, 1},
        {R"({ "version": 3 , "entries" : [ ] ,
             "snapshots"
               :
             [ )" + snapshot + " ,\n" + snapshot + " , " + snapshot + " ] }",
         3, 1},
        {R"({"version": 3, "entries": [], "snapshots": [ ]})", 0, 0},
        {R"({"version": 3, "entries": [], "snapshots": null})", 0, 0},
        {R"({"version": 3, "entries": [], "viewState": {"snapshots": [1, 2]}, "x": ["snapshots", [3]],
             "snapshots": [)" + snapshot + "]}",
         1, 1},
        // A key spelt with escapes is the same key.
        {R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + "]}", 1, 1},
    };
    for (const auto& test : cases) {
        const auto project = read(test.json);
        ASSERT_TRUE(project) << test.json;
        // Beyond the count, the last snapshot's strings are compared, since a cut at the wrong
        // mark would show there first.
        EXPECT_EQ(project->snapshots().size(), test.snapshots) << test.json;
        if (test.snapshots > 0) {
            EXPECT_EQ(project->snapshots().back()->entries.size(), test.entriesOfLast);
            EXPECT_EQ(project->snapshots().back()->name, "a \"b\" ], {");
            EXPECT_EQ(project->snapshots().back()->entries[0].lines[0], "[x], {\"snapshots\": [1]}");
            EXPECT_EQ(project->snapshots().back()->entries[0].note, "\\");
        }
    }
    // Each snapshot here is whole and valid by itself; what is wrong lies between or after them: a
    // comma too many or missing, a stray number, the wrong closing mark, or an end that comes too
    // soon. Reading the items alone would therefore miss the damage, and the text around them has
    // to be checked too.
    const std::string broken[] = {
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + ",]}",
        R"({"version": 3, "entries": [], "snapshots": [,)" + snapshot + "]}",
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + snapshot + "]}",
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + " 1]}",
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + "}}",
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + "], ]}",
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot,
        R"({"version": 3, "entries": [], "snapshots": [)" + snapshot + "]",
    };
    for (const auto& json : broken)
        EXPECT_EQ(readError(json), "error.corruptFile") << json;
}

// The subtitles are read apart from the rest of the file, each on its own, and the file's last
// "entries" member is still the one that counts.
TEST(ProjectFileTest, SubtitlesAreFoundWhereverTheTextPutsThem) {
    // The same traps as for the snapshots: closing marks, quotes and a false entries member inside
    // strings.
    const std::string entry = R"({"position": 1, "timeStart": 1, "timeEnd": 2, "note": "], {\"entries\": [1]}",
                                  "lines": ["a \"b\" ], {"]})";
    // The outline sees only keys spelt plainly, while the parser knows the escaped spelling as the
    // same key. With one plain subtitle followed by an escaped, empty list, the outline holds 1
    // item and the project none, because the last member counts. With the two swapped, the plain
    // empty list comes last and both give 0.
    const struct {
        std::string json;
        std::size_t outlined;
        std::size_t subtitles;
    } cases[] = {
        {R"({"entries": [)" + entry + "," + entry + R"(], "version": 3})", 2, 2},
        {R"({ "version" : 3 , "viewState": {"entries": [1]}, "x": ["entries", [3]],
             "entries"
               :
             [ )" + entry + " ,\n" + entry + " , " + entry + " ] }",
         3, 3},
        {R"({"version": 3, "entries": [ ]})", 0, 0},
        {R"({"version": 3, "entries": [)" + entry + R"(], "entries": [)" + entry + "," + entry + "]}", 2, 2},
        {R"({"version": 3, "entries": [)" + entry + R"(], "\u0065ntries": []})", 1, 0},
        {R"({"version": 3, "\u0065ntries": [)" + entry + R"(], "entries": []})", 0, 0},
        {R"({"version": 3, "snapshots": [], "entries": [)" + entry + R"(], "snapshots": []})", 1, 1},
    };
    for (const auto& test : cases) {
        const auto outline = ProjectFileOutline::of(test.json);
        ASSERT_TRUE(outline.entries) << test.json;
        EXPECT_EQ(outline.entries->items.size(), test.outlined) << test.json;
        const auto project = read(test.json);
        ASSERT_TRUE(project) << test.json;
        ASSERT_EQ(project->entries().size(), test.subtitles) << test.json;
        if (test.subtitles > 0) {
            EXPECT_EQ(project->entries().back().lines[0], "a \"b\" ], {");
            // Each item in the text says position 1, so the last one having the list's size as its
            // position shows that the subtitles were numbered anew over the whole list.
            EXPECT_EQ(project->entries().back().position, static_cast<std::int64_t>(test.subtitles));
        }
    }
    // Most of these break the text around valid items. Two do not: one has a subtitle without its
    // end time, and the last has no version, which must still be noticed although the subtitles
    // themselves read well.
    const std::string broken[] = {
        R"({"version": 3, "entries": [)" + entry + ",]}",
        R"({"version": 3, "entries": [)" + entry + entry + "]}",
        R"({"version": 3, "entries": [)" + entry + " 1]}",
        R"({"version": 3, "entries": [)" + entry + ", 1]}",
        R"({"version": 3, "entries": [)" + entry + "}}",
        R"({"version": 3, "entries": [{"position": 1, "timeStart": 1, "lines": []}]})",
        R"({"version": 3, "entries": [)" + entry + "]",
        R"({"entries": [)" + entry + "]}",
    };
    for (const auto& json : broken)
        EXPECT_EQ(readError(json), "error.corruptFile") << json;
}

// The search for the snapshots looks at each top-level key once, whatever follows it: blanks then
// countless colons once cost a look at the whole member for every colon.
TEST(ProjectFileTest, TheSnapshotsSearchLooksAtEachKeyOnce) {
    // 100,000 blanks before 100,000 colons would cost some ten thousand million steps if each
    // colon led to a look back over the blanks.
    const std::string shapes[] = {
        "{" + std::string(100'000, ' ') + std::string(100'000, ':') + "}",
        "{" + std::string(100'000, ' ') + std::string(100'000, ':') + R"("snapshots": [{}]})",
        R"({"version": 3,)" + std::string(50'000, ' ') + R"("snapshots")" + std::string(50'000, ':') + "[]}",
    };
    for (const auto& json : shapes) {
        // Counts the bytes examined rather than the time taken, so the result does not depend on
        // the machine. The bound is the size of the text: the work grows with its length, not with
        // its square.
        EXPECT_LE(ProjectFileOutline::of(json).keyBytesLooked, json.size()) << json.substr(0, 20);
        EXPECT_EQ(readError(Platform::Deflate::compress(json)), "error.corruptFile");
    }
}

// A reader that runs out of memory refuses the file with a note that says so, instead of taking the
// program and every open project down.
TEST(ProjectFileTest, AFileTooLargeForMemoryIsRefused) {
    const auto bytes = Platform::Deflate::compress(R"({"version": 3, "entries": []})");
    // Two ways to run out: the first throws std::bad_alloc itself, the second asks for more
    // elements than a vector of such records can have, for which reserve throws std::length_error.
    // Both have to end in the same refusal, so catching only the first kind is not enough.
    const SubtitleProject::ProjectTextReader failures[] = {
        [](std::string_view, std::size_t) -> ProjectFile { throw std::bad_alloc(); },
        [](std::string_view, std::size_t) -> ProjectFile {
            ProjectFile file;
            file.entries.reserve(std::size_t(-1) / 2);
            return file;
        },
    };
    for (const auto failure : failures) {
        const auto read = SubtitleProject::readProjectFile(bytes, failure);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().key, "error.projectTooComplex");
    }
    // The same bytes open with the ordinary reader, so the refusals above come from the failing
    // readers and not from the file.
    EXPECT_TRUE(SubtitleProject::readProjectFile(bytes).ok());
}

TEST(ProjectFileTest, AnOversizedStreamIsRefusedWithoutInflatingIt) {
    // The text would be 300 MiB of blanks and is well-formed, so it has to be refused for its
    // size, with a key of its own and not as a damaged file.
    EXPECT_EQ(readError(deflateBomb(300u << 20)), "error.fileTooLarge");
}

// A small file once inflated into millions of tiny values costing gigabytes; what a file may cost
// is bounded and beyond it the file is refused as damaged.
TEST(ProjectFileTest, ValueBombsAreRefusedAsDamagedFiles) {
    // Doubled rather than appended item by item: tens of millions of items.
    const auto repeated = [](std::string_view item, std::size_t count) {
        const std::size_t size = item.size() * count;
        std::string text;
        text.reserve(size);
        text.append(item);
        // Each round appends the text to itself, cut short at the last one to land on the size.
        // With the item "0," five times, the size is 10 and the text grows 2, 4, 8, 10. The cut
        // falls between items because the size and the length so far are both multiples of the
        // item's.
        while (text.size() < size)
            text.append(text, 0, std::min(text.size(), size - text.size()));
        text.pop_back(); // the last separator
        return text;
    };
    const std::string cases[] = {
        // Tiny values under a key nobody reads.
        R"({"version": 3, "entries": [], "padding": [)" + repeated("0,", ProjectFileLimits::maxStructure) + "]}",
        // More cut points than any film has.
        R"({"version": 3, "entries": [], "cutPoints": [)" +
            repeated("1,", ProjectFileLimits::maxCutPoints + 1) + "]}",
        // Nesting far deeper than any record.
        R"({"version": 3, "entries": [], "viewState": )" + std::string(100'000, '[') +
            std::string(100'000, ']') + "}",
        // Records read through the general reader, swollen.
        R"({"version": 3, "entries": [], "workSections": [)" + repeated("{},", 2'000'000) + "]}",
        R"({"version": 3, "entries": [], "audioSources": [)" + repeated("{},", 2'000'000) + "]}",
    };
    for (const auto& json : cases) {
        const auto compressed = Platform::Deflate::compress(json);
        // Shows that the case is what it claims to be: under 200,000 bytes on disk, so a limit on
        // the compressed size would not stop it. The refusal has to come from what the text holds.
        EXPECT_LT(compressed.size(), 200'000u);
        EXPECT_EQ(readError(compressed), "error.corruptFile") << json.substr(0, 60);
    }
}

// The limits leave room for the largest real projects.
TEST(ProjectFileTest, TwentyThousandSubtitlesWithTwentySnapshotsOpen) {
    SubtitleProject project;
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 20'000; ++i)
        entries.push_back(subtitle(i * 2.0, {"Une ligne de sous-titre", "et une seconde ligne"}));
    project.setEntries(entries);
    const auto snapshot = std::make_shared<const ProjectSnapshot>(
        ProjectSnapshot{Platform::Uuid::random(), "avant", Platform::Date{1}, {}, entries, {1.0}});
    // Twenty pointers to one snapshot keep the test's own memory small, but the file writes each
    // in full: 400,000 subtitles in the snapshots besides the 20,000 of the project.
    project.setSnapshots(std::vector<SubtitleProject::SharedSnapshot>(20, snapshot));
    const auto back = read(fileBytes(project));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entries().size(), 20'000u);
    ASSERT_EQ(back->snapshots().size(), 20u);
    EXPECT_EQ(back->snapshots().back()->entries.size(), 20'000u);
}

// The set refuses an id it already holds, so the first repetition ends the search. An empty list
// passes.
template <class Items, class IdOf> bool eachIdOnce(const Items& items, IdOf idOf) {
    std::set<Platform::Uuid> ids;
    for (const auto& item : items)
        if (!ids.insert(idOf(item)).second) return false;
    return true;
}

// An id that a list of the file repeats names one item: the later holders get fresh ids, the first
// keeps it, what the file keeps by that id (an issue dismissed) holds for each, and the user is told
// how many. A snapshot may still share ids with the subtitles, as
// those the program takes do. The subtitles and the snapshots are read apart from the rest unless
// their key is spelt with escapes: both ways.
TEST(ProjectFileTest, IdsRepeatedWithinAListAreRenewed) {
    const std::string a = "0A1B2C3D-4E5F-6789-ABCD-EF0123456789";
    const std::string b = "1A1B2C3D-4E5F-6789-ABCD-EF0123456789";
    // Within this test the name stands for a maker of JSON text, not for the helper above. The end
    // is the start with .5 put after it, so a start of 1 ends at 1.5.
    const auto subtitle = [](const std::string& id, int start) {
        return R"({"id": ")" + id + R"(", "position": 1, "timeStart": )" + std::to_string(start) +
               R"(, "timeEnd": )" + std::to_string(start) + R"(.5, "lines": ["x"]})";
    };
    // The order a, a, b, a puts the repetitions on both sides of another id: the second and the
    // fourth are renewed, the first and the third keep theirs.
    const std::string entries = "[" + subtitle(a, 1) + ", " + subtitle(a, 2) + ", " + subtitle(b, 3) + ", " +
                                subtitle(a, 4) + "]";
    const auto snapshot = [&](const std::string& id, const std::string& entries) {
        return R"({"id": ")" + id + R"(", "name": "n", "date": 1, "trigger": "manual", "entries": )" + entries +
               R"(, "cutPoints": []})";
    };
    // The first snapshot repeats an id inside its own list, the second repeats the first one's id,
    // and the third uses the id of a subtitle, which is another list and so no repetition.
    const std::string snapshots = "[" + snapshot(b, "[" + subtitle(a, 1) + ", " + subtitle(a, 2) + "]") + ", " +
                                  snapshot(b, "[" + subtitle(a, 1) + "]") + ", " + snapshot(a, "[]") + "]";
    const std::string rest =
        R"("workSections": [{"id": ")" + a + R"(", "title": "t", "timeStart": 0, "timeEnd": 1, "status": "todo"},
                             {"id": ")" + a + R"(", "title": "t", "timeStart": 1, "timeEnd": 2, "status": "done"}],
           "audioSources": [{"id": ")" + b + R"(", "name": "one", "path": "/m/1.wav"},
                            {"id": ")" + b + R"(", "name": "two", "path": "/m/2.wav"}],
           "activeAudioSourceID": ")" + b + R"(",
           "aiReviewResults": {"issues": [{"id": ")" + a + R"(", "position": 1, "entryID": ")" + a +
        R"(", "type": "style", "message": "m"}, {"id": ")" + a + R"(", "position": 1, "entryID": ")" + a +
        R"(", "type": "style", "message": "m"}], "date": 1, "dismissed": [")" + a + R"("]})";
    const Platform::Uuid idA = *Platform::Uuid::parse(a);
    const Platform::Uuid idB = *Platform::Uuid::parse(b);
    // Both spellings of both keys give four files of the same meaning. Each must give the same
    // count and the same ids kept, whichever way its lists are read.
    for (const std::string entriesKey : {R"("entries")", R"("\u0065ntries")"}) {
        for (const std::string snapshotsKey : {R"("snapshots")", R"("snap\u0073hots")"}) {
            const std::string json = R"({"version": 3, )" + entriesKey + ": " + entries + ", " + snapshotsKey +
                                     ": " + snapshots + ", " + rest + "}";
            const auto project = read(json);
            ASSERT_TRUE(project) << json;
            // Subtitles 2 and 4, the second of the first snapshot, the second snapshot, a section, a
            // source and an issue.
            EXPECT_EQ(project->renewedIdsOnReading(), 7u) << entriesKey << snapshotsKey;
            const auto& subtitles = project->entries();
            ASSERT_EQ(subtitles.size(), 4u);
            EXPECT_TRUE(eachIdOnce(subtitles, [](const SubtitleEntry& entry) { return entry.id; }));
            EXPECT_EQ(subtitles[0].id, idA);
            EXPECT_EQ(subtitles[2].id, idB);
            const auto& kept = project->snapshots();
            ASSERT_EQ(kept.size(), 3u);
            EXPECT_TRUE(eachIdOnce(kept, [](const auto& snapshot) { return snapshot->id; }));
            EXPECT_EQ(kept[0]->id, idB);
            ASSERT_EQ(kept[0]->entries.size(), 2u);
            EXPECT_EQ(kept[0]->entries[0].id, idA) << "shared with the subtitles";
            EXPECT_NE(kept[0]->entries[1].id, idA);
            EXPECT_EQ(kept[1]->entries.at(0).id, idA) << "its own list";
            EXPECT_EQ(kept[1]->name, "n");
            ASSERT_EQ(project->workSections().size(), 2u);
            EXPECT_EQ(project->workSections()[0].id, idA);
            EXPECT_NE(project->workSections()[1].id, idA);
            ASSERT_EQ(project->audioSources().size(), 2u);
            EXPECT_NE(project->audioSources()[1].id, idB);
            // The active id is held by two sources in the file. It must go on meaning the first,
            // which kept the id, and not the renewed second one.
            EXPECT_EQ(project->activeAudioSource()->name, "one");
            const auto& issues = project->aiReviewResults()->issues;
            ASSERT_EQ(issues.size(), 2u);
            EXPECT_TRUE(eachIdOnce(issues, [](const AIReviewIssue& issue) { return issue.id; }));
            EXPECT_EQ(issues[1].entryID, idA) << "both still name the subtitle";
            const auto& dismissed = project->aiReviewResults()->dismissed;
            // The file lists one dismissed id for two issues. When the second issue gets a fresh
            // id, that id must be added to the dismissed ones, or an issue the user had put away
            // would come back.
            EXPECT_TRUE(dismissed.contains(issues[0].id) && dismissed.contains(issues[1].id))
                << "both were dismissed by their one id";

            // Saved, the file repeats nothing any more.
            const auto back = read(fileBytes(*project));
            ASSERT_TRUE(back);
            // None to renew the second time: the fresh ids were written, so they stay the same
            // from one opening to the next.
            EXPECT_EQ(back->renewedIdsOnReading(), 0u);
            EXPECT_EQ(back->entries(), project->entries());
            const auto& backIssues = back->aiReviewResults()->issues;
            ASSERT_EQ(backIssues.size(), 2u);
            for (const AIReviewIssue& issue : backIssues)
                EXPECT_TRUE(back->aiReviewResults()->dismissed.contains(issue.id));
        }
    }
}

// Ids chosen so that an unkeyed hash gives them all one value land in the project's id index as
// random ones do, a few to a bucket: 4,000 of them in one bucket made every lookup a walk of the list.
TEST(ProjectFileTest, IdsCraftedToCollideSpreadOverTheIdIndex) {
    const auto ids = TestSupport::idsOfOneUnkeyedHash(4000);
    const auto project = read(TestSupport::projectFileWithIds(ids));
    ASSERT_TRUE(project);
    const auto& index = project->indexByID();
    ASSERT_EQ(index.size(), ids.size());
    std::size_t longestBucket = 0;
    // Looks at the buckets themselves instead of timing lookups. A bound of 16 leaves room for
    // uneven chance, yet is far below the 4,000 that one shared bucket would hold.
    for (std::size_t bucket = 0; bucket < index.bucket_count(); ++bucket)
        longestBucket = std::max(longestBucket, index.bucket_size(bucket));
    EXPECT_LE(longestBucket, 16u);
    // The ids differ from one another and collide only by hash, so none may be taken for a
    // repetition and renewed.
    EXPECT_EQ(project->renewedIdsOnReading(), 0u);
}

// Reading a subtitle makes its list of lines once, at its size, and each line that does not fit in
// place: nothing is made twice or thrown away.
TEST(ProjectFileTest, ReadingASubtitleMakesOnlyItsLines) {
    // The lines are long so that they do not fit in the string object itself and each needs memory
    // of its own, which makes the count below meaningful.
    const std::vector<std::vector<std::string>> lineSets{
        {"Une ligne de sous-titre assez longue"},
        {"Une ligne de sous-titre assez longue", "et une seconde ligne assez longue"},
        {"Trois lignes de sous-titre assez longues", "une deuxieme ligne assez longue", "et une troisieme"}};
    for (const auto& lines : lineSets) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < 1'000; ++i)
            list.push_back(subtitle(i * 2.0, lines));
        const std::string text = list.dump();
        // The count starts once the text exists and is read before the checks, so neither building
        // the input nor the test library's own strings are in it.
        const Testing::AllocationTally tally;
        const auto entries = ProjectFileReader::readEntries(text);
        const std::size_t made = tally.allocations();
        ASSERT_EQ(entries.size(), 1'000u);
        EXPECT_EQ(entries.back().lines, lines);
        // One allocation for each subtitle's list and one for each line: with two lines, 1,000
        // subtitles may take 3,000. The 64 more cover the growth of the outer list and other costs
        // that do not come with every subtitle. A temporary copy of each line would go well past
        // the bound.
        EXPECT_LE(made, 1'000 * (1 + lines.size()) + 64) << lines.size() << " lines";
    }
}

// Each case either saves and opens again, or refuses to save with its own message and keeps the
// previous file. The refused ones used to be saved and then refused at opening.
TEST(ProjectFileTest, WhatSavesOpensAndWhatCannotOpenIsNotSaved) {
    using Limits = ProjectFileLimits;
    const auto withSnapshots = [](std::size_t subtitles, std::size_t snapshots, std::size_t cutPoints) {
        // The returned function runs after this call has ended, so it captures the counts by
        // value. All snapshots in the list are one shared object, which keeps the memory low while
        // the writer still has to count and write each.
        return [=](SubtitleProject& project) {
            std::vector<SubtitleEntry> entries;
            for (std::size_t i = 0; i < subtitles; ++i)
                entries.push_back(subtitle(static_cast<double>(i) * 2, {"Texte"}));
            project.setEntries(entries);
            const auto snapshot = std::make_shared<const ProjectSnapshot>(ProjectSnapshot{
                Platform::Uuid::random(), "avant", Platform::Date{1}, {}, entries,
                std::vector<double>(cutPoints, 1.0)});
            project.setSnapshots(std::vector<SubtitleProject::SharedSnapshot>(snapshots, snapshot));
        };
    };
    const auto withCutPoints = [](std::size_t count) {
        return [=](SubtitleProject& project) { project.setCutPoints(std::vector<double>(count, 1.0)); };
    };
    const auto withSections = [](std::size_t count) {
        return [=](SubtitleProject& project) {
            project.setWorkSections(std::vector<WorkSection>(count, WorkSection{{}, "Bobine, 1", 0, 1, {}}));
        };
    };
    const auto withAudioSources = [](std::size_t count) {
        return [=](SubtitleProject& project) {
            project.setAudioSources(std::vector<AudioSource>(count, AudioSource{{}, "VF", "/m/vf.wav", {}}));
        };
    };
    // Commas separate items in JSON, but thirty million of them inside a string are text. Counting
    // them as structure would refuse a file that opens.
    const auto withCommas = [](std::size_t count) {
        return [=](SubtitleProject& project) { project.setEntries({subtitle(1, {std::string(count, ',')})}); };
    };
    struct Case {
        std::string name;
        std::function<void(SubtitleProject&)> fill;
        std::string refusal; // empty: saves and opens
    };
    // Pairs a count at a limit with one just over it. The limits hold for the file as a whole:
    // 48,000 subtitles in 20 snapshots and once in the project make 1,008,000, and two snapshots
    // with half the cut points plus one each exceed together what either could hold alone.
    const Case cases[] = {
        {"most snapshots", withSnapshots(0, Limits::maxSnapshots, 0), ""},
        {"a snapshot too many", withSnapshots(0, Limits::maxSnapshots + 1, 0),
         "error.projectTooManySnapshots %lld"},
        {"48,000 subtitles in 20 snapshots", withSnapshots(48'000, 20, 0), "error.projectTooManySubtitles %lld"},
        {"most cut points", withCutPoints(Limits::maxCutPoints), ""},
        {"cut points in snapshots", withSnapshots(0, 2, Limits::maxCutPoints / 2 + 1),
         "error.projectTooManyCutPoints %lld"},
        {"100,000 sections", withSections(Limits::maxWorkSections), ""},
        {"a section too many", withSections(Limits::maxWorkSections + 1), "error.projectTooManySections %lld"},
        {"audio sources beyond a record", withAudioSources(200'000), "error.projectTooLarge"},
        {"a line of commas is text", withCommas(30'000'000), ""},
    };
    TestSupport::TempDir folder;
    const auto path = folder / "film.shotmark";
    for (const Case& c : cases) {
        // A valid file is put in place before each case, so that a refused save has something to
        // spoil. Its bytes are compared afterwards.
        SubtitleProject previous;
        previous.setEntries({subtitle(1, {"avant"})});
        ASSERT_TRUE(previous.save(path, appStyle()).ok());
        const auto before = TestSupport::readFile(path);

        SubtitleProject project;
        c.fill(project);
        // The writer itself, snapshots and all: a project's save lets go first what would not fit.
        const auto saved = SubtitleProject::writeProjectFile(project.projectFileRecord(appStyle()), path);
        if (!c.refusal.empty()) {
            ASSERT_FALSE(saved.ok()) << c.name;
            EXPECT_EQ(saved.error().key, c.refusal) << c.name;
            EXPECT_EQ(TestSupport::readFile(path), before) << c.name;
            continue;
        }
        ASSERT_TRUE(saved.ok()) << c.name << ": " << (saved.ok() ? "" : saved.error().detail);
        const auto opened = SubtitleProject::open(path);
        ASSERT_TRUE(opened.ok()) << c.name << ": " << (opened.ok() ? "" : opened.error().detail);
        // The lists filled with copies of one item repeat its id, and reading gives the later
        // holders fresh ones. Counts are therefore compared and not the items, except for the
        // subtitles, which each have an id of their own or stand alone.
        EXPECT_EQ(opened.value()->snapshots().size(), project.snapshots().size()) << c.name;
        EXPECT_EQ(opened.value()->cutPoints().size(), project.cutPoints().size()) << c.name;
        EXPECT_EQ(opened.value()->workSections().size(), project.workSections().size()) << c.name;
        EXPECT_EQ(opened.value()->entries(), project.entries()) << c.name;
    }
}

// Lists near what a file holds, beside snapshots that cannot all stay with them. The save lets go the
// oldest snapshots until the file holds the rest, tells their names, and the list reads back the same
// beside the snapshots kept:
// - 200,000 subtitles of 1,050 bytes write about 267 MB, within the text that snapshots are kept
//   within, though their bound, some 50 bytes a subtitle over, is past it;
// - 200,000 subtitles of 1,059 bytes write past that text, yet within what the writer takes: the
//   list saves alone, every snapshot let go;
// - a snapshot of cut points read from a file, each written in 25 bytes
//   ("-1000000000000000131072.0"), cannot stay beside a list of 250 MB; the newer one can.
TEST(ProjectFileTest, ListsTheFileHoldsSaveLettingGoTheOldestSnapshots) {
    using Limits = ProjectFileLimits;
    const auto snapshotOf = [](std::string name, std::vector<SubtitleEntry> entries, std::vector<double> cuts) {
        return std::make_shared<const ProjectSnapshot>(ProjectSnapshot{Platform::Uuid::random(), std::move(name),
                                                                       Platform::Date{1}, {}, std::move(entries),
                                                                       std::move(cuts)});
    };
    struct Case {
        std::string name;
        // A function rather than a list, so that the heavy snapshots of a case are built only when
        // its turn comes.
        std::function<std::vector<SubtitleProject::SharedSnapshot>()> snapshots; // newest first
        std::size_t subtitles;
        std::size_t textBytes;
        // What the list writes.
        std::size_t leastBytes;
        std::size_t mostBytes;
        std::vector<std::string> letGo;
    };
    const Case cases[] = {
        {"bound past the kept text",
         [&] { return std::vector{snapshotOf("avant", Testing::heavySubtitles(200'000, 20), {})}; }, 200'000,
         1'050, Limits::maxKeptTextBytes - (std::size_t{2} << 20), Limits::maxKeptTextBytes, {"avant"}},
        {"text past the kept text",
         [&] {
             // With the newest first, the older snapshot is at the back. It goes first and is told
             // first, so the names expected are avant, then v2.
             return std::vector{snapshotOf("v2", Testing::heavySubtitles(1, 20), {}),
                                snapshotOf("avant", Testing::heavySubtitles(200'000, 20), {})};
         },
         200'000, 1'059, Limits::maxKeptTextBytes + 1, Limits::maxJsonBytes, {"avant", "v2"}},
        {"cut points of 25 bytes",
         [&] {
             // 718,000 cut points of 25 bytes and a comma each make about 18.7 MB, on top of the
             // 250 MB or so of the list.
             return std::vector{snapshotOf("v2", Testing::heavySubtitles(1, 20), {}),
                                snapshotOf("coupes", {}, std::vector<double>(718'000, -1.0000000000000001e21))};
         },
         2'000, 124'710, 249'900'000, 250'100'000, {"coupes"}},
    };
    for (const Case& c : cases) {
        SubtitleProject project;
        project.setSnapshots(c.snapshots());
        std::vector<std::string> kept;
        // What should remain is worked out from the names before the save changes the project: all
        // those not let go, still newest first.
        for (const auto& snapshot : project.snapshots())
            if (std::find(c.letGo.begin(), c.letGo.end(), snapshot->name) == c.letGo.end())
                kept.push_back(snapshot->name);
        project.setEntries(Testing::heavySubtitles(c.subtitles, c.textBytes, 'b'));
        // Checks the case before the save. The real written size must lie in the range the case is
        // about; if the form of a subtitle in the file changes, this fails here and the sizes need
        // choosing again.
        const auto written = ProjectFileWeight::ofEntries(project.entries()).asWritten(project.entries());
        ASSERT_TRUE(written);
        ASSERT_GE(written->textBytes, c.leastBytes) << c.name;
        ASSERT_LE(written->textBytes, c.mostBytes) << c.name;

        std::vector<std::vector<std::string>> told;
        // Connected before recordToSave, since a signal sent earlier would be missed. The
        // connection is kept in a variable for as long as the names are awaited.
        auto telling = project.snapshotsLetGo().connect(
            [&told](const std::vector<std::string>& names) { told.push_back(names); });
        const auto bytes = SubtitleProject::encodeProjectFile(project.recordToSave(appStyle()));
        // One message with all the names is expected, not one for each snapshot.
        EXPECT_EQ(told, std::vector<std::vector<std::string>>{c.letGo}) << c.name;
        ASSERT_TRUE(bytes.ok()) << c.name << ": " << bytes.error().detail;
        const auto back = read(bytes.value());
        ASSERT_TRUE(back) << c.name;
        // The subtitles must come back whole: only snapshots may be given up to make the file fit.
        EXPECT_EQ(back->entries(), project.entries()) << c.name;
        std::vector<std::string> backNames;
        for (const auto& snapshot : back->snapshots())
            backNames.push_back(snapshot->name);
        EXPECT_EQ(backNames, kept) << c.name;
    }
}

TEST(ProjectFileTest, NonFiniteNumbersFailTheSaveAndLeaveTheFileUntouched) {
    TestSupport::TempDir folder;
    const auto path = folder / "film.shotmark";
    SubtitleProject project;
    project.setEntries({subtitle(1, {"ok"})});
    ASSERT_TRUE(project.save(path, appStyle()).ok());
    const auto before = TestSupport::readFile(path);

    // JSON has no way to write infinity or NaN, so such a number has to stop the save instead of
    // going into the file as something else.
    const double bad[] = {std::numeric_limits<double>::infinity(), std::nan("")};
    for (double value : bad) {
        project.modifyEntry(0, [value](SubtitleEntry& entry) { entry.timeEnd = value; });
        const auto saved = project.save(path, appStyle());
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().key, "error.nonFiniteNumber");
        EXPECT_EQ(TestSupport::readFile(path), before);
    }
    // The subtitle is made finite again first; otherwise its end time would remain a reason to
    // fail and the loop region would not be the one reported.
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeEnd = 2; });
    project.setLoopRegion(FramewrightCore::LoopRegion{0, std::nan("")});
    const auto failed = project.save(path, appStyle());
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().arguments, std::vector<std::string>{"loopRegion.end"});
    EXPECT_EQ(TestSupport::readFile(path), before);
    // Snapshots are written apart from the rest, yet the first failure in the file is the one told.
    project.setSnapshots({std::make_shared<const ProjectSnapshot>(ProjectSnapshot{
        Platform::Uuid::random(), "avant", Platform::Date{1}, {}, {}, {std::nan("")}})});
    // Two values are now wrong, the snapshot's cut point and the end of the loop region. In the
    // file the snapshots come before the loop region, so the cut point is the one reported, in
    // whatever order the parts are really written.
    const auto failedInSnapshot = project.save(path, appStyle());
    ASSERT_FALSE(failedInSnapshot.ok());
    EXPECT_EQ(failedInSnapshot.error().arguments, std::vector<std::string>{"cutPoints"});
    EXPECT_EQ(TestSupport::readFile(path), before);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path(), path); // no stray temporary
}

TEST(ProjectFileTest, SavesAndOpensThroughTheFileSystem) {
    TestSupport::TempDir folder;
    const auto path = folder / "film.shotmark";
    const auto project = fullProject();
    ASSERT_TRUE(project->save(path, appStyle()).ok());
    auto opened = SubtitleProject::open(path);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value()->entries(), project->entries());
    // A missing file and a folder both give an error result, not an exception or an empty project.
    EXPECT_FALSE(SubtitleProject::open(folder / "missing.shotmark").ok());
    EXPECT_FALSE(SubtitleProject::open(folder.path()).ok());
}

TEST(ProjectFileTest, ANamedPipeIsRefusedInsteadOfWaitedOn) {
    TestSupport::TempDir folder;
    const auto pipe = folder / "film.shotmark";
    // Nothing has the pipe open for writing, so an ordinary blocking open for reading would wait
    // for good and the test would hang. The kind of file must be found out without such a wait.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto opened = SubtitleProject::open(pipe);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().key, "error.notRegularFile");
}

// A save cut short (crash, full disk) leaves its temporary file; the next save or open in that
// folder removes those of its kind once they are old, never one that a save may still be writing.
TEST(ProjectFileTest, InterruptedSavesLeaveNoTemporaryFilesBehind) {
    TestSupport::TempDir folder;
    const auto path = folder / "film.shotmark";
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto plant = [&] {
        // Made an hour old. Two follow the pattern of a project's temporary file, one of them for
        // another project in the folder, and both must go. The third belongs to a text file and
        // must stay however old it is.
        for (const char* name : {".film.shotmark.tmp-123", ".other.shotmark.tmp-9", ".notes.txt.tmp-5"}) {
            folder.write(name, "cut short");
            std::filesystem::last_write_time(folder / name, old);
        }
        // Has the same pattern as the first but has just been written, so it may belong to a save
        // in progress and must stay.
        folder.write(".film.shotmark.tmp-77", "being written");
    };
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& item : std::filesystem::directory_iterator(folder.path()))
            found.insert(item.path().filename().string());
        return found;
    };
    const std::set<std::string> expected{"film.shotmark", ".film.shotmark.tmp-77", ".notes.txt.tmp-5"};

    plant();
    ASSERT_TRUE(fullProject()->save(path, appStyle()).ok());
    EXPECT_EQ(names(), expected);

    // Planted again because the save has removed the old ones; opening has to do the same cleaning
    // by itself.
    plant();
    ASSERT_TRUE(SubtitleProject::open(path).ok());
    EXPECT_EQ(names(), expected);
}

TEST(ProjectFileTest, PendingMediaPathsSurviveASave) {
    // Neither file is looked for here, so both paths are still pending at the save. They are
    // written as they were read, the relative one still relative.
    auto project =
        read(R"({"version": 3, "entries": [], "videoPath": "/gone/film.mov", "audioOnlyPath": "a.wav"})");
    const auto json = inflatedJson(fileBytes(*project));
    EXPECT_EQ(json["videoPath"], "/gone/film.mov");
    EXPECT_EQ(json["audioOnlyPath"], "a.wav");
}

TEST(ProjectFileTest, StoredPathsAreMadeAbsolute) {
    // A relative path starts from the folder of the project file, so clips/a.mov beside
    // /p/x.shotmark is /p/clips/a.mov. An absolute one is kept, and without a project file the
    // working directory is the starting point.
    const std::optional<std::filesystem::path> projectFile("/p/x.shotmark");
    EXPECT_EQ(SubtitleProject::absoluteMediaPath("clips/a.mov", projectFile), "/p/clips/a.mov");
    EXPECT_EQ(SubtitleProject::absoluteMediaPath("/m/a.mov", projectFile), "/m/a.mov");
    EXPECT_EQ(SubtitleProject::absoluteMediaPath("clips/a.mov", std::nullopt),
              (std::filesystem::current_path() / "clips/a.mov").string());
}
