/*
 * Tests the review of subtitles by a language model, from the text of the request to the issues
 * handed back. The engine cuts the list into batches of 50, sends a prompt for each through a text
 * sender, parses the reply lines into issues and reports progress along the way. Most tests use a
 * scripted sender that hands out prepared answers in order and records the prompts. The last one
 * joins the engine to the real provider and a fake server, then saves and reopens a project
 * holding the results.
 */
#include "Shotmark/ai/AIReviewEngine.h"

#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/FakeNorms.h"
#include "tests/Shotmark/ai/support/ScriptedTextSender.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Shotmark;

namespace {

// Start time equals the position and each entry lasts 2, so consecutive entries overlap. That does
// not matter here, because the request text contains no times.
SubtitleEntry subtitle(std::int64_t position, std::vector<std::string> lines, bool dialog = false,
                       bool italic = false) {
    SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = static_cast<double>(position);
    entry.timeEnd = entry.timeStart + 2;
    entry.lines = std::move(lines);
    entry.isDialog = dialog;
    entry.isItalic = italic;
    return entry;
}

// Positions run from 1 to count, and the five-letter text explains the "(5c)" expected in the
// messages.
std::vector<SubtitleEntry> numbered(std::size_t count) {
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 1; i <= count; ++i)
        entries.push_back(subtitle(static_cast<std::int64_t>(i), {"Ligne"}));
    return entries;
}

struct ProgressCall {
    std::size_t batch;
    std::size_t batchCount;
    std::string label;
    bool operator==(const ProgressCall&) const = default;
};

class AIReviewEngineTest : public ::testing::Test {
protected:
    using Outcome = Platform::Result<std::vector<AIReviewIssue>, AIProviderError>;

    // Turns the callback interface into a plain return value by draining the main queue until the
    // completion has run. The progress calls are collected in the fixture on the way.
    Outcome review(std::vector<SubtitleEntry> entries,
                   std::optional<ATAAProfile> profile = ATAAProfile::cinemaFR()) {
        std::optional<Outcome> outcome;
        engine.review(
            std::move(entries), std::move(profile), std::nullopt,
            [this](std::size_t batch, std::size_t count, const std::string& label) {
                progress.push_back({batch, count, label});
            },
            [&](Outcome result) { outcome = std::move(result); });
        EXPECT_TRUE(Platform::MainQueue::drainUntil([&] { return outcome.has_value(); }, 10));
        // If the wait runs out, a recognisable error is returned instead of reading an empty
        // optional, so the calling test fails with a clear cause.
        return outcome ? std::move(*outcome) : Platform::fail(AIProviderError::decodingError("no outcome"));
    }

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    AITestSupport::FakeNorms norms;
    AITestSupport::ScriptedTextSender sender;
    // Declared after everything it is built from, so those objects exist before it and are
    // destroyed after it.
    AIReviewEngine engine{sender, norms, defaults, "fr_FR"};
    std::vector<ProgressCall> progress;
};

TEST_F(AIReviewEngineTest, UserMessageListsEachSubtitleWithItsCounts) {
    // Entry 14 counts 10 characters: the letter e with its combining accent is one, and the empty
    // second line is dropped along with its separator. Entry 15 has no lines and still gets a row
    // with 0c. Entry 16 shows that only the first two lines are sent.
    const std::vector<SubtitleEntry> batch{
        subtitle(12, {"Tu viens ce soir ?", "Je ne sais pas encore."}, true),
        subtitle(13, {"Une seule ligne de texte"}),
        subtitle(14, {"Caf\u00E9 cre\u0300me", ""}, false, true),
        subtitle(15, {}, true, true),
        subtitle(16, {"un", "deux", "trois"}),
    };
    EXPECT_EQ(AIReviewEngine::userMessage(batch),
              "--- Sous-titres à réviser ---\n"
              "#12 [dialogue] (L1:18c L2:22c) Tu viens ce soir ? | Je ne sais pas encore.\n"
              "#13 (24c) Une seule ligne de texte\n"
              "#14 [italique] (10c) Caf\u00E9 cre\u0300me\n"
              "#15 [dialogue] [italique] (0c) \n"
              "#16 (L1:2c L2:4c) un | deux");
}

