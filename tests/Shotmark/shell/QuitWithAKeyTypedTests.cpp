#include "tests/Shotmark/shell/ApplicationFixture.h"

#include "Shotmark/ai/AIKeyStore.h"

#include "Platform/MainQueue.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <functional>

namespace {

using Reply = AITestSupport::PromptingSecretStore::Reply;
using Shotmark::AIKeyStore;
using Shotmark::AIProviderKind;

// Quitting with a key typed in the AI pane while the key store waits for its unlock prompt: the
// settings window stays up and says it waits, and the program ends once the key's fate is settled,
// or, when the store did not keep it, once the window that says so is closed.
class QuitWithAKeyTypedTest : public ShellTesting::ApplicationFixture,
                              public ::testing::WithParamInterface<Reply> {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Platform::MainQueue::markMainThread();
        keyStore.setPrompts(true);
        defaults.set(AIKeyStore::migratedFlag, true);
        settings.setMenuCommands(delegate.applicationCommands());
        delegate.applicationDidFinishLaunching({});
        advance(0.3);
    }

    template <typename T> T* inSettings(const char* name) {
        auto* found = settings.window()->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Runs Qt's events and the main queue, giving every call that comes to wait in the store the
    // reply, until `done` holds; a bounded poll, since a call comes to wait on the store's thread.
    bool answerUntil(Reply reply, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            keyStore.replyToWaiting(reply);
            settle();
            Platform::MainQueue::drainUntil([] { return false; }, 0.005);
        }
        return true;
    }
    bool waiting() {
        auto* status = inSettings<QLabel>("keyStoreStatus");
        return status && status->isVisibleTo(settings.window());
    }
};

TEST_P(QuitWithAKeyTypedTest, TheKeysFateIsSettledWithTheWindowUp) {
    documents.newDocument();
    settings.open(Shotmark::SettingsNavigation::Pane::ai);
    ASSERT_TRUE(answerUntil(Reply::answer, [&] { return !waiting(); })); // no key stored yet
    QTest::keyClicks(inSettings<QLineEdit>("apiKey"), "sk-ant-typed");

    delegate.applicationCommands().quit();
    ASSERT_TRUE(keyStore.waitForCall());
    settle();
    Platform::MainQueue::drain();
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(settings.isOpen());
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(documents.windows().empty());
    EXPECT_FALSE(welcome.isPanelVisible()); // the program is ending: no welcome window comes back

    ASSERT_TRUE(answerUntil(GetParam(), [&] { return !waiting(); }));
    const auto kept =
        secrets.lookup(AIKeyStore::keychainService(AIProviderKind::anthropic), AIKeyStore::account);
    if (GetParam() == Reply::answer) {
        EXPECT_EQ(terminations, 1);
        EXPECT_EQ(kept.secret, "sk-ant-typed");
        return;
    }
    EXPECT_FALSE(kept.isFound());
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(welcome.isPanelVisible());
    EXPECT_TRUE(inSettings<QLabel>("keyNotStored")->isVisibleTo(settings.window()));
    settings.window()->close();
    ASSERT_TRUE(answerUntil(Reply::cancel, [&] { return terminations == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Prompt, QuitWithAKeyTypedTest, ::testing::Values(Reply::answer, Reply::cancel));

} // namespace
