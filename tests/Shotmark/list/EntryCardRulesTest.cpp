/*
 * Checks the rules that choose a card's colours, figures and warnings, with plain values and no
 * widget. Most tests walk a table of cases, with a trace naming the failing row. Counts and issues
 * are turned into tones, the profile's SME switches decide whether speaker colours apply, and the
 * statistics combine text, duration and profile. The tables sit on the limits, so a comparison
 * changed from inclusive to strict shows up as a failed row.
 */
#include "Shotmark/list/EntryCardRules.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Message and key are the same for every issue, since the cases differ by level and kind.
ATAAIssue issue(ATAAIssue::Level level, ATAAIssue::Kind kind) {
    return ATAAIssue{.level = level, .kind = kind, .message = "m", .key = std::nullopt};
}

using L = ATAAIssue::Level;
using K = ATAAIssue::Kind;

} // namespace

TEST(EntryCardRulesTest, CountLevelsAndGauge) {
    struct Case {
        std::int64_t count;
        std::int64_t maximum;
        CardTone gauge;
        double fraction;
    };
    // The gauge is accent up to and including 85% of the maximum, orange up to and including the
    // maximum, and red past it: 34/40 is exactly 0.85 and stays accent, 35/40 is 0.875 and turns
    // orange. The fraction stops at 1.0, as 43/42 shows. A maximum of zero must not be divided by:
    // it gives a full gauge, accent for a count of 0 and red for 3.
    const std::vector<Case> cases{
        {0, 42, CardTone::accent, 0.0},
        {35, 42, CardTone::accent, 35.0 / 42},
        {36, 42, CardTone::orange, 36.0 / 42},
        {42, 42, CardTone::orange, 1.0},
        {43, 42, CardTone::red, 1.0},
        {400, 42, CardTone::red, 1.0},
        {34, 40, CardTone::accent, 0.85},
        {35, 40, CardTone::orange, 35.0 / 40},
        {17, 20, CardTone::accent, 0.85},
        {18, 20, CardTone::orange, 0.9},
        {1, 1, CardTone::orange, 1.0},
        {0, 0, CardTone::accent, 1.0},
        {3, 0, CardTone::red, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.maximum));
        EXPECT_EQ(EntryCardRules::gaugeTone(c.count, c.maximum), c.gauge);
        EXPECT_DOUBLE_EQ(EntryCardRules::gaugeFraction(c.count, c.maximum), c.fraction);
        // The count beside a line shares the gauge's orange and red but is secondary where the
        // gauge is accent. With the last argument false it stays secondary even past the maximum.
        const auto counted = c.gauge == CardTone::accent ? CardTone::secondary : c.gauge;
        EXPECT_EQ(EntryCardRules::lineCountTone(c.count, c.maximum, true), counted);
        EXPECT_EQ(EntryCardRules::lineCountTone(c.count, c.maximum, false), CardTone::secondary);
    }
}