TEST_F(AIReviewEngineTest, SystemPromptInFrenchHasNoLanguageInstruction) {
    ATAAProfile profile;
    profile.name = "Netflix";
    profile.maxCharsPerLine = 42;
    // The limit of 42 appears twice, in the opening line and in the reminder about line length,
    // and both must follow the profile. The keys in the format example are the ones parseReply
    // reads.
    EXPECT_EQ(
        engine.systemPrompt(profile),
        "REVIEW Netflix 42\n\n# FORMAT DE RÉPONSE\n\nUNE ligne JSON par sous-titre problématique (jamais 2+ "
        "lignes pour le même sous-titre) :\n{\"position\":<num>,\"type\":\"<catégorie principale>\","
        "\"message\":\"<description>\",\"suggestion\":\"<correction complète ou null>\"}\n\nPour le champ "
        "\"suggestion\" : donne le texte corrigé complet du sous-titre. Si le sous-titre a deux lignes, "
        "sépare-les par \" | \" (espace pipe espace). Exemple : \"Première ligne | Deuxième ligne\". "
        "IMPORTANT : la coupure \" | \" doit tomber sur une frontière syntaxique naturelle. Rappel : chaque "
        "ligne ≤ 42 caractères.\n\nPas de commentaire, pas d'explication, pas de résumé.\nSi aucun problème "
        "n'est détecté, ne renvoie RIEN (réponse vide).");
}

TEST_F(AIReviewEngineTest, OtherInterfaceLanguagesNameTheLanguageOfTheMessages) {
    // The percent sign marks where the language name goes; the loop replaces it on a fresh copy
    // for each locale.
    const std::string instruction =
        "\n\nIMPORTANT: Write ALL \"message\" values in %. The \"suggestion\" field must "
        "remain in the subtitle's original language.";
    // The region is ignored and each language is named in itself. An empty or unknown locale falls
    // back to English.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_DE", "Deutsch"}, {"en_US", "English"}, {"es", "español"}, {"", "English"}, {"zz_ZZ", "English"}};
    for (const auto& [locale, name] : cases) {
        AIReviewEngine localised{sender, norms, defaults, locale};
        const auto prompt = localised.systemPrompt(ATAAProfile::cinemaFR());
        auto expected = instruction;
        expected.replace(expected.find('%'), 1, name);
        // The instruction must come last, directly after the response format, so the check is on
        // the end of the prompt.
        EXPECT_TRUE(prompt.ends_with("(réponse vide)." + expected)) << locale << ": " << prompt;
    }
}

TEST_F(AIReviewEngineTest, ReplyRowsBecomeIssuesOfTheirSubtitles) {
    const std::vector<SubtitleEntry> batch{subtitle(11, {"a"}), subtitle(12, {"b"}), subtitle(13, {"c"}),
                                           subtitle(14, {"d"}), subtitle(15, {"e"})};
    // Four rows survive. The first is refused for the capital in its type, so the next row for 12
    // wins and the third is a duplicate. Subtitle 99 is not in the batch. The rows for 11 fail in
    // turn: no message, a fractional number, text after the object. The prose and the code fences
    // are skipped.
    const std::string reply =
        "Voici les problèmes trouvés :\n"
        "```json\n"
        "{\"position\":12,\"type\":\"Orthographe\",\"message\":\"capitale\"}\n"
        "{\"position\":12,\"type\":\"orthographe\",\"message\":\"faute\",\"suggestion\":\"Bonjour | toi\"}\n"
        "{\"position\":12,\"type\":\"style\",\"message\":\"second row for 12\"}\n"
        "\u00A0\t{\"position\":13,\"type\":\"coherence\",\"message\":\"sans "
        "suggestion\",\"suggestion\":null}\u2028"
        "{\"position\":14,\"type\":\"registre\",\"message\":\"texte\",\"suggestion\":\"null\"}\r\n"
        "{\"position\":99,\"type\":\"style\",\"message\":\"autre lot\"}\n"
        "{\"position\":11,\"type\":\"style\"}\n"
        "{\"position\":11.0,\"type\":\"style\",\"message\":\"fraction\"}\n"
        "{\"position\":11,\"type\":\"style\",\"message\":\"x\"} trailing\n"
        "{\"position\":15,\"type\":\"ponctuation\",\"message\":\"ok\",\"suggestion\":\"\"}\n"
        "```\n";
    const auto issues = AIReviewEngine::parseReply(reply, batch);
    ASSERT_EQ(issues.size(), 4u);
    EXPECT_EQ(issues[0].position, 12);
    EXPECT_EQ(issues[0].entryID, batch[1].id);
    EXPECT_EQ(issues[0].type, AIReviewIssue::IssueType::orthographe);
    EXPECT_EQ(issues[0].message, "faute");
    EXPECT_EQ(issues[0].suggestion, "Bonjour | toi");
    EXPECT_EQ(issues[1].entryID, batch[2].id);
    // JSON null means no suggestion, while the string "null" and the empty string are kept as
    // text. Only the first becomes nullopt.
    EXPECT_EQ(issues[1].suggestion, std::nullopt);
    EXPECT_EQ(issues[2].entryID, batch[3].id);
    EXPECT_EQ(issues[2].suggestion, "null");
    EXPECT_EQ(issues[3].entryID, batch[4].id);
    EXPECT_EQ(issues[3].suggestion, "");
    EXPECT_NE(issues[0].id, issues[1].id);
}

