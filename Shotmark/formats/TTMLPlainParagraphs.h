#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// The paragraphs of a TTML document that hold nothing but text and line breaks without attributes
// (the most common kind), cut out of the document before its tree is built and read a stretch at a
// time, so that the tree holds none of their nodes: a paragraph of a million line breaks costs what
// its bytes weigh, not a node of the tree for each. A cut paragraph keeps its tag, a placeholder
// text when its own text shows anything and one line break when it held any, so that the document's
// times read as before.
class TTMLPlainParagraphs {
public:
    using Lines = std::pair<std::string, std::string>;

    // Nothing when the text holds a NUL or markup the scanner does not know: the document is then
    // parsed whole. The scan stops at the first element nested deeper than `maxDepth`: `depth()`
    // then says the document is to be refused.
    static std::optional<TTMLPlainParagraphs> cut(std::string_view text, std::size_t maxDepth);

    // The document without the content of the cut paragraphs, to be parsed in place.
    std::string& skeleton() { return skeleton_; }
    // Whether the content of a cut paragraph did not parse: the document is not well-formed.
    bool failed() const { return failed_; }
    // How many levels of elements the document nests, up to the first past the most allowed.
    std::size_t depth() const { return depth_; }
    // How many paragraphs the document holds, cut or not.
    std::size_t paragraphCount() const { return paragraphs_.size(); }
    // The lines of the document's paragraph number `ordinal` (in document order) when it was cut
    // out, to be taken; nothing otherwise.
    Lines* lines(std::size_t ordinal);
    // The most nodes that the tree of one stretch of a cut paragraph held.
    std::size_t heldNodes() const { return heldNodes_; }

private:
    // An open element, and for a paragraph where its content starts, whether it holds nothing but
    // text and bare line breaks, and whether it holds any.
    struct OpenElement {
        std::string_view name;
        bool paragraph = false;
        bool plain = true;
        bool holdsBreak = false;
        std::size_t ordinal = 0;
        std::size_t contentBegin = 0;
    };

    bool scan(std::string_view text, std::size_t maxDepth);
    void closePlain(std::string_view text, const OpenElement& paragraph, std::size_t contentEnd,
                    pugi::xml_document& stretch);
    // Reads a cut paragraph's content up to `contentEnd`, one stretch of `stretchStarts_` at a time
    // in `stretch`.
    Lines read(std::string_view text, std::size_t contentEnd, pugi::xml_document& stretch, bool& holdsText);

    std::string skeleton_;
    std::size_t copied_ = 0;
    std::vector<std::optional<Lines>> paragraphs_;
    std::vector<std::size_t> stretchStarts_;
    bool failed_ = false;
    std::size_t depth_ = 0;
    std::size_t heldNodes_ = 0;
};

} // namespace Shotmark
