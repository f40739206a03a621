/*
 * Feeds JSON text and in-memory values through the stored record types and checks what is
 * accepted, refused, defaulted and written back. Two helpers carry the tests: decode goes from
 * text to a record, and encode goes from a record to plain JSON, so a round trip is encode
 * followed by get. Refusals are expected as nlohmann::json::exception, whether a key is missing or
 * a value is unknown. Other cases pin down how older keys are translated into the current ones,
 * and where an absent field differs from one that holds false, null or the text "null".
 */
#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/ProjectSnapshot.h"
#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/document/ViewStateData.h"
#include "Shotmark/document/WorkSection.h"

#include "Platform/Json.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Writes the value through ordered_json, then parses the dumped text into plain json. Objects of
// ordered_json compare with their key order, those of plain json without it, so the tests can
// compare results whatever order the keys are written in.
template <class T> nlohmann::json encode(const T& value) {
    nlohmann::ordered_json json = value;
    return nlohmann::json::parse(json.dump());
}

// Malformed text throws a parse error, which derives from the same nlohmann::json::exception as a
// missing key. Text given to a refusal test must therefore be valid JSON, or the test passes
// without reaching the record's reader.
template <class T> T decode(const std::string& text) {
    return nlohmann::json::parse(text).get<T>();
}

// The quotes are part of the string, so it can be spliced into JSON text as a complete value.
const std::string someId = "\"0A1B2C3D-4E5F-6789-ABCD-EF0123456789\"";

} // namespace

TEST(ProjectSnapshotTest, RequiresAllKeys) {
    // Left open after a comma: each case below adds the remaining keys and closes the object. The
    // first omits cutPoints and the second omits trigger.
    const std::string head = R"({"id": )" + someId + R"(, "name": "n", "date": 1.5, )";
    EXPECT_THROW(decode<ProjectSnapshot>(head + R"("trigger": "manual", "entries": []})"),
                 nlohmann::json::exception);
    EXPECT_THROW(decode<ProjectSnapshot>(head + R"("entries": [], "cutPoints": []})"),
                 nlohmann::json::exception);
    // No key is missing here; the raw value "auto" alone is what gets refused.
    EXPECT_THROW(decode<ProjectSnapshot>(head + R"("trigger": "auto", "entries": [], "cutPoints": []})"),
                 nlohmann::json::exception);
    // Empty arrays are accepted where absent ones are not.
    const auto empty =
        decode<ProjectSnapshot>(head + R"("trigger": "beforeImport", "entries": [], "cutPoints": []})");
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.trigger, ProjectSnapshot::SnapshotTrigger::beforeImport);
    EXPECT_EQ(empty.date.secondsSinceReferenceDate, 1.5);
}

TEST(ProjectSnapshotTest, ReadsLegacySubtitlesAndWritesCurrentKeys) {
    // The entry uses the older keys: line1 and line2 become the two elements of lines, and
    // isTopPositioned true becomes verticalPosition 1. The whole number 10 is also accepted as a
    // date.
    const auto snapshot = decode<ProjectSnapshot>(R"({"id": )" + someId + R"(, "name": "avant", "date": 10,
        "trigger": "beforeAIRewrite", "cutPoints": [1.5],
        "entries": [{"position": 1, "timeStart": 0, "timeEnd": 1, "line1": "a", "line2": "b", "isTopPositioned": true}]})");
    ASSERT_EQ(snapshot.entries.size(), 1u);
    EXPECT_EQ(snapshot.entries[0].lines, (std::vector<std::string>{"a", "b"}));
    const auto json = encode(snapshot);
    EXPECT_EQ(json["id"], "0A1B2C3D-4E5F-6789-ABCD-EF0123456789");
    EXPECT_EQ(json["trigger"], "beforeAIRewrite");
    EXPECT_EQ(json["entries"][0]["verticalPosition"], 1);
    EXPECT_FALSE(json["entries"][0].contains("line1"));
    // This second reading goes through the current keys, so equality shows that both forms lead to
    // the same entries.
    const auto back = json.get<ProjectSnapshot>();
    EXPECT_EQ(back.entries, snapshot.entries);
    EXPECT_EQ(back.cutPoints, snapshot.cutPoints);
    EXPECT_EQ(back.date, snapshot.date);
}