TEST_F(AIReviewEngineTest, PositionsSharedWithinABatchAreNotAttributed) {
    // Two entries share position 7, so a row for 7 cannot be tied to one of them and is dropped
    // rather than guessed. Position 8 is unique and keeps its issue.
    const std::vector<SubtitleEntry> batch{subtitle(7, {"a"}), subtitle(7, {"b"}), subtitle(8, {"c"})};
    const auto issues = AIReviewEngine::parseReply("{\"position\":7,\"type\":\"style\",\"message\":\"m\"}\n"
                                                   "{\"position\":8,\"type\":\"style\",\"message\":\"m\"}",
                                                   batch);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].entryID, batch[2].id);
}

TEST_F(AIReviewEngineTest, EmptyListNeedsNoRequest) {
    auto outcome = review({});
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome->empty());
    // The completion still runs with an empty list, but without a request or a progress call, so
    // callers need no special case.
    EXPECT_TRUE(sender.prompts.empty());
    EXPECT_TRUE(progress.empty());
}

TEST_F(AIReviewEngineTest, FiftyOneSubtitlesGoInTwoBatches) {
    // One answer for each batch, used in order: 51 entries make one batch of 50 and one of 1.
    sender.answers = {std::string("{\"position\":50,\"type\":\"style\",\"message\":\"m\"}"),
                      std::string("{\"position\":51,\"type\":\"grammaire\",\"message\":\"m\"}")};
    auto outcome = review(numbered(51));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->size(), 2u);
    EXPECT_EQ((*outcome)[0].position, 50);
    EXPECT_EQ((*outcome)[1].position, 51);

    ASSERT_EQ(sender.prompts.size(), 2u);
    // Built again because review took the first list by value. The message depends only on
    // positions, text and flags, so an equal list gives the same string.
    const auto batch1 = numbered(51);
    EXPECT_EQ(sender.prompts[0].userMessage, AIReviewEngine::userMessage(std::span(batch1).first(50)));
    EXPECT_EQ(sender.prompts[1].userMessage, "--- Sous-titres à réviser ---\n#51 (5c) Ligne");
    EXPECT_EQ(sender.prompts[0].maxTokens, 4096);
    EXPECT_EQ(sender.prompts[1].system, engine.systemPrompt(ATAAProfile::cinemaFR()));
    // A label holds its key, the batch number, the batch count and the first and last subtitle
    // covered. The second batch therefore reads 51 to 51.
    EXPECT_EQ(progress, (std::vector<ProgressCall>{{1, 2, "ai.batchProgress 1 2 1 50"},
                                                   {2, 2, "ai.batchProgress 2 2 51 51"}}));
}

TEST_F(AIReviewEngineTest, FiftySubtitlesAreOneBatch) {
    sender.answers = {std::string("")};
    ASSERT_TRUE(review(numbered(50)).ok());
    // Exactly 50 must not leave an empty second batch behind.
    EXPECT_EQ(sender.prompts.size(), 1u);
}

TEST_F(AIReviewEngineTest, FailedBatchAmongFindingsGivesPartialResults) {
    // The second of three batches fails, yet the third is still sent: its finding at 120 lies in
    // the range 101 to 150.
    sender.answers = {std::string("{\"position\":3,\"type\":\"style\",\"message\":\"m\"}"),
                      Platform::fail(AIProviderError::httpError(500, "down")),
                      std::string("{\"position\":120,\"type\":\"style\",\"message\":\"m\"}")};
    auto outcome = review(numbered(150));
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->size(), 2u);
    EXPECT_EQ((*outcome)[1].position, 120);
    // Three calls for the batches and a fourth for the warning. That last call repeats the final
    // batch number, so a progress display stays at 3 of 3.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_EQ(progress.back(),
              (ProgressCall{3, 3, "\u26A0 1 lot(s) \u00E9chou\u00E9(s) \u2014 r\u00E9sultats partiels"}));
}

