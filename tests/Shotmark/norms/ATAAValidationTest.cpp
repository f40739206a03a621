/*
 * Builds issues by hand and checks what ATAAValidation derives from them: the worst level, overall
 * and per kind, the counts, the filtered lists and the summary left once some keys are suppressed.
 * Equality between issues ignores their ids, so the expected lists can be written as plain values.
 * Two static helpers, for milliseconds text and luminance, are checked on fixed numbers. The last
 * test runs real subtitles through validateEntry and validateTiming and expects the same timing
 * issues in the same order.
 */
#include "Shotmark/norms/ATAAValidation.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Level = ATAAIssue::Level;
using Kind = ATAAIssue::Kind;

namespace {

ATAAIssue issue(Level level, Kind kind, std::string message, std::optional<std::string> key = std::nullopt) {
    return ATAAIssue{.level = level, .kind = kind, .message = std::move(message), .key = std::move(key)};
}

} // namespace

// With no issues the overall level is still info, the same as for a list holding one info, so
// level() alone cannot tell an empty list. The levels per kind can, as they are empty optionals.
TEST(ATAAValidation, emptyListHasInfoLevelAndNoKindLevels) {
    const ATAAValidation validation(std::vector<ATAAIssue>{});
    EXPECT_EQ(validation.level(), Level::info);
    EXPECT_FALSE(validation.timingLevel());
    EXPECT_FALSE(validation.textLevel());
    EXPECT_EQ(validation.errorCount(), 0);
    EXPECT_EQ(validation, ATAAValidation());
}

TEST(ATAAValidation, derivesCountsLevelsAndListsInOrder) {
    const ATAAValidation oneInfo({issue(Level::info, Kind::text, "a")});
    EXPECT_EQ(oneInfo.level(), Level::info);
    EXPECT_EQ(oneInfo.textLevel(), Level::info);
    EXPECT_FALSE(oneInfo.timingLevel());
    EXPECT_EQ(oneInfo.infos().size(), 1u);
    EXPECT_EQ(oneInfo.warningCount(), 0);

    const auto warning = issue(Level::warning, Kind::timing, "w");
    const auto error = issue(Level::error, Kind::timing, "e");
    const auto text = issue(Level::warning, Kind::text, "t");
    // The text warning sits between the two timing issues, so each filtered list must keep the
    // input order while skipping one. The error comes last, so a level taken from the first issue
    // would fail.
    const ATAAValidation mixed({warning, text, error});
    EXPECT_EQ(mixed.timingLevel(), Level::error);
    EXPECT_EQ(mixed.textLevel(), Level::warning);
    EXPECT_EQ(mixed.level(), Level::error);
    EXPECT_EQ(mixed.errorCount(), 1);
    EXPECT_EQ(mixed.warningCount(), 2);
    EXPECT_EQ(mixed.timingIssues(), (std::vector<ATAAIssue>{warning, error}));
    EXPECT_EQ(mixed.warnings(), (std::vector<ATAAIssue>{warning, text}));
    EXPECT_EQ(mixed.textIssues(), (std::vector<ATAAIssue>{text}));
}

TEST(ATAAValidation, issuesAndValidationsCompareWithoutIds) {
    const auto first = issue(Level::error, Kind::text, "v.line1TooLong 41 40", "lineTooLong");
    auto second = first;
    second.id = Platform::Uuid::random();
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ATAAValidation({first}), ATAAValidation({second}));
    // The key does count in equality, unlike the id: dropping it alone makes the issues differ.
    auto otherKey = first;
    otherKey.key.reset();
    EXPECT_NE(first, otherKey);
}

