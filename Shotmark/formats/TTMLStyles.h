#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Shotmark {

// Style resolution of a TTML document: a property given on an element itself wins over the styles
// it refers to; an element that sets neither takes the value of its parent, and body takes it from
// the region its content flows into.
class TTMLStyles {
public:
    explicit TTMLStyles(const pugi::xml_node& document);

    // The property (a local name in the styling namespace) as the element computes it. With
    // `literalName`, an attribute of that literal qualified name counts as well (documents whose tts
    // prefix is bound elsewhere).
    std::optional<std::string_view> computed(const pugi::xml_node& element, std::string_view property,
                                             const char* literalName = nullptr) const;
    // The property set on the element itself or by the styles it refers to, without inheritance.
    std::optional<std::string_view> specified(const pugi::xml_node& element, std::string_view property,
                                              const char* literalName = nullptr) const;
    // The region attribute of the element or of its nearest ancestor that has one.
    static std::optional<std::string_view> regionName(const pugi::xml_node& element);
    // The region element that name refers to; an empty node when there is none.
    pugi::xml_node region(const pugi::xml_node& element) const;

private:
    using Visited = std::set<std::string_view>;

    std::optional<std::string_view> specified(const pugi::xml_node& element, std::string_view property,
                                              const char* literalName, Visited& visited) const;
    std::optional<std::string_view> referenced(const pugi::xml_node& element, std::string_view property,
                                               const char* literalName, Visited& visited) const;

    std::map<std::string, pugi::xml_node, std::less<>> styles_;
    std::map<std::string, pugi::xml_node, std::less<>> regions_;
};

} // namespace Shotmark
