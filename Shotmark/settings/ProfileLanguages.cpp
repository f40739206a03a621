/*
 * Holds the two fixed language lists and decides which rows match a profile's language. Both lists
 * are built on first use and live until the program ends, so references to them stay valid.
 */
#include "Shotmark/settings/ProfileLanguages.h"

#include <string_view>

namespace Shotmark {

namespace {

// Without a hyphen, find gives npos and substr keeps the whole tag: "fr-FR" yields "fr", "ja"
// stays "ja".
std::string_view primarySubtag(std::string_view tag) {
    return tag.substr(0, tag.find('-'));
}

// The code comes first here but the tag comes first in the struct, so the arguments change places.
ProfileLanguage primary(std::string code, std::string name, std::string tag) {
    return {std::move(tag), std::move(code), std::move(name), {}, true};
}

ProfileLanguage other(std::string tag, std::string nameKey) {
    // Copied before the tag is moved from, as the row shows the tag itself as its code.
    std::string code = tag;
    return {std::move(tag), std::move(code), {}, std::move(nameKey), false};
}

} // namespace

const std::vector<ProfileLanguage>& primaryProfileLanguages() {
    static const std::vector<ProfileLanguage> languages{
        primary("fr", "Fran\u00e7ais", "fr-FR"),
        primary("en", "English", "en-US"),
        primary("de", "Deutsch", "de-DE"),
        primary("es", "Espa\u00f1ol", "es-ES"),
        primary("ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "ar-TN"),
    };
    return languages;
}

const std::vector<ProfileLanguage>& otherProfileLanguages() {
    static const std::vector<ProfileLanguage> languages{
        other("en-GB", "lang.englishUK"), other("es-ES", "lang.spanish"),    other("de-DE", "lang.german"),
        other("it-IT", "lang.italian"),   other("pt-BR", "lang.portuguese"), other("ar", "lang.arabic"),
        other("ja", "lang.japanese"),     other("zh-Hans", "lang.chinese"),
    };
    return languages;
}

bool languageRowIsSelected(const std::string& profileLanguage, const std::string& rowTag) {
    return profileLanguage == rowTag || primarySubtag(profileLanguage) == primarySubtag(rowTag);
}

} // namespace Shotmark
