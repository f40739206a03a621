#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/MemorySecretStore.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class AIKeyStoreTest : public ::testing::Test {
protected:
    bool flag(const std::string& key) const { return defaults.boolValue(key); }
    void configureKind(AIProviderKind kind) { AIProviderConfig{kind, "https://x", "m", ""}.save(defaults); }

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
    ASSERT_TRUE(keys.storeAPIKey("  sk-123\n", AIProviderKind::openai));
    EXPECT_EQ(secrets.lookup("com.orvane.shotmark.ai-openai", "api-key"), "sk-123");
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::openai), "sk-123");
    EXPECT_TRUE(flag("hasAIKey"));
    EXPECT_TRUE(flag("hasAIKey-openai"));
    EXPECT_FALSE(keys.loadAPIKey(AIProviderKind::mistral).has_value());
}

TEST_F(AIKeyStoreTest, KeyOfWhiteSpaceOnlyIsStoredEmpty) {
    ASSERT_TRUE(keys.storeAPIKey(" \t\n", AIProviderKind::groq));
    EXPECT_EQ(secrets.lookup("com.orvane.shotmark.ai-groq", "api-key"), "");
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::groq), "");
    EXPECT_TRUE(flag("hasAIKey-groq"));
}

TEST_F(AIKeyStoreTest, StoringReplacesOnlyThatKindsItem) {
    keys.storeAPIKey("a1", AIProviderKind::anthropic);
    keys.storeAPIKey("o1", AIProviderKind::openai);
    keys.storeAPIKey("a2", AIProviderKind::anthropic);
    EXPECT_EQ(secrets.itemCount(), 2u);
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::anthropic), "a2");
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::openai), "o1");
}

TEST_F(AIKeyStoreTest, KeyReadOnceIsRememberedAfterTheItemDisappears) {
    secrets.add("com.orvane.shotmark.ai-mistral", "api-key", " m-key ");
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::mistral), "m-key");
    secrets.remove("com.orvane.shotmark.ai-mistral", "api-key");
    EXPECT_EQ(keys.loadAPIKey(AIProviderKind::mistral), "m-key");
}

TEST_F(AIKeyStoreTest, ItemThatIsNotUtf8CountsAsNoKey) {
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "\xff\xfe");
    EXPECT_FALSE(keys.loadAPIKey(AIProviderKind::openai).has_value());
}

TEST_F(AIKeyStoreTest, KeyTheStoreRefusesIsReportedAndSetsNoFlag) {
    secrets.setRefusesAdds(true);
    EXPECT_FALSE(keys.storeAPIKey("sk-1", AIProviderKind::openai));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai"));
    EXPECT_FALSE(keys.loadAPIKey(AIProviderKind::openai).has_value());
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
    keys.migrateLegacyKey();
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
    EXPECT_EQ(secrets.lookup("com.orvane.shotmark.ai-anthropic", "api-key"), "legacy-key");
    EXPECT_TRUE(flag("hasAIKey"));
    EXPECT_TRUE(flag("hasAIKey-anthropic"));
    EXPECT_TRUE(secrets.contains(AIKeyStore::legacyService, "api-key"));
}

TEST_F(AIKeyStoreTest, FirstMigrationKeepsAnExistingAnthropicKey) {
    secrets.add(AIKeyStore::legacyService, "api-key", "legacy-key");
    secrets.add("com.orvane.shotmark.ai-anthropic", "api-key", "newer-key");
    keys.migrateLegacyKey();
    EXPECT_EQ(secrets.lookup("com.orvane.shotmark.ai-anthropic", "api-key"), "newer-key");
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
}

TEST_F(AIKeyStoreTest, FirstMigrationWithoutLegacyKeyOnlySetsItsFlag) {
    secrets.add(AIKeyStore::legacyService, "api-key", "");
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "o");
    defaults.set("hasAIKey", true);
    keys.migrateLegacyKey();
    EXPECT_TRUE(flag(AIKeyStore::migratedFlag));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-anthropic"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai")); // no repair pass on the first run
}

TEST_F(AIKeyStoreTest, LaterMigrationsRepairMissingFlags) {
    defaults.set(AIKeyStore::migratedFlag, true);
    secrets.add("com.orvane.shotmark.ai-openai", "api-key", "o");
    secrets.add("com.orvane.shotmark.ai-ollama", "api-key", "l");
    keys.migrateLegacyKey();
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-openai")); // neither global flag set: nothing to repair

    defaults.set("hasAIKey", true);
    keys.migrateLegacyKey();
    EXPECT_TRUE(flag("hasAIKey-openai"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-ollama"));
    EXPECT_FALSE(defaults.hasStoredValue("hasAIKey-mistral"));
}

} // namespace
