/*
 * Checks how a subtitle entry is read from and written to JSON, how its line helpers treat
 * missing, empty and extra lines, and when two entries or texts count as equal. The JSON tests go
 * in through `decodeEntry` and out through `encode`, both by way of text. Line, count and dialogue
 * tests start from `withLines`, which leaves the other fields at their defaults. The last tests
 * call `canonicallyEqual` directly, for its result and for the memory it takes.
 */
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/CanonicalText.h"

#include "Platform/Json.h"
#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Shotmark;

namespace {

// Malformed text makes `parse` throw the JSON library's own error rather than `DecodeError`, so
// the refusal tests need well-formed JSON whose values are wrong.
SubtitleEntry decodeEntry(const std::string& text) {
    return nlohmann::json::parse(text).get<SubtitleEntry>();
}

// The entry is serialised as ordered JSON, then parsed again as plain `json`, which sorts its
// keys; a test of key order must therefore use `ordered_json` itself.
nlohmann::json encode(const SubtitleEntry& entry) {
    nlohmann::ordered_json json = entry;
    return nlohmann::json::parse(json.dump());
}

SubtitleEntry withLines(std::vector<std::string> lines) {
    SubtitleEntry entry;
    entry.lines = std::move(lines);
    return entry;
}

using Lines = std::vector<std::string>;
using Pair = std::pair<std::string, std::string>;

} // namespace

TEST(SubtitleEntryTest, ReadsLegacyKeysAndWritesOnlyCurrentOnes) {
    const auto entry = decodeEntry(
        R"({"position": 3, "timeStart": 1.5, "timeEnd": 3.0, "line1": "Bonjour", "line2": "", "isTopPositioned": true})");
    EXPECT_FALSE(entry.id.isNil());
    EXPECT_EQ(entry.position, 3);
    EXPECT_EQ(entry.lines, Lines{"Bonjour"});
    EXPECT_EQ(entry.verticalPosition, 1);
    EXPECT_EQ(entry.hAlignment, SubtitleHAlignment::center);
    EXPECT_EQ(entry.kind, SubtitleEntryKind::dialogue);
    EXPECT_EQ(entry.textDirection, TextDirection::automatic);
    EXPECT_FALSE(entry.isItalic);
    EXPECT_FALSE(entry.isDialog);

    const auto json = encode(entry);
    EXPECT_TRUE(json.contains("lines"));
    EXPECT_EQ(json["verticalPosition"], 1);
    // The last two keys are current ones: they are left out here because the direction is
    // automatic and no colour is set.
    for (const char* legacy : {"line1", "line2", "isTopPositioned", "textDirection", "textColorOverride"})
        EXPECT_FALSE(json.contains(legacy)) << legacy;
}

TEST(SubtitleEntryTest, LinesWinOverLegacyLinesAndRowOverLegacyFlag) {
    // The old form needs both keys: `line1` without `line2` is refused unless `lines` is there, as
    // in the next case.
    EXPECT_THROW(decodeEntry(R"({"position": 1, "timeStart": 0, "timeEnd": 1, "line1": "A"})"),
                 Platform::Json::DecodeError);
    const auto entry =
        decodeEntry(R"({"position": 1, "timeStart": 0, "timeEnd": 1, "line1": "x", "lines": ["A", "B"],
                                  "verticalPosition": 0, "isTopPositioned": true})");
    EXPECT_EQ(entry.lines, (Lines{"A", "B"}));
    // A row of 0 still beats the flag: what counts is that the key is present, not that its value
    // is non-zero.
    EXPECT_EQ(entry.verticalPosition, 0);
}

TEST(SubtitleEntryTest, RefusesInvalidValues) {
    // Valid fields, to which each case adds one bad value. The case of `position` 1.5 repeats a
    // key, and works because the parser keeps the last value given.
    const std::string base = R"("position": 1, "timeStart": 0, "timeEnd": 1, "lines": [])";
    for (const char* extra :
         {R"("verticalPosition": 256)", R"("verticalPosition": -1)", R"("kind": "song")",
          R"("hAlignment": "Left")", R"("textDirection": "up")", R"("id": "nope")", R"("isItalic": 1)",
          R"("position": 1.5)", R"("textColorOverride": {"red": 1, "green": 1, "blue": 1})",
          R"("suppressedIssues": "cps")"}) {
        EXPECT_THROW(decodeEntry("{" + base + ", " + extra + "}"), Platform::Json::DecodeError) << extra;
    }
    // `timeStart` is required, and null is no better than a missing key.
    EXPECT_THROW(decodeEntry(R"({"position": 1, "timeEnd": 1, "lines": []})"), Platform::Json::DecodeError);
    EXPECT_THROW(decodeEntry(R"({"position": 1, "timeStart": null, "timeEnd": 1, "lines": []})"),
                 Platform::Json::DecodeError);
}

