/*
 * Fixes the exact text that SubtitleRewriter exchanges with a model. Three stages are covered:
 * systemPrompt builds the instructions for a mode, userMessage lists context and entries through
 * formatEntry, and parseSuggestions turns the JSON lines of a reply back into proposals matched to
 * the entries by id. FakeNorms supplies short, recognisable rules and findings, so the expected
 * strings do not depend on a real language pack. Prompts are compared in full, so a changed word
 * or blank line in the rewriter needs the same change here.
 */
#include "Shotmark/ai/SubtitleRewriter.h"

#include "tests/Shotmark/ai/support/FakeNorms.h"

#include "tests/Shotmark/ai/support/TimedSubtitle.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using AITestSupport::timedSubtitle;

// Counts matches that do not overlap, since each search resumes after the previous match: "aa"
// occurs once in "aaa". The piece must not be empty, or the search would never move forward.
std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Builds one reply line in the format the prompts ask for. The texts go in unescaped, so callers
// must pass none with quotes, backslashes or line breaks, or the row stops being valid JSON.
std::string row(const SubtitleEntry& entry, const std::string& line1, const std::string& line2) {
    return "{\"id\":\"" + entry.id.string() + "\",\"line1\":\"" + line1 + "\",\"line2\":\"" + line2 + "\"}";
}

class SubtitleRewriterTest : public ::testing::Test {
protected:
    SubtitleRewriterTest() {
        // Set explicitly, so the figures expected in the prompts do not hang on the profile's
        // defaults.
        profile.maxCharsPerLine = 40;
        profile.maxCPS = 17;
        profile.language = "fr-FR";
    }

    // Declared before the rewriter because members are built in this order and the rewriter takes
    // the norms in its constructor. The rewriter sees later changes to this object, which is how
    // tests add findings after construction.
    AITestSupport::FakeNorms norms;
    SubtitleRewriter rewriter{norms};
    ATAAProfile profile;
};

// The line limit appears in four places and must read 40 in each one. The speed limit is printed
// with one decimal, so 17 becomes "17.0".
TEST_F(SubtitleRewriterTest, FixPromptPlacesTheFigures) {
    EXPECT_EQ(
        rewriter.systemPrompt(RewriteMode::fix, profile),
        "You are an expert in professional subtitling.\n\n# CONSTRAINT #1 — CHARACTER LIMIT "
        "(NON-NEGOTIABLE)\n\n"
        "Each line MUST be at most 40 characters.\nCount ALL characters: letters, spaces, accents, "
        "apostrophes, "
        "punctuation, dashes.\n\nIf the text doesn't fit in 2 lines of 40 chars, you MUST condense:\n- Use "
        "shorter synonyms\n- Remove non-essential words if meaning is preserved\n- Rephrase "
        "constructions\nBUT "
        "never remove a clause, complement, or information that changes the dialogue meaning.\n\n# OTHER "
        "ABSOLUTE CONSTRAINTS\n\n2. Maximum 2 lines per subtitle.\n3. Reading speed: max 17.0 c/s (total "
        "chars "
        "/ duration). If too fast, shorten the text.\n\n# RULES fr-FR\n\n# VERIFICATION (do this mentally "
        "before each response)\n\nFor each suggestion, verify:\n1. Count L1 characters: ≤ 40?\n2. Count L2 "
        "characters: ≤ 40?\n3. Is the meaning IDENTICAL to the original?\n4. No function word at end of "
        "L1?\n\n"
        "# RESPONSE FORMAT\n\nONE JSON line per modified subtitle, nothing "
        "else:\n{\"id\":\"<uuid>\",\"line1\":"
        "\"<text>\",\"line2\":\"<text or empty>\"}\n\nIf a subtitle already respects all constraints, don't "
        "include it.\nNo comments, no explanations.");
}

