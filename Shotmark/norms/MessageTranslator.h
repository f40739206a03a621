#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Shotmark {

// Turns a localisation key ("v.tooShort %@ %@") and its values into the text a finding shows. The
// app passes its translation lookup; without one the values are filled into the key itself.
using MessageTranslator =
    std::function<std::string(const std::string& key, const std::vector<std::string>& values)>;

// Replaces each "%@" and "%lld" of the key, in order, by the next value.
std::string fillMessageKey(const std::string& key, const std::vector<std::string>& values);

} // namespace Shotmark
