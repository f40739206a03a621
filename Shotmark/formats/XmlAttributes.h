#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// Attribute lookups over one document from another tool. The namespace of every prefixed attribute
// is found in one walk that knows each prefix's binding in each scope, so a lookup looks at the
// attributes of its element alone, never at those of its ancestors.
class XmlAttributes {
public:
    // Over the elements below `root`: pass the document to know all of them.
    explicit XmlAttributes(const pugi::xml_node& root);

    // The value of the element's attribute with this local name in this namespace.
    std::optional<std::string_view> namespaced(const pugi::xml_node& element, std::string_view localName,
                                               std::string_view namespaceURI) const;
    // The value of the element's attribute with exactly this name.
    std::optional<std::string_view> named(const pugi::xml_node& element, std::string_view name) const;
    // Attributes looked at so far, by the walk and by the lookups.
    std::size_t steps() const { return steps_; }

private:
    struct Scopes;

    void enter(const pugi::xml_node& element, Scopes& scopes);
    std::optional<std::string_view> namespaceOf(const pugi::xml_attribute& attribute) const;

    // Each prefixed attribute whose prefix is bound, by address, and its namespace; sorted.
    std::vector<std::pair<std::uintptr_t, std::string_view>> namespaces_;
    mutable std::size_t steps_ = 0;
};

} // namespace Shotmark
