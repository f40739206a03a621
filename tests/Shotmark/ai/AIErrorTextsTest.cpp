#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/Shotmark/ai/support/TranslationTable.h"

#include "Platform/Localizer.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Every value the provider layer can fail with: each status, each other case.
std::vector<AIProviderError> everyError() {
    std::vector<AIProviderError> errors;
    for (long long status = 0; status < 600; ++status)
        errors.push_back(AIProviderError::httpError(status, "body"));
    errors.push_back(AIProviderError::decodingError("text"));
    errors.push_back(AIProviderError::networkError("curl error (7): "));
    errors.push_back(AIProviderError::noAPIKey());
    errors.push_back(AIProviderError::keyStoreUnavailable());
    return errors;
}

class AIErrorTextsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Platform::Localizer::setLookup(AITestSupport::lookupOf(GetParam())); }
    void TearDown() override { Platform::Localizer::setLookup({}); }

    // What the user reads of a failure: no key, no placeholder, no parser's words.
    static void expectReadable(const AIProviderError& error) {
        const std::string shown = Platform::Localizer::text(error.errorDescription());
        EXPECT_EQ(shown.find("ai.error."), std::string::npos) << shown;
        EXPECT_EQ(shown.find("%@"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("json.exception"), std::string::npos) << shown;
    }

    AITestSupport::AIProviderRig rig;
};

TEST_P(AIErrorTextsTest, EveryErrorValueHasItsText) {
    for (const auto& error : everyError())
        expectReadable(error);
}

// The texts the request layer puts inside its failures are in the interface's language too.
TEST_P(AIErrorTextsTest, FailuresOfTheRequestLayerAreToldInTheInterfacesLanguage) {
    rig.useProvider(AIProviderKind::openai, "k");
    for (const std::string reply : {"<html><body>Bad gateway</body></html>", "caf\xE9"}) {
        rig.server.enqueue(200, reply);
        const auto text = rig.send({std::nullopt, "u", 16});
        ASSERT_FALSE(text.ok()) << reply;
        expectReadable(text.error());
    }
    // An address that is none, and a key that would travel in the clear.
    ASSERT_TRUE(AITestSupport::storeKey(rig.keys, "k", AIProviderKind::custom));
    for (const std::string base : {"not a url", "http://example.com/"}) {
        const auto text =
            rig.send({std::nullopt, "u", 16}, AIProviderConfig{AIProviderKind::custom, base, "m", ""});
        ASSERT_FALSE(text.ok()) << base;
        expectReadable(text.error());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AIErrorTextsTest, ::testing::Values("fr", "en"));

} // namespace
