#pragma once

#include <string>

namespace Shotmark {

// The address of the online documentation in the user's language ("fr" gets the French page;
// every other language, and none, the English one).
std::string documentationAddress(const std::string& languageCode);

} // namespace Shotmark
