/*
 * Answers which value of a styling property applies to an element of a parsed TTML tree. The
 * constructor indexes regions and styles by identifier and turns each style's references into
 * positions in the style list. A computed lookup picks the cache for its property, climbs from the
 * element through its ancestors, and turns to the region only when that climb gives nothing. At
 * each element the climb tries attributes first, then referenced styles. The caches and the step
 * counter are mutable, so const lookups write to shared state and calls from several threads need
 * a lock.
 */
#include "Shotmark/formats/TTMLStyles.h"

#include "Shotmark/formats/TTMLNamespaces.h"
#include "Shotmark/formats/XmlNodes.h"

#include <algorithm>

namespace Shotmark {

namespace {

// Elements without an identifier are left out, and `emplace` keeps the first of several that share
// one. The transparent comparator lets a lookup by string_view go without building a string.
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
        // Without the `min`, a last identifier with no white space after it would give `npos`, and
        // adding 1 would wrap `start` back to 0 and loop forever. For "a  b", the ends are 1, 2
        // and 4: the empty piece at 2 is skipped, leaving "a" and "b".
        const std::size_t end = std::min(list.find_first_of(" \t\r\n", start), list.size());
        if (end > start) ids.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

// Climbs stop here, so attributes on tt itself are not inherited by what it holds.
bool isContainerBoundary(const pugi::xml_node& node) {
    return !node || node.type() != pugi::node_element || XmlNodes::localName(node.name()) == "tt";
}

bool isStyleElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && XmlNodes::localName(node.name()) == "style";
}

} // namespace

TTMLStyles::TTMLStyles(const pugi::xml_node& document)
    : attributes_(document), regions_(elementsByID(document, "region")) {
    // The first style of an identifier is the one it names.
    for (const auto& element : XmlNodes::elementsNamed(document, "style")) {
        const auto id = XmlNodes::attribute(element, "xml:id");
        // The index stored is the slot that `push_back` then fills, so both must happen together:
        // a duplicate is neither indexed nor added. The keys are views, so the characters they
        // point to must outlive this object.
        if (id && styleIndex_.emplace(*id, styles_.size()).second) styles_.push_back(element);
    }
    // References are looked up only after the index is complete, since a style may name one that
    // comes later in the document.
    styleReferences_.reserve(styles_.size());
    for (const auto& style : styles_)
        styleReferences_.push_back(references(style));
}

std::optional<std::string_view> TTMLStyles::computed(const pugi::xml_node& element, std::string_view property,
                                                     const char* literalName) const {
    PropertyCache& known = cache(property, literalName);
    // A value from the element or an ancestor ends the search, even when the region sets the
    // property too.
    if (const auto value = inherited(element, known)) return value;
    const pugi::xml_node flowsInto = region(element);
    if (!flowsInto) return std::nullopt;
    return fromRegion(flowsInto, known);
}

std::optional<std::string_view> TTMLStyles::specified(const pugi::xml_node& element,
                                                      std::string_view property,
                                                      const char* literalName) const {
    return specified(element, cache(property, literalName));
}

std::optional<std::string_view> TTMLStyles::regionName(const pugi::xml_node& element) const {
    return nearest(element, regionNames_,
                   [&](const pugi::xml_node& node) { return attributes_.named(node, "region"); });
}

pugi::xml_node TTMLStyles::region(const pugi::xml_node& element) const {
    const auto name = regionName(element);
    if (!name) return {};
    const auto found = regions_.find(*name);
    return found == regions_.end() ? pugi::xml_node() : found->second;
}

TTMLStyles::PropertyCache& TTMLStyles::cache(std::string_view property, const char* literalName) const {
    const std::optional<std::string> literal =
        literalName ? std::optional<std::string>(literalName) : std::nullopt;
    // The literal name is part of the key because it can change the result. Growing a deque at its
    // end leaves references to its elements valid, so caches handed out earlier stay usable.
    for (auto& known : caches_)
        if (known.localName == property && known.literalName == literal) return known;
    PropertyCache& added = caches_.emplace_back();
    added.localName = property;
    added.literalName = literal;
    // Both lists run parallel to `styles_`, which does not change after construction.
    added.styleResolution.assign(styles_.size(), Resolution::pending);
    added.styleValues.assign(styles_.size(), std::nullopt);
    return added;
}

TTMLStyles::Value TTMLStyles::own(const pugi::xml_node& element, const PropertyCache& cache) const {
    ++steps_;
    // The namespaced attribute wins over the literal name when an element carries both.
    if (const auto value = attributes_.namespaced(element, cache.localName, ttmlStylingNamespace))
        return value;
    if (cache.literalName) return attributes_.named(element, *cache.literalName);
    return std::nullopt;
}

