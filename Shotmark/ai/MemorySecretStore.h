#pragma once

#include "Shotmark/ai/SecretStore.h"

#include <map>
#include <utility>

namespace Shotmark {

// Secrets kept in memory only, for tests and for machines without a Secret Service.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<std::string> lookup(const std::string& service, const std::string& account) override;
    bool contains(const std::string& service, const std::string& account) override;
    bool add(const std::string& service, const std::string& account, const std::string& secret) override;
    void remove(const std::string& service, const std::string& account) override;

    // Makes every later add fail, as a locked or absent keyring would.
    void setRefusesAdds(bool refuses) { refusesAdds_ = refuses; }
    std::size_t itemCount() const { return items_.size(); }

private:
    std::multimap<std::pair<std::string, std::string>, std::string> items_;
    bool refusesAdds_ = false;
};

} // namespace Shotmark
