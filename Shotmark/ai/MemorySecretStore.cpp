#include "Shotmark/ai/MemorySecretStore.h"

namespace Shotmark {

std::optional<std::string> MemorySecretStore::lookup(const std::string& service, const std::string& account) {
    auto found = items_.find({service, account});
    if (found == items_.end()) return std::nullopt;
    return found->second;
}

bool MemorySecretStore::contains(const std::string& service, const std::string& account) {
    return items_.contains({service, account});
}

bool MemorySecretStore::add(const std::string& service, const std::string& account,
                            const std::string& secret) {
    if (refusesAdds_) return false;
    items_.emplace(std::pair{service, account}, secret);
    return true;
}

void MemorySecretStore::remove(const std::string& service, const std::string& account) {
    items_.erase({service, account});
}

} // namespace Shotmark
