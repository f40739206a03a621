/*
 * Runs the AI review command and the commands on its issues against a fake provider server, then
 * checks the review state, the project's stored results, the notes and the undo history. A typical
 * test queues a reply on the rig's server, starts a review and drains the main queue until the
 * state stops loading. Rewordings of a single issue take their replies from a separate scripted
 * sender. Both command objects work on one review state, and the tests compare it with the copy
 * kept in the project.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/AIReviewIssueCommands.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/FakeNorms.h"
#include "tests/Shotmark/ai/support/ScriptedTextSender.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace Shotmark::Testing {
namespace {

// Builds one line of a reply by plain concatenation, without JSON escaping, so a quote or
// backslash in an argument would break the line. Positions count from 1: row(2, ...) is about
// at(1). A "|" in the suggestion separates the lines of the subtitle.
std::string row(std::int64_t position, const std::string& type, const std::string& suggestion) {
    return "{\"position\":" + std::to_string(position) + ",\"type\":\"" + type +
           "\",\"message\":\"m\",\"suggestion\":\"" + suggestion + "\"}";
}

// Members are built in the order declared and the later ones are given the earlier ones: the
// engine needs the rig and the norms, the command needs the review and the engine, and the issue
// commands need the command. Keep that order when adding a member.
class AIReviewCommandTest : public CommandFixture {
protected:
    AITestSupport::AIProviderRig rig;
    AITestSupport::FakeNorms norms;
    AITestSupport::ScriptedTextSender scripted;
    AIReviewEngine engine{rig.provider, norms, rig.defaults, "fr_FR"};
    AIReviewState review;
    int settingsOpened = 0;
    // Held in an optional so that a test can destroy the command while its review is still
    // running. The issue commands are built from it, and the test that resets it does not use them
    // afterwards.
    std::optional<AIReviewCommand> command{std::in_place, context, review, engine, [this] { ++settingsOpened; }};
    AIReviewIssueCommands issues{context, review, *command, commands.navigation, scripted};

    void SetUp() override {
        Platform::MainQueue::markMainThread();
        // The second subtitle has two lines and the agreement error "Ils est", which the canned
        // issues at position 2 correct.
        setEntries({subtitle(1, 2, {"Bonjour"}), subtitle(3, 4, {"Ils est", "là"})});
    }
    void replyWith(const std::vector<std::string>& rows) {
        std::string text;
        for (const auto& each : rows)
            text += each + "\n";
        // The innermost braces make one object of type and text, and the pair around them makes
        // "content" an array holding that object. Each call queues a single response, so a test
        // calls it once for each successful request it expects.
        rig.server.enqueue(200, nlohmann::json{{"content", {{{"type", "text"}, {"text", text}}}}}.dump());
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout the
    // test goes on with a review that is still loading.
    void waitForTheReview() {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !review.isLoading(); }, 30));
    }
    // Goes through the real command instead of setting the results by hand, so that the review and
    // the project hold the same issues under the same ids. It uses one server request and leaves
    // the panel open; another runAIReview() would close it, so tests that want a second review
    // call rerunAIReview().
    void reviewWithIssues(const std::vector<std::string>& rows) {
        rig.useProvider(AIProviderKind::anthropic, "sk-ant");
        replyWith(rows);
        command->runAIReview();
        waitForTheReview();
        ASSERT_TRUE(review.results());
    }
};

TEST_F(AIReviewCommandTest, OpeningThePanelReviewsTheSubtitlesAsTheyWereAndStoresTheResults) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    replyWith({row(2, "grammaire", "Ils sont | là")});
    command->runAIReview();
    EXPECT_TRUE(review.isVisible());
    EXPECT_TRUE(review.isLoading());
    EXPECT_EQ(project.viewState()->aiReviewVisible, true);
    // Replaces the whole list while the review is loading. The request body must still contain
    // "Ils est", so the review has to work from the subtitles as they were when it started.
    setEntries({subtitle(5, 6, {"Changé pendant la revue"})});
    waitForTheReview();

    ASSERT_EQ(review.results()->issues.size(), 1u);
    // Two subtitles fit in one batch, so the progress ends at 1 of 1.
    EXPECT_EQ(review.progressBatch(), 1);
    EXPECT_EQ(review.progressTotal(), 1);
    EXPECT_FALSE(review.partialNote());
    ASSERT_EQ(project.aiReviewResults()->issues.size(), 1u);
    EXPECT_EQ(project.aiReviewResults()->issues[0].id, review.results()->issues[0].id);
    EXPECT_TRUE(undoManager->isModified());
    EXPECT_NE(rig.server.requests().at(0).body.find("Ils est"), std::string::npos);

    // Closing and opening again shows the results without a new request.
    command->runAIReview();
    EXPECT_FALSE(review.isVisible());
    EXPECT_EQ(project.viewState()->aiReviewVisible, false);
    command->runAIReview();
    EXPECT_FALSE(review.isLoading());
    EXPECT_EQ(rig.server.requests().size(), 1u);
}

// The panel's re-run tells its failure in the title of its note.
TEST_F(AIReviewCommandTest, ARefusedKeyOffersTheSettingsAndOtherFailuresDoNot) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    struct Case {
        int status;
        const char* title;
        bool offersSettings;
    };
    // 403 and 401 each have a title of their own and offer the settings. 400 falls through to the
    // generic title, which carries the status and the server's own message, here "400 no".
    for (const Case c : {Case{403, "notification.aiReviewError ai.error.accessDenied", true},
                         Case{401, "notification.aiReviewError ai.error.invalidKey", true},
                         Case{400, "notification.aiReviewError ai.error.generic 400 no", false}}) {
        rig.server.enqueue(c.status, "{\"error\":{\"message\":\"no\"}}");
        command->rerunAIReview();
        waitForTheReview();
        ASSERT_TRUE(notifier.last()) << c.status;
        EXPECT_EQ(notifier.last()->title, c.title);
        EXPECT_FALSE(notifier.last()->message) << c.status;
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
        EXPECT_EQ(static_cast<bool>(notifier.last()->action), c.offersSettings) << c.status;
        EXPECT_TRUE(review.errorMessage());
        // No review has succeeded in this test, so there are no earlier results for a failure to
        // keep.
        EXPECT_FALSE(review.results());
    }
    // The first note comes from the 403. Its action runs the callback the fixture gave to the
    // command, which does nothing but count in settingsOpened.
    notifier.notes[0].action();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(notifier.notes[0].actionLabel, "settings.open");
    EXPECT_FALSE(project.aiReviewResults());
}

TEST_F(AIReviewCommandTest, AFailedRerunKeepsTheResultsItWasToReplace) {
    reviewWithIssues({row(2, "grammaire", "Ils sont | là")});
    const auto firstID = review.results()->issues[0].id;
    rig.server.enqueue(401, "{\"error\":{\"message\":\"refused\"}}");
    command->rerunAIReview();
    EXPECT_TRUE(review.isLoading());
    // A second re-run while one runs is ignored.
    command->rerunAIReview();
    waitForTheReview();
    // One request belongs to the first review and one to the refused re-run. A second re-run that
    // was not ignored would have made it three.
    EXPECT_EQ(rig.server.requests().size(), 2u);
    ASSERT_TRUE(review.results());
    EXPECT_EQ(review.results()->issues[0].id, firstID);
    EXPECT_EQ(project.aiReviewResults()->issues[0].id, firstID);
    ASSERT_TRUE(notifier.last());
    EXPECT_TRUE(notifier.last()->action);

    // A successful one replaces them and clears the error.
    replyWith({row(1, "style", "Salut")});
    command->rerunAIReview();
    waitForTheReview();
    EXPECT_EQ(review.results()->issues.size(), 1u);
    EXPECT_EQ(review.results()->issues[0].type, AIReviewIssue::IssueType::style);
    EXPECT_FALSE(review.errorMessage());
}

// An empty key stops the review before anything is sent, which is why no reply is queued. Unlike
// the notes of a re-run, this one has a general title and gives the reason in its message.
TEST_F(AIReviewCommandTest, WithoutAKeyTheNoteLeadsToTheSettings) {
    rig.useProvider(AIProviderKind::anthropic, "");
    command->runAIReview();
    waitForTheReview();
    ASSERT_TRUE(notifier.last());
    EXPECT_EQ(notifier.last()->title, "error.aiReview");
    EXPECT_EQ(notifier.last()->message, "ai.error.noAPIKey");
    EXPECT_TRUE(notifier.last()->action);
    EXPECT_TRUE(rig.server.requests().empty());
}

TEST_F(AIReviewCommandTest, AReviewThatEndsAfterItsCommandIsGoneChangesNothing) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    replyWith({row(2, "grammaire", "Ils sont | là")});
    command->runAIReview();
    // Destroys the command while its review is under way, so the reply arrives with nobody left to
    // store it.
    command.reset();
    // The provider answers; its result finds no command to report to.
    Platform::MainQueue::drainUntil([this] { return rig.server.requests().size() == 1; }, 30);
    // The condition is never met, so this simply keeps the queue running for the whole delay.
    // Without it the checks below could pass only because the result had not been delivered yet.
    Platform::MainQueue::drainUntil([] { return false; }, 0.3);
    EXPECT_FALSE(review.results());
    EXPECT_FALSE(project.aiReviewResults());
}

TEST_F(AIReviewCommandTest, ApplyingASuggestionIsOneStepAndMarksTheSubtitlesFirstIssueDone) {
    reviewWithIssues({row(2, "grammaire", "Ils sont | là-bas | de trop"), row(1, "style", "Salut")});
    // A second issue of subtitle 2, as a later reformulation could leave it.
    auto results = *review.results();
    AIReviewIssue second = results.issues[0];
    // Done marks go by issue id, so the copy needs its own. It keeps the entryID of the first
    // issue, which puts both on the same subtitle.
    second.id = Platform::Uuid::random();
    second.suggestion = "Ils sont ici";
    results.issues.push_back(second);
    review.setResults(results);
    endEvent();

    issues.applySuggestion(second);
    EXPECT_EQ(at(1).lines, (std::vector<std::string>{"Ils sont ici"}));
    EXPECT_EQ(undoName(), "undo.applySuggestion");
    // The subtitle's first issue and the applied one are done, and so is the stored copy.
    EXPECT_TRUE(review.isDone(results.issues[0].id));
    EXPECT_TRUE(review.isDone(second.id));
    // This is the style issue of subtitle 1; applying a suggestion to subtitle 2 must leave it
    // open.
    EXPECT_FALSE(review.isDone(results.issues[1].id));
    EXPECT_EQ(project.aiReviewResults()->dismissed, review.results()->dismissed);

    // Ends the undo step of the first application. The undo below therefore returns to "Ils sont
    // ici" and not to the original lines.
    endEvent();
    issues.applySuggestion(results.issues[0]);
    // The suggestion has three pieces, but only the first two become lines: "de trop" is dropped.
    EXPECT_EQ(at(1).lines, (std::vector<std::string>{"Ils sont", "là-bas"}));
    undoManager->undo();
    EXPECT_EQ(at(1).lines, (std::vector<std::string>{"Ils sont ici"}));
}

// A file gave one id to several subtitles and its review found an issue on each. The reading renews
// the later ids, and used to leave every issue on the first holder: applying the one found on the
// second subtitle rewrote the first and marked both done. Each issue stays where its recorded position
// says it was found, through a save and a reopening.
TEST_F(AIReviewCommandTest, AnIssueFoundOnALaterHolderOfARepeatedIdIsAppliedThere) {
    const std::vector<std::string> texts{"Premier", "Deuxieme", "Troisieme", "Quatrieme"};
    struct Case {
        std::set<std::size_t> holders; // the positions that share one id
        std::size_t applied;
    };
    // Covers two holders, three with the last or the middle one applied, and two that are not
    // neighbours. With holders 1 and 2 and the issue of 2 applied, "Deuxieme" must become
    // "Deuxieme corrige" while "Premier" stays as it is.
    for (const Case& each : {Case{{1, 2}, 2}, Case{{1, 2, 3}, 3}, Case{{1, 2, 3}, 2}, Case{{2, 4}, 4}}) {
        const Platform::Uuid shared = Platform::Uuid::random();
        // Issue ids come through the reading unchanged, while a repeated subtitle id does not, so
        // the checks find each issue by the id noted here.
        std::map<std::size_t, Platform::Uuid> issueAt;
        nlohmann::json entries = nlohmann::json::array();
        nlohmann::json found = nlohmann::json::array();
        for (std::size_t position = 1; position <= texts.size(); ++position) {
            const bool holds = each.holders.contains(position);
            const std::string& text = texts[position - 1];
            // Position p runs from 3p to 3p + 2, which gives 3 to 5, 6 to 8, 9 to 11 and 12 to 14:
            // in order, with no overlap.
            entries.push_back({{"id", (holds ? shared : Platform::Uuid::random()).string()},
                               {"position", position},
                               {"timeStart", 3.0 * static_cast<double>(position)},
                               {"timeEnd", 3.0 * static_cast<double>(position) + 2},
                               {"lines", {text}}});
            if (!holds) continue;
            issueAt[position] = Platform::Uuid::random();
            // Each issue names the same shared entryID, so the position is all that tells which
            // subtitle it was found on.
            found.push_back({{"id", issueAt[position].string()},
                             {"position", position},
                             {"entryID", shared.string()},
                             {"type", "orthographe"},
                             {"message", "m"},
                             {"suggestion", text + " corrige"}});
        }
        const nlohmann::json file{
            {"version", 3},
            {"entries", entries},
            {"aiReviewResults", {{"issues", found}, {"date", 1}, {"dismissed", nlohmann::json::array()}}}};
        const auto opened = SubtitleProject::readProjectFile(file.dump());
        ASSERT_TRUE(opened.ok());
        project.setEntries(opened.value()->entries());
        project.setAiReviewResults(opened.value()->aiReviewResults());
        review.setResults(opened.value()->aiReviewResults());
        const auto& listed = review.results()->issues;
        const auto applied = std::ranges::find(listed, issueAt[each.applied], &AIReviewIssue::id);
        ASSERT_NE(applied, listed.end());
        // The iterator points into the review's own list, which applying updates, so a copy of the
        // issue is passed.
        issues.applySuggestion(AIReviewIssue(*applied));

        // Used on the live project and on the reopened file. At each position only the applied
        // subtitle may have the new wording, only its issue may be dismissed, and an issue must
        // name the id its subtitle has now.
        const auto expectEachOnItsOwn = [&](const SubtitleProject& shown, const char* when) {
            const auto& results = *shown.aiReviewResults();
            for (std::size_t position = 1; position <= texts.size(); ++position) {
                const bool isApplied = position == each.applied;
                const auto& entry = shown.entries()[position - 1];
                const std::string text = texts[position - 1] + (isApplied ? " corrige" : "");
                EXPECT_EQ(entry.lines, std::vector<std::string>{text}) << when << " " << position;
                if (!issueAt.contains(position)) continue;
                EXPECT_EQ(results.dismissed.contains(issueAt[position]), isApplied)
                    << when << " " << position;
                const auto issue = std::ranges::find(results.issues, issueAt[position], &AIReviewIssue::id);
                ASSERT_NE(issue, results.issues.end());
                EXPECT_EQ(issue->entryID, entry.id) << when << " " << position;
            }
        };
        expectEachOnItsOwn(project, "applied");
        const auto saved = project.makeProjectFile(SubtitleStyleProfile::defaultStyle());
        ASSERT_TRUE(saved.ok());
        const auto reopened = SubtitleProject::readProjectFile(saved.value());
        ASSERT_TRUE(reopened.ok());
        expectEachOnItsOwn(*reopened.value(), "reopened");
        endEvent();
    }
}

TEST_F(AIReviewCommandTest, AnIssueWhoseSubtitleIsGoneIsNeitherAppliedNorMarkedDone) {
    reviewWithIssues({row(2, "grammaire", "Ils sont | là")});
    const AIReviewIssue issue = review.results()->issues[0];
    project.deleteEntry(issue.entryID);
    issues.applySuggestion(issue);
    // An issue is marked done only if its suggestion reached a subtitle. The count below shows
    // that none was created to receive it.
    EXPECT_FALSE(review.isDone(issue.id));
    EXPECT_EQ(project.entries().size(), 1u);

    // A jump still selects it; nothing seeks.
    player.seeks.clear();
    issues.jumpTo(issue.entryID);
    EXPECT_EQ(state.selectedIDs(), std::set{issue.entryID});
    EXPECT_TRUE(player.seeks.empty());
}

TEST_F(AIReviewCommandTest, AJumpSelectsTheSubtitleSeeksAndScrollsTheTimeline) {
    const auto token = state.timelineScrollRequest().token;
    issues.jumpTo(at(1).id);
    EXPECT_EQ(state.selectedIDs(), std::set{at(1).id});
    EXPECT_EQ(player.currentTime(), 3.0);
    // The token grows with the request, so a new scroll can be told from the last one even when
    // the time is the same.
    EXPECT_EQ(state.timelineScrollRequest().token, token + 1);
    EXPECT_EQ(state.timelineScrollRequest().time, 3.0);
}

TEST_F(AIReviewCommandTest, WithTheNormsOnAnAppliedSuggestionThatReadsTooFastIsLengthened) {
    state.setAtaaLock(true);
    // "Oui" lasts half a second, and the next subtitle starts at 10, which leaves 8.5 seconds to
    // grow into.
    setEntries({subtitle(1, 1.5, {"Oui"}), subtitle(10, 11, {"Non"})});
    AIReviewIssue issue;
    issue.entryID = at(0).id;
    issue.suggestion = "Une phrase bien plus longue | qui ne se lit pas en une demi-seconde";
    issues.applySuggestion(issue);
    EXPECT_GT(at(0).timeEnd, 1.5);
    // A single undo restores both the end time and the text, so the lengthening belongs to the
    // same step as the new wording.
    undoManager->undo();
    EXPECT_EQ(at(0).timeEnd, 1.5);
    EXPECT_EQ(at(0).lines, (std::vector<std::string>{"Oui"}));
}

TEST_F(AIReviewCommandTest, AReformulationAsksWithoutSystemPromptAndTrimsTheReply) {
    AIReviewIssue issue;
    issue.entryID = at(1).id;
    issue.position = 2;
    issue.message = "accord";
    // A reply, or none for a failed request, and the wording that comes back.
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases{
        {"  \"Ils sont | là\"\n", "Ils sont | là"}, {" \n ", std::nullopt}, {std::nullopt, std::nullopt}};
    // The first reply loses its outer blanks, its newline and its quotes. The second is empty once
    // trimmed and the third is an HTTP 500; both come back as no wording.
    for (const auto& [reply, expected] : cases) {
        if (reply)
            scripted.answers.emplace_back(*reply);
        else
            scripted.answers.emplace_back(Platform::fail(AIProviderError::httpError(500, "")));
        // The outer optional tells whether the callback has run, the inner one what it was given.
        // A callback without a wording still sets the outer one, which ends the wait.
        std::optional<std::optional<std::string>> answer;
        issues.reformulate(issue, "plus court", [&](std::optional<std::string> text) { answer = text; });
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return answer.has_value(); }, 30));
        EXPECT_EQ(*answer, expected);
    }
    ASSERT_EQ(scripted.prompts.size(), 3u);
    EXPECT_FALSE(scripted.prompts[0].system);
    EXPECT_EQ(scripted.prompts[0].maxTokens, 256);
    EXPECT_NE(scripted.prompts[0].userMessage.find("plus court"), std::string::npos);

    // A subtitle that is gone answers at once, without a request.
    std::optional<std::optional<std::string>> answer;
    issue.entryID = Platform::Uuid::random();
    issues.reformulate(issue, std::nullopt, [&](std::optional<std::string> text) { answer = text; });
    // Nothing is drained here: the callback must have run before reformulate() returned.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(scripted.prompts.size(), 3u);
}

// A new wording is kept with the project at once: saving after a reformulation keeps it.
TEST_F(AIReviewCommandTest, AReformulatedSuggestionIsStoredWithTheProject) {
    reviewWithIssues({row(2, "grammaire", "Ils sont | là")});
    const AIReviewIssue issue = review.results()->issues[0];
    scripted.answers.emplace_back(std::string("Ils sont ici"));
    std::optional<std::optional<std::string>> answer;
    issues.reformulate(issue, std::nullopt, [&](std::optional<std::string> text) { answer = text; });
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return answer.has_value(); }, 30));
    EXPECT_EQ(*answer, "Ils sont ici");
    // The issue passed in was a copy, so the new wording has to be written back to the review's
    // list, found by the issue it belongs to, and then to the project.
    EXPECT_EQ(review.results()->issues[0].suggestion, "Ils sont ici");
    ASSERT_TRUE(project.aiReviewResults());
    EXPECT_EQ(project.aiReviewResults()->issues[0].suggestion, "Ils sont ici");
}

} // namespace
} // namespace Shotmark::Testing
