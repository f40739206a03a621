#pragma once

#include "Shotmark/ai/AIKeyStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace AITestSupport {

// The key store's calls, each waited for by running the main queue until its answer came.
Shotmark::SecretLookup lookUpKey(Shotmark::AIKeyStore& keys, Shotmark::AIProviderKind kind);
// The key when the store found one.
std::optional<std::string> loadKey(Shotmark::AIKeyStore& keys, Shotmark::AIProviderKind kind);
bool storeKey(Shotmark::AIKeyStore& keys, std::string_view key, Shotmark::AIProviderKind kind);
void migrateKeys(Shotmark::AIKeyStore& keys);

} // namespace AITestSupport
