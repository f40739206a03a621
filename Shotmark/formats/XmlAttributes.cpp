/*
 * Finds the namespace of prefixed attributes in a single walk over the document and answers later
 * lookups from the result. On entering an element the walk binds its declared prefixes and records
 * its prefixed attributes; on leaving, it removes those bindings again. The records are then
 * sorted by address for binary search. Addresses and text views point into the pugixml document,
 * so it must outlive this object and stay unchanged.
 */
#include "Shotmark/formats/XmlAttributes.h"

#include "Shotmark/formats/XmlNodes.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Shotmark {

namespace {

// The default declaration, plain "xmlns", does not match. That is right for attributes, since in
// XML a default namespace does not apply to them.
constexpr std::string_view declarationPrefix = "xmlns:";

// The address of pugixml's own record identifies an attribute, whichever handle refers to it. As
// an integer it can be sorted and compared.
std::uintptr_t address(const pugi::xml_attribute& attribute) {
    return reinterpret_cast<std::uintptr_t>(attribute.internal_object());
}

} // namespace

// The bindings in scope while the walk is at an element: each prefix's declarations, the innermost
// last, and the prefixes each open element declared, to be unbound when the walk leaves it.
struct XmlAttributes::Scopes {
    std::unordered_map<std::string_view, std::vector<std::string_view>> bindings;
    std::vector<std::vector<std::string_view>> declaredByOpenElements;

    // Removes one binding for each declaration recorded, so an outer binding of the same prefix
    // shows again. A prefix may be left with an empty list, which enter() must check for.
    void leave() {
        for (const std::string_view prefix : declaredByOpenElements.back())
            bindings[prefix].pop_back();
        declaredByOpenElements.pop_back();
    }
};

XmlAttributes::XmlAttributes(const pugi::xml_node& root) {
    Scopes scopes;
    // Entering and leaving test for the same node type, so every enter() is matched by one
    // leave(). If one test changed alone, the scopes would slip out of step.
    XmlNodes::walk(
        root,
        [&](const pugi::xml_node& node) {
            if (node.type() == pugi::node_element) enter(node, scopes);
            return true;
        },
        [&](const pugi::xml_node& node) {
            if (node.type() == pugi::node_element) scopes.leave();
        });
    std::sort(namespaces_.begin(), namespaces_.end());
}

// The element's declarations are in scope for its own attributes as well as for what it holds.
void XmlAttributes::enter(const pugi::xml_node& element, Scopes& scopes) {
    // Added even when the element declares nothing, because leave() removes one list per element.
    scopes.declaredByOpenElements.emplace_back();
    for (const auto& attribute : element.attributes()) {
        ++steps_;
        const std::string_view name = attribute.name();
        if (!name.starts_with(declarationPrefix)) continue;
        const std::string_view prefix = name.substr(declarationPrefix.size());
        scopes.bindings[prefix].push_back(attribute.value());
        scopes.declaredByOpenElements.back().push_back(prefix);
    }
    // A second pass is needed because a declaration may stand after an attribute that uses its
    // prefix, as in a:x="1" xmlns:a="u".
    for (const auto& attribute : element.attributes()) {
        ++steps_;
        const std::string_view name = attribute.name();
        const auto colon = name.find(':');
        if (colon == std::string_view::npos || name.starts_with(declarationPrefix)) continue;
        const auto bound = scopes.bindings.find(name.substr(0, colon));
        // An attribute with an unbound prefix gets no record, so namespaced() never finds it. This
        // includes the built-in prefix "xml" where the document does not declare it; named() finds
        // such attributes by their full name.
        if (bound != scopes.bindings.end() && !bound->second.empty())
            namespaces_.emplace_back(address(attribute), bound->second.back());
    }
}

// The prefix itself plays no part, so documents may choose their own. The cheap comparison of
// local names comes first and spares most attributes the search.
std::optional<std::string_view> XmlAttributes::namespaced(const pugi::xml_node& element,
                                                          std::string_view localName,
                                                          std::string_view namespaceURI) const {
    for (const auto& attribute : element.attributes()) {
        ++steps_;
        const std::string_view name = attribute.name();
        const auto colon = name.find(':');
        if (colon == std::string_view::npos || name.substr(colon + 1) != localName) continue;
        // A missing namespace never equals the wanted one, not even an empty one.
        if (namespaceOf(attribute) == namespaceURI) return std::string_view(attribute.value());
    }
    return std::nullopt;
}

// The name is compared whole, prefix included, without regard to namespaces.
std::optional<std::string_view> XmlAttributes::named(const pugi::xml_node& element,
                                                     std::string_view name) const {
    for (const auto& attribute : element.attributes()) {
        ++steps_;
        if (std::string_view(attribute.name()) == name) return std::string_view(attribute.value());
    }
    return std::nullopt;
}

std::optional<std::string_view> XmlAttributes::namespaceOf(const pugi::xml_attribute& attribute) const {
    const auto found =
        std::lower_bound(namespaces_.begin(), namespaces_.end(), address(attribute),
                         [](const auto& known, std::uintptr_t wanted) { return known.first < wanted; });
    // The search yields the first address not below the wanted one, which may belong to another
    // attribute, so equality must be checked.
    if (found == namespaces_.end() || found->first != address(attribute)) return std::nullopt;
    return found->second;
}

} // namespace Shotmark
