/*
 * Checks the report's HTML, its criteria texts and its date text. One test compares a whole
 * document with a stored file; the others look for fragments that show how a threshold, a profile
 * switch or an empty project changes the page. smallProject supplies data with something for each
 * section, and tests alter their own copy of it. Figures come from computeStats, or are set by
 * hand where a test needs an exact value on a threshold.
 */
#include "Shotmark/export/QCReportHTML.h"
#include "Shotmark/export/QCReportDateText.h"

#include "QCReportFixtures.h"

#include "tests/support/TempDir.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"
#include "Shotmark/export/QCReportContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;
using namespace QCReportFixtures;

namespace {

// A fixed date keeps the generated page the same on every run; the last test expects the date
// formatter to give this very text.
const std::string dateText = "12 d\u00e9cembre 2026 \u00e0 21:40";

std::filesystem::path sourceDir() {
    // Without the variable the path is relative to the working directory, so the tests then have
    // to start from the source root.
    const char* dir = std::getenv("SHOTMARK_SOURCE_DIR");
    return dir ? dir : ".";
}

bool contains(const std::string& html, const std::string& part) {
    return html.find(part) != std::string::npos;
}

// Three subtitles (an error with a note, a suppressed warning, a clean one with a note), speakers
// and kinds, an AI review with one dismissed issue, and markup in every text from the project.
ReportData smallProject() {
    ReportData data;
    // Holds each of the characters <, >, & and the double quote, so one name exercises all four
    // escapes.
    data.projectName = "<b>Film & \"Co\"</b>";
    data.profileName = "Cin\u00e9ma FR";
    data.profile.smeEnabled = true;
    data.profile.smeExtendedEnabled = true;
    data.cutPointCount = 2;
    data.videoDuration = 125.4;
    data.videoFileName = "film<1>.mov";
    data.reviewerName = "";

    auto& first = add(data, std::vector{error("cpsHigh"), warning("threeDots")});
    first.lines = {"Tu viens <ce soir> ?", "Oui & non."};
    first.timeEnd = 1.5;
    first.speaker = "Marie";
    first.note = "V\u00e9rifier <ton>";
    auto& second = add(data, std::vector{warning("frenchQuotes")});
    // Suppression goes by the finding's key. The validation keeps the warning, so the report has
    // to filter it out itself.
    second.suppressedIssues = {"frenchQuotes"};
    second.kind = SubtitleEntryKind::music;
    second.textColorOverride = CodableColor{1.0, 1.0, 0.0, 1.0};
    auto& third = add(data, std::vector<ATAAIssue>{});
    third.lines = {"", "Seconde ligne"};
    third.speaker = "Ali";
    third.note = "Bien";

    AIReviewResults review;
    review.issues = {
        aiIssue(1, AIReviewIssue::IssueType::grammaire, "Accord <sujet>", "Tu viens | Oui"),
        aiIssue(2, AIReviewIssue::IssueType::style, "Lourd"),
        aiIssue(3, AIReviewIssue::IssueType::orthographe, "Faute"),
    };
    // Dismissal goes by the issue's id, not by its position in the list or the subtitle's.
    review.dismissed = {review.issues[2].id};
    data.aiReviewResults = review;
    return data;
}

// Cuts the verdict out of a page made from an empty project, so that the given figures alone
// decide it. The result runs from the opening tag up to the first closing one, as in <div
// class="qc-status good">PASS. If the block is missing, substr throws and the test fails.
std::string verdictOf(const Stats& stats) {
    const std::string html = makeHTML(ReportData{}, stats, dateText);
    const auto start = html.find("<div class=\"qc-status ");
    return html.substr(start, html.find("</div>", start) - start);
}

} // namespace

TEST(QCReportHTML, smallProjectGivesTheExpectedDocument) {
    const ReportData data = smallProject();
    const std::string html = makeHTML(data, computeStats(data), dateText);
    const auto expected =
        Platform::AtomicFile::read(sourceDir() / "tests/Shotmark/export/fixtures/small-report.html");
    ASSERT_TRUE(expected.ok());
    // The comparison is byte for byte, so any intended change of the page needs the stored file
    // updated with it.
    EXPECT_EQ(html, *expected);
    // The page is kept only on a mismatch, to be compared with the stored file.
    if (html != *expected)
        Platform::AtomicFile::write(TestSupport::testOutputDir() / "small-report.html", html);
}

// The report is French whatever the user's language: every criterion, those of line lengths and
// durations included, is the French text of its key.
TEST(QCReportHTML, criteriaAreTheirKeysInTheReportsLanguage) {
    // The two lookups put different prefixes on a key, so a text fetched in the user's language
    // would show as "en:" and fail the comparison below.
    Platform::Localizer::setLookup([](const std::string& key) { return "en:" + key; });
    Platform::Localizer::setLanguageLookup(
        [](const std::string& language, const std::string& key) { return language + ":" + key; });
    ReportData data;
    add(data, std::vector{error("lineTooLong"), warning("tooShort"), error("cpsHigh")});
    add(data, std::vector{warning("gapTooShort"), warning("overlap"), warning("harakatDetected")});
    const auto content = makeReportContent(data, computeStats(data), dateText);
    // A set leaves the order of the rows out of this test; it also hides repeats.
    std::set<std::string> criteria;
    for (const auto& row : content.breakdown) {
        criteria.insert(row.criterion);
        EXPECT_TRUE(row.category == "fr:qc.technical" || row.category == "fr:qc.linguistic") << row.category;
    }
    // The text key isn't always the finding's key with a prefix: cpsHigh becomes qc.cpsTooFast and
    // harakatDetected becomes qc.harakat.
    EXPECT_EQ(criteria, (std::set<std::string>{"fr:qc.lineTooLong", "fr:qc.tooShort", "fr:qc.cpsTooFast",
                                               "fr:qc.gapTooShort", "fr:qc.overlap", "fr:qc.harakat"}));
    // The lookups belong to the whole process, so they are emptied before other tests run. The
    // checks above use EXPECT, which lets a failing test still reach this point.
    Platform::Localizer::setLookup({});
    Platform::Localizer::setLanguageLookup({});
}