TEST_F(AIReviewEngineTest, FailureWithNothingFoundEndsWithTheLastError) {
    // The middle batch succeeds but finds nothing. An empty success would hide the two failures,
    // so the review fails, with the later error rather than the first.
    sender.answers = {Platform::fail(AIProviderError::noAPIKey()), std::string("nothing to report"),
                      Platform::fail(AIProviderError::httpError(401, "bad key"))};
    auto outcome = review(numbered(101));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), AIProviderError::httpError(401, "bad key"));
    // No fourth call: the warning about partial results appears only when there are some.
    EXPECT_EQ(progress.size(), 3u);
}

TEST_F(AIReviewEngineTest, DefaultsAreCinemaFRAndTheSavedConfiguration) {
    const AIProviderConfig saved{AIProviderKind::mistral, "https://m", "mistral-small-latest", ""};
    saved.save(defaults);
    sender.answers = {std::string("")};
    ASSERT_TRUE(review(numbered(1), std::nullopt).ok());
    // With no configuration passed, the engine hands the sender the one saved in the defaults, not
    // an empty choice.
    EXPECT_EQ(sender.configs.at(0), saved);
    // Without a profile the Cinéma FR one applies, with its limit of 40 characters.
    EXPECT_TRUE(sender.prompts.at(0).system->starts_with("REVIEW Cin\u00E9ma FR 40\n"));
}

TEST(AIReviewEngineRoundTripTest, ReviewThroughTheProviderSurvivesAProjectSaveAndReload) {
    AITestSupport::AIProviderRig rig;
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    const std::string row =
        "{\"position\":2,\"type\":\"grammaire\",\"message\":\"accord\",\"suggestion\":\"Ils sont | là\"}";
    // The extra pair of braces makes content an array with one object. The row is wrapped in code
    // fences to take the same parsing path as a real reply.
    rig.server.enqueue(
        200, nlohmann::json{{"content", {{{"type", "text"}, {"text", "```\n" + row + "\n```"}}}}}.dump());

    SubtitleProject project;
    project.setEntries({subtitle(1, {"Bonjour"}), subtitle(2, {"Ils est", "là"})});
    AITestSupport::FakeNorms norms;
    // Engine and provider share the rig's defaults, so both see the configuration that useProvider
    // set up.
    AIReviewEngine engine{rig.provider, norms, rig.defaults, "fr_FR"};
    std::optional<Platform::Result<std::vector<AIReviewIssue>, AIProviderError>> outcome;
    engine.review(
        project.entries(), project.ataaProfile(), std::nullopt, [](auto, auto, const auto&) {},
        [&](auto result) { outcome = std::move(result); });
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return outcome.has_value(); }, 30));
    ASSERT_TRUE(outcome->ok());

    const auto body = nlohmann::json::parse(rig.server.requests().at(0).body);
    EXPECT_EQ(body.at("max_tokens"), 4096);
    EXPECT_EQ(body.at("system"), engine.systemPrompt(project.ataaProfile()));
    EXPECT_EQ(body.at("messages").at(0).at("content"), AIReviewEngine::userMessage(project.entries()));

    const auto issues = outcome->value();
    // Fatal because the first issue is used below, for the dismissed set and for every comparison
    // after reopening.
    ASSERT_EQ(issues.size(), 1u);
    // The quarter second is exact in binary, so a date rounded to whole seconds on saving would
    // show up. The issue is also marked as dismissed to cover that set.
    project.setAiReviewResults(
        AIReviewResults{issues, Platform::Date::fromUnixSeconds(1'800'000'000.25), {issues[0].id}});
    const auto file = rig.folder / "review.shotmark";
    ASSERT_TRUE(project.save(file, SubtitleStyleProfile{}).ok());

    auto reopened = SubtitleProject::open(file);
    ASSERT_TRUE(reopened.ok()) << reopened.error().key;
    const auto& results = (*reopened)->aiReviewResults();
    ASSERT_TRUE(results.has_value());
    ASSERT_EQ(results->issues.size(), 1u);
    EXPECT_EQ(results->issues[0].id, issues[0].id);
    // The link is by entry id, not by position, so it must still name the second subtitle after
    // the file has been read back.
    EXPECT_EQ(results->issues[0].entryID, project.entries()[1].id);
    EXPECT_EQ(results->issues[0].type, AIReviewIssue::IssueType::grammaire);
    EXPECT_EQ(results->issues[0].message, "accord");
    EXPECT_EQ(results->issues[0].suggestion, "Ils sont | là");
    EXPECT_EQ(results->dismissed, std::set<Platform::Uuid>{issues[0].id});
    EXPECT_DOUBLE_EQ(results->date.unixSeconds(), 1'800'000'000.25);
}

} // namespace
