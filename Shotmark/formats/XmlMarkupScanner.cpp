/*
 * Cuts an XML text into consecutive tokens, moving `at_` from the start of one to the start of the
 * next. `next` looks at the opening characters and hands over to `closedBy`, `tag` or `endTag`,
 * which find the end and advance `at_`. When one of them finds no valid end it sets `stopped_` and
 * returns an unknown token reaching to the end of the text. Names are views into the scanned text,
 * which must outlive them.
 */
#include "Shotmark/formats/XmlMarkupScanner.h"

namespace Shotmark {

namespace {

constexpr std::string_view space = " \t\r\n";
// What ends a name; a name that holds a quote, "=" or "<" is no name.
constexpr std::string_view nameEnds = " \t\r\n/>";
constexpr std::string_view notInNames = "\"'=<";

} // namespace

XmlMarkupScanner::Token XmlMarkupScanner::next() {
    // A default token has the kind `end`, so calls after the last token or after an unknown one
    // keep returning it.
    if (stopped_ || at_ >= text_.size()) return {};
    const std::size_t begin = at_;
    if (text_[begin] != '<') {
        at_ = std::min(text_.find('<', begin), text_.size());
        return {Kind::text, begin, at_, {}};
    }
    const std::string_view rest = text_.substr(begin);
    // The search for the end starts behind the opening characters, so the dashes of "<!-->" cannot
    // also serve as its closing.
    if (rest.starts_with("<!--")) return closedBy(begin, begin + 4, "-->");
    if (rest.starts_with("<![CDATA[")) return closedBy(begin, begin + 9, "]]>");
    if (rest.starts_with("<?")) return closedBy(begin, begin + 2, "?>");
    if (rest.starts_with("</")) return endTag(begin);
    return tag(begin);
}

XmlMarkupScanner::Token XmlMarkupScanner::closedBy(std::size_t begin, std::size_t contentFrom,
                                                   std::string_view closing) {
    const std::size_t close = text_.find(closing, contentFrom);
    if (close == std::string_view::npos) {
        stopped_ = true;
        return {Kind::unknown, begin, text_.size(), {}};
    }
    at_ = close + closing.size();
    return {Kind::other, begin, at_, {}};
}

XmlMarkupScanner::Token XmlMarkupScanner::tag(std::size_t begin) {
    const std::size_t nameEnd = std::min(text_.find_first_of(nameEnds, begin + 1), text_.size());
    const std::string_view name = text_.substr(begin + 1, nameEnd - begin - 1);
    // Stopped is assumed until a closing ">" is found, so the failing returns below need not set
    // it.
    stopped_ = true;
    if (name.empty() || name.front() == '!' || name.find_first_of(notInNames) != std::string_view::npos)
        return {Kind::unknown, begin, text_.size(), {}};
    // Attribute values may hold ">": they are passed over whole.
    for (std::size_t at = nameEnd; at < text_.size();) {
        at = text_.find_first_of("\"'>", at);
        if (at == std::string_view::npos) break;
        if (text_[at] != '>') {
            // Looks for the same kind of quotation mark that opened the value, so an apostrophe
            // inside double quotes does not end it.
            at = text_.find(text_[at], at + 1);
            if (at == std::string_view::npos) break;
            ++at;
            continue;
        }
        stopped_ = false;
        at_ = at + 1;
        // In `<a/>` the character before ">" is the slash, giving an empty tag; in `<a b="/">` it
        // is the quotation mark, giving a start tag.
        return {text_[at - 1] == '/' ? Kind::emptyTag : Kind::startTag, begin, at_, name};
    }
    return {Kind::unknown, begin, text_.size(), {}};
}

XmlMarkupScanner::Token XmlMarkupScanner::endTag(std::size_t begin) {
    const std::size_t nameEnd = std::min(text_.find_first_of(nameEnds, begin + 2), text_.size());
    const std::string_view name = text_.substr(begin + 2, nameEnd - begin - 2);
    const std::size_t close = std::min(text_.find_first_not_of(space, nameEnd), text_.size());
    if (name.empty() || name.find_first_of(notInNames) != std::string_view::npos || close == text_.size() ||
        text_[close] != '>') {
        stopped_ = true;
        return {Kind::unknown, begin, text_.size(), {}};
    }
    at_ = close + 1;
    return {Kind::endTag, begin, at_, name};
}

} // namespace Shotmark