TEST_F(SubtitleRewriterTest, EveryModesPromptInFull) {
    // All three values differ from the fixture's, so a prompt with a figure or language fixed in
    // its text would fail here.
    profile.maxCharsPerLine = 37;
    profile.maxCPS = 15.5;
    profile.language = "en-US";
    // The closing instruction differs by mode: condensing adds no demand on which subtitles to
    // return, rebalancing wants every changed subtitle of the group, and translating wants all of
    // them. Translation also names the target language in words, "English" for en-US, besides the
    // tag in the rules heading.
    const std::vector<std::pair<RewriteMode, std::string>> cases{
        {RewriteMode::condense,
         "You are an expert in professional subtitling.\n\n"
         "# OBJECTIVE\n\n"
         "The subtitler asks you to CONDENSE the text. The subtitle is technically compliant, but the "
         "dialogue is dense and reading is uncomfortable. Goal: shorten the text to lower CPS and improve "
         "reading comfort.\n\n"
         "# CONDENSATION TECHNIQUES\n\n"
         "1. Replace long constructions with shorter equivalents\n2. Remove non-essential words "
         "(intensifiers, repetitions, hesitations)\n3. Use shorter synonyms when possible\n4. If 2 lines "
         "become unnecessary after condensation, merge to 1 line\n\n"
         "# IMPERATIVE RULES\n\n"
         "- MEANING must remain identical\n- Keep the language register (formal/informal/slang)\n- Maximum "
         "37 characters per line\n- No function word alone at end of L1\n- You MUST propose shorter text "
         "than the original.\n\n"
         "# RULES en-US\n\n"
         "# RESPONSE FORMAT\n\n"
         "ONE JSON line per modified subtitle, nothing "
         "else:\n{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n\n"
         "No comments, no explanations."},
        {RewriteMode::rebalance,
         "You are an expert in professional subtitling.\n\n"
         "# OBJECTIVE\n\n"
         "You receive a GROUP of consecutive subtitles from the same scene. Some have CPS too high (too much "
         "text for the duration), others are underused. Goal: REDISTRIBUTE text between the group's "
         "subtitles to balance reading speeds.\n\n"
         "# REDISTRIBUTION RULES\n\n"
         "1. TIMECODES do NOT change. You only modify text (line1, line2).\n2. The GROUP's OVERALL MEANING "
         "must remain identical.\n3. Redistribution must respect chronological dialogue order.\n4. Each "
         "subtitle must be self-contained and understandable alone.\n5. Maximum 37 characters per line, "
         "maximum 2 lines per subtitle.\n6. Target CPS: between 10 and 15.5 c/s per subtitle.\n7. If "
         "redistribution alone isn't enough, CONDENSE the text.\n\n"
         "# TECHNIQUES\n\n"
         "- Move end of a sentence to the next subtitle\n- Move beginning of a sentence to the previous "
         "subtitle\n- Rephrase to shorten an overloaded subtitle\n- If a subtitle becomes empty, fill with "
         "\"…\" in line1\n\n"
         "# RULES en-US\n\n"
         "# RESPONSE FORMAT\n\n"
         "ONE JSON line per modified subtitle, nothing "
         "else:\n{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n\n"
         "You MUST return ALL subtitles from the group whose text has changed.\nNo comments, no "
         "explanations."},
        {RewriteMode::antiPyramidal,
         "You are an expert in professional subtitling.\n\n"
         "# OBJECTIVE\n\n"
         "Fix the ANTI-PYRAMIDAL form of subtitles. In professional subtitling, line 1 (L1) should be "
         "SHORTER or EQUAL to line 2 (L2). This is the \"pyramidal form\": text widens toward the bottom.\n\n"
         "# METHOD (in order of preference)\n\n"
         "1. **Redistribute**: move the break point between L1 and L2 so that L1 ≤ L2.\n2. **Rephrase "
         "slightly**: use synonyms or equivalent constructions to shorten L1 or lengthen L2. Meaning MUST "
         "remain identical.\n3. **Merge**: if total text fits on 1 line (≤ 37 chars), merge into L1 only.\n\n"
         "# ABSOLUTE CONSTRAINTS\n\n"
         "- Maximum 37 characters per line, maximum 2 lines.\n- MEANING must be IDENTICAL to the "
         "original.\n- Keep the language register.\n- Reading speed: max 15.5 c/s.\n\n"
         "# RULES en-US\n\n"
         "# VERIFICATION\n\n"
         "Before each response, verify:\n1. Is L1 ≤ L2 in character count? (COUNT THEM)\n2. No function word "
         "at end of L1?\n3. Is the meaning identical to the original?\n4. Each line ≤ 37 characters?\n\n"
         "# RESPONSE FORMAT\n\n"
         "ONE JSON line per modified subtitle, nothing "
         "else:\n{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n\n"
         "You MUST propose a correction for each anti-pyramidal subtitle.\nNo comments, no explanations."},
        {RewriteMode::translate,
         "You are an expert professional subtitle translator.\n\n"
         "# OBJECTIVE\n\n"
         "Translate the following subtitles into English.\nAuto-detect the source language from the text.\n\n"
         "# CONTEXT USAGE\n\n"
         "Context subtitles (marked \"do not modify\") are provided for continuity. Use them to maintain "
         "consistency of pronouns, formal/informal address, language register, character names, and "
         "narrative flow. Do NOT translate or return context subtitles.\n\n"
         "# TRANSLATION RULES\n\n"
         "1. MEANING must be preserved exactly — this is dialogue translation.\n2. Adapt idioms and "
         "expressions naturally into English.\n3. Keep the language register (formal/informal/slang).\n4. If "
         "the original is dense, you MAY condense during translation to respect reading speed "
         "constraints.\n\n"
         "# SUBTITLE CONSTRAINTS (NON-NEGOTIABLE)\n\n"
         "1. Each line MUST be at most 37 characters.\n2. Maximum 2 lines per subtitle.\n3. Reading speed: "
         "max 15.5 c/s (total chars / duration). If too fast, condense the translation.\n\n"
         "# RULES en-US\n\n"
         "# RESPONSE FORMAT\n\n"
         "ONE JSON line per subtitle, nothing "
         "else:\n{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n\n"
         "You MUST return ALL subtitles (every subtitle changes during translation).\nNo comments, no "
         "explanations."},
    };
    for (const auto& [mode, expected] : cases)
        EXPECT_EQ(rewriter.systemPrompt(mode, profile), expected);
    // Spell checking has no frame from the rewriter: the prompt is the norms' text alone, without
    // the shared response format section.
    EXPECT_EQ(rewriter.systemPrompt(RewriteMode::spellCheck, profile), "SPELL en-US");
}