TEST(SubtitleEntryTest, NullOnOptionalKeysCountsAsAbsent) {
    const auto entry = decodeEntry(R"({"id": null, "position": 1, "timeStart": 0, "timeEnd": 1, "lines": null,
        "line1": "a", "line2": "b", "note": null, "kind": null, "textColorOverride": null})");
    EXPECT_EQ(entry.lines, (Lines{"a", "b"}));
    EXPECT_EQ(entry.note, "");
    EXPECT_FALSE(entry.textColorOverride);
}

TEST(SubtitleEntryTest, RoundTripsEveryField) {
    SubtitleEntry entry;
    entry.position = 7;
    entry.timeStart = 1.25;
    entry.timeEnd = 3.5;
    entry.lines = {"- Oui", "- Non"};
    entry.textDirection = TextDirection::rtl;
    entry.isItalic = true;
    entry.isDialog = true;
    entry.verticalPosition = 200;
    entry.hAlignment = SubtitleHAlignment::right;
    entry.isCascadeLocked = true;
    entry.suppressedIssues = {"cps", "gap"};
    entry.note = "note";
    entry.kind = SubtitleEntryKind::soundEffect;
    entry.speaker = "Ana";
    entry.textColorOverride = CodableColor{1, 0.5, 0.25, 1};
    const auto json = encode(entry);
    EXPECT_EQ(json["textDirection"], "rtl");
    EXPECT_EQ(json["id"], entry.id.string());
    EXPECT_EQ(json.get<SubtitleEntry>(), entry);

    SubtitleEntry plain = SubtitleEntry::blank(1, 0, 1);
    const auto plainJson = encode(plain);
    // An empty note and an empty list are still written, unlike an automatic direction.
    EXPECT_EQ(plainJson["note"], "");
    EXPECT_EQ(plainJson["suppressedIssues"], nlohmann::json::array());
    EXPECT_EQ(plainJson.get<SubtitleEntry>(), plain);
}

TEST(SubtitleEntryTest, WritesKeysInDeclaredOrder) {
    SubtitleEntry entry = SubtitleEntry::blank(1, 0, 1);
    // Both optional keys need a value here, or they would not be written and their places could
    // not be checked.
    entry.textDirection = TextDirection::ltr;
    entry.textColorOverride = CodableColor{};
    nlohmann::ordered_json json = entry;
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (Lines{"id", "position", "timeStart", "timeEnd", "lines", "isItalic", "isDialog",
                           "verticalPosition", "hAlignment", "isCascadeLocked", "suppressedIssues", "note",
                           "kind", "speaker", "textColorOverride", "textDirection"}));
}

TEST(SubtitleEntryTest, LineAccessors) {
    struct Case {
        Lines before;
        std::string line2;
        Lines after;
    };
    const Case cases[] = {
        {{}, "x", {"x"}},
        {{"a", "b"}, "", {"a"}},
        {{"a", "x", ""}, "", {"a"}},
        {{"a", "", "c"}, "", {"a", "", "c"}},
        {{"a"}, "b", {"a", "b"}},
        {{""}, "", {""}},
    };
    for (const auto& c : cases) {
        auto entry = withLines(c.before);
        entry.setLine2(c.line2);
        EXPECT_EQ(entry.lines, c.after);
    }
    auto empty = withLines({});
    EXPECT_EQ(empty.line1(), "");
    EXPECT_EQ(empty.line2(), "");
    EXPECT_EQ(empty.characterCount(), 0u);
    empty.setLine1("first");
    EXPECT_EQ(empty.lines, Lines{"first"});
    auto two = withLines({"a", "b"});
    two.setLine1("z");
    EXPECT_EQ(two.lines, (Lines{"z", "b"}));
}

TEST(SubtitleEntryTest, CountsGraphemesOfNonEmptyLines) {
    EXPECT_EQ(withLines({"ab", "", "c"}).characterCount(), 3u);
    EXPECT_EQ(withLines({"e\u0301"}).characterCount(), 1u);
    // The thumb and its skin tone make one grapheme, then come a space and two letters: 4.
    EXPECT_EQ(withLines({"\U0001F44D\U0001F3FD ok"}).characterCount(), 4u);
}

