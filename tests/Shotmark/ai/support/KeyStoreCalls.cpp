/*
 * Turns the key store's callback calls into blocking ones: a helper hands the store a completion
 * through waitedFor, which runs the main queue until the answer lands. If none comes in time, the
 * test records a failure and goes on with a default-made answer.
 */
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"

#include "Platform/MainQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace AITestSupport {

using namespace Shotmark;

namespace {

// Starts a call with a completion that keeps its answer, then runs the main queue until it came.
template <typename Answer, typename Start> Answer waitedFor(Start start) {
    // Shared with the completion, so an answer that comes after the wait gave up still has
    // somewhere to go.
    auto answer = std::make_shared<std::optional<Answer>>();
    start([answer](Answer given) { *answer = std::move(given); });
    if (!Platform::MainQueue::drainUntil([&] { return answer->has_value(); }, 30)) {
        ADD_FAILURE() << "the key store never answered";
        return Answer{};
    }
    return std::move(**answer);
}

} // namespace

SecretLookup lookUpKey(AIKeyStore& keys, AIProviderKind kind) {
    return waitedFor<SecretLookup>([&](auto done) { keys.loadAPIKey(kind, done); });
}

std::optional<std::string> loadKey(AIKeyStore& keys, AIProviderKind kind) {
    auto stored = lookUpKey(keys, kind);
    if (!stored.isFound()) return std::nullopt;
    return stored.secret;
}

bool storeKey(AIKeyStore& keys, std::string_view key, AIProviderKind kind) {
    return waitedFor<bool>([&](auto done) { keys.storeAPIKey(key, kind, done); });
}

void migrateKeys(AIKeyStore& keys) {
    // The migration's callback carries no value, so true stands in to mark the end.
    waitedFor<bool>([&](auto done) { keys.migrateLegacyKey([done] { done(true); }); });
}

} // namespace AITestSupport