TEST_F(SubtitleRewriterTest, EntryDescriptionTagsAndText) {
    // 14 + 14 characters over 2.4 seconds give 11.67, shown as 11.7. Quotes inside the text are
    // not escaped, because this description is read by the model and is not JSON.
    auto twoLines = timedSubtitle(10.0, 12.4, {"Il a dit \"non\"", "et c'est tout."});
    EXPECT_EQ(SubtitleRewriter::formatEntry(twoLines),
              "(duree=2.40s cps=11.7 L1=14chars L2=14chars) L1:\"Il a dit \"non\"\" L2:\"et c'est tout.\"");

    // The accent is a separate combining mark, so the word has six code points but must count as
    // five characters. Equal start and end times must print a speed of 0.0 and not divide by zero.
    auto oneLine = timedSubtitle(1.0, 1.0, {"Cre\u0300me"});
    oneLine.isItalic = true;
    oneLine.isDialog = true;
    EXPECT_EQ(SubtitleRewriter::formatEntry(oneLine),
              "(duree=0.00s cps=0.0 L1=5chars italic dialog) L1:\"Cre\u0300me\"");

    // A negative duration is shown as it is, while the speed falls back to 0.0. The empty second
    // line gets neither a count nor an L2 text.
    EXPECT_EQ(SubtitleRewriter::formatEntry(timedSubtitle(3.0, 2.0, {"a", ""})),
              "(duree=-1.00s cps=0.0 L1=1chars) L1:\"a\"");
    // With no lines at all, L1 is still printed as an empty text of 0 characters, so the
    // description keeps its shape.
    EXPECT_EQ(SubtitleRewriter::formatEntry(timedSubtitle(0.0, 2.0, {})),
              "(duree=2.00s cps=0.0 L1=0chars) L1:\"\"");
}

TEST_F(SubtitleRewriterTest, UserMessageShowsTheLastContextAndFindings) {
    std::vector<SubtitleEntry> context;
    // Twelve context entries exceed what either mode below quotes, which makes the cut visible.
    for (int i = 0; i < 12; ++i)
        context.push_back(timedSubtitle(i, i + 1, {"contexte " + std::to_string(i)}));
    const std::vector<SubtitleEntry> entries{timedSubtitle(20, 22, {"trop long"}),
                                             timedSubtitle(22, 24, {"correct"})};
    // Findings are keyed by the first line of an entry, so only the first of the two entries gets
    // warnings.
    norms.findingsByLine1["trop long"] = {"Ligne trop longue", "Vitesse trop élevée"};

    const auto message = rewriter.userMessage(entries, context, profile, RewriteMode::fix);
    std::string expected = "--- Contexte (ne pas modifier) ---\n";
    // A fix request quotes just the last five context entries, 7 to 11, in their original order:
    // those nearest to the subtitles being worked on.
    for (int i = 7; i < 12; ++i)
        expected += "[" + context[i].id.string() + "] " + SubtitleRewriter::formatEntry(context[i]) + "\n";
    // The context block ends with a blank line before the header of the entries.
    expected += "\n--- Sous-titres a verifier et corriger ---\n";
    expected += "[" + entries[0].id.string() + "] " + SubtitleRewriter::formatEntry(entries[0]) + "\n";
    // Warnings follow directly below their entry, one per line and indented by two spaces.
    expected += "  \u26A0 Ligne trop longue\n  \u26A0 Vitesse trop élevée\n";
    // No line break after the last entry: the message ends with its text.
    expected += "[" + entries[1].id.string() + "] " + SubtitleRewriter::formatEntry(entries[1]);
    EXPECT_EQ(message, expected);

    const auto translation = rewriter.userMessage(entries, context, profile, RewriteMode::translate);
    // Translation takes ten context entries, 2 to 11, where fixing takes five. The search text is
    // lower case and ends in a space, so a heading that begins with "Contexte" is not counted.
    EXPECT_EQ(occurrences(translation, "contexte "), 10u);
    // The finding set above still exists, but this mode must leave it out.
    EXPECT_EQ(occurrences(translation, "\u26A0"), 0u);
}

