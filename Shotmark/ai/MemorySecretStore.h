#pragma once

#include "Shotmark/ai/SecretStore.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace Shotmark {

// Secrets kept in memory only, for tests and for machines without a Secret Service. Safe to call from
// any thread.
class MemorySecretStore final : public SecretStore {
public:
    SecretLookup lookup(const std::string& service, const std::string& account) override;
    SecretOutcome contains(const std::string& service, const std::string& account) override;
    bool add(const std::string& service, const std::string& account, const std::string& secret) override;
    bool remove(const std::string& service, const std::string& account) override;
    bool mayWaitForAPerson() const override { return false; }

    // Makes every later add fail, as a store that refuses the item would.
    void setRefusesAdds(bool refuses);
    // Makes every later call fail with `failure` (locked or absent), as a store whose unlock prompt
    // was dismissed or that is not there; none answers again.
    void setFailure(std::optional<SecretOutcome> failure);
    std::size_t itemCount() const;

private:
    mutable std::mutex mutex_;
    std::multimap<std::pair<std::string, std::string>, std::string> items_;
    bool refusesAdds_ = false;
    std::optional<SecretOutcome> failure_;
};

} // namespace Shotmark
