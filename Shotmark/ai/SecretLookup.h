#pragma once

#include "Shotmark/ai/SecretOutcome.h"

#include <string>

namespace Shotmark {

// A secret read from the store: its bytes when `outcome` is found.
struct SecretLookup {
    SecretOutcome outcome = SecretOutcome::noSuchItem;
    std::string secret;

    bool isFound() const { return outcome == SecretOutcome::found; }
    bool operator==(const SecretLookup&) const = default;
};

} // namespace Shotmark
