#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reading helpers over pugixml nodes for documents from other tools.
class XmlNodes {
public:
    // The part of a qualified name after its prefix.
    static std::string_view localName(std::string_view qualifiedName);
    // The namespace a prefix is bound to at `node`, from the nearest "xmlns:prefix" declaration.
    static std::optional<std::string_view> namespaceOfPrefix(const pugi::xml_node& node, std::string_view prefix);
    // The value of the attribute with this local name in this namespace.
    static std::optional<std::string_view> attributeNS(const pugi::xml_node& node, std::string_view localName,
                                                       std::string_view namespaceURI);
    static std::optional<std::string_view> attribute(const pugi::xml_node& node, const char* name);
    // All text below the node (text and CDATA of every descendant), in document order.
    static std::string textContent(const pugi::xml_node& node);
    // How many levels of elements lie below `root` (0 when it holds none).
    static std::size_t depth(const pugi::xml_node& root);
    // Every element below `root` at any depth whose local name is `name`, in document order.
    static std::vector<pugi::xml_node> elementsNamed(const pugi::xml_node& root, const char* localName);
};

} // namespace Shotmark
