/*
 * Looks a key up through a replaceable function, falls back to the key itself, and runs the
 * outcome through fill(), which puts the arguments into its placeholders. The two lookups, for the
 * user's language and for a named one, are shared by the whole process and start out empty, so
 * texts asked for before they are set come out as their keys.
 */
#include "Platform/Localizer.h"

#include "Platform/Error.h"

#include <cctype>

namespace Platform {

namespace {

// A static inside the function is built on first use, so the lookup is ready even for calls made
// during static initialisation.
Localizer::Lookup& currentLookup() {
    static Localizer::Lookup lookup;
    return lookup;
}

Localizer::LanguageLookup& currentLanguageLookup() {
    static Localizer::LanguageLookup lookup;
    return lookup;
}

struct Placeholder {
    std::size_t length = 0;           // characters after the '%'
    std::optional<std::size_t> index; // positional argument, from 0
};

// Recognises the placeholder that starts after a '%' at `rest`; length 0 when there is none.
Placeholder readPlaceholder(std::string_view rest) {
    Placeholder found;
    std::size_t at = 0;
    std::size_t number = 0;
    while (at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at])))
        number = number * 10 + (rest[at++] - '0');
    if (at > 0) {
        // Digits count only as a position, closed by '$' and numbered from 1. "2$@" gives index 1
        // and length 3; "5 items" and "0$@" give no placeholder.
        if (at >= rest.size() || rest[at] != '$' || number == 0) return {};
        found.index = number - 1;
        ++at;
    }
    for (std::string_view conversion : {"@", "lld", "ld", "d"}) {
        if (rest.substr(at).starts_with(conversion)) {
            found.length = at + conversion.size();
            return found;
        }
    }
    return {};
}

} // namespace

void Localizer::setLookup(Lookup lookup) {
    currentLookup() = std::move(lookup);
}

void Localizer::setLanguageLookup(LanguageLookup lookup) {
    currentLanguageLookup() = std::move(lookup);
}

std::string Localizer::textIn(const std::string& language, const std::string& key) {
    std::optional<std::string> translated;
    if (const auto& lookup = currentLanguageLookup()) translated = lookup(language, key);
    // No arguments are passed, but fill() still turns "%%" into "%" and drops placeholders.
    return fill(translated ? *translated : key, {});
}

std::string Localizer::text(const std::string& key) {
    return text(key, {});
}

std::string Localizer::text(const std::string& key, const std::vector<std::string>& arguments) {
    std::optional<std::string> translated;
    if (const auto& lookup = currentLookup()) translated = lookup(key);
    return fill(translated ? *translated : key, arguments);
}

std::string Localizer::text(const Error& error) {
    return text(error.key, error.arguments);
}

std::string Localizer::fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(pattern.size());
    std::vector<bool> used(arguments.size(), false);
    std::size_t nextArgument = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            result += pattern[at];
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == '%') {
            result += '%';
            ++at;
            continue;
        }
        const Placeholder placeholder = readPlaceholder(pattern.substr(at + 1));
        if (placeholder.length == 0) {
            // A '%' that starts no placeholder is ordinary text, as in "100% sure".
            result += '%';
            continue;
        }
        const std::size_t index = placeholder.index.value_or(nextArgument++);
        // A placeholder without a matching argument is dropped from the text and leaves nothing
        // behind.
        if (index < arguments.size()) {
            result += arguments[index];
            used[index] = true;
        }
        // Lands on the placeholder's last character; the loop's own step moves past it.
        at += placeholder.length;
    }
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // An argument may be used by several placeholders, and one use is enough to keep it from
        // being appended here.
        if (used[index]) continue;
        // "saved" with "3" gives "saved 3"; "saved " gives the same, and an empty result gets no
        // leading blank.
        if (!result.empty() && result.back() != ' ') result += ' ';
        result += arguments[index];
    }
    return result;
}

} // namespace Platform
