/*
 * Runs the assembled AI services against a local fake server, from stored settings and key to the
 * decoded reply, and checks that the thread sleeper obeys a stop request. The provider
 * configuration is saved and the key stored before the send, which must use both.
 */
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/ai/ThreadSleeper.h"

#include "Platform/Defaults.h"
#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/FakeHttpServer.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

TEST(AIServicesTest, AssembledLayerSendsWithTheStoredKey) {
    AITestSupport::FakeHttpServer server;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    MemorySecretStore secrets;
    AIServices services{secrets, defaults};
    defaults.set("showAITools", true);
    AIProviderConfig{AIProviderKind::mistral, server.baseURL(), "mistral-small-latest", ""}.save(defaults);
    ASSERT_TRUE(AITestSupport::storeKey(services.keys(), "m-key", AIProviderKind::mistral));
    server.enqueue(200, R"({"choices":[{"message":{"content":"OK"}}]})");

    std::optional<Platform::Result<std::string, AIProviderError>> result;
    // The callback writes to a local variable, so the test has to wait below before that variable
    // goes out of scope.
    services.provider().send({std::nullopt, "Reply with only \"OK\".", 16}, std::nullopt,
                             [&](auto reply) { result = std::move(reply); });
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return result.has_value(); }, 30));
    ASSERT_TRUE(result->ok());
    // The first star opens the optional, the second the result inside it.
    EXPECT_EQ(**result, "OK");
    EXPECT_EQ(*server.requests().at(0).header("authorization"), "Bearer m-key");
}

TEST(ThreadSleeperTest, StopRequestEndsTheWait) {
    std::stop_source stop;
    // Stop is requested before the sleep begins, so an already stopped token must cut the hour
    // short.
    stop.request_stop();
    ThreadSleeper sleeper;
    sleeper.sleep(3600, stop.get_token()); // returns at once, or the test times out
    SUCCEED();
}

} // namespace
