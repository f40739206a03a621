/*
 * Checks that SubtitleRewriter and AIReviewEngine work from real language data when
 * LanguagePackNorms stands between them and the packs. The profile's language picks the pack whose
 * rules land in the prompts, the validator's findings are quoted in fix messages, and lines parsed
 * from a reply come back already fixed. The fixture hands one norms object to the rewriter and
 * starts from the cinemaFR profile, which a test may alter.
 */
#include "Shotmark/ai/LanguagePackNorms.h"
#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/ai/SubtitleRewriter.h"

#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Platform/Defaults.h"
#include "Platform/Text.h"
#include "tests/Shotmark/ai/support/ScriptedTextSender.h"
#include "tests/support/TempDir.h"

#include "tests/Shotmark/ai/support/TimedSubtitle.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using AITestSupport::timedSubtitle;

class LanguagePackNormsTest : public ::testing::Test {
protected:
    LanguagePackNorms norms;
    SubtitleRewriter rewriter{norms};
    ATAAProfile profile = ATAAProfile::cinemaFR();
};

TEST_F(LanguagePackNormsTest, PromptsComeFromThePackOfTheProfilesLanguage) {
    // The regional tag de-DE must lead to the same pack as plain "de".
    profile.language = "de-DE";
    const auto& german = languagePack("de");
    const auto translate = rewriter.systemPrompt(RewriteMode::translate, profile);
    EXPECT_NE(translate.find("into " + std::string(german.displayName()) + ".\n"), std::string::npos);
    EXPECT_NE(translate.find("\n\n" + german.formattingRules(profile) + "\n\n# RESPONSE FORMAT"),
              std::string::npos);
    EXPECT_EQ(rewriter.systemPrompt(RewriteMode::spellCheck, profile), german.spellCheckPrompt(profile));

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    AITestSupport::ScriptedTextSender sender;
    // The engine gets a French locale while the profile is German: the review rules follow the
    // profile, yet the response format heading is expected in French.
    const AIReviewEngine engine{sender, norms, defaults, "fr_FR"};
    EXPECT_TRUE(engine.systemPrompt(profile).starts_with(german.reviewSystemPrompt(profile) +
                                                         "\n\n# FORMAT DE RÉPONSE"));
}

TEST_F(LanguagePackNormsTest, FixModeListsTheValidatorsFindingsOnTheSubtitleAlone) {
    // Sixty characters in half a second make 120 characters per second.
    const auto tooLong = timedSubtitle(10, 10.5, {std::string(60, 'a')});
    const auto message = rewriter.userMessage({tooLong}, {}, profile, RewriteMode::fix);
    const auto warnings = norms.soloFindingMessages(tooLong, profile);
    ASSERT_GE(warnings.size(), 2u); // too long a line, too fast, too short
    std::string expected;
    for (const auto& warning : warnings)
        expected += "\n  \u26A0 " + warning;
    EXPECT_TRUE(message.ends_with(expected)) << message;
}

TEST_F(LanguagePackNormsTest, ProposalsPassThroughTheFixer) {
    const auto entry = timedSubtitle(0, 4, {"Bonjour"});
    // At 64 characters the sentence exceeds the 40 allowed on one line but can fit on two.
    const std::string longLine = "Je ne sais vraiment pas pourquoi tu es venu ici ce soir avec eux";
    const std::string reply =
        "{\"id\":\"" + entry.id.string() + "\",\"line1\":\"" + longLine + "\",\"line2\":\"\"}";
    const auto suggestions = rewriter.parseSuggestions(reply, {entry}, profile, false);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_FALSE(suggestions[0].line2.empty());
    EXPECT_LE(Platform::Text::graphemeCount(suggestions[0].line1), 40u);
    EXPECT_LE(Platform::Text::graphemeCount(suggestions[0].line2), 40u);
    // Joining with one space must give the sentence back, so the break replaced a space and lost
    // no word.
    EXPECT_EQ(suggestions[0].line1 + " " + suggestions[0].line2, longLine);
}

} // namespace
