#include "SettingsPaneFixture.h"

#include "Shotmark/ai/AISettingsModel.h"
#include "Shotmark/settings/AISettingsView.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Shotmark;
using TestState = AISettingsModel::TestState;

namespace {

class AISettingsViewTest : public SettingsTesting::SettingsPaneFixture {
protected:
    AITestSupport::AIProviderRig rig;
    AISettingsModel model{rig.keys, rig.provider, rig.defaults};
    AISettingsView pane{model};

    void chooseProvider(AIProviderKind kind) {
        auto* provider = child<QComboBox>(&pane, "provider");
        const int index = static_cast<int>(kind);
        provider->setCurrentIndex(index);
        Q_EMIT provider->activated(index);
    }
    bool finished() { return model.testStatus().state != TestState::testing; }
};

TEST_F(AISettingsViewTest, ChoosingAProviderResetsAddressModelAndKeyFlag) {
    pane.show();
    chooseProvider(AIProviderKind::custom);
    EXPECT_TRUE(model.config().baseURL.empty());
    EXPECT_TRUE(shown(child(&pane, "baseURL")));
    EXPECT_FALSE(shown(child(&pane, "model")));
    EXPECT_TRUE(shown(child(&pane, "customModelID")));
    EXPECT_FALSE(child<QPushButton>(&pane, "saveKey")->isEnabled());
    EXPECT_FALSE(rig.defaults.boolValue("hasAIKey"));
    EXPECT_EQ(AIProviderConfig::load(rig.defaults), model.config());

    chooseProvider(AIProviderKind::ollama);
    EXPECT_EQ(model.config().modelID, "llama3.1");
    EXPECT_TRUE(shown(child(&pane, "testLocalConnection")));
    EXPECT_FALSE(shown(child(&pane, "apiKey")));
    EXPECT_TRUE(rig.defaults.boolValue("hasAIKey"));
}

TEST_F(AISettingsViewTest, SaveStoresTheTrimmedKeyAndKeepsTheTypedText) {
    pane.show();
    chooseProvider(AIProviderKind::mistral);
    QTest::keyClicks(child<QLineEdit>(&pane, "apiKey"), "  m-key ");
    click(child<QPushButton>(&pane, "saveKey"));
    EXPECT_EQ(rig.keys.loadAPIKey(AIProviderKind::mistral), "m-key");
    EXPECT_EQ(child<QLineEdit>(&pane, "apiKey")->text(), "  m-key ");
    EXPECT_TRUE(rig.defaults.boolValue("hasAIKey"));
    EXPECT_EQ(child<QLineEdit>(&pane, "apiKey")->echoMode(), QLineEdit::Password);
}

TEST_F(AISettingsViewTest, ConnectionTestAgainstALocalServerShowsItsOutcome) {
    rig.useProvider(AIProviderKind::mistral, "m-key");
    AISettingsModel fresh{rig.keys, rig.provider, rig.defaults};
    AISettingsView view{fresh};
    view.show();
    ASSERT_EQ(fresh.apiKey(), "m-key");

    rig.server.enqueue(200, R"({"choices":[{"message":{"content":"Sure"}}]})");
    click(child<QPushButton>(&view, "testConnection"));
    EXPECT_EQ(fresh.testStatus().state, TestState::testing);
    ASSERT_TRUE(
        Platform::MainQueue::drainUntil([&] { return fresh.testStatus().state != TestState::testing; }, 30));
    EXPECT_EQ(fresh.testStatus().state, TestState::success);

    rig.server.enqueue(401, R"({"error":{"message":"invalid key"}})");
    click(child<QPushButton>(&view, "testConnection"));
    ASSERT_TRUE(
        Platform::MainQueue::drainUntil([&] { return fresh.testStatus().state != TestState::testing; }, 30));
    EXPECT_EQ(fresh.testStatus().state, TestState::failure);
    EXPECT_FALSE(fresh.testStatus().message.empty());
    savePicture(&view, "ai-pane.png", {650, 520});
}

} // namespace
