#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/MemorySecretStore.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using namespace AITestSupport;

namespace {

class AIKeyStoreTest : public ::testing::Test {
protected:
    bool flag(const std::string& key) const { return defaults.boolValue(key); }
    void configureKind(AIProviderKind kind) { AIProviderConfig{kind, "https://x", "m", ""}.save(defaults); }
    std::optional<std::string> item(const std::string& service) {
        auto stored = secrets.lookup(service, AIKeyStore::account);
        if (!stored.isFound()) return std::nullopt;
        return stored.secret;
    }

    void SetUp() override { Platform::MainQueue::markMainThread(); }

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    MemorySecretStore secrets;
    AIKeyStore keys{secrets, defaults};
};

TEST_F(AIKeyStoreTest, NamesOfItemsAndFlags) {
    EXPECT_EQ(AIKeyStore::keychainService(AIProviderKind::openrouter), "com.orvane.shotmark.ai-openrouter");
    EXPECT_EQ(AIKeyStore::keyFlagName(AIProviderKind::ollama), "hasAIKey-ollama");
}

TEST_F(AIKeyStoreTest, StoredKeyIsTrimmedAndSetsBothFlags) {
    EXPECT_TRUE(storeKey(keys, " sk-123\n\t", AIProviderKind::openai));
    EXPECT_EQ(item("com.orvane.shotmark.ai-openai"), "sk-123");
    EXPECT_EQ(loadKey(keys, AIProviderKind::openai), "sk-123");
    EXPECT_TRUE(flag("hasAIKey"));
    EXPECT_TRUE(flag("hasAIKey-openai"));
    EXPECT_EQ(lookUpKey(keys, AIProviderKind::mistral).outcome, SecretOutcome::noSuchItem);
}

TEST_F(AIKeyStoreTest, KeyOfWhiteSpaceOnlyIsStoredEmpty) {
    EXPECT_TRUE(storeKey(keys, " \n ", AIProviderKind::groq));
    EXPECT_EQ(loadKey(keys, AIProviderKind::groq), "");
    EXPECT_TRUE(flag("hasAIKey-groq"));
}

TEST_F(AIKeyStoreTest, StoringReplacesOnlyThatKindsItem) {
    storeKey(keys, "a1", AIProviderKind::anthropic);
    storeKey(keys, "o1", AIProviderKind::openai);
    storeKey(keys, "a2", AIProviderKind::anthropic);
    EXPECT_EQ(secrets.itemCount(), 2u);
    EXPECT_EQ(loadKey(keys, AIProviderKind::anthropic), "a2");
    EXPECT_EQ(loadKey(keys, AIProviderKind::openai), "o1");
}

TEST_F(AIKeyStoreTest, KeyReadOnceIsRememberedAfterTheItemDisappears) {
    secrets.add("com.orvane.shotmark.ai-mistral", "api-key", "m-key");
    EXPECT_EQ(loadKey(keys, AIProviderKind::mistral), "m-key");
    secrets.remove("com.orvane.shotmark.ai-mistral", "api-key");
    EXPECT_EQ(loadKey(keys, AIProviderKind::mistral), "m-key");
    EXPECT_EQ(keys.cachedAPIKey(AIProviderKind::mistral), "m-key");
}

TEST_F(AIKeyStoreTest, ItemThatIsNotUtf8CountsAsNoKey) {
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "\xff\xfe");
    EXPECT_EQ(lookUpKey(keys, AIProviderKind::openai).outcome, SecretOutcome::noSuchItem);
}

TEST_F(AIKeyStoreTest, KeyTheStoreRefusesIsReportedAndSetsNoFlag) {
    secrets.setRefusesAdds(true);
    EXPECT_FALSE(storeKey(keys, "sk-1", AIProviderKind::openai));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai"));
    EXPECT_FALSE(loadKey(keys, AIProviderKind::openai).has_value());
}

// A store that stayed locked (its prompt dismissed) or is not there says so; nothing it could not
// answer is taken for "no key": the stored item, the remembered keys and every flag stay as they were.
TEST_F(AIKeyStoreTest, StoreThatCannotAnswerChangesNothing) {
    for (auto failure : {SecretOutcome::locked, SecretOutcome::absent}) {
        TestSupport::TempDir place;
        Platform::Defaults flags{place / "defaults.json"};
        MemorySecretStore store;
        AIKeyStore fresh{store, flags};
        store.add(AIKeyStore::keychainService(AIProviderKind::openai), AIKeyStore::account, "sk-kept");
        store.add(AIKeyStore::keychainService(AIProviderKind::mistral), AIKeyStore::account, "m-kept");
        store.add(AIKeyStore::legacyService, AIKeyStore::account, "legacy");
        flags.set("hasAIKey", true);
        flags.set("hasAIKey-openai", true);
        const auto before = TestSupport::readFile(flags.file());
        store.setFailure(failure);

        EXPECT_EQ(lookUpKey(fresh, AIProviderKind::openai).outcome, failure);
        EXPECT_FALSE(fresh.cachedAPIKey(AIProviderKind::openai));
        EXPECT_FALSE(storeKey(fresh, "sk-new", AIProviderKind::openai));
        migrateKeys(fresh); // first run: the legacy key cannot be read
        EXPECT_EQ(TestSupport::readFile(flags.file()), before);
        flags.set(AIKeyStore::migratedFlag, true);
        migrateKeys(fresh); // repair pass: whether mistral has an item cannot be said
        EXPECT_FALSE(flags.hasStoredValue("hasAIKey-mistral"));

        store.setFailure(std::nullopt);
        EXPECT_EQ(
            store.lookup(AIKeyStore::keychainService(AIProviderKind::openai), AIKeyStore::account).secret,
            "sk-kept");
        EXPECT_EQ(loadKey(fresh, AIProviderKind::openai), "sk-kept");
    }
}

