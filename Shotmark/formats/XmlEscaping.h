#pragma once

#include <string>
#include <string_view>

namespace Shotmark {

// Text put into the XML the writers build by hand, and the characters that XML can carry at all.
class XmlEscaping {
public:
    // Which quotation marks become entities besides "&", "<" and ">".
    enum class Quotes { none, doubleOnly, doubleAndSingle };

    // "&" first, then "<", ">" and the chosen quotation marks as entities; every other byte as it is.
    static std::string escapeMarkup(std::string_view text, Quotes quotes);
    // "&", "<", ">", the double quote and the apostrophe as entities ("&" first); the characters
    // that `xmlCharacters` drops are left out.
    static std::string escape(std::string_view text);
    // The same, adding the characters left out to `leftOut`.
    static std::string escape(std::string_view text, std::size_t& leftOut);
    // The text without the characters that XML cannot carry, not even as references: control
    // characters other than tab and line ends, U+FFFE and U+FFFF. The readers drop them too (lenient
    // parsers accept them as references), so a subtitle reads back as it was written.
    static std::string xmlCharacters(std::string_view text);
    static std::string xmlCharacters(std::string_view text, std::size_t& leftOut);
    // ` name="value"` as a writer appends it to a start tag; the value must be escaped already.
    static std::string attribute(std::string_view name, std::string_view value);
};

} // namespace Shotmark
