/*
 * Checks the provider settings model without any network traffic: the list of kinds, their
 * presets, the stored configuration, the choice of model and the error values. The tests on stored
 * settings share a fixture that gives each of them a defaults file in its own temporary folder, so
 * nothing saved by one can reach another. The remaining tests are tables of inputs and expected
 * results run through pure functions. Retry rules and message keys are pinned here because the
 * request code relies on both.
 */
#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/AIProviderPresets.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Shotmark;

namespace {

class AIProviderConfigTest : public ::testing::Test {
protected:
    // Declared before the defaults because their path is built from it; members are initialised in
    // declaration order and destroyed in reverse.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
};

TEST(AIProviderKindTest, RawValuesRoundTripAndUnknownValuesAreRejected) {
    // These strings are what saved configurations contain, so changing one would make existing
    // files load as the default. Their order must match allAIProviderKinds, since the loop pairs
    // both lists by index.
    const std::vector<std::string> expected{"anthropic",  "openai", "mistral", "groq",
                                            "openrouter", "ollama", "custom"};
    // Fatal on purpose: with lists of different lengths the loop would index past the end of one
    // of them.
    ASSERT_EQ(allAIProviderKinds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rawValue(allAIProviderKinds[i]), expected[i]);
        EXPECT_EQ(nlohmann::json(allAIProviderKinds[i]), expected[i]);
        EXPECT_EQ(nlohmann::json(expected[i]).get<AIProviderKind>(), allAIProviderKinds[i]);
    }
    // Matching is case-sensitive, and an unknown name throws instead of falling back to some kind.
    // Loading a configuration depends on being able to tell the two apart.
    EXPECT_THROW(nlohmann::json("Anthropic").get<AIProviderKind>(), nlohmann::json::exception);
    EXPECT_FALSE(requiresAPIKey(AIProviderKind::ollama));
    EXPECT_TRUE(requiresAPIKey(AIProviderKind::custom));
}

TEST(AIProviderPresetsTest, PresetsOfEveryKind) {
    struct Case {
        AIProviderKind kind;
        std::string name;
        std::string firstModel;
        std::size_t modelCount;
    };
    // The custom kind is checked apart from this table: its model list is empty, so front() would
    // be undefined for it.
    const std::vector<Case> cases{
        {AIProviderKind::anthropic, "Anthropic (Claude)", "claude-sonnet-4-6", 2},
        {AIProviderKind::openai, "OpenAI", "gpt-4o", 4},
        {AIProviderKind::mistral, "Mistral", "mistral-large-latest", 2},
        {AIProviderKind::groq, "Groq", "llama-3.3-70b-versatile", 2},
        {AIProviderKind::openrouter, "OpenRouter", "anthropic/claude-sonnet-4-6", 5},
        {AIProviderKind::ollama, "Ollama (local)", "llama3.1", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayName(c.kind), c.name);
        // The count is asserted before front() is called, so an emptied preset list ends the test
        // instead of reading a nonexistent element.
        ASSERT_EQ(models(c.kind).size(), c.modelCount);
        EXPECT_EQ(models(c.kind).front().id, c.firstModel);
    }
    EXPECT_EQ(displayName(AIProviderKind::custom), "Personnalisé");
    EXPECT_TRUE(models(AIProviderKind::custom).empty());
    EXPECT_EQ(defaultBaseURL(AIProviderKind::custom), "");
    EXPECT_EQ(defaultBaseURL(AIProviderKind::ollama), "http://127.0.0.1:11434");
    // Requests append /v1/chat/completions to the base address, so these presets must stop just
    // before /v1. A base ending in /v1 would double it.
    EXPECT_TRUE(defaultBaseURL(AIProviderKind::groq).ends_with("/openai"));
    EXPECT_TRUE(defaultBaseURL(AIProviderKind::openrouter).ends_with("/api"));
    EXPECT_TRUE(defaultBaseURL(AIProviderKind::mistral).starts_with("https://"));
}

TEST_F(AIProviderConfigTest, NothingStoredGivesTheDefaultConfiguration) {
    const auto config = AIProviderConfig::load(defaults);
    EXPECT_EQ(config.kind, AIProviderKind::anthropic);
    EXPECT_EQ(config.baseURL, defaultBaseURL(AIProviderKind::anthropic));
    EXPECT_EQ(config.modelID, "claude-sonnet-4-6");
    EXPECT_EQ(config.customModelID, "");
    // Loading must not write the default back; otherwise a mere read would look like a choice made
    // by the user.
    EXPECT_FALSE(defaults.hasStoredValue(AIProviderConfig::defaultsKey));
}

TEST_F(AIProviderConfigTest, SaveAndLoadRoundTrip) {
    const AIProviderConfig config{AIProviderKind::ollama, "http://127.0.0.1:11434", "llama3.1",
                                  "qwen2.5:14b"};
    config.save(defaults);
    EXPECT_EQ(AIProviderConfig::load(defaults), config);
    // Compared as parsed JSON, so key order does not matter but the four key names and the
    // spelling of the kind do.
    EXPECT_EQ(
        *defaults.value(AIProviderConfig::defaultsKey),
        nlohmann::json::parse(R"({"kind":"ollama","baseURL":"http://127.0.0.1:11434","modelID":"llama3.1",
                                       "customModelID":"qwen2.5:14b"})"));
}

