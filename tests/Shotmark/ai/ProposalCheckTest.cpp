/*
 * Pins down how ProposalCheck turns a RewriteSuggestion into a subtitle and validates it. The
 * proposed entry takes its timing, position and style from the original and its text from the
 * suggestion, and validation against the profile must not inherit the issues the user silenced on
 * the old text.
 */
#include "Shotmark/ai/ProposalCheck.h"

#include "tests/Shotmark/ai/support/TimedSubtitle.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

TEST(ProposalCheck, TheProposedSubtitleKeepsTimesAndStyleButNothingElse) {
    SubtitleEntry original = AITestSupport::timedSubtitle(1.0, 3.5, {"Un", "deux", "trois"});
    original.position = 7;
    original.isItalic = true;
    original.isDialog = true;
    original.suppressedIssues = {"cpsHigh"};
    original.speaker = "ANNA";
    original.verticalPosition = 3;
    // Only an empty line2 is dropped; a single space still counts as a second line.
    for (const auto& [line2, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"Proposé"}}, {" ", {"Proposé", " "}}, {"suite", {"Proposé", "suite"}}}) {
        const SubtitleEntry proposed =
            ProposalCheck::proposedEntry(RewriteSuggestion{original.id, original, "Proposé", line2, false});
        EXPECT_NE(proposed.id, original.id);
        EXPECT_EQ(proposed.lines, lines);
        EXPECT_EQ(proposed.position, 7);
        EXPECT_EQ(proposed.timeStart, 1.0);
        EXPECT_EQ(proposed.timeEnd, 3.5);
        EXPECT_TRUE(proposed.isItalic);
        EXPECT_TRUE(proposed.isDialog);
        EXPECT_TRUE(proposed.suppressedIssues.empty());
        EXPECT_TRUE(proposed.speaker.empty());
        EXPECT_EQ(proposed.verticalPosition, 0);
    }
}

TEST(ProposalCheck, AnOverlongLineIsAnErrorEvenWhenTheUserSuppressedIt) {
    ATAAProfile profile;
    profile.maxCharsPerLine = 20;
    SubtitleEntry original = AITestSupport::timedSubtitle(0, 2, {"Court"});
    // Silenced on the original, so the error expected for the long proposal proves that
    // suppression does not carry over.
    original.suppressedIssues = {"lineTooLong", "charsPerLine"};
    const auto fits = ProposalCheck::validation({original.id, original, "Encore court", "", false}, profile);
    EXPECT_TRUE(fits.errors().empty());
    // 41 characters against a limit of 20.
    const auto tooLong = ProposalCheck::validation(
        {original.id, original, "Une ligne beaucoup trop longue pour vingt", "", false}, profile);
    EXPECT_FALSE(tooLong.errors().empty());
}

} // namespace
} // namespace Shotmark
