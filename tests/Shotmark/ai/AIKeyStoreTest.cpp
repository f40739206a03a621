#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AISettingsModel.h"
#include "Shotmark/ai/MemorySecretStore.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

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

// A store holding only the single key of earlier versions, nothing moved yet, and the anthropic
// provider chosen at the fake endpoint with the AI tools on. Requests and the AI pane go through a key
// store whose calls either go through at once or wait, as for a person at the unlock prompt, until
// the test replies.
struct FormerKeyWorld {
    using Reply = PromptingSecretStore::Reply;

    explicit FormerKeyWorld(bool prompts) : prompting(rig.secrets, prompts) {
        rig.secrets.add(AIKeyStore::legacyService, AIKeyStore::account, " sk-former\n");
        rig.defaults.set(AIRouteChooser::showAIToolsKey, true);
        AIProviderConfig{AIProviderKind::anthropic, rig.server.baseURL(), "m", ""}.save(rig.defaults);
        rig.server.enqueue(200, R"({"content":[{"type":"text","text":"OK"}]})");
    }

    // Runs the main queue, giving every call that came to wait `reply` once it waits, until `done`.
    bool replyToEachCallUntil(Reply reply, const std::function<bool()>& done) {
        return Platform::MainQueue::drainUntil(
            [&] {
                prompting.replyToWaiting(reply);
                return done();
            },
            30);
    }
    std::vector<std::string> sentKeys() const {
        std::vector<std::string> keys;
        for (const auto& request : rig.server.requests())
            keys.push_back(request.header("x-api-key") ? *request.header("x-api-key") : "none");
        return keys;
    }
    std::optional<std::string> anthropicItem() {
        auto stored =
            rig.secrets.lookup(AIKeyStore::keychainService(AIProviderKind::anthropic), AIKeyStore::account);
        if (!stored.isFound()) return std::nullopt;
        return stored.secret;
    }

    AIProviderRig rig;
    PromptingSecretStore prompting;
    AIKeyStore keys{prompting, rig.defaults};
    AIRouteChooser routes{rig.defaults, keys, rig.proxy};
    AIProvider provider{routes, rig.sender};
};

struct FormerKeyCase {
    const char* name;
    bool prompts;
    FormerKeyWorld::Reply reply;
};

// A store answering at once, one whose prompt is answered late, and one whose prompt is dismissed.
const std::vector<FormerKeyCase> formerKeyCases{{"at once", false, FormerKeyWorld::Reply::answer},
                                                {"answered late", true, FormerKeyWorld::Reply::answer},
                                                {"dismissed", true, FormerKeyWorld::Reply::cancel}};

// The first request reads the key once the former one was moved; a store that stayed locked is still
// told as such, and the move is left to a later start.
TEST(FormerKeyTest, FirstRequestSendsTheMovedKey) {
    for (const auto& c : formerKeyCases) {
        SCOPED_TRACE(c.name);
        FormerKeyWorld world{c.prompts};
        std::optional<Platform::Result<std::string, AIProviderError>> result;
        world.provider.send({std::nullopt, "User", 16}, std::nullopt,
                            [&](auto reply) { result = std::move(reply); });
        ASSERT_TRUE(world.replyToEachCallUntil(c.reply, [&] { return result.has_value(); }));

        if (c.reply == FormerKeyWorld::Reply::cancel) {
            ASSERT_FALSE(result->ok());
            EXPECT_EQ(result->error(), AIProviderError::keyStoreUnavailable());
            EXPECT_TRUE(world.sentKeys().empty());
            EXPECT_FALSE(world.rig.defaults.hasStoredValue(AIKeyStore::migratedFlag));
            continue;
        }
        EXPECT_TRUE(result->ok());
        EXPECT_EQ(world.sentKeys(), std::vector<std::string>{"sk-former"});
        EXPECT_EQ(world.anthropicItem(), "sk-former");
    }

    // A key store that goes while its move waits at the prompt answers the read behind it no more.
    FormerKeyWorld world{true};
    bool answeredLate = false;
    {
        AIKeyStore ending{world.prompting, world.rig.defaults};
        ending.migrateLegacyKey([&] { answeredLate = true; });
        ending.loadAPIKey(AIProviderKind::anthropic, [&](SecretLookup) { answeredLate = true; });
        ASSERT_TRUE(world.prompting.waitForCall());
    }
    world.prompting.setPrompts(false);
    world.prompting.reply(FormerKeyWorld::Reply::answer);
    Platform::MainQueue::drainUntil([] { return false; }, 0.05);
    EXPECT_FALSE(answeredLate);
}

TEST(FormerKeyTest, AIPaneShownFirstShowsTheMovedKey) {
    using KeyStoreState = AISettingsModel::KeyStoreState;
    for (const auto& c : formerKeyCases) {
        SCOPED_TRACE(c.name);
        FormerKeyWorld world{c.prompts};
        AISettingsModel pane{world.keys, world.provider, world.rig.defaults};
        pane.appear();
        ASSERT_TRUE(world.replyToEachCallUntil(c.reply, [&] { return !pane.isWaitingForKeyStore(); }));

        const bool dismissed = c.reply == FormerKeyWorld::Reply::cancel;
        EXPECT_EQ(pane.apiKey(), dismissed ? "" : "sk-former");
        EXPECT_EQ(pane.keyStoreState(), dismissed ? KeyStoreState::locked : KeyStoreState::ready);
    }
}

// A key the user stores while the move waits is stored after it: the former key does not replace it.
TEST(FormerKeyTest, KeyStoredDuringTheMoveIsKept) {
    FormerKeyWorld world{true};
    bool moved = false;
    std::optional<bool> stored;
    world.keys.migrateLegacyKey([&] { moved = true; });
    int replies = 0;
    const auto storedAfterItsLookup = [&] {
        // The second call is the move's look for an anthropic key, answered from here.
        if (world.prompting.replyToWaiting(FormerKeyWorld::Reply::answer) && ++replies == 2)
            world.keys.storeAPIKey("sk-typed", AIProviderKind::anthropic, [&](bool kept) { stored = kept; });
        return moved && stored.has_value();
    };
    ASSERT_TRUE(Platform::MainQueue::drainUntil(storedAfterItsLookup, 30));
    EXPECT_TRUE(*stored);
    EXPECT_EQ(world.anthropicItem(), "sk-typed");
    EXPECT_EQ(loadKey(world.keys, AIProviderKind::anthropic), "sk-typed");
}

} // namespace
