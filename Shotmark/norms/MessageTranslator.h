#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Shotmark {

// Turns a localisation key ("v.tooShort %@ %@") and its values into the text a finding shows.
using MessageTranslator =
    std::function<std::string(const std::string& key, const std::vector<std::string>& values)>;

// The app's translation of the key with the values filled in; without a translation, the key itself
// with its values.
std::string localizedMessage(const std::string& key, const std::vector<std::string>& values);

} // namespace Shotmark
