#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/commands/AIReviewCommand.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/FakeNorms.h"

namespace Shotmark::Testing {
namespace {

class AIReviewCommandTest : public CommandFixture {
protected:
    AITestSupport::AIProviderRig rig;
    AITestSupport::FakeNorms norms;
    AIReviewEngine engine{rig.provider, norms, rig.defaults, "fr_FR"};
    int settingsOpened = 0;
    AIReviewCommand review{context, engine, [this] { ++settingsOpened; }};

    void SetUp() override { setEntries({subtitle(1, 2, {"Bonjour"}), subtitle(3, 4, {"Ils est", "là"})}); }
    void replyWithOneIssue() {
        const std::string row =
            "{\"position\":2,\"type\":\"grammaire\",\"message\":\"accord\",\"suggestion\":\"Ils sont | là\"}";
        rig.server.enqueue(
            200, nlohmann::json{{"content", {{{"type", "text"}, {"text", "```\n" + row + "\n```"}}}}}.dump());
    }
    void waitForTheReview() {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !review.isLoading(); }, 30));
    }
};

TEST_F(AIReviewCommandTest, OpeningThePanelReviewsTheSubtitlesAsTheyWereAndStoresTheResults) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    replyWithOneIssue();
    review.runAIReview();
    EXPECT_TRUE(review.isVisible());
    EXPECT_TRUE(review.isLoading());
    EXPECT_EQ(project.viewState()->aiReviewVisible, true);
    setEntries({subtitle(5, 6, {"Changé pendant la revue"})});
    waitForTheReview();

    ASSERT_TRUE(review.results());
    ASSERT_EQ(review.results()->issues.size(), 1u);
    ASSERT_EQ(project.aiReviewResults()->issues.size(), 1u);
    EXPECT_EQ(project.aiReviewResults()->issues[0].id, review.results()->issues[0].id);
    const auto body = nlohmann::json::parse(rig.server.requests().at(0).body);
    EXPECT_NE(body.dump().find("Ils est"), std::string::npos);

    // Closing and opening again shows the results without a new request.
    review.runAIReview();
    EXPECT_FALSE(review.isVisible());
    review.runAIReview();
    EXPECT_FALSE(review.isLoading());
    EXPECT_EQ(rig.server.requests().size(), 1u);
}

TEST_F(AIReviewCommandTest, ARefusedKeyOffersTheSettingsAndOtherFailuresDoNot) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    struct Case {
        int status;
        bool offersSettings;
    };
    for (const Case c : {Case{403, true}, Case{401, true}, Case{500, false}}) {
        rig.server.enqueue(c.status, "{\"error\":{\"message\":\"no\"}}");
        review.startReview();
        waitForTheReview();
        ASSERT_TRUE(notifier.last()) << c.status;
        EXPECT_EQ(notifier.last()->title, "error.aiReview");
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
        EXPECT_EQ(static_cast<bool>(notifier.last()->action), c.offersSettings) << c.status;
        EXPECT_FALSE(review.results());
    }
    notifier.notes[0].action();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(notifier.notes[0].actionLabel, "settings.open");
    EXPECT_FALSE(project.aiReviewResults());
}

TEST_F(AIReviewCommandTest, WithoutAKeyTheNoteLeadsToTheSettings) {
    rig.useProvider(AIProviderKind::anthropic, "");
    review.runAIReview();
    waitForTheReview();
    ASSERT_TRUE(notifier.last());
    EXPECT_TRUE(notifier.last()->action);
    EXPECT_TRUE(rig.server.requests().empty());
}

} // namespace
} // namespace Shotmark::Testing
