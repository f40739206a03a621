#include "Shotmark/formats/TTMLTimeline.h"

#include "Shotmark/formats/XmlNodes.h"

#include "Platform/Text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Shotmark {

namespace {

// The times an element sets itself.
struct OwnTiming {
    std::optional<double> begin;
    std::optional<double> end;
    std::optional<double> duration;
};

// Nothing when an attribute is there but holds no time. The root sets no times. Adds the bytes of
// the times read to `timeBytes`.
std::optional<OwnTiming> ownTiming(const pugi::xml_node& element, const TTMLParser::TimeBase& timeBase,
                                   bool frameRateDeclared, std::size_t& timeBytes) {
    OwnTiming own;
    if (XmlNodes::localName(element.name()) == "tt") return own;
    const std::pair<const char*, std::optional<double> OwnTiming::*> attributes[] = {
        {"begin", &OwnTiming::begin}, {"end", &OwnTiming::end}, {"dur", &OwnTiming::duration}};
    for (const auto& [name, field] : attributes) {
        const auto text = XmlNodes::attribute(element, name);
        if (!text) continue;
        timeBytes += text->size();
        own.*field = TTMLParser::parseTime(*text, timeBase, frameRateDeclared);
        if (!(own.*field)) return std::nullopt;
    }
    return own;
}

std::optional<double> earlier(std::optional<double> first, std::optional<double> second) {
    if (!first) return second;
    if (!second) return first;
    return std::min(*first, *second);
}

// The elements whose times make up the content's time line; others (metadata, styling, br)
// neither take a turn in a sequence nor keep their parent active.
bool isTimedContent(const pugi::xml_node& element) {
    const std::string_view name = XmlNodes::localName(element.name());
    return name == "body" || name == "div" || name == "p" || name == "span";
}

// Text in a paragraph or span is shown for as long as its parent is. White space alone shows
// nothing, line breaks included: the indentation between the spans of a pretty-printed paragraph.
bool holdsText(const pugi::xml_node& element) {
    const std::string_view name = XmlNodes::localName(element.name());
    if (name != "p" && name != "span") return false;
    for (const auto& child : element.children())
        if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
            !Platform::Text::trimCharacters(child.value(), " \t\r\n").empty())
            return true;
    return false;
}

bool declaresTiming(const pugi::xml_node& element) {
    return element.attribute("begin") || element.attribute("end") || element.attribute("dur");
}

bool isSequence(const pugi::xml_node& element) {
    return XmlNodes::attribute(element, "timeContainer") == std::string_view("seq");
}

} // namespace

TTMLTimeline::TTMLTimeline(const pugi::xml_document& document, const TTMLParser::TimeBase& timeBase,
                           bool frameRateDeclared)
    : timeBase_(timeBase), frameRateDeclared_(frameRateDeclared) {
    for (const auto& element : document.children())
        if (element.type() == pugi::node_element) resolve(element, 0.0, std::nullopt);
}

std::optional<TTMLTimeline::Interval> TTMLTimeline::interval(const pugi::xml_node& element) const {
    const auto found = intervals_.find(element.hash_value());
    if (found == intervals_.end()) return std::nullopt;
    return found->second;
}

std::optional<TTMLTimeline::Interval> TTMLTimeline::shownInterval(const pugi::xml_node& element,
                                                                  const pugi::xml_node& region) const {
    auto shown = interval(element);
    if (!shown) return std::nullopt;
    if (const auto active = regionInterval(region)) {
        if (active->end && *active->end <= shown->begin) return std::nullopt;
        if (shown->end && active->begin >= *shown->end) return std::nullopt;
        shown->begin = std::max(shown->begin, active->begin);
        shown->end = earlier(shown->end, active->end);
    }
    if (!shown->end) {
        if (!latestEnd_ || *latestEnd_ <= shown->begin) return std::nullopt;
        shown->end = latestEnd_;
    }
    if (*shown->end <= shown->begin) return std::nullopt;
    return shown;
}

// A region with times of its own is active from its begin, counted from the start of the
// document, to its end; one without is always active, and so is one whose times cannot be read.
// Many paragraphs share a region: its times are read once.
std::optional<TTMLTimeline::Interval> TTMLTimeline::regionInterval(const pugi::xml_node& region) const {
    if (!region) return std::nullopt;
    if (const auto known = regions_.find(region.hash_value()); known != regions_.end()) return known->second;
    std::optional<Interval> active;
    if (const auto own = declaresTiming(region) ? ownTiming(region, timeBase_, frameRateDeclared_, timeBytes_)
                                                : std::nullopt) {
        active = Interval{own->begin.value_or(0.0), own->end};
        if (own->duration) active->end = earlier(active->end, active->begin + *own->duration);
    }
    regions_.emplace(region.hash_value(), active);
    return active;
}

// Begin and end count from the reference: the parent's begin, or in a sequence the end of the
// previous sibling. The earlier of end and begin + dur wins.
std::optional<TTMLTimeline::Interval> TTMLTimeline::resolve(const pugi::xml_node& element, double reference,
                                                            std::optional<double> parentEnd) {
    const auto own = ownTiming(element, timeBase_, frameRateDeclared_, timeBytes_);
    if (!own) return std::nullopt;
    Interval interval{reference + own->begin.value_or(0.0), std::nullopt};
    if (parentEnd && interval.begin >= *parentEnd) return std::nullopt;
    std::optional<double> ownEnd;
    if (own->end) ownEnd = reference + *own->end;
    if (own->duration) ownEnd = earlier(ownEnd, interval.begin + *own->duration);
    // An interval whose end is not after its begin is empty: nothing in it is ever shown, and in a
    // sequence the next sibling starts at its begin.
    if (ownEnd && *ownEnd <= interval.begin) return Interval{interval.begin, interval.begin};
    const std::optional<double> bound = earlier(ownEnd, parentEnd);
    const std::optional<double> contentEnd = resolveChildren(element, interval.begin, bound);
    interval.end = ownEnd ? bound : earlier(contentEnd, parentEnd);
    // Only timed content is asked for later: a line break kept here would cost more than it weighs.
    if (isTimedContent(element)) intervals_[element.hash_value()] = interval;
    if (interval.end) latestEnd_ = std::max(latestEnd_.value_or(*interval.end), *interval.end);
    return interval;
}

std::optional<double> TTMLTimeline::resolveChildren(const pugi::xml_node& element, double begin,
                                                    std::optional<double> bound) {
    const bool sequence = isSequence(element);
    // In a sequence, where the next child starts, until a child never starts or never ends.
    double next = begin;
    bool sequenceStopped = false;
    double latest = begin;
    bool open = !sequence && holdsText(element);
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!isTimedContent(child)) {
            resolve(child, begin, bound);
            continue;
        }
        if (sequence && sequenceStopped) continue;
        const auto interval = resolve(child, sequence ? next : begin, bound);
        if (sequence) {
            sequenceStopped = !interval || !interval->end;
            if (!sequenceStopped) next = *interval->end;
        }
        if (!interval) continue;
        if (interval->end)
            latest = std::max(latest, *interval->end);
        else
            open = true;
    }
    if (open) return std::nullopt;
    return latest;
}

} // namespace Shotmark
