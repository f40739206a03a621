#pragma once

#include "Shotmark/ai/SecretLookup.h"
#include "Shotmark/ai/SecretOutcome.h"

#include <string>

namespace Shotmark {

// The system's store of secrets: one password per (service, account). Any call may wait as long as a
// person takes to answer the store's unlock prompt, so none is made on the main thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored bytes, or why there are none.
    virtual SecretLookup lookup(const std::string& service, const std::string& account) = 0;
    // Whether an item exists (found or noSuchItem), without reading (or unlocking) its secret.
    virtual SecretOutcome contains(const std::string& service, const std::string& account) = 0;
    // Adds an item; true when the store kept it.
    virtual bool add(const std::string& service, const std::string& account, const std::string& secret) = 0;
    // Deletes every item of the service and account; true when the store answered (none left).
    virtual bool remove(const std::string& service, const std::string& account) = 0;
    // Whether a call may wait for a person (an unlock prompt). Calls that never do are waited for
    // when their caller goes; one that may is left to end on its own, and the store then has to
    // outlive it.
    virtual bool mayWaitForAPerson() const { return true; }
};

} // namespace Shotmark
