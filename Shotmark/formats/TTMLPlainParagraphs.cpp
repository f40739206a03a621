#include "Shotmark/formats/TTMLPlainParagraphs.h"

#include "Shotmark/formats/TTMLLineJoiner.h"
#include "Shotmark/formats/XmlEscaping.h"
#include "Shotmark/formats/XmlMarkupScanner.h"
#include "Shotmark/formats/XmlNodes.h"

#include "Platform/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Shotmark {

namespace {

using Kind = XmlMarkupScanner::Kind;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// A line break without attributes ("<br/>", "<tt:br />"): all that a paragraph read apart may hold
// besides text, since any other element (times, styles, regions) is something the tree knows.
bool isBareBreak(std::string_view text, const XmlMarkupScanner::Token& tag) {
    if (tag.kind != Kind::emptyTag || XmlNodes::localName(tag.name) != "br") return false;
    const std::size_t afterName = tag.begin + 1 + tag.name.size();
    return Platform::Text::trimCharacters(text.substr(afterName, tag.end - 2 - afterName), " \t\r\n").empty();
}

// A stretch of a cut paragraph ends at the first markup of its level past this many bytes.
constexpr std::size_t stretchBytes = 64 * 1024;

} // namespace

std::optional<TTMLPlainParagraphs> TTMLPlainParagraphs::cut(std::string_view text, std::size_t maxDepth) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    TTMLPlainParagraphs plain;
    if (!plain.scan(text, maxDepth)) return std::nullopt;
    plain.skeleton_.append(text.substr(plain.copied_));
    return plain;
}

TTMLPlainParagraphs::Lines* TTMLPlainParagraphs::lines(std::size_t ordinal) {
    auto& lines = paragraphs_[ordinal];
    return lines ? &*lines : nullptr;
}

bool TTMLPlainParagraphs::scan(std::string_view text, std::size_t maxDepth) {
    std::vector<OpenElement> open;
    // One tree, emptied for each stretch.
    pugi::xml_document stretch;
    XmlMarkupScanner scanner(text);
    for (auto token = scanner.next(); token.kind != Kind::end; token = scanner.next()) {
        if (token.kind == Kind::unknown) return false;
        const bool inPlainParagraph = !open.empty() && open.back().paragraph && open.back().plain;
        // Stretches start at markup: text keeps its first bytes whole.
        if (inPlainParagraph && token.kind != Kind::text &&
            token.begin - stretchStarts_.back() >= stretchBytes)
            stretchStarts_.push_back(token.begin);
        if (token.kind == Kind::endTag) {
            if (open.empty() || open.back().name != token.name) return false;
            if (inPlainParagraph) closePlain(text, open.back(), token.begin, stretch);
            open.pop_back();
            continue;
        }
        if (token.kind != Kind::startTag && token.kind != Kind::emptyTag) continue;
        const std::string_view name = XmlNodes::localName(token.name);
        const bool bareBreak = isBareBreak(text, token);
        for (auto& element : open)
            if (element.paragraph) {
                element.plain = element.plain && bareBreak;
                element.holdsBreak = true;
            }
        depth_ = std::max(depth_, open.size() + 1);
        // The document is refused: nothing more is looked at.
        if (depth_ > maxDepth) return true;
        const bool paragraph = name == "p";
        if (paragraph) paragraphs_.emplace_back();
        if (token.kind == Kind::emptyTag) continue;
        // A stretch that opens with a byte order mark would lose it, as the start of a buffer does.
        const bool plain = !text.substr(token.end).starts_with(byteOrderMark);
        open.push_back({token.name, paragraph, plain, false, paragraphs_.size() - 1, token.end});
        if (paragraph) stretchStarts_.assign(1, token.end);
    }
    return open.empty();
}

void TTMLPlainParagraphs::closePlain(std::string_view text, const OpenElement& paragraph,
                                     std::size_t contentEnd, pugi::xml_document& stretch) {
    bool holdsText = false;
    paragraphs_[paragraph.ordinal] = read(text, contentEnd, stretch, holdsText);
    skeleton_.append(text.substr(copied_, paragraph.contentBegin - copied_));
    // Text of its own keeps a paragraph without an end shown for as long as its parent, and a line
    // break gives the document's latest end the paragraph's begin, as it did in the tree.
    if (holdsText) skeleton_ += 'x';
    if (paragraph.holdsBreak) skeleton_ += "<br/>";
    copied_ = contentEnd;
}

TTMLPlainParagraphs::Lines TTMLPlainParagraphs::read(std::string_view text, std::size_t contentEnd,
                                                     pugi::xml_document& stretch, bool& holdsText) {
    TTMLLineJoiner joiner;
    for (std::size_t index = 0; index < stretchStarts_.size(); ++index) {
        const std::size_t begin = stretchStarts_[index];
        const std::size_t end = index + 1 < stretchStarts_.size() ? stretchStarts_[index + 1] : contentEnd;
        if (begin == end) continue;
        if (!stretch.load_buffer(text.data() + begin, end - begin,
                                 pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment,
                                 pugi::encoding_utf8)) {
            failed_ = true;
            return {};
        }
        heldNodes_ = std::max(heldNodes_, XmlNodes::nodeCount(stretch));
        for (const auto& child : stretch.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                joiner.append(XmlEscaping::xmlCharacters(child.value()));
                holdsText = holdsText || !Platform::Text::trimCharacters(child.value(), " \t\r\n").empty();
            } else if (child.type() == pugi::node_element && XmlNodes::localName(child.name()) == "br") {
                joiner.endLine();
            }
        }
    }
    return joiner.finish();
}

} // namespace Shotmark