TEST(ATAAValidation, removesSuppressedKeysAndRecomputesTheSummary) {
    const auto line1 = issue(Level::error, Kind::text, "v.line1TooLong 41 40", "lineTooLong");
    const auto line2 = issue(Level::error, Kind::text, "v.line2TooLong 45 40", "lineTooLong");
    const auto cutIn = issue(Level::warning, Kind::timing, "v.cutSafety IN 5 12", "cutSafetyIN");
    const auto cutOut = issue(Level::warning, Kind::timing, "v.cutSafety OUT 5 12", "cutSafetyOUT");
    const auto keyless = issue(Level::info, Kind::text, "note");
    // Two issues share lineTooLong, so one suppressed key must remove both, while the IN and OUT
    // cut keys are suppressed apart. What stays is a timing warning and an info without a key, so
    // the overall level falls from error to warning and the text level from error to info.
    const ATAAValidation validation({line1, cutIn, line2, cutOut, keyless});

    const auto withoutLines = validation.removingSuppressed({"lineTooLong", "cutSafetyIN"});
    EXPECT_EQ(withoutLines.issues(), (std::vector<ATAAIssue>{cutOut, keyless}));
    EXPECT_EQ(withoutLines.level(), Level::warning);
    EXPECT_EQ(withoutLines.textLevel(), Level::info);

    // Ids are compared here because equality ignores them: only they show that the very same
    // issues were kept. The size is asserted first so that the loop cannot index past the end.
    const auto unchanged = validation.removingSuppressed({});
    ASSERT_EQ(unchanged.issues().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(unchanged.issues()[i].id, validation.issues()[i].id);
}

// Halves move away from zero on both sides: 0.5 ms gives 1 and -1.5 ms gives -2, where rounding
// half up would give -1. A value that rounds to zero from below loses its minus sign, and an
// infinite one is written as dashes.
TEST(ATAAValidation, writesMillisecondsRoundedHalfAwayFromZero) {
    EXPECT_EQ(ATAAValidation::millisecondsText(0.0416667), "42 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(0.0005), "1 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(0.0), "0 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(-0.0004), "0 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(1.5), "1500 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(-0.0015), "-2 ms");
    EXPECT_EQ(ATAAValidation::millisecondsText(INFINITY), "-- ms");
}

TEST(ATAAValidation, computesRelativeLuminanceOfWcag2) {
    EXPECT_DOUBLE_EQ(ATAAValidation::relativeLuminance(1, 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(ATAAValidation::relativeLuminance(0, 0, 0), 0.0);
    EXPECT_NEAR(ATAAValidation::relativeLuminance(1, 1, 0), 0.9278, 1e-4);
    // 0.04 lies between 0.03928 and 0.04045, the two limits published for the linear part of the
    // curve, and must take the linear branch. Both branches nearly meet there, so only the tight
    // tolerance tells them apart.
    EXPECT_NEAR(ATAAValidation::relativeLuminance(0.04, 0.04, 0.04), 0.04 / 12.92, 1e-12);
}

// The timing check alone finds what the whole check finds of timing, in the same order.
TEST(ATAAValidation, timingAloneFindsTheTimingFindingsOfTheWholeCheck) {
    struct Case {
        const char* why;
        double start;
        double end;
        std::vector<std::string> lines;
        double nextStart;
        std::size_t timingFindings;
    };
    const std::vector<Case> cases = {
        {"clean", 1.0, 3.0, {"Il vient."}, 5.0, 0},
        {"too short, hanging word, overlap", 1.0, 1.1, {"Il vient de", "partir. ok"}, 1.05, 3},
        {"too fast and too long a line", 1.0, 1.5, {std::string(80, 'a')}, 9.0, 2},
        {"too slow, too long, past the media, near a cut", 59.0, 69.0, {"Oui merci"}, 70.0, 3},
        {"no duration", 2.0, 2.0, {"(Oui)..."}, 9.0, 1},
    };
    auto profile = ATAAProfile::cinemaFR();
    profile.cutSafetyEnabled = true;
    // The fourth case starts at 59.0, a tenth of a second before the cut at 59.1 and already past
    // the media's end at 58.5.
    const SortedCutPoints cuts(std::vector<double>{0.9, 59.1});
    for (const auto& c : cases) {
        auto entry = SubtitleEntry::blank(1, c.start, c.end);
        entry.lines = c.lines;
        const auto next = SubtitleEntry::blank(2, c.nextStart, c.nextStart + 2.0);
        for (const bool freeBurn : {false, true}) {
            const auto whole =
                ATAAValidation::validateEntry(entry, nullptr, &next, profile, true, freeBurn, 58.5, cuts);
            const auto timing = ATAAValidation::validateTiming(entry, &next, profile, freeBurn, 58.5, cuts);
            EXPECT_EQ(timing.issues(), whole.timingIssues()) << c.why;
            // The expected count keeps the comparison above from passing on two empty lists. Under
            // free burn no timing issue may remain, whatever the case.
            EXPECT_EQ(timing.issues().size(), freeBurn ? 0 : c.timingFindings) << c.why;
        }
    }
}