TEST(EntryCardRulesTest, IssueColours) {
    struct Case {
        std::vector<ATAAIssue> issues;
        std::optional<CardTone> stripe;
        std::optional<CardTone> badge;
    };
    // Text issues alone give violet, or magenta for an error. A timing warning gives orange, and
    // joined with a text error it gives red. Issues of level info still colour the stripe, green
    // once a timing one is among them, but leave the badge without a tone.
    const std::vector<Case> cases{
        {{}, std::nullopt, std::nullopt},
        {{issue(L::warning, K::text)}, CardTone::violet, CardTone::violet},
        {{issue(L::error, K::text)}, CardTone::magenta, CardTone::magenta},
        {{issue(L::warning, K::timing), issue(L::error, K::text)}, CardTone::red, CardTone::red},
        {{issue(L::warning, K::timing)}, CardTone::orange, CardTone::orange},
        {{issue(L::info, K::timing), issue(L::info, K::text)}, CardTone::green, std::nullopt},
        {{issue(L::info, K::text)}, CardTone::violet, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<ATAAValidation> validation = ATAAValidation(cases[i].issues);
        EXPECT_EQ(EntryCardRules::issueTone(validation), cases[i].stripe);
        EXPECT_EQ(EntryCardRules::positionBadgeTone(false, validation), cases[i].badge);
        // A true first argument wins over the issues: the badge is accent even in the row with an
        // error of one kind and a warning of the other.
        EXPECT_EQ(EntryCardRules::positionBadgeTone(true, validation), CardTone::accent);
    }
    EXPECT_EQ(EntryCardRules::issueTone(std::nullopt), std::nullopt);
}

TEST(EntryCardRulesTest, StripeTakesTheSpeakerColourOnlyWithSME) {
    auto entry = SubtitleEntry::blank(1, 0, 1);
    const CodableColor yellow{1, 1, 0, 1};
    entry.textColorOverride = yellow;
    const std::optional<ATAAValidation> warning = ATAAValidation({issue(L::warning, K::timing)});
    ATAAProfile profile;
    EXPECT_EQ(EntryCardRules::statusStripe(profile, entry, warning).tone, CardTone::orange);
    EXPECT_FALSE(EntryCardRules::statusStripe(profile, entry, warning).custom);
    profile.smeEnabled = true;
    // With SME on, the entry's own colour replaces the orange of the warning; with it off, the
    // same override was ignored.
    EXPECT_EQ(EntryCardRules::statusStripe(profile, entry, warning).custom, yellow);
    // With neither an override nor a validation the stripe falls back to green, although issueTone
    // gives no tone for a missing validation.
    EXPECT_EQ(EntryCardRules::statusStripe(profile, SubtitleEntry::blank(1, 0, 1), std::nullopt).tone,
              CardTone::green);
}

TEST(EntryCardRulesTest, SpeakerColourIsLookedUpInUpperCase) {
    ATAAProfile profile;
    // The key starts with an accented capital, so upper-casing that handles ASCII alone would not
    // find it from the lower-case name.
    const std::map<std::string, CodableColor> colors{{"\u00c9LODIE", {0, 0, 1, 1}}};
    EXPECT_FALSE(EntryCardRules::speakerColor(profile, "\u00e9lodie", colors));
    profile.smeEnabled = true;
    EXPECT_EQ(EntryCardRules::speakerColor(profile, "\u00e9lodie", colors), (CodableColor{0, 0, 1, 1}));
    EXPECT_FALSE(EntryCardRules::speakerColor(profile, "marc", colors));
    EXPECT_FALSE(EntryCardRules::speakerColor(profile, "", colors));
    EXPECT_FALSE(EntryCardRules::showsSpeakerLine(profile));
    // SME alone gives the speaker a colour; the speaker line needs the extended switch as well.
    profile.smeExtendedEnabled = true;
    EXPECT_TRUE(EntryCardRules::showsSpeakerLine(profile));
}

TEST(EntryCardRulesTest, Statistics) {
    struct Case {
        std::vector<std::string> lines;
        double start;
        double end;
        // Held by reference, so the profiles must outlive the table; the two locals below see to
        // that.
        const ATAAProfile& profile;
        std::string duration;
        std::string cps;
        std::int64_t count;
        CardTone cpsTone;
        CardTone countTone;
    };
    const auto& cinema = ATAAProfile::cinemaFR();
    const auto& netflix = ATAAProfile::netflix();
    const std::string ten(10, 'a');
    // The speed uses every line but the count stops after two: three lines of 10 over 2 s give 30
    // / 2 = 15.0 c/s and a count of 20. Tones follow the unrounded speed: 3008 / 200 = 15.04 is
    // shown as 15.0 yet is orange. For cinema 16.5 is still orange and 16.6 red. A zero or
    // negative duration gives 0.0 c/s instead of a division, and the negative one keeps its sign
    // in the text.
    const std::vector<Case> cases{
        {{ten, ten, ten}, 0, 2, cinema, "2.00s", "15.0 c/s", 20, CardTone::secondary, CardTone::secondary},
        {{std::string(3008, 'a')},
         0,
         200,
         cinema,
         "200.00s",
         "15.0 c/s",
         3008,
         CardTone::orange,
         CardTone::red},
        {{std::string(165, 'a')}, 0, 10, cinema, "10.00s", "16.5 c/s", 165, CardTone::orange, CardTone::red},
        {{std::string(166, 'a')}, 0, 10, cinema, "10.00s", "16.6 c/s", 166, CardTone::red, CardTone::red},
        {{std::string(187, 'a')}, 0, 10, netflix, "10.00s", "18.7 c/s", 187, CardTone::orange, CardTone::red},
        {{std::string(34, 'a'), std::string(34, 'b')},
         0,
         10,
         cinema,
         "10.00s",
         "6.8 c/s",
         68,
         CardTone::secondary,
         CardTone::secondary},
        {{std::string(35, 'a'), std::string(34, 'b')},
         0,
         10,
         cinema,
         "10.00s",
         "6.9 c/s",
         69,
         CardTone::secondary,
         CardTone::orange},
        {{"abc"}, 5, 5, cinema, "0.00s", "0.0 c/s", 3, CardTone::secondary, CardTone::secondary},
        {{"abc"}, 6, 5, cinema, "-1.00s", "0.0 c/s", 3, CardTone::secondary, CardTone::secondary},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        auto entry = SubtitleEntry::blank(1, c.start, c.end);
        entry.lines = c.lines;
        const auto stats = EntryCardRules::statistics(entry, c.profile, true);
        EXPECT_EQ(stats.durationText(), c.duration);
        EXPECT_EQ(stats.cpsText(), c.cps);
        EXPECT_EQ(stats.characterCount, c.count);
        EXPECT_EQ(stats.cpsTone, c.cpsTone);
        EXPECT_EQ(stats.countTone, c.countTone);
        // The same entry without validation: both tones drop to secondary, even in the rows that
        // were red.
        const auto unvalidated = EntryCardRules::statistics(entry, c.profile, false);
        EXPECT_EQ(unvalidated.cpsTone, CardTone::secondary);
        EXPECT_EQ(unvalidated.countTone, CardTone::secondary);
    }
}

TEST(EntryCardRulesTest, TimeFieldWarnings) {
    auto entry = SubtitleEntry::blank(1, 2.0, 4.0);
    EXPECT_FALSE(EntryCardRules::isInTimeInvalid(entry));
    EXPECT_FALSE(EntryCardRules::isOutTimeInvalid(entry, 4.0, std::nullopt));
    EXPECT_TRUE(EntryCardRules::isOutTimeInvalid(entry, 3.8, std::nullopt));
    EXPECT_FALSE(EntryCardRules::isOutTimeInvalid(entry, std::nullopt, std::nullopt));
    // The entry's own end, 4.0, lies before 4.5; it is the 4.7 passed last that goes past it.
    // Without that value, an end equal to the bound was accepted above.
    EXPECT_TRUE(EntryCardRules::isOutTimeInvalid(entry, 4.5, 4.7));
    entry.timeStart = 4.0;
    // A start equal to the end is already invalid.
    EXPECT_TRUE(EntryCardRules::isInTimeInvalid(entry));
}
