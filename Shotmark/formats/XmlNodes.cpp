#include "Shotmark/formats/XmlNodes.h"

#include <algorithm>
#include <vector>

namespace Shotmark {

std::string_view XmlNodes::localName(std::string_view qualifiedName) {
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

std::optional<std::string_view> XmlNodes::attribute(const pugi::xml_node& node, const char* name) {
    const auto found = node.attribute(name);
    if (!found) return std::nullopt;
    return std::string_view(found.value());
}

std::string XmlNodes::textContent(const pugi::xml_node& node, std::string_view leftOut) {
    // A walk without recursion: documents from outside may nest very deeply.
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
        const bool entered = current.type() != pugi::node_element || localName(current.name()) != leftOut;
        if (entered && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current != node) current = current.next_sibling();
    }
    return text;
}

std::size_t XmlNodes::depth(const pugi::xml_node& root) {
    std::size_t deepest = 0;
    std::size_t level = 0;
    pugi::xml_node current = root.first_child();
    while (current && current != root) {
        if (current.type() == pugi::node_element) deepest = std::max(deepest, level + 1);
        if (current.first_child()) {
            current = current.first_child();
            ++level;
            continue;
        }
        while (current != root && !current.next_sibling()) {
            current = current.parent();
            --level;
        }
        if (current != root) current = current.next_sibling();
    }
    return deepest;
}

std::vector<pugi::xml_node> XmlNodes::elementsNamed(const pugi::xml_node& root, const char* name) {
    std::vector<pugi::xml_node> found;
    pugi::xml_node current = root.first_child();
    while (current && current != root) {
        if (current.type() == pugi::node_element && localName(current.name()) == name) found.push_back(current);
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current && current != root && !current.next_sibling()) current = current.parent();
        if (current && current != root) current = current.next_sibling();
    }
    return found;
}

} // namespace Shotmark
