#include "SettingsPaneFixture.h"

#include "Shotmark/ai/AISettingsModel.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/AISettingsView.h"

#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"

#include <QComboBox>
#include <QLabel>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <functional>

using namespace Shotmark;
using TestState = AISettingsModel::TestState;

namespace {

class AISettingsViewTest : public SettingsTesting::SettingsPaneFixture {
protected:
    AITestSupport::AIProviderRig rig;
    AISettingsModel model{rig.keys, rig.provider, rig.defaults};
    AISettingsView pane{model};

    void chooseProvider(AIProviderKind kind) { chooseKindOf(kind, pane); }
    void chooseKindOf(AIProviderKind kind, QWidget& view) {
        auto* provider = child<QComboBox>(&view, "provider");
        provider->setCurrentIndex(static_cast<int>(kind));
        Q_EMIT provider->activated(static_cast<int>(kind));
    }
    bool finished() { return model.testStatus().state != TestState::testing; }
    // Runs the main queue until the key store answered the pane.
    void settle(AISettingsModel& pane) {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return !pane.isWaitingForKeyStore(); }, 30));
    }
};

TEST_F(AISettingsViewTest, ChoosingAProviderResetsAddressModelAndKeyFlag) {
    pane.show();
    chooseProvider(AIProviderKind::custom);
    settle(model);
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
    settle(model);
    EXPECT_EQ(AITestSupport::loadKey(rig.keys, AIProviderKind::mistral), "m-key");
    EXPECT_EQ(child<QLineEdit>(&pane, "apiKey")->text(), "  m-key ");
    EXPECT_TRUE(rig.defaults.boolValue("hasAIKey"));
    EXPECT_EQ(child<QLineEdit>(&pane, "apiKey")->echoMode(), QLineEdit::Password);
}

TEST_F(AISettingsViewTest, ConnectionTestAgainstALocalServerShowsItsOutcome) {
    rig.useProvider(AIProviderKind::mistral, "m-key");
    AISettingsModel fresh{rig.keys, rig.provider, rig.defaults};
    AISettingsView view{fresh};
    view.show();
    settle(fresh);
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

// A key store whose every call waits for a person at its unlock prompt, over the rig's keys: a key for
// the default provider is stored, and its flags say so.
class AISettingsPromptTest : public AISettingsViewTest {
protected:
    using Reply = AITestSupport::PromptingSecretStore::Reply;
    const std::string service = AIKeyStore::keychainService(AIProviderKind::anthropic);

    AISettingsPromptTest() {
        rig.defaults.set(AIKeyStore::migratedFlag, true);
        rig.defaults.set("showAITools", true);
        rig.secrets.add(service, AIKeyStore::account, "sk-ant-kept");
        rig.defaults.set(AIKeyStore::anyKeyFlag, true);
        rig.defaults.set(AIKeyStore::keyFlagName(AIProviderKind::anthropic), true);
    }

    std::string storedItem() { return rig.secrets.lookup(service, AIKeyStore::account).secret; }
    // The flags that record a stored key, as "name=value" of those present.
    std::string flags() {
        std::vector<std::string> names{AIKeyStore::anyKeyFlag, AIKeyStore::legacyKeyFlag};
        for (auto kind : allAIProviderKinds)
            names.push_back(AIKeyStore::keyFlagName(kind));
        std::string present;
        for (const auto& name : names)
            if (rig.defaults.hasStoredValue(name))
                present += name + "=" + (rig.defaults.boolValue(name) ? "true " : "false ");
        return present;
    }
    QLabel* storeStatus(QWidget& view) { return child<QLabel>(&view, "keyStoreStatus"); }
    // The pane returned to the main loop with a call waiting in the store, and says so.
    void expectWaiting(AISettingsModel& pane, QWidget& view) {
        ASSERT_TRUE(prompting.waitForCall());
        Platform::MainQueue::drain();
        EXPECT_TRUE(pane.isWaitingForKeyStore());
        EXPECT_TRUE(shown(storeStatus(view)));
        EXPECT_EQ(storeStatus(view)->text(), localized("ai.keyStoreWaiting"));
    }
    // Gives every call that comes to wait the same reply until `done` holds; a bounded poll, since a
    // call may come to wait on the store's thread with nothing posted to the main queue.
    void answerUntil(Reply reply, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the pane kept waiting";
            prompting.replyToWaiting(reply);
            Platform::MainQueue::drainUntil([] { return false; }, 0.005);
        }
    }
    void answer(Reply reply, AISettingsModel& pane) {
        answerUntil(reply, [&] { return !pane.isWaitingForKeyStore(); });
    }

    AITestSupport::PromptingSecretStore prompting{rig.secrets};
    AIKeyStore keys{prompting, rig.defaults};
    AIRouteChooser routes{rig.defaults, keys, rig.proxy};
    AIProvider provider{routes, rig.sender};
    AISettingsModel prompted{keys, provider, rig.defaults};
    AISettingsView view{prompted};
};

