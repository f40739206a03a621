#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Unicode equality under canonical equivalence: a precomposed letter equals the same letter with a
// combining mark. Identical bytes are equal without normalising.
bool canonicallyEqual(std::string_view a, std::string_view b);
bool canonicallyEqual(const std::vector<std::string>& a, const std::vector<std::string>& b);
bool canonicallyEqual(const std::set<std::string>& a, const std::set<std::string>& b);

} // namespace Shotmark
