#pragma once

#include <string>
#include <vector>

namespace Shotmark {

// A language a norms profile can name. The primary ones carry their own name and a short code and
// are fully supported (validation, automatic correction, AI review); the others only label the
// subtitles and carry a localisation key for their name.
struct ProfileLanguage {
    std::string tag;
    std::string code;    // what the row shows under the name: the short code, or the tag
    std::string name;    // a primary language's own name
    std::string nameKey; // another language's localisation key
    bool fullySupported = false;
};

const std::vector<ProfileLanguage>& primaryProfileLanguages();
const std::vector<ProfileLanguage>& otherProfileLanguages();

// A row is marked when the profile's language is its tag, or when both share the part before the
// first "-" (so "en-GB" marks "en-US" too).
bool languageRowIsSelected(const std::string& profileLanguage, const std::string& rowTag);

} // namespace Shotmark
