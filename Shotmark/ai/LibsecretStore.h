#pragma once

#include "Shotmark/ai/SecretStore.h"

namespace Shotmark {

// The Secret Service (GNOME Keyring, KWallet) through libsecret: items carry the attributes
// "service" and "account" and live in the default collection.
class LibsecretStore final : public SecretStore {
public:
    std::optional<std::string> lookup(const std::string& service, const std::string& account) override;
    bool contains(const std::string& service, const std::string& account) override;
    bool add(const std::string& service, const std::string& account, const std::string& secret) override;
    void remove(const std::string& service, const std::string& account) override;
};

} // namespace Shotmark
