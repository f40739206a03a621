/*
 * Checks the figures computeStats derives from a report's subtitles and validations: reading
 * speeds, lengths, classes of subtitles, tallies of findings and accessibility counts. Each test
 * builds a few subtitles whose results can be worked out by hand. Tests that need exact times or
 * texts fill the entries directly; the others use add, whose times don't matter to them.
 */
#include "Shotmark/export/QCReportStats.h"

#include "QCReportFixtures.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;
using namespace QCReportFixtures;
using Level = ATAAIssue::Level;

TEST(QCReportStats, emptyProjectIsFullyConformWithZeroFigures) {
    const Stats stats = computeStats(ReportData{});
    // A default Stats therefore has to start with 100.0 and "00:00", not with zero and an empty
    // text.
    EXPECT_EQ(stats, Stats{});
    EXPECT_EQ(stats.conformityPercent, 100.0);
    EXPECT_EQ(stats.totalDuration, "00:00");
    EXPECT_FALSE(stats.smeMetrics);
}

TEST(QCReportStats, readingSpeedsLeaveOutUntimedAndEmptySubtitles) {
    ReportData data;
    data.entries = {
        subtitle(1, 0.0, 1.0, {"0123456789"}),               // 10 c/s
        subtitle(2, 2.0, 2.0, {"ignored, no duration"}),     // start = end
        subtitle(3, 3.0, 4.0, {""}),                         // no text, still timed
        subtitle(4, 5.0, 6.0, {"0123456789", "0123456789"}), // 20 c/s
    };
    Stats stats = computeStats(data);
    // Only subtitles 1 and 4 have both a duration and text, so the speeds are 10 and 20. With an
    // even number of them, the median is the mean of the middle two.
    EXPECT_DOUBLE_EQ(stats.avgCPS, 15.0);
    EXPECT_DOUBLE_EQ(stats.medianCPS, 15.0);
    EXPECT_DOUBLE_EQ(stats.minCPS, 10.0);
    EXPECT_DOUBLE_EQ(stats.maxCPS, 20.0);
    EXPECT_DOUBLE_EQ(stats.avgDuration, 1.0); // three timed subtitles of 1 s
    // The total reaches to the last end at 6.0 s, gaps included; the timed subtitles alone add up
    // to 3 s.
    EXPECT_EQ(stats.totalDuration, "00:06");

    data.entries.push_back(subtitle(5, 7.0, 8.0, {std::string(40, 'x')})); // 40 c/s
    stats = computeStats(data);
    // Three speeds now, 10, 20 and 40: the median is the middle one, while the mean rises to
    // 23.33.
    EXPECT_DOUBLE_EQ(stats.medianCPS, 20.0);
    EXPECT_NEAR(stats.avgCPS, 70.0 / 3.0, 1e-9);
}

TEST(QCReportStats, countsCharactersOfAllLinesAndWordsOfTheFirstTwo) {
    ReportData data;
    data.entries = {subtitle(1, 0.0, 2.0, {"Déjà  vu", "\u00a0deux\tmots ", "trois mots ici"})};
    const Stats stats = computeStats(data);
    // Characters are counted, not bytes, so the accented letters count once each; spaces, the tab
    // and the no-break space count too.
    EXPECT_EQ(stats.totalCharacters, 8 + 11 + 14);
    // The words are Déjà, vu, deux and mots. Runs of spaces, the tab and the no-break space
    // separate words without adding empty ones, and the third line is left out.
    EXPECT_EQ(stats.totalWords, 4);
}

TEST(QCReportStats, classifiesSubtitlesByTheirWorstRemainingFinding) {
    ReportData data;
    add(data, std::vector{error(), warning(), warning()});
    add(data, std::vector{warning()});
    add(data, std::vector{info()});
    add(data); // not validated
    add(data, std::vector{warning("frenchQuotes")}).suppressedIssues = {"frenchQuotes"};
    add(data, std::vector<ATAAIssue>{});

    const Stats stats = computeStats(data);
    EXPECT_EQ(stats.entriesWithErrors, 1);
    EXPECT_EQ(stats.entriesWithWarnings, 1);
    // Clean are the subtitle with only an info, the one not validated, the one whose warning is
    // suppressed and the one with no findings.
    EXPECT_EQ(stats.cleanEntries, 4);
    EXPECT_EQ(stats.errorCount, 1);
    // Findings are counted apart from subtitles: the first subtitle counts once, under errors, yet
    // both its warnings are in this 3.
    EXPECT_EQ(stats.warningCount, 3);
    EXPECT_EQ(stats.infoCount, 1);
    EXPECT_NEAR(stats.conformityPercent, 4.0 / 6.0 * 100.0, 1e-9);
    // The suppressed finding is not tallied.
    const std::vector<IssueTally> expected{
        {"threeDots", 3, Level::warning}, {"cpsHigh", 1, Level::error}, {"antiPyramidal", 1, Level::info}};
    // The highest count comes first; the two with one finding each stand in the order they were
    // met.
    EXPECT_EQ(stats.issuesByMessage, expected);
}

TEST(QCReportStats, tallyUsesTheMessageWithoutKeyAndKeepsTheLastLevel) {
    ReportData data;
    add(data, std::vector{finding(Level::warning, "Texte libre", std::nullopt), error("lineTooLong")});
    // Both levels are milder than in the first subtitle, which shows that the last one wins and
    // not the worst.
    add(data, std::vector{finding(Level::info, "Texte libre", std::nullopt), warning("lineTooLong")});
    const Stats stats = computeStats(data);
    const std::vector<IssueTally> expected{{"Texte libre", 2, Level::info},
                                           {"lineTooLong", 2, Level::warning}};
    EXPECT_EQ(stats.issuesByMessage, expected);
}

TEST(QCReportStats, accessibilityFiguresFollowTheProfileSwitches) {
    ReportData data;
    for (const char* speaker : {"Marie", "", "Ali", "Marie"})
        add(data).speaker = speaker;
    data.entries[1].kind = SubtitleEntryKind::music;
    // A default colour counts as well: what matters is that an override is set, not its value.
    data.entries[2].textColorOverride = CodableColor{};

    EXPECT_FALSE(computeStats(data).smeMetrics);

    data.profile.smeEnabled = true;
    data.profile.smeExtendedEnabled = true;
    const SMEMetrics extended = *computeStats(data).smeMetrics;
    EXPECT_EQ(extended.entriesWithSpeaker, 3);
    EXPECT_EQ(extended.entriesWithoutSpeaker, 1);
    // Each name appears once, in alphabetical order, although Marie speaks first.
    EXPECT_EQ(extended.uniqueSpeakers, (std::vector<std::string>{"Ali", "Marie"}));
    const std::map<SubtitleEntryKind, std::int64_t> kinds{{SubtitleEntryKind::dialogue, 3},
                                                          {SubtitleEntryKind::music, 1}};
    EXPECT_EQ(extended.entriesByKind, kinds);
    EXPECT_EQ(extended.entriesWithColor, 1);

    data.profile.smeExtendedEnabled = false;
    SMEMetrics colourOnly;
    colourOnly.entriesWithColor = 1;
    // Comparing the whole struct also proves that the speaker and kind figures are back at their
    // defaults.
    EXPECT_EQ(*computeStats(data).smeMetrics, colourOnly);
}