// Each step returns to the main loop while the store waits; a dismissed prompt is told as a locked
// store, and neither the stored key nor the flags that record it change.
TEST_F(AISettingsPromptTest, DismissedPromptIsToldAndChangesNoKeyOrFlag) {
    const auto flagsBefore = flags();
    view.show();
    expectWaiting(prompted, view);
    answer(Reply::cancel, prompted);
    EXPECT_EQ(storeStatus(view)->text(), localized("ai.keyStoreLocked"));
    EXPECT_TRUE(shown(storeStatus(view)));
    EXPECT_EQ(prompted.keyStoreState(), AISettingsModel::KeyStoreState::locked);
    EXPECT_EQ(flags(), flagsBefore);
    savePicture(&view, "ai-pane-keyring-locked.png", {650, 560});

    QTest::keyClicks(child<QLineEdit>(&view, "apiKey"), "sk-ant-typed");
    click(child<QPushButton>(&view, "saveKey"));
    expectWaiting(prompted, view);
    answer(Reply::cancel, prompted);
    EXPECT_TRUE(shown(child(&view, "keyNotStored")));
    EXPECT_FALSE(shown(storeStatus(view)));

    view.hide(); // the store was asked for this text already: leaving asks no more
    EXPECT_FALSE(prompted.isWaitingForKeyStore());
    view.show();
    answer(Reply::cancel, prompted);
    QTest::keyClicks(child<QLineEdit>(&view, "apiKey"), "2");
    view.hide(); // a key typed since is saved on leaving
    expectWaiting(prompted, view);
    answer(Reply::cancel, prompted);

    view.show();
    answer(Reply::cancel, prompted);
    click(child<QPushButton>(&view, "testConnection"));
    expectWaiting(prompted, view);
    EXPECT_EQ(prompted.testStatus().state, TestState::testing);
    // The save before the test, then the key the request reads.
    answerUntil(Reply::cancel, [&] { return prompted.testStatus().state != TestState::testing; });
    EXPECT_EQ(prompted.testStatus().message,
              Platform::Localizer::text(AIProviderError::keyStoreUnavailable().errorDescription()));

    EXPECT_EQ(storedItem(), "sk-ant-kept");
    EXPECT_EQ(flags(), flagsBefore);
    EXPECT_TRUE(rig.server.requests().empty());
}

TEST_F(AISettingsPromptTest, KeyAppearsOnceTheStoreAnswers) {
    view.show();
    expectWaiting(prompted, view);
    EXPECT_TRUE(child<QLineEdit>(&view, "apiKey")->text().isEmpty());
    answer(Reply::answer, prompted);
    EXPECT_EQ(child<QLineEdit>(&view, "apiKey")->text(), "sk-ant-kept");
    EXPECT_FALSE(shown(storeStatus(view)));

    // Text typed while the store is asked is kept over its answer.
    chooseKindOf(AIProviderKind::openai, view);
    QTest::keyClicks(child<QLineEdit>(&view, "apiKey"), "sk-typed");
    answer(Reply::answer, prompted);
    EXPECT_EQ(child<QLineEdit>(&view, "apiKey")->text(), "sk-typed");
}

} // namespace