TEST(SubtitleEntryTest, DialogueForms) {
    auto entry = withLines({"- Oui", "Non", ""});
    entry.isDialog = true;
    // Lines that lack the dash get it, but an empty line stays empty.
    EXPECT_EQ(entry.dialogueLines(), (Lines{"- Oui", "- Non", ""}));
    entry.lines = {"Oui", "- Non", "x"};
    EXPECT_EQ(entry.dialogueText(), Pair("- Oui", "- Non"));
    entry.lines = {};
    // The first half gets its dash even with no text; the second stays empty.
    EXPECT_EQ(entry.dialogueText(), Pair("- ", ""));
    entry.isDialog = false;
    entry.lines = {"Oui", "Non"};
    EXPECT_EQ(entry.dialogueLines(), entry.lines);
    EXPECT_EQ(entry.dialogueText(), Pair("Oui", "Non"));
}

TEST(SubtitleEntryTest, EqualityCoversPositionAndCanonicalText) {
    auto a = withLines({"caf\u00e9"});
    auto b = a;
    b.lines = {"cafe\u0301"};
    EXPECT_EQ(a, b);
    b.position = 2;
    EXPECT_NE(a, b);
    b = a;
    b.textColorOverride = CodableColor{};
    EXPECT_NE(a, b);
    b = a;
    b.suppressedIssues = {"x"};
    EXPECT_NE(a, b);
}

// Only the stretch where two texts differ is normalised: it must be widened to where normalisation
// starts afresh, or a mark, a jamo or a reordering at its edge would decide wrongly.
TEST(SubtitleEntryTest, CanonicalEqualityLooksAtTheStretchThatDiffers) {
    const std::string start(300, 'a');
    // U+0301 has a higher combining class than U+0327, so either order of the two after an e
    // normalises alike. U+1100 and U+1161 compose to U+AC00, and U+212B is canonically the same as
    // U+00C5. Where one text is the other plus a mark, the shared part covers all of the shorter,
    // yet the mark still changes the last letter.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {start + "caf\u00e9", start + "cafe\u0301", true},
        {start + "cafe", start + "caf\u00e9", false},
        {"x\u1100\u1161y", "x\uAC00y", true},
        {"x\u1100\u1161y", "x\u1100y", false},
        {"e\u0301\u0327" + start, "e\u0327\u0301" + start, true},
        {start + "\u00e9\u0327z", start + "e\u0327\u0301z", true},
        {start + "A\u030a" + start, start + "\u00c5" + start, true},
        {start + "A\u030a" + start, start + "\u212b" + start, true},
        {"\u00e9", "e\u0301\u0301", false},
        {start, start + "\u0301", false},
        {start + "\xff\xc3", start + "\xff\xc3\xa9", false},
        {"\xc3\xa9" + start, "e\xcc\x81" + start, true},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(canonicallyEqual(a, b), equal) << a << " | " << b;
        EXPECT_EQ(canonicallyEqual(b, a), equal) << b << " | " << a;
    }
}

// A fix that raises the first letter of a long line or trims its end is told apart from it without
// normalising the whole line.
TEST(SubtitleEntryTest, CanonicalEqualityOfLongLinesCostsWhatDiffers) {
    std::string line;
    while (line.size() < 1'000'000)
        line += "d\u00e9j\u00e0 vu, e\u0301te\u0301 ";
    const auto trimmed = line.substr(0, line.size() - 1);
    const auto composed = line.substr(0, line.size() - 8) + "\u00e9t\u00e9 ";
    const auto bothEnds = "D" + trimmed.substr(1);
    // The first 3 bytes are d and a two-byte é; the decomposed form takes 4, so the equal middle
    // lies one byte further on than in `line`.
    const auto decomposedBothEnds = "de\u0301" + composed.substr(3);
    // Starts after the strings are built, so only the comparisons count. Normalising even one
    // whole line would need about a million bytes, against the limit of 4096.
    const Testing::AllocationTally tally;
    EXPECT_FALSE(canonicallyEqual(line, trimmed));
    EXPECT_TRUE(canonicallyEqual(line, composed));
    EXPECT_FALSE(canonicallyEqual(line, bothEnds));
    EXPECT_TRUE(canonicallyEqual(line, decomposedBothEnds));
    EXPECT_LT(tally.bytes(), 4096u);
}
