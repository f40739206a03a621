#include "Shotmark/ai/LibsecretStore.h"
#include "Shotmark/ai/AIKeyStore.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Shotmark;

// libsecret's item proxies keep a few bytes of glib state for the life of the process; without frame
// pointers in glib the report stops at g_malloc0, so the suppression names glib itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\nleak:libgio-2.0.so\nleak:libsecret-1.so\n"; }

namespace {

// Runs only inside the private session of run-in-keyring-session.sh, never against a user's keyring.
class LibsecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SHOTMARK_PRIVATE_KEYRING"))
            GTEST_SKIP() << "no private Secret Service could be started";
    }

    LibsecretStore store;
};

TEST_F(LibsecretStoreTest, ItemsAreAddedFoundReplacedAndRemoved) {
    const std::string service = "com.orvane.shotmark.ai-openai";
    EXPECT_FALSE(store.lookup(service, "api-key").has_value());
    EXPECT_FALSE(store.contains(service, "api-key"));

    ASSERT_TRUE(store.add(service, "api-key", "sk-first"));
    EXPECT_TRUE(store.contains(service, "api-key"));
    EXPECT_EQ(store.lookup(service, "api-key"), "sk-first");
    EXPECT_FALSE(store.lookup(service, "other-account").has_value());
    EXPECT_FALSE(store.lookup("com.orvane.shotmark.ai-groq", "api-key").has_value());

    ASSERT_TRUE(store.add(service, "api-key", ""));
    EXPECT_EQ(store.lookup(service, "api-key"), "");

    store.remove(service, "api-key");
    EXPECT_FALSE(store.contains(service, "api-key"));
}

TEST_F(LibsecretStoreTest, KeyStoreKeepsKeysAcrossInstances) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    {
        AIKeyStore keys{store, defaults};
        ASSERT_TRUE(keys.storeAPIKey(" sk-mistral \n", AIProviderKind::mistral));
    }
    AIKeyStore fresh{store, defaults};
    EXPECT_EQ(fresh.loadAPIKey(AIProviderKind::mistral), "sk-mistral");
    EXPECT_TRUE(defaults.boolValue("hasAIKey-mistral"));
    EXPECT_EQ(TestSupport::readFile(defaults.file()).find("sk-mistral"), std::string::npos);
}

} // namespace
