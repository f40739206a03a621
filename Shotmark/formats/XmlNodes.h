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
    static std::optional<std::string_view> attribute(const pugi::xml_node& node, const char* name);
    // All text below the node (text and CDATA of every descendant), in document order, leaving out
    // the elements whose local name is `leftOut` with all they hold.
    static std::string textContent(const pugi::xml_node& node, std::string_view leftOut);
    // How many levels of elements lie below `root` (0 when it holds none).
    static std::size_t depth(const pugi::xml_node& root);
    // Every element below `root` at any depth whose local name is `name`, in document order.
    static std::vector<pugi::xml_node> elementsNamed(const pugi::xml_node& root, const char* localName);
};

} // namespace Shotmark
