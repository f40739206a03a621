/*
 * Keeps secrets in a map keyed by the pair of service and account, with one mutex held for the
 * whole of each call. A set failure_ is tested before the items, so it hides them without deleting
 * them, and passing nullopt to setFailure brings them back.
 */
#include "Shotmark/ai/MemorySecretStore.h"

namespace Shotmark {

SecretLookup MemorySecretStore::lookup(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    if (failure_) return {*failure_, {}};
    auto found = items_.find({service, account});
    if (found == items_.end()) return {SecretOutcome::noSuchItem, {}};
    return {SecretOutcome::found, found->second};
}

SecretOutcome MemorySecretStore::contains(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    if (failure_) return *failure_;
    return items_.contains({service, account}) ? SecretOutcome::found : SecretOutcome::noSuchItem;
}

bool MemorySecretStore::add(const std::string& service, const std::string& account,
                            const std::string& secret) {
    std::lock_guard lock(mutex_);
    if (refusesAdds_ || failure_) return false;
    // A multimap keeps a second secret for the same pair beside the first, so replacing one takes
    // a remove before the add.
    items_.emplace(std::pair{service, account}, secret);
    return true;
}

bool MemorySecretStore::remove(const std::string& service, const std::string& account) {
    std::lock_guard lock(mutex_);
    if (failure_) return false;
    // Erases every item of the pair; having none to erase still counts as success.
    items_.erase({service, account});
    return true;
}

void MemorySecretStore::setRefusesAdds(bool refuses) {
    std::lock_guard lock(mutex_);
    refusesAdds_ = refuses;
}

void MemorySecretStore::setFailure(std::optional<SecretOutcome> failure) {
    std::lock_guard lock(mutex_);
    failure_ = failure;
}

std::size_t MemorySecretStore::itemCount() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

} // namespace Shotmark