// A store whose calls wait for a person at its prompt: every call returns at once, its answer comes
// later on the main thread, after the person replied.
TEST_F(AIKeyStoreTest, CallsReturnBeforeTheStoreAnswers) {
    PromptingSecretStore prompting{secrets};
    AIKeyStore waiting{prompting, defaults};
    secrets.add(AIKeyStore::keychainService(AIProviderKind::openai), AIKeyStore::account, "sk-kept");
    std::optional<SecretLookup> first;
    std::optional<bool> stored;
    waiting.loadAPIKey(AIProviderKind::openai, [&](SecretLookup answer) { first = answer; });
    waiting.storeAPIKey("sk-new", AIProviderKind::openai, [&](bool answer) { stored = answer; });
    ASSERT_TRUE(prompting.waitForCall());
    Platform::MainQueue::drain();
    EXPECT_FALSE(first || stored);

    prompting.reply(PromptingSecretStore::Reply::cancel); // the lookup
    prompting.reply(PromptingSecretStore::Reply::cancel); // the removal before the add
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return stored.has_value(); }, 30));
    EXPECT_EQ(first->outcome, SecretOutcome::locked);
    EXPECT_FALSE(*stored);
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai"));
    EXPECT_EQ(item(AIKeyStore::keychainService(AIProviderKind::openai)), "sk-kept");

    waiting.loadAPIKey(AIProviderKind::openai, [&](SecretLookup answer) { first = answer; });
    prompting.reply(PromptingSecretStore::Reply::answer);
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return first->isFound(); }, 30));
    EXPECT_EQ(first->secret, "sk-kept");

    // A key store that goes while its call waits (the program ending with the prompt up) does not
    // wait for the call, and the call's late answer is dropped.
    bool answeredLate = false;
    {
        AIKeyStore ending{prompting, defaults};
        ending.loadAPIKey(AIProviderKind::groq, [&](SecretLookup) { answeredLate = true; });
        ASSERT_TRUE(prompting.waitForCall());
    }
    prompting.reply(PromptingSecretStore::Reply::answer);
    Platform::MainQueue::drainUntil([] { return false; }, 0.05);
    EXPECT_FALSE(answeredLate);
}

TEST_F(AIKeyStoreTest, HasAPIKeyAnswersFromTheFlags) {
    configureKind(AIProviderKind::ollama);
    EXPECT_TRUE(keys.hasAPIKey());
    configureKind(AIProviderKind::openai);
    EXPECT_FALSE(keys.hasAPIKey());
    defaults.set("hasClaudeAPIKey", true);
    EXPECT_TRUE(keys.hasAPIKey());
    defaults.remove("hasClaudeAPIKey");
    defaults.set("hasAIKey", true);
    EXPECT_TRUE(keys.hasAPIKey());
    defaults.remove("hasAIKey");
    defaults.set("hasAIKey-openai", true);
    EXPECT_TRUE(keys.hasAPIKey());
}

TEST_F(AIKeyStoreTest, FirstMigrationMovesTheLegacyKeyToAnthropic) {
    secrets.add(AIKeyStore::legacyService, "api-key", " legacy-key\n");
    migrateKeys(keys);
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
    EXPECT_EQ(item("com.orvane.shotmark.ai-anthropic"), "legacy-key");
    EXPECT_TRUE(flag("hasAIKey"));
    EXPECT_TRUE(flag("hasAIKey-anthropic"));
    EXPECT_TRUE(item(AIKeyStore::legacyService));
}

TEST_F(AIKeyStoreTest, FirstMigrationKeepsAnExistingAnthropicKey) {
    secrets.add(AIKeyStore::legacyService, "api-key", "legacy-key");
    secrets.add("com.orvane.shotmark.ai-anthropic", "api-key", "newer-key");
    migrateKeys(keys);
    EXPECT_EQ(item("com.orvane.shotmark.ai-anthropic"), "newer-key");
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
}

TEST_F(AIKeyStoreTest, FirstMigrationWithoutLegacyKeyOnlySetsItsFlag) {
    secrets.add(AIKeyStore::legacyService, "api-key", "");
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "o");
    defaults.set("hasAIKey", true);
    migrateKeys(keys);
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-anthropic"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai")); // no repair pass on the first run
}

TEST_F(AIKeyStoreTest, LaterMigrationsRepairMissingFlags) {
    defaults.set(AIKeyStore::migratedFlag, true);
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "o");
    secrets.add("com.orvane.shotmark.ai-ollama", "api-key", "l");
    migrateKeys(keys);
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai")); // neither global flag set: nothing to repair

    defaults.set("hasAIKey", true);
    migrateKeys(keys);
    EXPECT_TRUE(flag("hasAIKey-openai"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-ollama"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-mistral"));
}

} // namespace
