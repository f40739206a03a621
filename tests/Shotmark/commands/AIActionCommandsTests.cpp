/*
 * Runs the AI subtitle commands against a fake provider and checks the requests sent, the notes
 * posted, the proposals kept and the effect on the document. A test first queues the server's
 * answers in the order the requests will come, then starts a command and drains the main queue
 * until the loading flag drops or a callback fires. Rewriting and translating only fill the shared
 * AI state with proposals. The document and its undo history change when the proposal commands
 * accept one, which is why the tests check both stages apart.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/SubtitleRewriter.h"
#include "Shotmark/commands/AIProposalCommands.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/AIReviewIssueCommands.h"
#include "Shotmark/commands/AIRewriteCommand.h"
#include "Shotmark/commands/AITranslationCommand.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/FakeNorms.h"

#include <nlohmann/json.hpp>

namespace Shotmark::Testing {
namespace {

using Json = nlohmann::json;

// One answer row as the provider would write it. dump() without an indent puts the object on a
// single line, and reply() relies on that to send one row per line.
std::string proposalRow(const SubtitleEntry& entry, const std::string& line1, const std::string& line2 = {}) {
    return Json{{"id", entry.id.string()}, {"line1", line1}, {"line2", line2}}.dump();
}

// The ids named in one block of a user message: the lines that follow `header` up to an empty line.
std::vector<std::string> idsUnder(const std::string& message, const std::string& header) {
    std::vector<std::string> ids;
    auto at = message.find(header);
    if (at == std::string::npos) return ids;
    at = message.find('\n', at);
    // Each row starts with '[' and the id, so the id begins two characters after the line break.
    // The first line that starts otherwise ends the block. A missing header and an empty block
    // both give an empty list.
    while (at != std::string::npos && at + 1 < message.size() && message[at + 1] == '[') {
        // A UUID in text form has 36 characters.
        ids.push_back(message.substr(at + 2, 36));
        at = message.find('\n', at + 1);
    }
    return ids;
}

// Compared as exact text with the prompt, so a change of wording there has to be repeated here.
// The translation prompt uses this French header too, beside its own English one.
const std::string contextHeader = "--- Contexte (ne pas modifier) ---";

// The window's AI actions on subtitles, against a fake provider on 127.0.0.1.
class AIActionCommandsTest : public CommandFixture {
protected:
    // The order of these members matters: the rewriter is built from the norms, the services from
    // the rig and the rewriter, and the commands from the state and the services. Members are
    // initialized in the order they are declared.
    AITestSupport::AIProviderRig rig;
    AITestSupport::FakeNorms norms;
    SubtitleRewriter rewriter{norms};
    AIRewriteState aiState;
    int settingsOpened = 0;
    AIActionServices services{rig.provider, rewriter, rig.defaults, [this] { ++settingsOpened; }};
    // Optional so that a test can destroy the command while its request is still out.
    std::optional<AIRewriteCommand> rewrite{std::in_place, context, aiState, services};
    AITranslationCommand translation{context, aiState, services};
    AIProposalCommands proposals{context, aiState};

    // The choice of provider fixes the JSON shape that reply() writes and that request() and
    // userMessage() read.
    void SetUp() override { rig.useProvider(AIProviderKind::anthropic, "sk-ant"); }

    // Queues one successful answer; call it before the action that will use it. With no rows the
    // text is empty, which stands for a model that has nothing to propose.
    void reply(const std::vector<std::string>& rows) {
        std::string text;
        for (const auto& each : rows)
            text += each + "\n";
        // The extra pair of braces makes "content" an array holding one text block instead of a
        // plain object.
        rig.server.enqueue(200, Json{{"content", {{{"type", "text"}, {"text", text}}}}}.dump());
    }
    void refuse(int status) { rig.server.enqueue(status, R"({"error":{"message":"no"}})"); }
    // Returns at once if nothing is loading. The assertion can only leave this helper, so after a
    // timeout the test body still goes on, with the failure recorded.
    void waitForTheAction() {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !aiState.aiRewriteLoading(); }, 30));
    }
    // at() throws if fewer requests were made, so a missing request fails the test instead of
    // reading past the end.
    Json request(std::size_t index) const { return Json::parse(rig.server.requests().at(index).body); }
    std::string userMessage(std::size_t index) const {
        return request(index)["messages"][0]["content"].get<std::string>();
    }
    // The end is excluded: ids(1, 4) names the entries 1, 2 and 3.
    std::vector<std::string> ids(std::size_t from, std::size_t to) const {
        std::vector<std::string> result;
        for (std::size_t index = from; index < to; ++index)
            result.push_back(at(index).id.string());
        return result;
    }
    // Entry n starts at 4n seconds and lasts 1.5 s, which leaves gaps of 2.5 s. Texts count from
    // 1, so at(1) reads "Ligne 2". The short lines raise no issue, and the tests that expect the
    // condense mode depend on that.
    void withSubtitles(int count) {
        std::vector<SubtitleEntry> entries;
        for (int index = 0; index < count; ++index)
            entries.push_back(subtitle(index * 4.0, index * 4.0 + 1.5, {"Ligne " + std::to_string(index + 1)}));
        setEntries(std::move(entries));
    }
    // Every progress note that was posted has been taken down.
    void expectNoProgressLeft() const {
        // The notifier numbers notes from 1, so the note at index 0 has the id 1.
        for (std::size_t index = 0; index < notifier.notes.size(); ++index) {
            if (notifier.notes[index].kind != AppNote::Kind::progress) continue;
            EXPECT_NE(std::ranges::find(notifier.dismissed, index + 1), notifier.dismissed.end())
                << notifier.notes[index].title;
        }
    }
};

TEST_F(AIActionCommandsTest, ASubtitleWithoutIssuesIsCondensedAndItsProposalShown) {
    withSubtitles(3);
    reply({proposalRow(at(1), "Court...")});
    rewrite->aiRewriteEntry(at(1).id);
    EXPECT_TRUE(aiState.aiRewriteLoading());
    ASSERT_EQ(notifier.titles(), std::vector<std::string>{"ai.progress.condense"});
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::progress);
    // A second click while it runs starts nothing.
    rewrite->aiRewriteEntry(at(2).id);
    waitForTheAction();

    // A single request shows that the second click was ignored, not queued.
    ASSERT_EQ(rig.server.requests().size(), 1u);
    EXPECT_EQ(request(0)["max_tokens"], 4096);
    EXPECT_NE(request(0)["system"].get<std::string>().find("CONDENSE"), std::string::npos);
    EXPECT_NE(userMessage(0).find("--- Sous-titres a condenser ---"), std::string::npos);
    EXPECT_EQ(notifier.dismissed, std::vector<AppNote::Id>{1});
    ASSERT_TRUE(aiState.aiSuggestion());
    EXPECT_EQ(aiState.aiSuggestion()->id, at(1).id);
    // The answer had three dots; the proposal carries the single ellipsis character.
    EXPECT_EQ(aiState.aiSuggestion()->line1, "Court\u2026");
    // The proposal keeps the entry as it was when the request was made.
    EXPECT_EQ(aiState.aiSuggestion()->original, at(1));
    // The document itself is untouched until the proposal is accepted.
    EXPECT_EQ(at(1).lines, std::vector<std::string>{"Ligne 2"});
    EXPECT_FALSE(canUndo());
}

// The mode follows what the validator found, never the words of its messages in one language.
TEST_F(AIActionCommandsTest, TheModeFollowsTheSubtitlesIssues) {
    const auto issue = [](const char* key, const char* message) {
        return ATAAIssue::textFinding(ATAAIssue::Level::info, message, key);
    };
    const ATAAIssue french = issue("antiPyramidal", "Découpage en pyramide inversée : 26 puis 6 caractères");
    const ATAAIssue english = issue("antiPyramidal", "Strongly inverted pyramid: 26 then 6 characters");
    const ATAAIssue tooFast = issue("cpsHigh", "Vitesse de lecture trop élevée : 21 car./s (maximum 17)");
    // Has the telling words but no key, so it must not count as an inverted pyramid.
    const ATAAIssue wordsOnly{.level = ATAAIssue::Level::info, .message = "anti-pyramidal", .key = std::nullopt};
    const SubtitleEntry oneLine = subtitle(0, 2, {"Une ligne"});
    const SubtitleEntry twoLines = subtitle(0, 2, {"Une ligne bien plus longue", "courte"});
    // The entry is held by reference, so the two subtitles above have to outlive the table.
    struct Case {
        const SubtitleEntry& entry;
        std::vector<ATAAIssue> issues;
        RewriteMode mode;
    };
    // No issue at all means condense. The form repair needs two lines and nothing but
    // antiPyramidal keys; a second kind of issue, a single line or a missing key falls back to
    // fix.
    const std::vector<Case> cases{
        {twoLines, {}, RewriteMode::condense},
        {oneLine, {tooFast}, RewriteMode::fix},
        {twoLines, {french}, RewriteMode::antiPyramidal},
        {twoLines, {french, english}, RewriteMode::antiPyramidal},
        {twoLines, {french, tooFast}, RewriteMode::fix},
        {oneLine, {french}, RewriteMode::fix},
        {twoLines, {wordsOnly}, RewriteMode::fix},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(AIRewriteCommand::automaticMode(cases[index].entry, ATAAValidation(cases[index].issues)),
                  cases[index].mode)
            << index;
}

// From the card: the subtitle's own validation chooses the form repair.
TEST_F(AIActionCommandsTest, AnInvertedPyramidFromTheCardIsRepairedAsSuch) {
    setEntries({subtitle(0, 4, {"Nous partirons demain matin,", "sans bagages."})});
    // The lines have 28 and 13 characters, and 4 s keeps the reading speed near 10 characters per
    // second. The form must be the only finding, since another kind beside it would turn the mode
    // into fix.
    ASSERT_EQ(context.validateInList(project.entries(), 0).issues().size(), 1u);
    reply({});
    rewrite->aiRewriteEntry(at(0).id);
    waitForTheAction();
    EXPECT_EQ(notifier.titles(),
              (std::vector<std::string>{"ai.progress.antiPyramidal", "ai.result.alreadyPyramidal"}));
    EXPECT_NE(userMessage(0).find("--- Sous-titres anti-pyramidaux a corriger ---"), std::string::npos);
}

TEST_F(AIActionCommandsTest, AModeGivenIsUsedWithItsPromptTokensAndNotes) {
    withSubtitles(2);
    struct Case {
        RewriteMode mode;
        const char* systemMark;
        int maxTokens;
        const char* progress;
        const char* nothing;
    };
    // Translation alone gets the larger token limit. An empty answer is not an error: each mode
    // has its own info note for it.
    const std::vector<Case> cases{
        {RewriteMode::fix, "CONSTRAINT #1", 4096, "ai.progress.fix", "ai.result.noFixNeeded"},
        {RewriteMode::spellCheck, "ONE JSON line per corrected subtitle", 4096, "ai.progress.spellCheck",
         "ai.result.noSpellingErrors"},
        {RewriteMode::translate, "Translate the following subtitles", 8192, "ai.progress.translate",
         "ai.result.noTranslation"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        reply({});
        rewrite->aiRewriteEntry(at(0).id, c.mode);
        waitForTheAction();
        EXPECT_EQ(request(index)["max_tokens"], c.maxTokens) << index;
        EXPECT_NE(request(index)["system"].get<std::string>().find(c.systemMark), std::string::npos) << index;
        // Each pass sends one request and posts two notes, progress and then result, so pass 2
        // finds its notes at 4 and 5.
        EXPECT_EQ(notifier.notes.at(2 * index).title, c.progress);
        EXPECT_EQ(notifier.notes.at(2 * index + 1).title, c.nothing);
        EXPECT_EQ(notifier.notes.at(2 * index + 1).kind, AppNote::Kind::info);
    }
    EXPECT_TRUE(request(1)["system"].get<std::string>().starts_with("SPELL"));
    EXPECT_FALSE(aiState.aiSuggestion());
}

TEST_F(AIActionCommandsTest, ARewriteShowsUpToThreeSubtitlesBeforeAndTwoAfter) {
    withSubtitles(8);
    reply({});
    reply({});
    reply({});
    // First, middle and last entry. Entry 0 has only 1 and 2 after it, entry 4 gets 1 to 3 and 5
    // to 6, and entry 7 has only 4 to 6 before it.
    for (std::size_t index : {0u, 4u, 7u}) {
        rewrite->aiRewriteEntry(at(index).id, RewriteMode::fix);
        waitForTheAction();
    }
    EXPECT_EQ(idsUnder(userMessage(0), contextHeader), ids(1, 3));
    // Joined from two ranges because the subtitle being rewritten is not part of its own context.
    std::vector<std::string> middle = ids(1, 4);
    std::ranges::copy(ids(5, 7), std::back_inserter(middle));
    EXPECT_EQ(idsUnder(userMessage(1), contextHeader), middle);
    EXPECT_EQ(idsUnder(userMessage(2), contextHeader), ids(4, 7));
}

TEST_F(AIActionCommandsTest, ARepeatedTextProposesNothingInTheFixingModes) {
    withSubtitles(2);
    reply({proposalRow(at(0), "Ligne 1")});
    rewrite->aiRewriteEntry(at(0).id, RewriteMode::fix);
    waitForTheAction();
    reply({proposalRow(at(0), "Ligne 1")});
    // Without a mode, an entry free of issues is condensed, so the same unchanged answer is tried
    // in a second mode. Translation differs: there an unchanged row still becomes a proposal.
    rewrite->aiRewriteEntry(at(0).id);
    waitForTheAction();
    EXPECT_EQ(notifier.titles(), (std::vector<std::string>{"ai.progress.fix", "ai.result.noFixNeeded",
                                                           "ai.progress.condense", "ai.result.cannotCondense"}));
    EXPECT_FALSE(aiState.aiSuggestion());
}

TEST_F(AIActionCommandsTest, ARefusedKeyLeadsToTheSettingsAndAServerFailureDoesNot) {
    withSubtitles(1);
    refuse(401);
    rewrite->aiRewriteEntry(at(0).id);
    waitForTheAction();
    ASSERT_EQ(notifier.last()->title, "error.ai");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
    EXPECT_EQ(notifier.last()->actionLabel, "common.settings");
    // Calls the button's action as a click would.
    notifier.last()->action();
    EXPECT_EQ(settingsOpened, 1);
    // A refused key is not retried: one request, one error.
    EXPECT_EQ(rig.server.requests().size(), 1u);

    // A server failure is tried three times before it is reported, so three refusals have to be
    // waiting.
    for (int attempt = 0; attempt < 3; ++attempt)
        refuse(500);
    rewrite->aiRewriteEntry(at(0).id);
    waitForTheAction();
    EXPECT_EQ(notifier.last()->title, "error.ai");
    // An empty action means the note has no button, as the settings cannot help here.
    EXPECT_FALSE(notifier.last()->action);
    expectNoProgressLeft();
    EXPECT_FALSE(aiState.aiSuggestion());
}

TEST_F(AIActionCommandsTest, AReformulationSendsTheRemarkWhateverTheNeighbours) {
    withSubtitles(8);
    // Stands for the proposal already on show, which the new answer is to replace.
    aiState.setAiSuggestion(RewriteSuggestion{at(4).id, at(4), "Avant", "", false});
    reply({proposalRow(at(4), "Après")});
    bool done = false;
    rewrite->aiReformulateEntry(at(4).id, "plus court", [&] { done = true; });
    // This path leaves the loading flag alone, so waitForTheAction() would return at once; the
    // test waits for the callback instead.
    EXPECT_FALSE(aiState.aiRewriteLoading());
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return done; }, 30));

    EXPECT_EQ(request(0)["max_tokens"], 4096);
    EXPECT_NE(request(0)["system"].get<std::string>().find("CONSTRAINT #1"), std::string::npos);
    const std::string message = userMessage(0);
    // The remark stands first, and all five neighbours follow it.
    std::vector<std::string> context{at(4).id.string()};
    // The remark travels as a context row under the subtitle's own id, so entry 4 leads the list,
    // followed by 1 to 3 and 5 to 6: six ids in all.
    std::ranges::copy(ids(1, 4), std::back_inserter(context));
    std::ranges::copy(ids(5, 7), std::back_inserter(context));
    EXPECT_EQ(idsUnder(message, contextHeader), context);
    EXPECT_NE(message.find("L1:\"Retour : plus court\""), std::string::npos);
    EXPECT_EQ(aiState.aiSuggestion()->line1, "Après");
    // Neither the loading flag nor a progress note is involved.
    EXPECT_TRUE(notifier.notes.empty());

    // Without a remark, no feedback subtitle; a failure keeps the proposal and says so.
    refuse(403);
    done = false;
    rewrite->aiReformulateEntry(at(4).id, std::nullopt, [&] { done = true; });
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return done; }, 30));
    EXPECT_EQ(userMessage(1).find("Retour"), std::string::npos);
    // Only the neighbours are left, one row fewer than with a remark.
    EXPECT_EQ(idsUnder(userMessage(1), contextHeader).size(), 5u);
    // The failed request leaves the earlier proposal in place.
    EXPECT_EQ(aiState.aiSuggestion()->line1, "Après");
    ASSERT_EQ(notifier.titles(), std::vector<std::string>{"error.reformulation"});
    EXPECT_TRUE(notifier.last()->action);

    // A subtitle that is gone answers at once.
    done = false;
    rewrite->aiReformulateEntry(Platform::Uuid::random(), "x", [&] { done = true; });
    // Checked without draining the queue: the callback has to run inside the call, and no third
    // request is made.
    EXPECT_TRUE(done);
    EXPECT_EQ(rig.server.requests().size(), 2u);
}

TEST_F(AIActionCommandsTest, AnAnswerAfterTheCommandIsGoneChangesNothing) {
    withSubtitles(2);
    reply({proposalRow(at(0), "Autre")});
    rewrite->aiRewriteEntry(at(0).id);
    // Destroys the command between its request and the answer.
    rewrite.reset();
    // Makes sure the request really went out; otherwise the checks below would hold for the wrong
    // reason.
    Platform::MainQueue::drainUntil([this] { return rig.server.requests().size() == 1; }, 30);
    // The condition never holds, so this simply runs the queue for 0.3 s and gives a late answer
    // time to arrive.
    Platform::MainQueue::drainUntil([] { return false; }, 0.3);
    EXPECT_FALSE(aiState.aiSuggestion());
    // No result or error note follows, since the command that would post it is gone.
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"ai.progress.condense"});
}

TEST_F(AIActionCommandsTest, FortyFiveSubtitlesAreTranslatedInThreeBatchesWithTheirContext) {
    withSubtitles(50);
    std::set<Platform::Uuid> selected;
    // Entries 5 to 49 are selected, 45 in all. In batches of 20 they split into 20, 20 and 5,
    // starting at 5, 25 and 45.
    for (std::size_t index = 5; index < 50; ++index)
        selected.insert(at(index).id);
    state.setSelectedIDs(selected);
    for (std::size_t start : {5u, 25u, 45u}) {
        std::vector<std::string> rows;
        // The limit of 50 cuts the last batch down to the entries 45 to 49.
        for (std::size_t index = start; index < std::min<std::size_t>(start + 20, 50); ++index)
            rows.push_back(proposalRow(at(index), at(index).line1()));
        // Queued in batch order, because the server hands its answers out one per request.
        reply(rows);
    }
    translation.aiTranslateSelection();
    EXPECT_TRUE(aiState.aiRewriteLoading());
    waitForTheAction();

    ASSERT_EQ(rig.server.requests().size(), 3u);
    const std::string translateHeader = "--- Subtitles to translate ---";
    EXPECT_EQ(idsUnder(userMessage(0), translateHeader), ids(5, 25));
    EXPECT_EQ(idsUnder(userMessage(1), translateHeader), ids(25, 45));
    EXPECT_EQ(idsUnder(userMessage(2), translateHeader), ids(45, 50));
    // The project's ten before the first batch; then the last five of the batch before.
    EXPECT_EQ(idsUnder(userMessage(0), contextHeader), ids(0, 5));
    // The second batch starts at 25, so it sees 20 to 24. The first could have had ten before it,
    // but only five exist.
    EXPECT_EQ(idsUnder(userMessage(1), contextHeader), ids(20, 25));
    EXPECT_EQ(idsUnder(userMessage(2), contextHeader), ids(40, 45));
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(request(index)["max_tokens"], 8192);
        EXPECT_NE(request(index)["system"].get<std::string>().find("into Fran\u00E7ais"), std::string::npos);
    }
    EXPECT_EQ(notifier.titles(),
              (std::vector<std::string>{"ai.progress.translate", "ai.progress.translateBatch 1 3",
                                        "ai.progress.translateBatch 2 3", "ai.progress.translateBatch 3 3"}));
    expectNoProgressLeft();

    // Unchanged rows still count: every subtitle has its proposal, in order, in the review.
    EXPECT_TRUE(aiState.rebalanceActive());
    EXPECT_EQ(aiState.rebalanceReviewIndex(), 0u);
    EXPECT_EQ(aiState.rebalanceOverlayTitle(), "ai.translateTitle");
    EXPECT_EQ(aiState.rebalanceOverlayIcon(), "character.book.closed");
    ASSERT_EQ(aiState.rebalanceSuggestions().size(), 45u);
    // The proposals of all batches form one list; index 20 is the first of the second batch, which
    // is entry 25.
    EXPECT_EQ(aiState.rebalanceSuggestions()[20].id, at(25).id);
    EXPECT_FALSE(canUndo());
}

TEST_F(AIActionCommandsTest, ARefusedKeyStopsTheTranslationAtItsFirstBatch) {
    withSubtitles(45);
    refuse(401);
    translation.aiTranslateSelection();
    waitForTheAction();
    // 45 entries would need three batches, but a refused key would fail them all alike, so the run
    // ends after the first.
    EXPECT_EQ(rig.server.requests().size(), 1u);
    // The number in the error title is that of the batch. With no proposal gathered, the closing
    // note follows it.
    ASSERT_EQ(notifier.titles(), (std::vector<std::string>{"ai.progress.translate", "error.aiGroup 1",
                                                           "ai.result.noTranslation"}));
    EXPECT_EQ(notifier.notes[1].kind, AppNote::Kind::error);
    EXPECT_EQ(notifier.notes[1].actionLabel, "common.settings");
    notifier.notes[1].action();
    EXPECT_EQ(settingsOpened, 1);
    expectNoProgressLeft();
    EXPECT_FALSE(aiState.rebalanceActive());
}

TEST_F(AIActionCommandsTest, AFailedMiddleBatchIsSkippedAndTheOthersAreReviewed) {
    withSubtitles(45);
    reply({proposalRow(at(0), "Un")});
    for (int attempt = 0; attempt < 3; ++attempt)
        refuse(500);
    reply({proposalRow(at(44), "Fin")});
    // Nothing is selected here, and the whole project is translated: the last answer is for entry
    // 44.
    translation.aiTranslateSelection();
    waitForTheAction();
    // One request for the first batch, three tries for the second and one for the third.
    EXPECT_EQ(rig.server.requests().size(), 5u);
    EXPECT_EQ(notifier.titles(), (std::vector<std::string>{"ai.progress.translate", "ai.progress.translateBatch 1 3",
                                                           "error.aiGroup 2", "ai.progress.translateBatch 3 3"}));
    EXPECT_FALSE(notifier.notes[2].action);
    // A subtitle without a row in the answer gets no proposal, so the two rows give two proposals
    // out of 45 entries.
    ASSERT_EQ(aiState.rebalanceSuggestions().size(), 2u);
    EXPECT_EQ(aiState.rebalanceSuggestions()[1].line1, "Fin");
}

TEST_F(AIActionCommandsTest, BatchesAndTheirContext) {
    withSubtitles(30);
    // Fifteen subtitles: one batch and no batch note; two distant ones: one batch after ten of the project.
    const auto one = AITranslationCommand::batches({at(3), at(27)}, project);
    ASSERT_EQ(one.size(), 1u);
    // Entry 3 comes first and only three entries precede it, so the context is shorter than ten.
    ASSERT_EQ(one[0].context.size(), 3u);
    EXPECT_EQ(one[0].context[0].id, at(0).id);
    const auto distant = AITranslationCommand::batches({at(15), at(27)}, project);
    // The ten are counted back from the first chosen entry, 15, giving 5 to 14. The gap between 15
    // and 27 adds nothing.
    ASSERT_EQ(distant[0].context.size(), 10u);
    EXPECT_EQ(distant[0].context.front().id, at(5).id);
    EXPECT_EQ(distant[0].context.back().id, at(14).id);
    EXPECT_TRUE(AITranslationCommand::batches({}, project).empty());

    std::set<Platform::Uuid> fifteen;
    for (std::size_t index = 0; index < 15; ++index)
        fifteen.insert(at(index).id);
    state.setSelectedIDs(fifteen);
    reply({proposalRow(at(0), "Un")});
    translation.aiTranslateSelection();
    waitForTheAction();
    // The numbered batch note appears only when there is more than one batch.
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"ai.progress.translate"});
    // The selection starts at entry 0, so nothing comes before it.
    EXPECT_TRUE(idsUnder(userMessage(0), contextHeader).empty());

    // Selected ids that are no longer there: nothing happens.
    state.setSelectedIDs({Platform::Uuid::random()});
    translation.aiTranslateSelection();
    // No wait is needed, because the command gives up before it raises the flag or sends a
    // request.
    EXPECT_FALSE(aiState.aiRewriteLoading());
    EXPECT_EQ(rig.server.requests().size(), 1u);
}

TEST_F(AIActionCommandsTest, AnAcceptedSuggestionIsOneStepAndARejectedOneChangesNothing) {
    setEntries({subtitle(0, 2, {"Un", "deux"}), subtitle(3, 5, {"Trois"})});
    const auto before = project.entries();
    aiState.setAiSuggestion(RewriteSuggestion{at(1).id, at(1), "Autre", "", false});
    proposals.rejectSuggestion();
    EXPECT_FALSE(aiState.aiSuggestion());
    EXPECT_EQ(project.entries(), before);

    aiState.setAiSuggestion(RewriteSuggestion{at(0).id, at(0), "Nouvelle", "", false});
    proposals.acceptSuggestion();
    EXPECT_FALSE(aiState.aiSuggestion());
    // An empty second line is left out, so the two-line entry becomes a single line and not a line
    // plus an empty one.
    EXPECT_EQ(at(0).lines, std::vector<std::string>{"Nouvelle"});
    EXPECT_EQ(undoName(), "undo.aiRewrite");
    undoManager->undo();
    EXPECT_EQ(project.entries(), before);
    // One undo restored everything and nothing is left, so accepting was a single step.
    EXPECT_FALSE(canUndo());

    // A proposal for a subtitle that is gone is dropped.
    endEvent();
    aiState.setAiSuggestion(RewriteSuggestion{Platform::Uuid::random(), at(0), "X", "", false});
    proposals.acceptSuggestion();
    EXPECT_EQ(project.entries(), before);
    EXPECT_FALSE(canUndo());
}

TEST_F(AIActionCommandsTest, AcceptAllTakesTheProposalsFromTheOneOnShowOnEachAsItsOwnStep) {
    withSubtitles(5);
    std::vector<RewriteSuggestion> series;
    for (std::size_t index = 0; index < 5; ++index)
        series.push_back({at(index).id, at(index), "T" + std::to_string(index + 1), "", false});
    aiState.openRebalance(series, "Titre", "character.book.closed");

    // Accepting writes "T1" and moves on to index 1; the advance below then passes over "T2"
    // without writing it, which leaves index 2 on show.
    proposals.acceptRebalanceProposal(series[0]);
    endEvent();
    proposals.advanceRebalanceReview();
    EXPECT_EQ(aiState.rebalanceReviewIndex(), 2u);
    ASSERT_NE(aiState.currentRebalanceSuggestion(), nullptr);
    EXPECT_EQ(aiState.currentRebalanceSuggestion()->line1, "T3");
    // The first is changed again by hand; accept all must not write it back.
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.lines = {"À la main"}; });
    // Closes the undo group, so the edit by hand does not merge with the steps that follow.
    endEvent();
    proposals.acceptAllRebalance();
    // Only T3 to T5 are written. The edit by hand and the entry passed over both stay as they are.
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"À la main", "Ligne 2", "T3", "T4", "T5"}));
    EXPECT_FALSE(aiState.rebalanceActive());
    EXPECT_TRUE(aiState.rebalanceSuggestions().empty());
    // Closing empties the list but leaves the index, so it must not be used while no series is
    // open.
    EXPECT_EQ(aiState.rebalanceReviewIndex(), 2u);
    // Accepting all closes the series without the completion note that accepting the last proposal
    // singly brings.
    EXPECT_TRUE(notifier.notes.empty());
    // Three steps in one event, undone one by one, last first.
    const std::vector<std::vector<std::string>> afterEachUndo{
        {"À la main", "Ligne 2", "T3", "T4", "Ligne 5"},
        {"À la main", "Ligne 2", "T3", "Ligne 4", "Ligne 5"},
        {"À la main", "Ligne 2", "Ligne 3", "Ligne 4", "Ligne 5"},
    };
    for (const auto& expected : afterEachUndo) {
        EXPECT_EQ(undoName(), "undo.aiRewrite");
        undoManager->undo();
        EXPECT_EQ(firstLines(), expected);
    }
}

TEST_F(AIActionCommandsTest, TheReviewEndsWithANoteAfterItsLastProposal) {
    withSubtitles(1);
    const RewriteSuggestion only{at(0).id, at(0), "Seule", "", false};
    aiState.openRebalance({only}, "Titre", "character.book.closed");
    proposals.acceptRebalanceProposal(only);
    EXPECT_EQ(at(0).line1(), "Seule");
    // The accepted proposal was the last one, so the series closes by itself and posts the note.
    EXPECT_FALSE(aiState.rebalanceActive());
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"notification.rebalanceComplete"});

    // The same proposal twice, simply to have a series that is not finished when it is dismissed.
    aiState.openRebalance({only, only}, "Titre", "character.book.closed");
    proposals.dismissRebalance();
    EXPECT_FALSE(aiState.rebalanceActive());
    // Still the one note from before: breaking off early does not count as complete.
    EXPECT_EQ(notifier.notes.size(), 1u);
}

TEST_F(AIActionCommandsTest, AReviewIssueIsRewordedWith256TokensAndNoSystemPrompt) {
    withSubtitles(2);
    AIReviewState review;
    AIReviewEngine engine{rig.provider, norms, rig.defaults, "fr_FR"};
    AIReviewCommand reviewCommand{context, review, engine, [] {}};
    AIReviewIssueCommands issues{context, review, reviewCommand, commands.navigation, rig.provider};
    AIReviewIssue issue;
    issue.entryID = at(1).id;
    issue.message = "accord";
    reply({});
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // text. Both are needed, because an answer without text must end the wait as well.
    std::optional<std::optional<std::string>> answer;
    issues.reformulate(issue, std::nullopt, [&](std::optional<std::string> text) { answer = text; });
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return answer.has_value(); }, 30));
    EXPECT_EQ(request(0)["max_tokens"], 256);
    // The key must be absent altogether, not merely empty.
    EXPECT_FALSE(request(0).contains("system"));
}

} // namespace
} // namespace Shotmark::Testing