TEST(WorkSectionTest, RoundTripsAndRefusesUnknownStatus) {
    WorkSection section{Platform::Uuid::random(), "Bobine 1", 1.0, 20.5, WorkSection::Status::inProgress};
    EXPECT_EQ(encode(section).get<WorkSection>(), section);
    // Starts from a section known to decode, so that the status is the only possible cause of each
    // refusal.
    auto json = encode(section);
    json["status"] = "finished";
    EXPECT_THROW(json.get<WorkSection>(), nlohmann::json::exception);
    json.erase("status");
    EXPECT_THROW(json.get<WorkSection>(), nlohmann::json::exception);
    EXPECT_EQ(titleKey(WorkSection::Status::inProgress), "section.inProgress");
}

TEST(ViewStateDataTest, WritesOnlyPresentFields) {
    EXPECT_EQ(encode(decode<ViewStateData>("{}")), nlohmann::json::object());
    ViewStateData state;
    state.isMuted = true;
    EXPECT_EQ(encode(state), nlohmann::json::parse(R"({"isMuted": true})"));

    state.zoomLevel = 2.5;
    state.snapMode = 3;
    // False is a stored value, not an absence: it has to be written, and an empty optional would
    // not compare equal to false when read back below.
    state.ataaLock = false;
    const auto back = encode(state).get<ViewStateData>();
    EXPECT_EQ(back.zoomLevel, 2.5);
    EXPECT_EQ(back.snapMode, 3);
    EXPECT_EQ(back.ataaLock, false);
    EXPECT_FALSE(back.waveformGain);
    // The library's own conversion to an integer would cut 1.5 down to 1, so a plain get would not
    // refuse it.
    EXPECT_THROW(decode<ViewStateData>(R"({"snapMode": 1.5})"), nlohmann::json::exception);
    // An explicit null reads like an absent key.
    EXPECT_FALSE(decode<ViewStateData>(R"({"zoomLevel": null})").zoomLevel);
}

TEST(SubtitleStyleProfileTest, DecodesDefaultsAndLegacyKeys) {
    const auto empty = decode<SubtitleStyleProfile>("{}");
    EXPECT_EQ(empty.name, "Personnalis\u00e9");
    EXPECT_TRUE(empty.backgroundEnabled); // the default background is visible
    EXPECT_NE(empty, SubtitleStyleProfile::defaultStyle());

    // The older margin is converted as if divided by 6, with halves rounded up: 60 gives 10, 27
    // gives 4.5 and so 5, 45 gives 7.5 and so 8. Truncating would give 4 and 7 for the last two.
    EXPECT_EQ(decode<SubtitleStyleProfile>(R"({"verticalMargin": 60})").verticalMarginPercent, 10);
    EXPECT_EQ(decode<SubtitleStyleProfile>(R"({"verticalMargin": 27})").verticalMarginPercent, 5);
    EXPECT_EQ(decode<SubtitleStyleProfile>(R"({"verticalMargin": 45})").verticalMarginPercent, 8);
    // With both keys present the current one wins; the older 60 would have given 10.
    EXPECT_EQ(decode<SubtitleStyleProfile>(R"({"verticalMargin": 60, "verticalMarginPercent": 3})")
                  .verticalMarginPercent,
              3);
    // Without a backgroundEnabled key the flag follows the opacity of the background: 0.005 counts
    // as invisible, 0.5 as visible.
    EXPECT_FALSE(decode<SubtitleStyleProfile>(
                     R"({"backgroundColor": {"red": 0, "green": 0, "blue": 0, "opacity": 0.005}})")
                     .backgroundEnabled);
    EXPECT_TRUE(decode<SubtitleStyleProfile>(
                    R"({"backgroundColor": {"red": 0, "green": 0, "blue": 0, "opacity": 0.5}})")
                    .backgroundEnabled);
    // The profile may omit its keys, but a key that is present must hold a valid value: an unknown
    // weight is refused, and so is a colour without its opacity.
    EXPECT_THROW(decode<SubtitleStyleProfile>(R"({"fontWeight": "black"})"), nlohmann::json::exception);
    EXPECT_THROW(decode<SubtitleStyleProfile>(R"({"textColor": {"red": 1, "green": 1, "blue": 1}})"),
                 nlohmann::json::exception);
}

