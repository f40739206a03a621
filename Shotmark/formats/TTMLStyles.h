#pragma once

#include "Shotmark/formats/XmlAttributes.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// Style resolution of a TTML document: a property given on an element itself wins over the styles
// it refers to; an element that sets neither takes the value of its parent, and body takes it from
// the region its content flows into. Each style, element and region is resolved once per property
// and without recursion, so chains of references as long as the document cost no more than it; what
// an ancestor gives (a property, a region) is found once for all it holds.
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
    std::optional<std::string_view> regionName(const pugi::xml_node& element) const;
    // The region element that name refers to; an empty node when there is none.
    pugi::xml_node region(const pugi::xml_node& element) const;
    // The document's attributes, their prefixes resolved.
    const XmlAttributes& attributes() const { return attributes_; }
    // Elements, styles and references looked at so far.
    std::size_t steps() const { return steps_; }

private:
    using Value = std::optional<std::string_view>;
    using ValuesByElement = std::unordered_map<std::size_t, Value>;
    enum class Resolution : std::uint8_t { pending, inProgress, done };

    // What is known of one property: per style, per element (with inheritance) and per region.
    struct PropertyCache {
        std::string localName;
        std::optional<std::string> literalName;
        std::vector<Resolution> styleResolution;
        std::vector<Value> styleValues;
        ValuesByElement inherited;
        ValuesByElement regions;
    };

    PropertyCache& cache(std::string_view property, const char* literalName) const;
    Value own(const pugi::xml_node& element, const PropertyCache& cache) const;
    Value specified(const pugi::xml_node& element, PropertyCache& cache) const;
    Value resolvedStyle(std::size_t style, PropertyCache& cache) const;
    Value inherited(const pugi::xml_node& element, PropertyCache& cache) const;
    template <typename Own>
    Value nearest(const pugi::xml_node& element, ValuesByElement& ancestors, const Own& own) const;
    Value fromRegion(const pugi::xml_node& region, PropertyCache& cache) const;
    std::vector<std::size_t> references(const pugi::xml_node& element) const;

    XmlAttributes attributes_;
    std::vector<pugi::xml_node> styles_;
    std::vector<std::vector<std::size_t>> styleReferences_;
    std::unordered_map<std::string_view, std::size_t> styleIndex_;
    std::map<std::string, pugi::xml_node, std::less<>> regions_;
    mutable std::deque<PropertyCache> caches_;
    mutable ValuesByElement regionNames_;
    mutable std::size_t steps_ = 0;
};

} // namespace Shotmark