TEST_F(SubtitleRewriterTest, HeadersAndFindingsPerMode) {
    const std::vector<SubtitleEntry> entries{timedSubtitle(0, 2, {"x"})};
    norms.findingsByLine1["x"] = {"finding"};
    // The flag says whether the mode passes the validator's findings on. Condensing, spell
    // checking and translating leave them out.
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
        // Without context the message opens with the header itself, and the bracketed id follows
        // on the next line.
        EXPECT_TRUE(message.starts_with(header + "\n[")) << message;
        // Compared with the flag in both directions, so a finding that shows up in a mode that
        // should omit it fails as well.
        EXPECT_EQ(message.ends_with("\n  \u26A0 finding"), listsFindings) << header;
    }
}

TEST_F(SubtitleRewriterTest, RepliesBecomeFixedProposalsById) {
    const auto first = timedSubtitle(0, 2, {"Bonjour", "à tous"});
    const auto second = timedSubtitle(2, 4, {"Attends..."});
    const auto third = timedSubtitle(4, 6, {"Même texte"});
    const auto contextOnly = timedSubtitle(-2, 0, {"contexte"});
    const std::vector<SubtitleEntry> entries{first, second, third};
    // An id with its letters in lower case serves below as one that must not match: ids are
    // compared exactly as the request wrote them.
    std::string lowerCaseId = first.id.string();
    for (auto& c : lowerCaseId)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    // Mixes three usable rows with input that must be passed over without stopping the parse:
    // prose, code fences, an unchanged text, an id known only from context, an id in lower case, a
    // missing line2, a null line2 and a row wrapped in an array.
    const std::string reply =
        "Voici mes propositions :\n```json\n" + row(first, "Salut | tout le monde", "") + "\n" +
        row(second, "Attends... | non", "vraiment") + "\n" + row(third, "Même texte", "") + "\n" +
        row(contextOnly, "autre", "") + "\n{\"id\":\"" + lowerCaseId +
        "\",\"line1\":\"a\",\"line2\":\"\"}\n{\"id\":\"" + first.id.string() +
        "\",\"line1\":\"a\"}\n{\"id\":\"" + first.id.string() + "\",\"line1\":\"a\",\"line2\":null}\n[" +
        row(first, "tableau", "") + "]\n" + row(first, "Bonsoir", "") + "\n```";
    const auto suggestions = rewriter.parseSuggestions(reply, entries, profile, false);
    ASSERT_EQ(suggestions.size(), 3u);
    // A bar in line1 is taken as the line break when line2 is empty, and the spaces around it are
    // dropped.
    EXPECT_EQ(suggestions[0], (RewriteSuggestion{first.id, first, "Salut", "tout le monde", false}));
    EXPECT_EQ(suggestions[1].id, second.id);
    // Here line2 already has text, so the bar stays in line1 as an ordinary character. The three
    // dots become a single ellipsis character.
    EXPECT_EQ(suggestions[1].line1, "Attends\u2026 | non");
    EXPECT_EQ(suggestions[1].line2, "vraiment");
    // A second row for the same id does not replace the first: both proposals are kept, in the
    // order of the reply.
    EXPECT_EQ(suggestions[2], (RewriteSuggestion{first.id, first, "Bonsoir", "", false}));

    // With the last argument true, a proposal equal to the original text is kept; the same row was
    // dropped above with false.
    const auto kept = rewriter.parseSuggestions(row(third, "Même texte", ""), entries, profile, true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].line1, "Même texte");
    EXPECT_EQ(kept[0].original, third);
}

TEST_F(SubtitleRewriterTest, DuplicateIdsInARequestDoNotBreakTheLookup) {
    const auto first = timedSubtitle(0, 2, {"un"});
    auto twin = timedSubtitle(2, 4, {"deux"});
    // Two entries now share one id, so a lookup by id has two candidates.
    twin.id = first.id;
    const auto suggestions =
        rewriter.parseSuggestions(row(first, "trois", ""), {first, twin}, profile, false);
    ASSERT_EQ(suggestions.size(), 1u);
    // The earlier entry wins, and the one row yields one proposal, not one for each twin.
    EXPECT_EQ(suggestions[0].original, first);
}

} // namespace