TEST(SubtitleStyleProfileTest, RoundTripsAndComparesNames) {
    SubtitleStyleProfile style;
    style.fontFamily = "Helvetica Neue";
    style.fontWeight = CodableFontWeight::heavy;
    style.textColor = {1, 1, 0, 1};
    style.lineSpacing = 4;
    const auto json = encode(style);
    // Fields left at their defaults are written too. A field added to or removed from the stored
    // profile changes this count.
    EXPECT_EQ(json.size(), 17u);
    EXPECT_EQ(json["fontWeight"], "heavy");
    EXPECT_EQ(json.get<SubtitleStyleProfile>(), style);
    // Equality takes in the name, so two styles that look the same but are named differently are
    // not equal.
    auto renamed = style;
    renamed.name = "Autre";
    EXPECT_NE(renamed, style);
}

TEST(AIReviewResultsTest, RoundTripsAndKeepsSuggestionsApart) {
    AIReviewIssue withSuggestion;
    withSuggestion.position = 4;
    withSuggestion.entryID = Platform::Uuid::random();
    withSuggestion.type = AIReviewIssue::IssueType::coherence;
    withSuggestion.message = "m";
    // The text "null" must stay a string, distinct from having no suggestion at all.
    withSuggestion.suggestion = "null";
    AIReviewIssue without = withSuggestion;
    // The copy needs an id of its own, since dismissed refers to issues by id and must point to
    // this one alone.
    without.id = Platform::Uuid::random();
    without.suggestion.reset();
    AIReviewResults results{{withSuggestion, without}, Platform::Date{12.25}, {without.id}};

    const auto json = encode(results);
    EXPECT_EQ(json["issues"][0]["type"], "coherence");
    EXPECT_EQ(json["issues"][0]["suggestion"], "null");
    EXPECT_FALSE(json["issues"][1].contains("suggestion"));
    EXPECT_EQ(json["dismissed"], nlohmann::json::array({without.id.string()}));

    const auto back = json.get<AIReviewResults>();
    ASSERT_EQ(back.issues.size(), 2u);
    EXPECT_EQ(back.issues[0].suggestion, "null");
    EXPECT_FALSE(back.issues[1].suggestion);
    EXPECT_EQ(back.issues[1].id, without.id);
    EXPECT_EQ(back.date.secondsSinceReferenceDate, 12.25);
    EXPECT_EQ(back.dismissed, results.dismissed);
}

TEST(AIReviewResultsTest, RefusesIncompleteRecords) {
    const std::string issue = R"({"id": )" + someId + R"(, "position": 1, "entryID": )" + someId +
                              R"(, "type": "style", "message": "m", "suggestion": null})";
    // A null suggestion is accepted on reading, though the writer omits the key instead.
    EXPECT_FALSE(decode<AIReviewResults>(R"({"issues": [)" + issue + R"(], "date": 0, "dismissed": []})")
                     .issues[0]
                     .suggestion);
    EXPECT_THROW(decode<AIReviewResults>(R"({"issues": [], "date": 0})"), nlohmann::json::exception);
    // Raw values are matched exactly: an accent or a capital is enough for refusal. Each string
    // carries its own quotes because it is parsed as a JSON value.
    for (const char* type : {"\"coh\u00e9rence\"", "\"Style\""}) {
        auto broken = nlohmann::json::parse(issue);
        broken["type"] = nlohmann::json::parse(type);
        nlohmann::json results = {{"issues", {broken}}, {"date", 0}, {"dismissed", nlohmann::json::array()}};
        EXPECT_THROW(results.get<AIReviewResults>(), nlohmann::json::exception) << type;
    }
}
