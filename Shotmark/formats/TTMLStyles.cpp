#include "Shotmark/formats/TTMLStyles.h"

#include "Shotmark/formats/TTMLNamespaces.h"
#include "Shotmark/formats/XmlNodes.h"

#include <vector>

namespace Shotmark {

namespace {

std::map<std::string, pugi::xml_node, std::less<>> elementsByID(const pugi::xml_node& document,
                                                                const char* name) {
    std::map<std::string, pugi::xml_node, std::less<>> found;
    for (const auto& element : XmlNodes::elementsNamed(document, name))
        if (const auto id = XmlNodes::attribute(element, "xml:id")) found.emplace(*id, element);
    return found;
}

// The identifiers of a "style" attribute, separated by white space.
std::vector<std::string_view> identifiers(std::string_view list) {
    std::vector<std::string_view> ids;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = std::min(list.find_first_of(" \t\r\n", start), list.size());
        if (end > start) ids.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

bool isContainerBoundary(const pugi::xml_node& node) {
    return !node || node.type() != pugi::node_element || XmlNodes::localName(node.name()) == "tt";
}

} // namespace

TTMLStyles::TTMLStyles(const pugi::xml_node& document)
    : styles_(elementsByID(document, "style")), regions_(elementsByID(document, "region")) {}

std::optional<std::string_view> TTMLStyles::computed(const pugi::xml_node& element, std::string_view property,
                                                     const char* literalName) const {
    for (pugi::xml_node node = element; !isContainerBoundary(node); node = node.parent())
        if (const auto value = specified(node, property, literalName)) return value;
    const pugi::xml_node flowsInto = region(element);
    if (!flowsInto) return std::nullopt;
    if (const auto value = specified(flowsInto, property, literalName)) return value;
    // Styles nested in the region element apply to it as well.
    for (const auto& child : flowsInto.children())
        if (child.type() == pugi::node_element && XmlNodes::localName(child.name()) == "style")
            if (const auto value = specified(child, property, literalName)) return value;
    return std::nullopt;
}

std::optional<std::string_view> TTMLStyles::specified(const pugi::xml_node& element,
                                                      std::string_view property,
                                                      const char* literalName) const {
    Visited visited;
    return specified(element, property, literalName, visited);
}

std::optional<std::string_view> TTMLStyles::specified(const pugi::xml_node& element,
                                                      std::string_view property, const char* literalName,
                                                      Visited& visited) const {
    if (const auto value = XmlNodes::attributeNS(element, property, ttmlStylingNamespace)) return value;
    if (literalName)
        if (const auto value = XmlNodes::attribute(element, literalName)) return value;
    return referenced(element, property, literalName, visited);
}

// Of several referenced styles that set the property, the last one wins; a style refers on to
// others in the same way. Each style is looked at once, so a cycle of references ends.
std::optional<std::string_view> TTMLStyles::referenced(const pugi::xml_node& element,
                                                       std::string_view property, const char* literalName,
                                                       Visited& visited) const {
    const auto list = XmlNodes::attribute(element, "style");
    if (!list) return std::nullopt;
    std::optional<std::string_view> value;
    for (const std::string_view id : identifiers(*list)) {
        const auto found = styles_.find(id);
        if (found == styles_.end() || !visited.insert(found->first).second) continue;
        if (const auto styleValue = specified(found->second, property, literalName, visited))
            value = styleValue;
    }
    return value;
}

std::optional<std::string_view> TTMLStyles::regionName(const pugi::xml_node& element) {
    for (pugi::xml_node node = element; !isContainerBoundary(node); node = node.parent())
        if (const auto region = XmlNodes::attribute(node, "region")) return region;
    return std::nullopt;
}

pugi::xml_node TTMLStyles::region(const pugi::xml_node& element) const {
    const auto name = regionName(element);
    if (!name) return {};
    const auto found = regions_.find(*name);
    return found == regions_.end() ? pugi::xml_node() : found->second;
}

} // namespace Shotmark
