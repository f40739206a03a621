#include "Shotmark/ai/SubtitleRewriter.h"

#include "tests/Shotmark/ai/support/FakeNorms.h"

#include "tests/Shotmark/ai/support/TimedSubtitle.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using AITestSupport::timedSubtitle;

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

std::string row(const SubtitleEntry& entry, const std::string& line1, const std::string& line2) {
    return "{\"id\":\"" + entry.id.string() + "\",\"line1\":\"" + line1 + "\",\"line2\":\"" + line2 + "\"}";
}

class SubtitleRewriterTest : public ::testing::Test {
protected:
    SubtitleRewriterTest() {
        profile.maxCharsPerLine = 40;
        profile.maxCPS = 17;
        profile.language = "fr-FR";
    }

    AITestSupport::FakeNorms norms;
    SubtitleRewriter rewriter{norms};
    ATAAProfile profile;
};

TEST_F(SubtitleRewriterTest, FixPromptPlacesTheFigures) {
    EXPECT_EQ(rewriter.systemPrompt(RewriteMode::fix, profile),
              "You are an expert in professional subtitling.\n\n# CONSTRAINT #1 — CHARACTER LIMIT (NON-NEGOTIABLE)\n\n"
              "Each line MUST be at most 40 characters.\nCount ALL characters: letters, spaces, accents, apostrophes, "
              "punctuation, dashes.\n\nIf the text doesn't fit in 2 lines of 40 chars, you MUST condense:\n- Use "
              "shorter synonyms\n- Remove non-essential words if meaning is preserved\n- Rephrase constructions\nBUT "
              "never remove a clause, complement, or information that changes the dialogue meaning.\n\n# OTHER "
              "ABSOLUTE CONSTRAINTS\n\n2. Maximum 2 lines per subtitle.\n3. Reading speed: max 17.0 c/s (total chars "
              "/ duration). If too fast, shorten the text.\n\n# RULES fr-FR\n\n# VERIFICATION (do this mentally "
              "before each response)\n\nFor each suggestion, verify:\n1. Count L1 characters: ≤ 40?\n2. Count L2 "
              "characters: ≤ 40?\n3. Is the meaning IDENTICAL to the original?\n4. No function word at end of L1?\n\n"
              "# RESPONSE FORMAT\n\nONE JSON line per modified subtitle, nothing else:\n{\"id\":\"<uuid>\",\"line1\":"
              "\"<text>\",\"line2\":\"<text or empty>\"}\n\nIf a subtitle already respects all constraints, don't "
              "include it.\nNo comments, no explanations.");
}

TEST_F(SubtitleRewriterTest, EveryModePlacesItsFiguresAndRules) {
    profile.maxCharsPerLine = 37;
    profile.maxCPS = 15.5;
    profile.language = "en-US";
    struct Case {
        RewriteMode mode;
        std::size_t maxChars;
        std::size_t maxCPS;
        std::string opening;
    };
    const std::vector<Case> cases{
        {RewriteMode::condense, 1, 0, "You are an expert in professional subtitling.\n\n# OBJECTIVE\n\nThe subtitler"},
        {RewriteMode::rebalance, 1, 1, "You are an expert in professional subtitling.\n\n# OBJECTIVE\n\nYou receive"},
        {RewriteMode::antiPyramidal, 3, 1, "You are an expert in professional subtitling.\n\n# OBJECTIVE\n\nFix the"},
        {RewriteMode::translate, 1, 1, "You are an expert professional subtitle translator.\n\n# OBJECTIVE\n\n"
                                       "Translate the following subtitles into English.\n"},
    };
    for (const auto& c : cases) {
        const auto prompt = rewriter.systemPrompt(c.mode, profile);
        SCOPED_TRACE(prompt);
        EXPECT_TRUE(prompt.starts_with(c.opening));
        EXPECT_EQ(occurrences(prompt, "37"), c.maxChars);
        EXPECT_EQ(occurrences(prompt, "15.5 c/s"), c.maxCPS);
        EXPECT_EQ(occurrences(prompt, "\n\n# RULES en-US\n\n# "), 1u);
        EXPECT_TRUE(prompt.ends_with("No comments, no explanations."));
    }
    const auto rebalance = rewriter.systemPrompt(RewriteMode::rebalance, profile);
    EXPECT_NE(rebalance.find("6. Target CPS: between 10 and 15.5 c/s per subtitle."), std::string::npos);
    EXPECT_NE(rebalance.find("fill with \"…\" in line1"), std::string::npos);
    EXPECT_EQ(occurrences(rewriter.systemPrompt(RewriteMode::translate, profile), "into English."), 2u);
    EXPECT_EQ(rewriter.systemPrompt(RewriteMode::spellCheck, profile), "SPELL en-US");
}

TEST_F(SubtitleRewriterTest, EntryDescriptionTagsAndText) {
    auto twoLines = timedSubtitle(10.0, 12.4, {"Il a dit \"non\"", "et c'est tout."});
    EXPECT_EQ(SubtitleRewriter::formatEntry(twoLines),
              "(duree=2.40s cps=11.7 L1=14chars L2=14chars) L1:\"Il a dit \"non\"\" L2:\"et c'est tout.\"");

    auto oneLine = timedSubtitle(1.0, 1.0, {"Cre\u0300me"});
    oneLine.isItalic = true;
    oneLine.isDialog = true;
    EXPECT_EQ(SubtitleRewriter::formatEntry(oneLine), "(duree=0.00s cps=0.0 L1=5chars italic dialog) L1:\"Cre\u0300me\"");

    EXPECT_EQ(SubtitleRewriter::formatEntry(timedSubtitle(3.0, 2.0, {"a", ""})), "(duree=-1.00s cps=0.0 L1=1chars) L1:\"a\"");
    EXPECT_EQ(SubtitleRewriter::formatEntry(timedSubtitle(0.0, 2.0, {})), "(duree=2.00s cps=0.0 L1=0chars) L1:\"\"");
}