TEST(QCReportHTML, markupFromTheProjectIsShownLiterally) {
    const std::string html = makeHTML(smallProject());
    EXPECT_TRUE(contains(html, "&lt;b&gt;Film &amp; &quot;Co&quot;&lt;/b&gt;"));
    EXPECT_FALSE(contains(html, "<b>Film"));
    EXPECT_FALSE(contains(html, "<ce soir>"));
    EXPECT_FALSE(contains(html, "<sujet>"));
}

TEST(QCReportHTML, verdictFollowsErrorsWarningsAndConformity) {
    struct Case {
        std::int64_t errors;
        std::int64_t warnings;
        double conformity;
        const char* expected;
    };
    // The cases sit on the limits. Five warnings at 90.0 still pass, while a sixth warning, or
    // 89.9 without any, makes the pass conditional. A single error fails the report even at 100.0,
    // whatever the other two figures are.
    for (const auto& [errors, warnings, conformity, expected] : {
             Case{0, 6, 95.0, "<div class=\"qc-status warn\">CONDITIONAL PASS"},
             Case{0, 5, 90.0, "<div class=\"qc-status good\">PASS"},
             Case{0, 0, 89.9, "<div class=\"qc-status warn\">CONDITIONAL PASS"},
             Case{1, 0, 100.0, "<div class=\"qc-status bad\">FAIL"},
             Case{3, 9, 10.0, "<div class=\"qc-status bad\">FAIL"},
         }) {
        Stats stats;
        stats.errorCount = errors;
        stats.warningCount = warnings;
        stats.conformityPercent = conformity;
        EXPECT_EQ(verdictOf(stats), expected) << errors << " " << warnings << " " << conformity;
    }
}

TEST(QCReportHTML, conformityCardIsRoundedAndColouredByThreshold) {
    struct Case {
        double conformity;
        const char* expected;
    };
    // The colour follows the exact value and the text the rounded one: 89.9 shows as 90% but stays
    // "warn", while 90.0 shows the same 90% as "good".
    for (const auto& [conformity, expected] : {
             Case{89.9, "<div class=\"summary-card warn\"><div class=\"card-value\">90%</div>"},
             Case{90.0, "<div class=\"summary-card good\"><div class=\"card-value\">90%</div>"},
             Case{69.4, "<div class=\"summary-card bad\"><div class=\"card-value\">69%</div>"},
         }) {
        Stats stats;
        stats.conformityPercent = conformity;
        EXPECT_TRUE(contains(makeHTML(ReportData{}, stats, dateText), expected)) << conformity;
    }
}

TEST(QCReportHTML, emptyProjectPassesWithoutDetailSections) {
    // With no subtitles there is nothing to divide by; conformity counts as 100% and the average
    // speed as 0.0.
    const std::string html = makeHTML(ReportData{});
    EXPECT_TRUE(contains(html, "<div class=\"qc-status good\">PASS</div>"));
    EXPECT_TRUE(contains(html, "<div class=\"card-value\">100%</div>"));
    EXPECT_TRUE(contains(html, "<tr><td>CPS moyen</td><td>0.0 c/s</td></tr>"));
    for (const char* absent :
         {"R\u00e9partition", "D\u00e9tail des violations", "Notes du sous-titreur", "R\u00e9vision IA",
          "Accessibilit\u00e9", "Dur\u00e9e vid\u00e9o", "Coupes", "Relecteur", "Fichier vid\u00e9o"})
        EXPECT_FALSE(contains(html, absent)) << absent;
}

TEST(QCReportHTML, accessibilityWithoutExtendedChecksShowsOnlyTheColourCount) {
    ReportData data = smallProject();
    // Two subtitles of the project have speakers, yet the count must read 0 now: speakers belong
    // to the extended checks, the colour count to the basic ones.
    data.profile.smeExtendedEnabled = false;
    const std::string html = makeHTML(data);
    EXPECT_TRUE(contains(html, "<h2>Accessibilit\u00e9 (SME)</h2>"));
    EXPECT_TRUE(
        contains(html, "<span class=\"kpi-value\">1</span><span class=\"kpi-label\">Avec couleur</span>"));
    EXPECT_TRUE(
        contains(html, "<span class=\"kpi-value\">0</span><span class=\"kpi-label\">Locuteurs</span>"));
    EXPECT_FALSE(contains(html, "<strong>Locuteurs :</strong>"));
    EXPECT_FALSE(contains(html, "<strong>Types :</strong>"));

    // The colour override is still in the data, so it is the switch alone that removes the
    // section.
    data.profile.smeEnabled = false;
    EXPECT_FALSE(contains(makeHTML(data), "Accessibilit\u00e9"));
}

TEST(QCReportHTML, fullyDismissedAIReviewHasNoSection) {
    ReportData data = smallProject();
    // One issue is dismissed already, and inserting its id again changes nothing. The review
    // itself stays set, so the section must depend on the issues that remain.
    for (const auto& issue : data.aiReviewResults->issues)
        data.aiReviewResults->dismissed.insert(issue.id);
    EXPECT_FALSE(contains(makeHTML(data), "R\u00e9vision IA"));
}

TEST(QCReportDateText, longFrenchDateWithShortTime) {
    // 2026-12-12 21:40:30 UTC
    EXPECT_EQ(reportDateText(Platform::Date::fromUnixSeconds(1797111630.0), "UTC"), dateText);
}
