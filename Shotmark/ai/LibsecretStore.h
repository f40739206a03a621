#pragma once

#include "Shotmark/ai/SecretStore.h"

namespace Shotmark {

// The Secret Service (GNOME Keyring, KWallet) through libsecret: items carry the attributes
// "service" and "account" and live in the default collection. Its calls block, and may ask the
// user to unlock the keyring.
class LibsecretStore final : public SecretStore {
public:
    SecretLookup lookup(const std::string& service, const std::string& account) override;
    SecretOutcome contains(const std::string& service, const std::string& account) override;
    bool add(const std::string& service, const std::string& account, const std::string& secret) override;
    bool remove(const std::string& service, const std::string& account) override;
};

} // namespace Shotmark
