/*
 * Checks the two built-in profiles of subtitle norms and how profiles are read from and written to
 * JSON. Decoding starts from the defaults, which equal the French cinema profile, and replaces
 * what the text gives. One rule depends on the name: a profile that has "Netflix" in it loses its
 * check of cuts at the out time. The remaining tests cover when two profiles count as having the
 * same settings and when a name counts as built in.
 */
#include "Shotmark/document/ATAAProfile.h"

#include "Platform/Json.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

ATAAProfile decodeProfile(const std::string& text) {
    return nlohmann::json::parse(text).get<ATAAProfile>();
}

// Goes through real text and not just a JSON value, so a loss in writing or parsing the numbers
// and strings would show.
ATAAProfile roundTrip(const ATAAProfile& profile) {
    nlohmann::ordered_json json = profile;
    return nlohmann::json::parse(json.dump()).get<ATAAProfile>();
}

} // namespace

TEST(ATAAProfileTest, BuiltInProfilesHaveTheirValues) {
    const auto& builtIn = ATAAProfile::builtInProfiles();
    ASSERT_EQ(builtIn.size(), 2u);
    EXPECT_EQ(builtIn[0].name, "Netflix");
    EXPECT_EQ(builtIn[1].name, "Cin\u00e9ma FR");
    // Nine characters, but the é takes two bytes in UTF-8. Spelled as an e with a combining
    // accent, the name would have 11 bytes and no longer match.
    EXPECT_EQ(builtIn[1].name.size(), 10u);
    EXPECT_EQ(builtIn[1], ATAAProfile());

    const auto& netflix = ATAAProfile::netflix();
    EXPECT_EQ(netflix.maxCharsPerLine, 42);
    EXPECT_EQ(netflix.maxCPS, 17.0);
    EXPECT_EQ(netflix.minCPS, 4.0);
    EXPECT_EQ(netflix.fps, 24.0);
    EXPECT_EQ(netflix.minDurationFrames, 20);
    EXPECT_EQ(netflix.maxDuration, 7.0);
    EXPECT_EQ(netflix.minGapFrames, 2);
    EXPECT_EQ(netflix.cutSafetyFrames, 12);
    EXPECT_EQ(netflix.cutToleranceFrames, 2);
    EXPECT_TRUE(netflix.cutSafetyEnabled);
    EXPECT_EQ(netflix.language, "fr-FR");
    EXPECT_FALSE(netflix.cutSafetyCheckOut);
    EXPECT_FALSE(netflix.smeEnabled);
    EXPECT_TRUE(netflix.smeSpeakerEnabled);
    EXPECT_FALSE(netflix.smeExtendedEnabled);

    const auto& cinema = ATAAProfile::cinemaFR();
    EXPECT_EQ(cinema.maxCharsPerLine, 40);
    EXPECT_EQ(cinema.maxCPS, 15.0);
    EXPECT_EQ(cinema.minDurationFrames, 16);
    EXPECT_EQ(cinema.maxDuration, 5.0);
    EXPECT_EQ(cinema.minGapFrames, 4);
    EXPECT_EQ(cinema.cutSafetyFrames, 3);
    EXPECT_FALSE(cinema.cutSafetyEnabled);
    EXPECT_TRUE(cinema.cutSafetyCheckOut);
}

TEST(ATAAProfileTest, ReadsDefaultsAndTheNetflixRule) {
    EXPECT_EQ(decodeProfile("{}"), ATAAProfile::cinemaFR());
    const auto named = decodeProfile(R"({"name": "Netflix"})");
    // The name alone does not bring the Netflix limits: this is the default 40, not 42.
    EXPECT_EQ(named.maxCharsPerLine, 40);
    EXPECT_FALSE(named.cutSafetyCheckOut);

    // The name matches in any case and within a longer name, and it overrides even an explicit
    // true.
    const auto shouting = decodeProfile(R"({"name": "Mon profil NETFLIX v2", "cutSafetyCheckOut": true})");
    EXPECT_FALSE(shouting.cutSafetyCheckOut);
    EXPECT_FALSE(roundTrip(shouting).cutSafetyCheckOut);
    // A null reads like a missing key and gives the default.
    EXPECT_EQ(decodeProfile(R"({"fps": null})").fps, 24.0);
}

TEST(ATAAProfileTest, RefusesWrongTypes) {
    // Values are not converted: 40.5 is not cut to 40, the text "24" is not read as a number, 1 is
    // not true, and an array is no profile.
    for (const char* text :
         {R"({"maxCharsPerLine": 40.5})", R"({"fps": "24"})", R"({"smeEnabled": 1})", "[]"})
        EXPECT_THROW(decodeProfile(text), Platform::Json::DecodeError) << text;
}

TEST(ATAAProfileTest, WritesAllKeysAndRoundTrips) {
    ATAAProfile profile;
    // These values differ from the defaults, so a key lost on the way would come back changed.
    profile.name = "Custom";
    profile.language = "fr-CA";
    profile.fps = 25.0;
    profile.cutSafetyCheckOut = false;
    nlohmann::ordered_json json = profile;
    EXPECT_EQ(json.size(), 16u);
    // Tells something only because ordered_json keeps the order of insertion; the plain json type
    // sorts its keys.
    EXPECT_EQ(json.begin().key(), "name");
    EXPECT_EQ(roundTrip(profile), profile);
}

TEST(ATAAProfileTest, BuiltInNamesAndSameSettings) {
    auto copy = ATAAProfile::netflix();
    copy.name = "Mine";
    EXPECT_FALSE(copy.isBuiltInName());
    EXPECT_TRUE(copy.hasSameSettings(ATAAProfile::netflix()));
    // Like the name, the language and these two switches are left out of the comparison;
    // cutSafetyCheckOut below is part of it.
    copy.language = "en-US";
    copy.smeEnabled = true;
    copy.smeExtendedEnabled = true;
    EXPECT_TRUE(copy.hasSameSettings(ATAAProfile::netflix()));
    copy.cutSafetyCheckOut = true;
    EXPECT_FALSE(copy.hasSameSettings(ATAAProfile::netflix()));

    // Built-in names must match exactly: another case or a trailing space makes a different name.
    ATAAProfile lower;
    lower.name = "cin\u00e9ma fr";
    EXPECT_FALSE(lower.isBuiltInName());
    lower.name = "Cin\u00e9ma FR ";
    EXPECT_FALSE(lower.isBuiltInName());
    EXPECT_TRUE(ATAAProfile().isBuiltInName());
}
