#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform {

struct Error;

// Texts by localisation key. The app binds the lookup to its translations; a key without a
// translation stands for itself. Keys that carry values ("notification.cutAdded " followed by a
// value, "%lld" or "%@" inside) are filled here, in a translation and in a bare key alike.
class Localizer {
public:
    // Returns the translation of a key, or nothing when there is none.
    using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

    static void setLookup(Lookup lookup);

    // Texts in one given language ("fr", "en") whatever the user's, for documents written in a
    // language of their own. A key without a translation in that language stands for itself.
    using LanguageLookup =
        std::function<std::optional<std::string>(const std::string& language, const std::string& key)>;
    static void setLanguageLookup(LanguageLookup lookup);
    static std::string textIn(const std::string& language, const std::string& key);

    static std::string text(const std::string& key);
    static std::string text(const std::string& key, const std::vector<std::string>& arguments);
    template <class... Arguments>
    static std::string format(const std::string& key, const Arguments&... arguments) {
        return text(key, {argument(arguments)...});
    }
    static std::string text(const Error& error);

    // Replaces %@, %lld, %ld, %d and their positional forms (%1$@) by the arguments in turn, %% by %;
    // arguments that no placeholder took are appended, after a blank unless the pattern ends in one.
    static std::string fill(std::string_view pattern, const std::vector<std::string>& arguments);

private:
    static std::string argument(const std::string& value) { return value; }
    static std::string argument(const char* value) { return value; }
    static std::string argument(std::string_view value) { return std::string(value); }
    template <class Number, class = std::enable_if_t<std::is_integral_v<Number>>>
    static std::string argument(Number value) {
        return std::to_string(value);
    }
};

} // namespace Platform