// Of several referenced styles that set the property, the last one wins.
TTMLStyles::Value TTMLStyles::specified(const pugi::xml_node& element, PropertyCache& cache) const {
    if (const auto value = own(element, cache)) return value;
    Value value;
    // A later style without the property does not clear an earlier value: with references to a
    // (red), b (blue) and c (unset), the result is blue.
    for (const std::size_t style : references(element))
        if (const auto referenced = resolvedStyle(style, cache)) value = referenced;
    return value;
}

// A style refers on to others as an element does. The walk keeps its own stack, so a chain as long
// as the document cannot exhaust the thread's; a reference back to a style still being resolved
// (a cycle) adds nothing.
TTMLStyles::Value TTMLStyles::resolvedStyle(std::size_t style, PropertyCache& cache) const {
    struct Frame {
        std::size_t style;
        std::size_t next = 0;
        Value value;
    };
    std::vector<Frame> stack;
    // Settles a style that sets the property itself at once, without reading its references;
    // otherwise puts it on the stack.
    const auto start = [&](std::size_t index) {
        if (const auto value = own(styles_[index], cache)) {
            cache.styleValues[index] = value;
            cache.styleResolution[index] = Resolution::done;
            return;
        }
        cache.styleResolution[index] = Resolution::inProgress;
        stack.push_back({index, 0, std::nullopt});
    };
    if (cache.styleResolution[style] == Resolution::pending) start(style);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& referenced = styleReferences_[frame.style];
        if (frame.next == referenced.size()) {
            cache.styleValues[frame.style] = frame.value;
            cache.styleResolution[frame.style] = Resolution::done;
            stack.pop_back();
            continue;
        }
        const std::size_t next = referenced[frame.next];
        ++steps_;
        // `next` is not advanced here, so the same reference is looked at again once its style is
        // settled or marked in progress. `start` may grow the vector and leave `frame` dangling,
        // hence the immediate `continue`.
        if (cache.styleResolution[next] == Resolution::pending) {
            start(next);
            continue;
        }
        if (cache.styleResolution[next] == Resolution::done && cache.styleValues[next])
            frame.value = cache.styleValues[next];
        ++frame.next;
    }
    return cache.styleValues[style];
}

TTMLStyles::Value TTMLStyles::inherited(const pugi::xml_node& element, PropertyCache& cache) const {
    return nearest(element, cache.inherited,
                   [&](const pugi::xml_node& node) { return specified(node, cache); });
}

// The nearest of the element and its ancestors that gives a value of its own. What the ancestors give
// is remembered: many elements share them, while the element itself is mostly asked once.
template <typename Own>
TTMLStyles::Value TTMLStyles::nearest(const pugi::xml_node& element, ValuesByElement& ancestors,
                                      const Own& own) const {
    if (isContainerBoundary(element)) return std::nullopt;
    if (const auto value = own(element)) return value;
    std::vector<pugi::xml_node> unknown;
    Value value;
    for (pugi::xml_node node = element.parent(); !isContainerBoundary(node); node = node.parent()) {
        ++steps_;
        // A remembered empty value ends the climb as well: it says that nothing further up gives
        // one.
        if (const auto found = ancestors.find(node.hash_value()); found != ancestors.end()) {
            value = found->second;
            break;
        }
        unknown.push_back(node);
    }
    // Goes from the outermost unknown ancestor inwards, so that each one lacking a value takes
    // that of its parent. If body gives red and div nothing, a first question about a p in that
    // div stores red for body, then for div.
    for (auto node = unknown.rbegin(); node != unknown.rend(); ++node) {
        if (const auto given = own(*node)) value = given;
        ancestors.emplace(node->hash_value(), value);
    }
    return value;
}

// The region's own value, else that of the styles nested in it.
TTMLStyles::Value TTMLStyles::fromRegion(const pugi::xml_node& region, PropertyCache& cache) const {
    if (const auto found = cache.regions.find(region.hash_value()); found != cache.regions.end())
        return found->second;
    Value value = specified(region, cache);
    // Unlike referenced styles, where the last value wins, the first nested style that gives one
    // ends the loop.
    for (auto child = region.first_child(); child && !value; child = child.next_sibling())
        if (isStyleElement(child)) value = specified(child, cache);
    cache.regions.emplace(region.hash_value(), value);
    return value;
}

std::vector<std::size_t> TTMLStyles::references(const pugi::xml_node& element) const {
    std::vector<std::size_t> found;
    const auto list = attributes_.named(element, "style");
    if (!list) return found;
    // Identifiers that match no style are dropped, while order and repeats are kept, as the order
    // decides which value wins.
    for (const std::string_view id : identifiers(*list)) {
        ++steps_;
        if (const auto style = styleIndex_.find(id); style != styleIndex_.end())
            found.push_back(style->second);
    }
    return found;
}

} // namespace Shotmark
