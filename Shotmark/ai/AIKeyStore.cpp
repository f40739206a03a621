/*
 * Keeps provider keys in the secret store and mirrors their existence in flags, so that the main
 * thread can judge availability without a store call. A public read or replacement first passes
 * afterMove, which holds it back while the legacy key is moving; then the cache answers or a job
 * goes to the worker. Cache, flags and the move's state are touched on the main thread alone, in
 * the callbacks that onStoreThread and answerLater post. The move therefore uses the inner methods
 * directly, since the public ones would wait for the move itself.
 */
#include "Shotmark/ai/AIKeyStore.h"

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/SecretStore.h"

#include "Platform/Defaults.h"
#include "Platform/Text.h"

#include <utility>
#include <vector>

namespace Shotmark {

namespace {

// An item that is not text is no key.
SecretLookup textOnly(SecretLookup lookup) {
    if (lookup.isFound() && !Platform::Text::isValidUtf8(lookup.secret))
        return {SecretOutcome::noSuchItem, {}};
    return lookup;
}

} // namespace

// self_ holds a pointer back to this object; posted answers keep only a weak reference to it and
// check it before they touch a member.
AIKeyStore::AIKeyStore(SecretStore& secrets, Platform::Defaults& defaults)
    : secrets_(secrets), defaults_(defaults), self_(std::make_shared<AIKeyStore*>(this)),
      worker_(secrets.mayWaitForAPerson() ? Platform::SerialWorker::OnDestroy::leaveRunningJob
                                          : Platform::SerialWorker::OnDestroy::waitForRunningJob) {}

// Cleared before the members go, so an answer already posted finds null and is dropped.
AIKeyStore::~AIKeyStore() {
    *self_ = nullptr;
}

// Part of the stored item's identity: with another prefix or raw value, keys stored earlier are no
// longer found.
std::string AIKeyStore::keychainService(AIProviderKind kind) {
    return "com.orvane.shotmark.ai-" + std::string(rawValue(kind));
}

std::string AIKeyStore::keyFlagName(AIProviderKind kind) {
    return "hasAIKey-" + std::string(rawValue(kind));
}

// Nothing here means only that no key is remembered; the store may still hold one.
std::optional<std::string> AIKeyStore::cachedAPIKey(AIProviderKind kind) const {
    if (auto cached = cachedKeys_.find(kind); cached != cachedKeys_.end()) return cached->second;
    return std::nullopt;
}

// Cached answers and early failures go through the queue too, so a caller never sees its callback
// run before its own call has returned.
void AIKeyStore::answerLater(std::function<void()> work) {
    std::weak_ptr<AIKeyStore*> self = self_;
    Platform::MainQueue::post([self, work = std::move(work)] {
        if (const auto alive = self.lock(); alive && *alive) work();
    });
}

void AIKeyStore::afterMove(std::function<void()> call) {
    if (movingLegacyKey_) {
        waitingForMove_.push_back(std::move(call));
        return;
    }
    call();
}

// The flag falls first, so a waiting call that asks for another key runs at once instead of
// queueing again. The list is emptied before the loop, which then runs the calls in the order they
// came.
void AIKeyStore::endMove() {
    movingLegacyKey_ = false;
    for (auto& call : std::exchange(waitingForMove_, {}))
        call();
}

// Read before the move is over, the anthropic key would be missed; replaced, it would be overwritten.
void AIKeyStore::loadAPIKey(AIProviderKind kind, LookupDone done) {
    afterMove([this, kind, done = std::move(done)] { lookUpKey(kind, done); });
}

void AIKeyStore::storeAPIKey(std::string_view key, AIProviderKind kind, StoreDone done) {
    // The key is copied because the caller's view may be gone by the time a waiting call runs.
    afterMove([this, key = std::string(key), kind, done = std::move(done)] { replaceKey(key, kind, done); });
}

void AIKeyStore::lookUpKey(AIProviderKind kind, LookupDone done) {
    if (auto cached = cachedAPIKey(kind)) {
        answerLater([done = std::move(done), key = std::move(*cached)] {
            done({SecretOutcome::found, key});
        });
        return;
    }
    onStoreThread<SecretLookup>(
        [service = keychainService(kind)](SecretStore& secrets) {
            auto stored = textOnly(secrets.lookup(service, account));
            if (stored.isFound()) stored.secret = std::string(Platform::Text::trim(stored.secret));
            return stored;
        },
        [this, kind, done = std::move(done)](SecretLookup stored) {
            // Only a found key is remembered; after any other outcome the next read asks the store
            // again.
            if (stored.isFound()) cachedKeys_[kind] = stored.secret;
            done(std::move(stored));
        });
}

void AIKeyStore::replaceKey(std::string_view key, AIProviderKind kind, StoreDone done) {
    if (!Platform::Text::isValidUtf8(key)) {
        answerLater([done = std::move(done)] { done(false); });
        return;
    }
    std::string trimmed(Platform::Text::trim(key));
    // The old item is removed before the new one is added. A failed removal gives untouched, a
    // failed add after it gives removed, and only both steps together give stored.
    onStoreThread<StoreResult>(
        [service = keychainService(kind), trimmed](SecretStore& secrets) {
            if (!secrets.remove(service, account)) return StoreResult::untouched;
            return secrets.add(service, account, trimmed) ? StoreResult::stored : StoreResult::removed;
        },
        [this, kind, trimmed, done = std::move(done)](StoreResult result) {
            applyStore(kind, trimmed, result);
            done(result == StoreResult::stored);
        });
}

// A store that could not even remove the old item left it as it was, and its flags with it.
void AIKeyStore::applyStore(AIProviderKind kind, const std::string& key, StoreResult result) {
    if (result == StoreResult::untouched) return;
    // From here the old item is gone, so its remembered key and flag go even when the new key was
    // not kept.
    cachedKeys_.erase(kind);
    defaults_.remove(keyFlagName(kind));
    if (result != StoreResult::stored) return;
    cachedKeys_[kind] = key;
    defaults_.set(anyKeyFlag, true);
    defaults_.set(keyFlagName(kind), true);
}

void AIKeyStore::loadLegacyKey(LookupDone done) {
    if (cachedLegacyKey_) {
        answerLater([done = std::move(done), key = *cachedLegacyKey_] { done({SecretOutcome::found, key}); });
        return;
    }
    onStoreThread<SecretLookup>(
        [](SecretStore& secrets) { return textOnly(secrets.lookup(legacyService, account)); },
        [this, done = std::move(done)](SecretLookup stored) {
            if (stored.isFound()) cachedLegacyKey_ = stored.secret;
            done(std::move(stored));
        });
}

void AIKeyStore::migrateLegacyKey(std::function<void()> done) {
    // An empty std::function throws when called, so a missing callback becomes one that does
    // nothing.
    std::function<void()> finish = done ? std::move(done) : [] {};
    if (defaults_.boolValue(migratedFlag)) {
        afterMove([this, finish = std::move(finish)] { repairKeyFlags(finish); });
        return;
    }
    // Set before the move ends, so a second call meanwhile takes the repair path and waits, rather
    // than starting a second move.
    defaults_.set(migratedFlag, true);
    movingLegacyKey_ = true;
    moveLegacyKey([this, finish = std::move(finish)] {
        endMove();
        finish();
    });
}

// A store that stayed locked leaves the move to a later start rather than taking its silence for
// "no key".
void AIKeyStore::moveLegacyKey(std::function<void()> done) {
    // Each branch must end in done, or the calls held by afterMove would never run. The legacy
    // item itself stays in the store.
    loadLegacyKey([this, done](SecretLookup legacy) {
        if (!answered(legacy.outcome)) defaults_.remove(migratedFlag);
        if (!legacy.isFound() || legacy.secret.empty()) return done();
        lookUpKey(AIProviderKind::anthropic, [this, done, legacy](SecretLookup current) {
            // Only a clear noSuchItem lets the legacy key in; a key already stored for the kind
            // wins over it.
            if (current.outcome != SecretOutcome::noSuchItem) {
                if (!answered(current.outcome)) defaults_.remove(migratedFlag);
                return done();
            }
            replaceKey(legacy.secret, AIProviderKind::anthropic, [done](bool) { done(); });
        });
    });
}

// Asks the store only if a general flag says that some key exists and a kind that needs one lacks
// its own flag. It adds flags and never clears any.
void AIKeyStore::repairKeyFlags(std::function<void()> done) {
    std::vector<AIProviderKind> unflagged;
    if (defaults_.boolValue(anyKeyFlag) || defaults_.boolValue(legacyKeyFlag))
        for (auto kind : allAIProviderKinds)
            if (requiresAPIKey(kind) && !defaults_.boolValue(keyFlagName(kind))) unflagged.push_back(kind);
    if (unflagged.empty()) {
        answerLater(std::move(done));
        return;
    }
    onStoreThread<std::vector<AIProviderKind>>(
        [unflagged](SecretStore& secrets) {
            std::vector<AIProviderKind> stored;
            for (auto kind : unflagged)
                if (secrets.contains(keychainService(kind), account) == SecretOutcome::found)
                    stored.push_back(kind);
            return stored;
        },
        [this, done = std::move(done)](std::vector<AIProviderKind> stored) {
            for (auto kind : stored)
                defaults_.set(keyFlagName(kind), true);
            done();
        });
}

bool AIKeyStore::hasAPIKey() const {
    const auto kind = AIProviderConfig::load(defaults_).kind;
    // A kind that needs no key is usable whatever the flags say.
    if (!requiresAPIKey(kind)) return true;
    return defaults_.boolValue(keyFlagName(kind)) || defaults_.boolValue(anyKeyFlag) ||
           defaults_.boolValue(legacyKeyFlag);
}

} // namespace Shotmark
