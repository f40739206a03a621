/*
 * Answers questions about a pugixml tree by running `walk` with small callbacks that gather text,
 * levels, counts or nodes in local variables. The root itself is never handed to the callbacks, so
 * results cover only what lies below it. Names are compared without their prefix.
 */
#include "Shotmark/formats/XmlNodes.h"

#include <algorithm>
#include <vector>

namespace Shotmark {

std::string_view XmlNodes::localName(std::string_view qualifiedName) {
    const auto colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// Separates a missing attribute (no value) from one that is present but empty. The view points at
// the text pugixml holds, so it must not outlive the document or a change of the attribute.
std::optional<std::string_view> XmlNodes::attribute(const pugi::xml_node& node, const char* name) {
    const auto found = node.attribute(name);
    if (!found) return std::nullopt;
    return std::string_view(found.value());
}

std::string XmlNodes::textContent(const pugi::xml_node& node, std::string_view leftOut) {
    std::string text;
    walk(
        node,
        [&](const pugi::xml_node& current) {
            if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
                text += current.value();
            // Returning false keeps the walk out of the element, which skips its whole subtree.
            return current.type() != pugi::node_element || localName(current.name()) != leftOut;
        },
        [](const pugi::xml_node&) {});
    return text;
}

std::size_t XmlNodes::depth(const pugi::xml_node& root) {
    std::size_t deepest = 0;
    std::size_t level = 0;
    walk(
        root,
        [&](const pugi::xml_node& current) {
            if (current.type() == pugi::node_element) deepest = std::max(deepest, level + 1);
            // Text nodes raise the level too, because `leave` lowers it for every node. For
            // `<a><b>x</b></a>` below the root, a gives 1, b gives 2 and x changes nothing.
            ++level;
            return true;
        },
        [&](const pugi::xml_node&) { --level; });
    return deepest;
}

std::size_t XmlNodes::nodeCount(const pugi::xml_node& root) {
    std::size_t count = 0;
    walk(
        root,
        [&count](const pugi::xml_node&) {
            ++count;
            return true;
        },
        [](const pugi::xml_node&) {});
    return count;
}

std::vector<pugi::xml_node> XmlNodes::elementsNamed(const pugi::xml_node& root, const char* name) {
    std::vector<pugi::xml_node> found;
    walk(
        root,
        [&](const pugi::xml_node& current) {
            if (current.type() == pugi::node_element && localName(current.name()) == name)
                found.push_back(current);
            return true;
        },
        [](const pugi::xml_node&) {});
    return found;
}

} // namespace Shotmark
