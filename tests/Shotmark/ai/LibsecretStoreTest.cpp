#include "Shotmark/ai/LibsecretStore.h"
#include "Shotmark/ai/AIKeyStore.h"

#include "Platform/Defaults.h"
#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <libsecret/secret.h>

#include <cstdlib>

using namespace Shotmark;

// libsecret's item proxies keep a few bytes of glib state for the life of the process; without frame
// pointers in glib the report stops at g_malloc0, so the suppression names glib itself.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\nleak:libgio-2.0.so\nleak:libsecret-1.so\n";
}

namespace {

// Runs only inside the private session of run-in-keyring-session.sh, never against a user's keyring.
class LibsecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SHOTMARK_PRIVATE_KEYRING"))
            GTEST_SKIP() << "no private Secret Service could be started";
        Platform::MainQueue::markMainThread();
    }

    LibsecretStore store;
};

// Locks the default collection, as a screen lock or an automatic login leaves it.
void lockDefaultCollection() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    ASSERT_TRUE(service) << error->message;
    SecretCollection* collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, nullptr, &error);
    ASSERT_TRUE(collection) << (error ? error->message : "no default collection");
    GList* objects = g_list_append(nullptr, collection);
    const gint locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error);
    g_list_free(objects);
    g_object_unref(collection);
    g_object_unref(service);
    ASSERT_EQ(locked, 1) << (error ? error->message : "not locked");
}

std::string secretOf(const SecretLookup& lookup) {
    EXPECT_EQ(lookup.outcome, SecretOutcome::found);
    return lookup.secret;
}

TEST_F(LibsecretStoreTest, ItemsAreAddedFoundReplacedAndRemoved) {
    const std::string service = "com.orvane.shotmark.ai-openai";
    EXPECT_EQ(store.lookup(service, "api-key").outcome, SecretOutcome::noSuchItem);
    EXPECT_EQ(store.contains(service, "api-key"), SecretOutcome::noSuchItem);

    ASSERT_TRUE(store.add(service, "api-key", "sk-first"));
    EXPECT_EQ(store.contains(service, "api-key"), SecretOutcome::found);
    EXPECT_EQ(secretOf(store.lookup(service, "api-key")), "sk-first");
    EXPECT_EQ(store.lookup(service, "other-account").outcome, SecretOutcome::noSuchItem);
    EXPECT_EQ(store.lookup("com.orvane.shotmark.ai-groq", "api-key").outcome, SecretOutcome::noSuchItem);

    ASSERT_TRUE(store.add(service, "api-key", ""));
    EXPECT_EQ(secretOf(store.lookup(service, "api-key")), "");

    EXPECT_TRUE(store.remove(service, "api-key"));
    EXPECT_EQ(store.contains(service, "api-key"), SecretOutcome::noSuchItem);
}

TEST_F(LibsecretStoreTest, KeyStoreKeepsKeysAcrossInstances) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    {
        AIKeyStore keys{store, defaults};
        ASSERT_TRUE(AITestSupport::storeKey(keys, " sk-mistral \n", AIProviderKind::mistral));
    }
    AIKeyStore fresh{store, defaults};
    EXPECT_EQ(AITestSupport::loadKey(fresh, AIProviderKind::mistral), "sk-mistral");
    EXPECT_TRUE(defaults.boolValue("hasAIKey-mistral"));
    EXPECT_EQ(TestSupport::readFile(defaults.file()).find("sk-mistral"), std::string::npos);
}

// The private session has no prompter, so the unlock prompt fails as a dismissed one would: the item
// is there, and the store says locked rather than "no such item".
TEST_F(LibsecretStoreTest, LockedKeyringWhosePromptIsDismissedSaysLocked) {
    const std::string service = "com.orvane.shotmark.ai-groq";
    ASSERT_TRUE(store.add(service, "api-key", "gsk-kept"));
    lockDefaultCollection();
    EXPECT_EQ(store.lookup(service, "api-key").outcome, SecretOutcome::locked);
    EXPECT_EQ(store.contains(service, "api-key"), SecretOutcome::found);
    EXPECT_FALSE(store.add(service, "api-key", "gsk-new"));
}

} // namespace

// With no session bus given, a desktop with a display has the bus started by a helper program; where
// that cannot be done either, the store is absent, not locked. Runs in a process of its own, before
// any bus was reached.
TEST(LibsecretStoreWithoutABusTest, NoBusToBeHadIsAbsent) {
    if (!std::getenv("SHOTMARK_TEST_NO_SESSION_BUS")) GTEST_SKIP() << "needs a process of its own";
    const TestSupport::TempDir runtime;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("DISPLAY", ":no-display", 1);
    setenv("PATH", runtime.path().c_str(), 1);
    LibsecretStore store;
    EXPECT_EQ(store.lookup("com.orvane.shotmark.ai-openai", "api-key").outcome, SecretOutcome::absent);
    EXPECT_EQ(store.contains("com.orvane.shotmark.ai-openai", "api-key"), SecretOutcome::absent);
}