TEST_F(AIProviderConfigTest, PartialOrUnknownStoredConfigurationsGiveTheWholeDefault) {
    // In turn: customModelID is absent, the kind is unknown, baseURL is a number, and the value is
    // not an object. One bad field discards the others too, so an address is never paired with a
    // kind it was not saved with.
    const std::vector<nlohmann::json> stored{
        {{"kind", "openai"}, {"baseURL", "https://x"}, {"modelID", "gpt-4o"}},
        {{"kind", "gemini"}, {"baseURL", "https://x"}, {"modelID", "m"}, {"customModelID", ""}},
        {{"kind", "openai"}, {"baseURL", 12}, {"modelID", "m"}, {"customModelID", ""}},
        "not an object",
    };
    for (const auto& value : stored) {
        SCOPED_TRACE(value.dump());
        defaults.set(AIProviderConfig::defaultsKey, value);
        EXPECT_EQ(AIProviderConfig::load(defaults), AIProviderConfig{});
        // The unreadable value stays in the defaults as it was; falling back happens in memory
        // only.
        EXPECT_EQ(*defaults.value(AIProviderConfig::defaultsKey), value);
    }
}

TEST_F(AIProviderConfigTest, TextThatIsNotUtf8IsNotSaved) {
    AIProviderConfig{AIProviderKind::openai, "https://a", "gpt-4o", ""}.save(defaults);
    // The byte 0xFF cannot occur in UTF-8, so this save is dropped as a whole and the openai
    // configuration written just before is still the one loaded.
    AIProviderConfig{AIProviderKind::custom, "https://b", "m", "bad\xff"}.save(defaults);
    EXPECT_EQ(AIProviderConfig::load(defaults).kind, AIProviderKind::openai);
}

TEST(AIProviderConfigModelTest, EffectiveModelTakesTheTypedModelOnlyForLocalAndCustomKinds) {
    struct Case {
        AIProviderKind kind;
        std::string customModelID;
        std::string expected;
    };
    // A typed model counts only for custom and ollama, and only when it is not empty: custom with
    // "" gives "catalogue", while openai ignores "typed".
    const std::vector<Case> cases{
        {AIProviderKind::custom, "", "catalogue"},         {AIProviderKind::custom, "typed", "typed"},
        {AIProviderKind::ollama, "typed", "typed"},        {AIProviderKind::openai, "typed", "catalogue"},
        {AIProviderKind::anthropic, "typed", "catalogue"},
    };
    for (const auto& c : cases) {
        const AIProviderConfig config{c.kind, "", "catalogue", c.customModelID};
        EXPECT_EQ(config.effectiveModelID(), c.expected) << rawValue(c.kind) << " " << c.customModelID;
    }
}

TEST(AIProviderErrorTest, DescriptionsNameTheirKeyAndValues) {
    const std::string longBody(300, 'x');
    struct Case {
        AIProviderError error;
        Platform::Error expected;
    };
    // A status with its own key drops the body, as 429 does with "slow down". Others use the
    // generic key with the status and the body as arguments, the body cut to 120 characters: 300
    // in, 120 out.
    const std::vector<Case> cases{
        {AIProviderError::httpError(401, "bad"), {"ai.error.invalidKey", {}, {}}},
        {AIProviderError::httpError(403, "bad"), {"ai.error.accessDenied", {}, {}}},
        {AIProviderError::httpError(408, "bad"), {"ai.error.timeout", {}, {}}},
        {AIProviderError::httpError(429, "slow down"), {"ai.error.quotaExceeded", {}, {}}},
        {AIProviderError::httpError(500, "bad"), {"ai.error.server500", {}, {}}},
        {AIProviderError::httpError(502, "bad"), {"ai.error.badGateway", {}, {}}},
        {AIProviderError::httpError(503, "bad"), {"ai.error.unavailable", {}, {}}},
        {AIProviderError::httpError(404, ""), {"ai.error.generic %lld %@", {"404", ""}, {}}},
        {AIProviderError::httpError(0, "x"), {"ai.error.generic %lld %@", {"0", "x"}, {}}},
        {AIProviderError::httpError(400, longBody),
         {"ai.error.generic %lld %@", {"400", std::string(120, 'x')}, {}}},
        {AIProviderError::decodingError("Invalid address: "), {"ai.error.decoding %@", {"Invalid address: "}, {}}},
        {AIProviderError::networkError("curl error (7): "),
         {"ai.error.network %@", {"curl error (7): "}, {}}},
        {AIProviderError::noAPIKey(), {"ai.error.noAPIKey", {}, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.errorDescription(), c.expected) << c.expected.key;
}

TEST(AIProviderErrorTest, BodyIsCutAtCharactersNotBytes) {
    std::string body;
    // Each "é" takes two bytes in UTF-8, so the body holds 130 characters in 260 bytes. Keeping
    // 120 characters means 240 bytes; a cut at 120 bytes would keep only 60 of them.
    for (int i = 0; i < 130; ++i)
        body += "é";
    const auto description = AIProviderError::httpError(418, body).errorDescription();
    EXPECT_EQ(description.arguments.at(1), body.substr(0, 240));
}

TEST(AIProviderErrorTest, OnlyNetworkFailuresAndTransientStatusesAreRetried) {
    EXPECT_TRUE(AIProviderError::networkError("").isRetryable());
    for (int status : {429, 500, 502, 503})
        EXPECT_TRUE(AIProviderError::httpError(status, "").isRetryable());
    // Being a 5xx status is not enough for a retry: 501 and 504 fail at once, and so does 0.
    for (int status : {0, 401, 403, 404, 501, 504})
        EXPECT_FALSE(AIProviderError::httpError(status, "").isRetryable());
    EXPECT_FALSE(AIProviderError::noAPIKey().isRetryable());
    EXPECT_FALSE(AIProviderError::decodingError("x").isRetryable());
}

} // namespace
