#pragma once

#include <optional>
#include <string>

namespace Shotmark {

// The system's store of secrets: one password per (service, account). Failures are silent: a
// failed lookup is "none", and store() says whether the secret was kept.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored bytes, or none.
    virtual std::optional<std::string> lookup(const std::string& service, const std::string& account) = 0;
    // Whether an item exists, without reading (or unlocking) its secret.
    virtual bool contains(const std::string& service, const std::string& account) = 0;
    // Adds an item; true when the store kept it.
    virtual bool add(const std::string& service, const std::string& account, const std::string& secret) = 0;
    // Deletes every item of the service and account.
    virtual void remove(const std::string& service, const std::string& account) = 0;
};

} // namespace Shotmark