TEST_F(SubtitleRewriterTest, UserMessageShowsTheLastContextAndFindings) {
    std::vector<SubtitleEntry> context;
    for (int i = 0; i < 12; ++i) context.push_back(timedSubtitle(i, i + 1, {"contexte " + std::to_string(i)}));
    const std::vector<SubtitleEntry> entries{timedSubtitle(20, 22, {"trop long"}), timedSubtitle(22, 24, {"correct"})};
    norms.findingsByLine1["trop long"] = {"Ligne trop longue", "Vitesse trop élevée"};

    const auto message = rewriter.userMessage(entries, context, profile, RewriteMode::fix);
    std::string expected = "--- Contexte (ne pas modifier) ---\n";
    for (int i = 7; i < 12; ++i) expected += "[" + context[i].id.string() + "] " + SubtitleRewriter::formatEntry(context[i]) + "\n";
    expected += "\n--- Sous-titres a verifier et corriger ---\n";
    expected += "[" + entries[0].id.string() + "] " + SubtitleRewriter::formatEntry(entries[0]) + "\n";
    expected += "  \u26A0 Ligne trop longue\n  \u26A0 Vitesse trop élevée\n";
    expected += "[" + entries[1].id.string() + "] " + SubtitleRewriter::formatEntry(entries[1]);
    EXPECT_EQ(message, expected);

    const auto translation = rewriter.userMessage(entries, context, profile, RewriteMode::translate);
    EXPECT_EQ(occurrences(translation, "contexte "), 10u);
    EXPECT_EQ(occurrences(translation, "\u26A0"), 0u);
}

TEST_F(SubtitleRewriterTest, HeadersAndFindingsPerMode) {
    const std::vector<SubtitleEntry> entries{timedSubtitle(0, 2, {"x"})};
    norms.findingsByLine1["x"] = {"finding"};
    const std::vector<std::tuple<RewriteMode, std::string, bool>> cases{
        {RewriteMode::fix, "--- Sous-titres a verifier et corriger ---", true},
        {RewriteMode::condense, "--- Sous-titres a condenser ---", false},
        {RewriteMode::rebalance, "--- Groupe a reequilibrer (meme scene, meme locuteur) ---", true},
        {RewriteMode::antiPyramidal, "--- Sous-titres anti-pyramidaux a corriger ---", true},
        {RewriteMode::spellCheck, "--- Sous-titres a verifier (orthographe/grammaire) ---", false},
        {RewriteMode::translate, "--- Subtitles to translate ---", false},
    };
    for (const auto& [mode, header, listsFindings] : cases) {
        const auto message = rewriter.userMessage(entries, {}, profile, mode);
        EXPECT_TRUE(message.starts_with(header + "\n[")) << message;
        EXPECT_EQ(message.ends_with("\n  \u26A0 finding"), listsFindings) << header;
    }
}

TEST_F(SubtitleRewriterTest, RepliesBecomeFixedProposalsById) {
    const auto first = timedSubtitle(0, 2, {"Bonjour", "à tous"});
    const auto second = timedSubtitle(2, 4, {"Attends..."});
    const auto third = timedSubtitle(4, 6, {"Même texte"});
    const auto contextOnly = timedSubtitle(-2, 0, {"contexte"});
    const std::vector<SubtitleEntry> entries{first, second, third};
    std::string lowerCaseId = first.id.string();
    for (auto& c : lowerCaseId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    const std::string reply = "Voici mes propositions :\n```json\n" + row(first, "Salut | tout le monde", "") + "\n" +
                              row(second, "Attends... | non", "vraiment") + "\n" + row(third, "Même texte", "") +
                              "\n" + row(contextOnly, "autre", "") + "\n{\"id\":\"" + lowerCaseId +
                              "\",\"line1\":\"a\",\"line2\":\"\"}\n{\"id\":\"" + first.id.string() +
                              "\",\"line1\":\"a\"}\n{\"id\":\"" + first.id.string() +
                              "\",\"line1\":\"a\",\"line2\":null}\n[" + row(first, "tableau", "") + "]\n" +
                              row(first, "Bonsoir", "") + "\n```";
    const auto suggestions = rewriter.parseSuggestions(reply, entries, profile, false);
    ASSERT_EQ(suggestions.size(), 3u);
    EXPECT_EQ(suggestions[0], (RewriteSuggestion{first.id, first, "Salut", "tout le monde", false}));
    EXPECT_EQ(suggestions[1].id, second.id);
    EXPECT_EQ(suggestions[1].line1, "Attends\u2026 | non");
    EXPECT_EQ(suggestions[1].line2, "vraiment");
    EXPECT_EQ(suggestions[2], (RewriteSuggestion{first.id, first, "Bonsoir", "", false}));

    const auto kept = rewriter.parseSuggestions(row(third, "Même texte", ""), entries, profile, true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].line1, "Même texte");
    EXPECT_EQ(kept[0].original, third);
}

TEST_F(SubtitleRewriterTest, DuplicateIdsInARequestDoNotBreakTheLookup) {
    const auto first = timedSubtitle(0, 2, {"un"});
    auto twin = timedSubtitle(2, 4, {"deux"});
    twin.id = first.id;
    const auto suggestions = rewriter.parseSuggestions(row(first, "trois", ""), {first, twin}, profile, false);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0].original, first);
}

} // namespace
