#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/project/RecentProjectStore.h"
#include "Shotmark/project/WelcomeCoordinator.h"
#include "Shotmark/shell/AppDelegate.h"
#include "Shotmark/shell/DocumentController.h"
#include "Shotmark/shell/SettingsWindowController.h"
#include "Shotmark/shell/UpdateController.h"
#include "Shotmark/window/DocumentWindow.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/MainQueue.h"
#include "Platform/Scheduler.h"
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using Reply = AITestSupport::PromptingSecretStore::Reply;
using Shotmark::AIKeyStore;
using Shotmark::AIProviderKind;

// Quitting with a key typed in the AI pane while the key store waits for its unlock prompt: the
// settings window stays up and says it waits, and the program ends once the key's fate is settled,
// or, when the store did not keep it, once the window that says so is closed.
class QuitWithAKeyTypedTest : public ::testing::TestWithParam<Reply> {
protected:
    TestSupport::TempDir folder;
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    Platform::Defaults defaults{folder / "defaults.json"};
    Shotmark::RecentProjectStore store{defaults};
    Shotmark::WelcomeCoordinator welcome{store};
    Shotmark::MemorySecretStore secrets;
    AITestSupport::PromptingSecretStore prompting{secrets};
    Shotmark::AIServices ai{prompting, defaults};
    Shotmark::DocumentController documents{ai, scheduler, defaults};
    Shotmark::UpdateController updates{defaults};
    Shotmark::SettingsWindowController settings{updates, ai};
    int terminations = 0;
    Shotmark::AppDelegate delegate{documents, welcome, settings, environment(), scheduler};

    Shotmark::AppDelegate::Environment environment() {
        Shotmark::AppDelegate::Environment made;
        made.terminate = [this] { ++terminations; };
        return made;
    }

    void SetUp() override {
        Platform::MainQueue::markMainThread();
        defaults.set(AIKeyStore::migratedFlag, true);
        settings.setMenuCommands(delegate.applicationCommands());
        delegate.applicationDidFinishLaunching({});
        scheduler.advance(0.3);
        scheduler.runDue();
    }
    void TearDown() override { welcome.dismiss(); }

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
            prompting.replyToWaiting(reply);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            scheduler.runDue();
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
    ASSERT_TRUE(prompting.waitForCall());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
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
