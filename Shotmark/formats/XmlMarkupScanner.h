#pragma once

#include <cstddef>
#include <string_view>

namespace Shotmark {

// Steps through the markup of an XML text without building a tree: each tag, each comment,
// processing instruction and CDATA section, and the text between them, each looked at once. Enough
// to know where elements begin and end. What it does not know (a document type declaration, a "<"
// that opens nothing it knows, a section never closed) is an unknown token, after which it stops.
class XmlMarkupScanner {
public:
    enum class Kind { text, startTag, endTag, emptyTag, other, unknown, end };

    struct Token {
        Kind kind = Kind::end;
        std::size_t begin = 0;
        std::size_t end = 0;
        // The qualified name of a tag.
        std::string_view name;
    };

    explicit XmlMarkupScanner(std::string_view text) : text_(text) {}

    Token next();

private:
    Token closedBy(std::size_t begin, std::size_t contentFrom, std::string_view closing);
    Token tag(std::size_t begin);
    Token endTag(std::size_t begin);

    std::string_view text_;
    std::size_t at_ = 0;
    bool stopped_ = false;
};

} // namespace Shotmark
